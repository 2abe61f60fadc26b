// The bounded caches of fonts and text: the least recently used entry goes first.
#include "app/lru_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tapgrid {
namespace {

TEST(LruCacheTest, DropsTheLeastRecentlyUsedEntryWhenFull) {
  LruCache<std::string, int> cache(2);
  cache.put("a", 1);
  cache.put("b", 2);
  ASSERT_NE(cache.find("a"), nullptr);  // "b" is now the oldest
  cache.put("c", 3);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_EQ(*cache.find("a"), 1);
  EXPECT_EQ(*cache.find("c"), 3);
}

TEST(LruCacheTest, ReplacesAnEntryWithTheSameKeyAndOwnsWhatItHolds) {
  auto tracked = std::make_shared<int>(7);
  LruCache<int, std::shared_ptr<int>> cache(3);
  cache.put(1, tracked);
  cache.put(1, std::make_shared<int>(8));
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(**cache.find(1), 8);
  EXPECT_EQ(tracked.use_count(), 1) << "the replaced value is released";
  cache.put(2, tracked);
  cache.clear();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(tracked.use_count(), 1);
}

// Textures are bounded by their bytes: what one entry costs decides how many stay.
TEST(LruCacheTest, BoundsTheSummedCostOfItsEntries) {
  LruCache<std::string, int> cache(100);
  cache.put("a", 1, 40);
  cache.put("b", 2, 40);
  EXPECT_EQ(cache.cost(), 80u);
  cache.put("c", 3, 30);  // 110: "a" goes
  EXPECT_EQ(cache.find("a"), nullptr);
  EXPECT_EQ(cache.cost(), 70u);
  cache.put("b", 4, 10);  // replaced: its old cost is returned
  EXPECT_EQ(cache.cost(), 40u);
  cache.put("huge", 5, 500);
  EXPECT_EQ(cache.size(), 1u) << "the newest entry stays, however costly";
  EXPECT_EQ(*cache.find("huge"), 5);
  EXPECT_EQ(cache.cost(), 500u);
  cache.clear();
  EXPECT_EQ(cache.cost(), 0u);
}

// Entries still in use (the texts of the frame being drawn) are kept past the capacity.
TEST(LruCacheTest, KeepsWhatItIsToldToHoldOnTo) {
  LruCache<int, int> cache(10);
  const auto inUse = [](int value) { return value >= 100; };
  cache.put(1, 1, 5, inUse);
  cache.put(2, 102, 5, inUse);
  cache.put(3, 103, 5, inUse);  // 15: the old entry 1 goes
  EXPECT_EQ(cache.find(1), nullptr);
  cache.put(4, 104, 5, inUse);  // 15, all in use: held
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.cost(), 15u);
  cache.put(5, 5, 5);  // without a holder the oldest go again
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.cost(), 10u);
}

}  // namespace
}  // namespace tapgrid
