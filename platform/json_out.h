// Writing JSON lines: escaped strings, compact numbers and flat objects.
#pragma once

#include <string>
#include <string_view>

namespace tapgrid {

// A quoted JSON string. UTF-8 stays as it is; bytes that are not UTF-8 become U+FFFD,
// so the output is always valid JSON.
std::string jsonString(std::string_view text);
// Up to six significant digits, no trailing zeros; -0 and values within 1e-6 of zero
// print as 0, so float noise never shows; NaN and infinities print as null.
std::string jsonNumber(double value);

// Builds one JSON object, keys in the order they are added.
class JsonObject {
 public:
  JsonObject& text(std::string_view key, std::string_view value);
  JsonObject& number(std::string_view key, double value);
  JsonObject& integer(std::string_view key, long long value);
  JsonObject& boolean(std::string_view key, bool value);
  JsonObject& null(std::string_view key);
  // `json` is already valid JSON (an array, a nested object).
  JsonObject& raw(std::string_view key, std::string_view json);
  std::string str() const { return body_ + "}"; }

 private:
  void key(std::string_view name);
  std::string body_ = "{";
};

}  // namespace tapgrid
