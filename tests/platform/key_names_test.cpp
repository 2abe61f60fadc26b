// Key names: digits to names and back, and which names are keys at all.
#include "platform/key_names.h"

#include <gtest/gtest.h>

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
  for (const std::string_view named : {kKeyBackspace, kKeyDelete, kKeyEscape, kKeyEnter}) {
    EXPECT_TRUE(isKeyName(named)) << named;
  }
  for (const char* other : {"", "Return", "backspace", "ESCAPE", "Enter ", "F1", "12", "a"}) {
    EXPECT_FALSE(isKeyName(other)) << other;
  }
  const std::vector<std::string>& names = keyNames();
  EXPECT_EQ(names.size(), 14u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

}  // namespace
}  // namespace tapgrid
