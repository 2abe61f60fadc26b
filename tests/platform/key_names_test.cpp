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
    // Asserted, not expected: the lines below dereference the optional, which is undefined when it
    // is empty.
    ASSERT_TRUE(name) << digit;
    EXPECT_EQ(*name, std::to_string(digit));
    EXPECT_EQ(digitOfKey(*name), digit);
    EXPECT_TRUE(isKeyName(*name));
  }
  for (const int notADigit : {-1, 10, 99}) EXPECT_FALSE(digitKeyName(notADigit)) << notADigit;
  // Only a single ASCII digit counts. "10" starts with a digit but is too long, and the last entry
  // is an Arabic-Indic three, several bytes in UTF-8.
  for (const char* other : {"", "10", "-1", "a", "Backspace", "٣"}) {
    EXPECT_FALSE(digitOfKey(other)) << other;
  }
}

TEST(KeyNamesTest, OnlyTheKnownNamesAreKeys) {
  for (const std::string_view named :
       {kKeyBackspace, kKeyDelete, kKeyEscape, kKeyEnter, kKeyU, kKeyUndo, kKeyRedo,
        kKeyRedoShifted, kKeySpace, kKeyArrowUp, kKeyArrowDown, kKeyArrowLeft, kKeyArrowRight,
        kKeyHome, kKeyEnd, kKeyTab, kKeyShiftTab, kKeyPageUp, kKeyPageDown}) {
    EXPECT_TRUE(isKeyName(named)) << named;
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    EXPECT_TRUE(isKeyName(std::string(1, letter))) << letter;
  }
  // Near misses: names are matched exactly, so case, a trailing space, the order of modifiers and
  // unsupported combinations all matter. "U" is no name here, although keyNameWithModifiers below
  // accepts it as a key and returns "u".
  for (const char* other :
       {"", "Return", "backspace", "ESCAPE", "Enter ", "F1", "12", "U", " ", "Ctrl+Z", "ctrl+z",
        "Shift+Ctrl+z", "Ctrl+u", "arrowup", "Shift+a", "Shift+ArrowUp", "Ctrl+Tab"}) {
    EXPECT_FALSE(isKeyName(other)) << other;
  }
  const std::vector<std::string>& names = keyNames();
  // Ten digits, the 19 constants listed above and 25 letters: the 26th letter is already among the
  // constants. Adding a key means changing this sum.
  EXPECT_EQ(names.size(), 10u + 19u + 25u);
  // A set drops duplicates, so equal sizes prove that no name is listed twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(KeyNamesTest, ModifiersAreWrittenBeforeTheKey) {
  struct Case {
    const char* key;
    bool ctrl;
    bool shift;
    std::optional<std::string> name;
  };
  // Without ctrl, shift matters only for Tab: "U" becomes "u", and "5" and "ArrowUp" stay as they
  // are. With ctrl, only z, y and shifted z have names here; the other combinations give nullopt,
  // so that ctrl with u is not mistaken for a plain u.
  const Case cases[] = {
      {"z", true, false, "Ctrl+z"},
      {"y", true, false, "Ctrl+y"},
      {"Z", true, true, "Ctrl+Shift+z"},
      {"z", true, true, "Ctrl+Shift+z"},
      {"u", false, false, "u"},
      {"U", false, true, "u"},
      {"5", false, true, "5"},
      {"z", false, false, "z"},
      {"Tab", false, true, "Shift+Tab"},
      {"Tab", false, false, "Tab"},
      {" ", false, false, "Space"},
      {"ArrowUp", false, true, "ArrowUp"},
      {"PageDown", false, false, "PageDown"},
      {"Tab", true, false, std::nullopt},
      {"F1", false, false, std::nullopt},
      {"Dead", false, false, std::nullopt},
      {"u", true, false, std::nullopt},
      {"Escape", true, false, std::nullopt},
      {"Backspace", false, false, "Backspace"},
      {"y", true, true, std::nullopt},
  };
  for (const Case& c : cases) {
    // Names the failing row, for example "z ctrl shift", since the expected value alone can be
    // nullopt.
    SCOPED_TRACE(std::string(c.key) + (c.ctrl ? " ctrl" : "") + (c.shift ? " shift" : ""));
    EXPECT_EQ(keyNameWithModifiers(c.key, c.ctrl, c.shift), c.name);
  }
}

}  // namespace
}  // namespace tapgrid
