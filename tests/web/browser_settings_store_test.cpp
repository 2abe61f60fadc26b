// The browser's settings store over a storage that can refuse, fill up and fail to read:
// saved on every change on top of what other tabs saved, a stored text that does not parse
// set aside under the second key, nothing saved ever lost.
#include "web/browser_settings_store.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tapgrid {
namespace {

// localStorage as a map, with the browser's refusals on demand: writes refused, a quota
// on the bytes of all keys and texts, and reads that throw.
class MapStorage final : public KeyTextStorage {
 public:
  StoredText read(const std::string& key) override {
    if (failedReads > 0) {
      --failedReads;
      return {std::nullopt, true};
    }
    const auto found = values.find(key);
    if (found == values.end()) return {};
    return {found->second, false};
  }
  bool write(const std::string& key, const std::string& text) override {
    if (refuseWrites) return false;
    const auto found = values.find(key);
    const std::size_t freed = found == values.end() ? 0 : key.size() + found->second.size();
    if (used() - freed + key.size() + text.size() > quota) return false;
    values[key] = text;
    return true;
  }
  std::size_t used() const {
    std::size_t bytes = 0;
    for (const auto& [key, text] : values) bytes += key.size() + text.size();
    return bytes;
  }
  void remove(const std::string& key) override { values.erase(key); }
  bool copy(const std::string& from, const std::string& to) override {
    const auto found = values.find(from);
    return found != values.end() && write(to, found->second);
  }

  std::map<std::string, std::string> values;
  bool refuseWrites = false;
  std::size_t quota = std::size_t{1} << 30;
  int failedReads = 0;  // how many of the next reads throw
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
  auto games = std::make_unique<BrowserSettingsStore>(storage, kSavedGamesStorageKey, warn);
  settings->setInt("SudokuLevel", 3);
  games->setText("n-queens", "tapgrid-game 1");
  EXPECT_EQ(storage.values.at(kSettingsStorageKey).find("n-queens"), std::string::npos);
  EXPECT_NE(storage.values.at(kSavedGamesStorageKey).find("n-queens"), std::string::npos);
  storage.values[kSavedGamesStorageKey] = "broken = ";
  games = std::make_unique<BrowserSettingsStore>(storage, kSavedGamesStorageKey, warn);
  EXPECT_TRUE(games->entries().empty());
  EXPECT_EQ(storage.values.at(std::string(kSavedGamesStorageKey) + ".corrupt"), "broken = ");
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

// Text that does not parse holds no progress that could be read back; refusing to write over
// it when it cannot be kept (storage nearly full) would stop all saving, on every visit. So
// its head is kept where that fits, and the defaults take its place.
TEST_F(BrowserSettingsStoreTest, CorruptTextThatCannotBeKeptWholeIsReplacedByTheDefaults) {
  const std::string junk(4900u << 10, 'j');
  const struct {
    std::string what;
    std::size_t quota;
    std::optional<std::string> kept;
  } cases[] = {
      {"the head fits beside it", 5u << 20, junk.substr(0, kKeptCorruptBytes)},
      {"the head fits once it is gone", junk.size() + 100, junk.substr(0, kKeptCorruptBytes)},
      {"not even the head fits", 1000, std::nullopt},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.what);
    storage.values = {{kSettingsStorageKey, junk}};
    storage.quota = testCase.quota;
    warnings.clear();
    auto store = open();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_EQ(storage.values.count(kSettingsStorageKey), 0u);
    if (testCase.kept) {
      EXPECT_EQ(storage.values.at(kCorruptSettingsStorageKey), *testCase.kept);
    } else {
      EXPECT_EQ(storage.values.count(kCorruptSettingsStorageKey), 0u);
    }
    ASSERT_EQ(warnings.size(), 1u);
    store->setInt("SudokuLevel", 5);
    EXPECT_EQ(open()->getInt("SudokuLevel", 0), 5) << "saving works again";
    EXPECT_EQ(warnings.size(), 1u) << warnings.back();
  }
}

// Cut where it fits, the kept head never ends inside a character.
TEST_F(BrowserSettingsStoreTest, KeptHeadOfCorruptTextEndsOnACharacter) {
  std::string junk = "x";
  while (junk.size() < 2 * kKeptCorruptBytes) junk += "\xe6\x95\xb0";  // 数
  storage.values = {{kSettingsStorageKey, junk}};
  storage.quota = junk.size() + kKeptCorruptBytes;
  open();
  const std::string kept = storage.values.at(kCorruptSettingsStorageKey);
  EXPECT_LE(kept.size(), kKeptCorruptBytes);
  EXPECT_GT(kept.size(), kKeptCorruptBytes - 3);
  EXPECT_EQ(kept, junk.substr(0, kept.size()));
  EXPECT_EQ((kept.size() - 1) % 3, 0u) << "whole characters only";
}

// Two tabs of the page: each write goes on top of what is stored then, and a tab takes the
// other's values when it hears of them.
TEST_F(BrowserSettingsStoreTest, TwoTabsNeverUndoEachOthersProgress) {
  auto magicSquareTab = open();
  auto sudokuTab = open();
  for (int level = 1; level <= 3; ++level) sudokuTab->setInt("SudokuLevel", level);
  magicSquareTab->setInt("MS_Level", 1);
  EXPECT_EQ(open()->entries(), (SettingMap{{"MS_Level", 1}, {"SudokuLevel", 3}}));
  EXPECT_EQ(magicSquareTab->getInt("SudokuLevel", 0), 3) << "taken on its own write";

  sudokuTab->setInt("SudokuLevel", 4);
  magicSquareTab->storageChanged("unrelated.key");
  EXPECT_EQ(magicSquareTab->getInt("SudokuLevel", 0), 3);
  magicSquareTab->storageChanged(kSettingsStorageKey);
  EXPECT_EQ(magicSquareTab->getInt("SudokuLevel", 0), 4) << "taken when heard of";
  sudokuTab->setInt("SudokuLevel", 5);
  magicSquareTab->storageChanged("");
  EXPECT_EQ(magicSquareTab->getInt("SudokuLevel", 0), 5);

  // A change this tab could not save yet outlives the other tab's news, and is saved later.
  storage.refuseWrites = true;
  magicSquareTab->setInt("MS_Level", 2);
  storage.refuseWrites = false;
  sudokuTab->setInt("SudokuLevel", 6);
  magicSquareTab->storageChanged(kSettingsStorageKey);
  EXPECT_EQ(magicSquareTab->getInt("MS_Level", 0), 2);
  EXPECT_EQ(magicSquareTab->getInt("SudokuLevel", 0), 6);
  magicSquareTab->setText("MoreGamesSource", "MS_Landing");
  EXPECT_EQ(open()->entries(), (SettingMap{{"MS_Level", 2},
                                           {"MoreGamesSource", std::string("MS_Landing")},
                                           {"SudokuLevel", 6}}));
  EXPECT_EQ(warnings.size(), 1u) << "the one refused write";
}

// Reading throwing is not "nothing stored": writing then would wipe every game's progress.
TEST_F(BrowserSettingsStoreTest, AFailedReadNeverLeadsToAWipe) {
  const std::string stored = "SudokuLevel = 7\nMS_Level = 3\nN_Queen_Level = 12\n";
  storage.values = {{kSettingsStorageKey, stored}};
  storage.failedReads = 1;
  auto store = open();
  EXPECT_TRUE(store->entries().empty()) << "play starts from the defaults";
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("not kept"), std::string::npos) << warnings[0];

  // The next read works: the stored values come back, over what was played from defaults.
  store->setInt("SudokuLevel", 1);
  store->setInt("TTT_Level", 2);
  EXPECT_EQ(store->getInt("SudokuLevel", 0), 7);
  const SettingMap expected{
      {"MS_Level", 3}, {"N_Queen_Level", 12}, {"SudokuLevel", 7}, {"TTT_Level", 2}};
  EXPECT_EQ(open()->entries(), expected);

  // Reads that keep failing: nothing is written, and it is said once.
  storage.values = {{kSettingsStorageKey, stored}};
  warnings.clear();
  storage.failedReads = 1000;
  auto blind = open();
  blind->setInt("SudokuLevel", 1);
  blind->setInt("SudokuLevel", 2);
  blind->storageChanged(kSettingsStorageKey);
  EXPECT_EQ(storage.values, (std::map<std::string, std::string>{{kSettingsStorageKey, stored}}));
  EXPECT_EQ(blind->getInt("SudokuLevel", 0), 2) << "play goes on in memory";
  EXPECT_EQ(warnings.size(), 1u);
  storage.failedReads = 0;
  blind->storageChanged(kSettingsStorageKey);
  EXPECT_EQ(blind->getInt("SudokuLevel", 0), 7) << "a read that works takes them back";
}

// Junk another tab left behind is set aside at the next write, like junk found on loading.
TEST_F(BrowserSettingsStoreTest, JunkStoredSinceLoadingIsSetAsideBeforeWriting) {
  auto store = open();
  store->setInt("SudokuLevel", 2);
  storage.values[kSettingsStorageKey] = "junk";
  store->storageChanged(kSettingsStorageKey);
  EXPECT_EQ(store->getInt("SudokuLevel", 0), 2) << "junk takes nothing away";
  store->setInt("MS_Level", 1);
  EXPECT_EQ(storage.values.at(kCorruptSettingsStorageKey), "junk");
  EXPECT_EQ(open()->entries(), (SettingMap{{"MS_Level", 1}, {"SudokuLevel", 2}}));
  EXPECT_EQ(warnings.size(), 1u);
}

// The store of another kind of data uses a key of its own, and its own corrupt key.
TEST_F(BrowserSettingsStoreTest, StoresUnderOtherKeysKeepToThem) {
  storage.values = {{kSettingsStorageKey, "SudokuLevel = 4\n"}, {"tapgrid.other", "junk"}};
  BrowserSettingsStore other(storage, "tapgrid.other",
                             [this](const std::string& line) { warnings.push_back(line); });
  other.setInt("Board", 1);
  other.storageChanged(kSettingsStorageKey);
  EXPECT_EQ(storage.values.at("tapgrid.other.corrupt"), "junk");
  EXPECT_EQ(storage.values.at(kSettingsStorageKey), "SudokuLevel = 4\n");
  EXPECT_EQ(open()->entries(), (SettingMap{{"SudokuLevel", 4}}));
  EXPECT_EQ(other.entries(), (SettingMap{{"Board", 1}}));
  EXPECT_EQ(storage.values.count(kCorruptSettingsStorageKey), 0u);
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
