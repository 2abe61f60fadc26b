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

}  // namespace
}  // namespace tapgrid
