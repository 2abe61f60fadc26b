// JSON escaping and number formatting.
#include "platform/json_out.h"

#include <cmath>
#include <cstdio>

#include "platform/utf8.h"

namespace tapgrid {

namespace {

// Turns values into JSON text and strings them together into one object. The typed JsonObject
// methods convert their value and hand it to raw(), which writes the key and appends the text to
// the still open body_. The closing brace exists only in the copy str() returns, so keys can still
// be added after calling it.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

void appendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  if (c < 0x20 || c == 0x7F) {
    char code[8];
    std::snprintf(code, sizeof code, "\\u%04x", c);
    out += code;
  } else {
    out += static_cast<char>(c);
  }
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  out.reserve(text.size() + 2);
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      appendEscaped(out, c);
      ++i;
    } else if (const std::size_t length = utf8SequenceLength(text.substr(i)); length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += kReplacement;
      ++i;
    }
  }
  out += '"';
  return out;
}

std::string jsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  if (std::fabs(value) < 1e-6) return "0";
  char digits[32];
  // 0.30000001 prints as 0.3, and 1234567 as 1.23457e+06, which is still a JSON number.
  std::snprintf(digits, sizeof digits, "%.6g", value);
  return digits;
}

void JsonObject::key(std::string_view name) {
  // body_ starts as a lone brace, so a longer one already holds a member and needs a comma.
  if (body_.size() > 1) body_ += ", ";
  body_ += jsonString(name);
  body_ += ": ";
}

JsonObject& JsonObject::text(std::string_view key, std::string_view value) {
  return raw(key, jsonString(value));
}

JsonObject& JsonObject::number(std::string_view key, double value) {
  return raw(key, jsonNumber(value));
}

JsonObject& JsonObject::integer(std::string_view key, long long value) {
  return raw(key, std::to_string(value));
}

JsonObject& JsonObject::boolean(std::string_view key, bool value) {
  return raw(key, value ? "true" : "false");
}

JsonObject& JsonObject::null(std::string_view key) {
  return raw(key, "null");
}

JsonObject& JsonObject::raw(std::string_view name, std::string_view json) {
  key(name);
  body_ += json;
  return *this;
}

}  // namespace tapgrid
