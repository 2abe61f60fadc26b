// Key names: digits to names and back, and which names are keys at all.
#include "platform/key_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace tapgrid {
namespace {

TEST(KeyNamesTest, DigitKeysNameTheirDigitAndBack) {
  for (int digit = 0; digit <= 9; ++digit) {
    const std::optional<std::string> name = digitKeyName(digit);
    ASSERT_TRUE(name) << digit;
    EXPECT_EQ(*name, std::to_string(digit));
    EXPECT_EQ(digitOfKey(*name), digit);
    EXPECT_TRUE(isKeyName(*name));
  }
  for (const int notADigit : {-1, 10, 99}) EXPECT_FALSE(digitKeyName(notADigit)) << notADigit;
  for (const char* other : {"", "10", "-1", "a", "Backspace", "٣"}) {
    EXPECT_FALSE(digitOfKey(other)) << other;
  }
}

TEST(KeyNamesTest, OnlyTheKnownNamesAreKeys) {
  for (const std::string_view named : {kKeyBackspace, kKeyDelete, kKeyEscape, kKeyEnter, kKeyU,
                                       kKeyUndo, kKeyRedo, kKeyRedoShifted}) {
    EXPECT_TRUE(isKeyName(named)) << named;
  }
  for (const char* other : {"", "Return", "backspace", "ESCAPE", "Enter ", "F1", "12", "a", "U",
                            "Ctrl+Z", "ctrl+z", "Shift+Ctrl+z", "Ctrl+u", "z"}) {
    EXPECT_FALSE(isKeyName(other)) << other;
  }
  const std::vector<std::string>& names = keyNames();
  EXPECT_EQ(names.size(), 18u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(KeyNamesTest, ModifiersAreWrittenBeforeTheKey) {
  struct Case {
    const char* key;
    bool ctrl;
    bool shift;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {"z", true, false, "Ctrl+z"},   {"y", true, false, "Ctrl+y"},
      {"Z", true, true, "Ctrl+Shift+z"}, {"z", true, true, "Ctrl+Shift+z"},
      {"u", false, false, "u"},       {"U", false, true, std::nullopt},
      {"5", false, true, "5"},        {"z", false, false, std::nullopt},
      {"u", true, false, std::nullopt}, {"Escape", true, false, std::nullopt},
      {"Backspace", false, false, "Backspace"}, {"y", true, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.ctrl ? " ctrl" : "") + (c.shift ? " shift" : ""));
    EXPECT_EQ(keyNameWithModifiers(c.key, c.ctrl, c.shift), c.name);
  }
}

}  // namespace
}  // namespace tapgrid
