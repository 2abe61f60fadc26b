// The browser's settings store over a storage that can refuse: saved on every change, a
// stored text that does not parse set aside under the second key, nothing saved ever lost.
#include "web/browser_settings_store.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tapgrid {
namespace {

// localStorage as a map, with the browser's refusals on demand.
class MapStorage final : public KeyTextStorage {
 public:
  std::optional<std::string> read(const std::string& key) override {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  bool write(const std::string& key, const std::string& text) override {
    if (refuseWrites) return false;
    values[key] = text;
    return true;
  }
  void remove(const std::string& key) override { values.erase(key); }
  bool copy(const std::string& from, const std::string& to) override {
    const auto found = values.find(from);
    return found != values.end() && write(to, found->second);
  }

  std::map<std::string, std::string> values;
  bool refuseWrites = false;
};

class BrowserSettingsStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<BrowserSettingsStore> open() {
    return std::make_unique<BrowserSettingsStore>(
        storage, [this](const std::string& line) { warnings.push_back(line); });
  }

  MapStorage storage;
  std::vector<std::string> warnings;
};

TEST_F(BrowserSettingsStoreTest, EveryChangeIsSavedAndReadBackOnTheNextVisit) {
  {
    auto store = open();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(storage.values.empty()) << "a first visit writes nothing";
    store->setInt("SudokuLevel", 3);
    store->setText("MoreGamesSource", "Sudoku \"landing\"\n");
    EXPECT_NE(storage.values.at(kSettingsStorageKey).find("SudokuLevel = 3"), std::string::npos);
  }
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("SudokuLevel", 0), 3);
  EXPECT_EQ(reopened->getText("MoreGamesSource", ""), "Sudoku \"landing\"\n");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(BrowserSettingsStoreTest, TheGamesInProgressKeepTheirOwnKeys) {
  auto settings = open();
  const auto warn = [this](const std::string& line) { warnings.push_back(line); };
  auto games = std::make_unique<BrowserSettingsStore>(storage, kSavedGamesStorageKey,
                                                      kCorruptSavedGamesStorageKey, warn);
  settings->setInt("SudokuLevel", 3);
  games->setText("n-queens", "tapgrid-game 1");
  EXPECT_EQ(storage.values.at(kSettingsStorageKey).find("n-queens"), std::string::npos);
  EXPECT_NE(storage.values.at(kSavedGamesStorageKey).find("n-queens"), std::string::npos);
  storage.values[kSavedGamesStorageKey] = "broken = ";
  games = std::make_unique<BrowserSettingsStore>(storage, kSavedGamesStorageKey,
                                                 kCorruptSavedGamesStorageKey, warn);
  EXPECT_TRUE(games->entries().empty());
  EXPECT_EQ(storage.values.at(kCorruptSavedGamesStorageKey), "broken = ");
  EXPECT_EQ(open()->getInt("SudokuLevel", 0), 3) << "the settings are untouched";
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(BrowserSettingsStoreTest, TextThatDoesNotParseIsSetAsideAndPlayStartsFromDefaults) {
  const std::vector<std::string> corrupt{
      "this is not a settings file",
      std::string("SudokuLevel = 1\0", 16),
      "SudokuLevel = 99999999999",
      std::string((1u << 20) + 1, '#'),
  };
  for (const std::string& text : corrupt) {
    SCOPED_TRACE(text.substr(0, 30));
    storage.values = {{kSettingsStorageKey, text}};
    warnings.clear();
    auto store = open();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_EQ(storage.values.count(kSettingsStorageKey), 0u);
    EXPECT_EQ(storage.values.at(kCorruptSettingsStorageKey), text) << "kept exactly";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(kCorruptSettingsStorageKey), std::string::npos) << warnings[0];
    store->setInt("SudokuLevel", 2);
    EXPECT_EQ(open()->getInt("SudokuLevel", 0), 2);
    EXPECT_EQ(storage.values.at(kCorruptSettingsStorageKey), text) << "not written over";
  }
}

// When the corrupt text cannot be kept aside, it is never written over: it may be mended.
TEST_F(BrowserSettingsStoreTest, CorruptTextThatCannotBeKeptIsLeftAlone) {
  storage.values = {{kSettingsStorageKey, "garbage"}};
  storage.refuseWrites = true;
  auto store = open();
  storage.refuseWrites = false;
  store->setInt("SudokuLevel", 5);
  EXPECT_EQ(store->getInt("SudokuLevel", 0), 5) << "play goes on in memory";
  EXPECT_EQ(storage.values, (std::map<std::string, std::string>{{kSettingsStorageKey, "garbage"}}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("not saved"), std::string::npos) << warnings[0];
}

TEST_F(BrowserSettingsStoreTest, RefusedWritesWarnOnceAndKeepValuesInMemory) {
  auto store = open();
  store->setInt("SudokuLevel", 1);
  storage.refuseWrites = true;
  store->setInt("SudokuLevel", 2);
  store->setInt("SudokuLevel", 3);
  EXPECT_EQ(store->getInt("SudokuLevel", 0), 3);
  EXPECT_EQ(warnings.size(), 1u);
  storage.refuseWrites = false;
  store->setInt("SudokuLevel", 4);
  EXPECT_EQ(open()->getInt("SudokuLevel", 0), 4);
  storage.refuseWrites = true;
  store->setInt("SudokuLevel", 5);
  EXPECT_EQ(warnings.size(), 2u) << "a new failure after a success is told again";
}

TEST_F(BrowserSettingsStoreTest, KeysThatCannotBeWrittenAreLeftOutWithOneWarning) {
  auto store = open();
  store->setInt("bad key", 1);
  store->setInt("bad key", 2);
  store->setInt("Good.Key-1", 3);
  EXPECT_EQ(warnings.size(), 1u);
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("Good.Key-1", 0), 3);
  EXPECT_EQ(reopened->getInt("bad key", 0), 0);
}

}  // namespace
}  // namespace tapgrid
