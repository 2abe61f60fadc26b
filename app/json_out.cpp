// JSON escaping and number formatting.
#include "app/json_out.h"

#include <cmath>
#include <cstdio>

namespace tapgrid {

namespace {

// Builds JSON text piece by piece. JsonObject's typed adders turn a value into JSON and pass it to
// raw, which writes the name through key and appends the value to body_. jsonString copies
// well-formed UTF-8 unchanged, escapes ASCII characters where needed and puts a replacement
// character for each byte that starts no well-formed sequence, so broken input still gives valid
// UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
  // char may be signed, and the range tests below need values from 0 to 255.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    // Only the second byte can have a narrowed range. ED A0 80 fails here because A0 is above 9F,
    // and jsonString then emits three replacement characters, one for each byte.
    const unsigned char min = i == 1 ? low : 0x80;
    const unsigned char max = i == 1 ? high : 0xBF;
    if (next < min || next > max) return 0;
  }
  return length;
}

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
    } else if (const std::size_t length = utf8SequenceLength(text, i); length > 0) {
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
  // JSON has no spelling for infinity or NaN.
  if (!std::isfinite(value)) return "null";
  // Also keeps a negative zero from printing as -0 and a tiny remainder from printing in exponent
  // form.
  if (std::fabs(value) < 1e-6) return "0";
  char digits[32];
  // Keeps six significant digits: 0.1 + 0.2 prints as 0.3, and 1234567 as 1.23457e+06.
  std::snprintf(digits, sizeof digits, "%.6g", value);
  return digits;
}

void JsonObject::key(std::string_view name) {
  // No comma is written while body_ holds at most one character, that is, before the first member.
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

// Keeps all digits, unlike number: 1234567 stays 1234567.
JsonObject& JsonObject::integer(std::string_view key, long long value) {
  return raw(key, std::to_string(value));
}

JsonObject& JsonObject::boolean(std::string_view key, bool value) {
  return raw(key, value ? "true" : "false");
}

JsonObject& JsonObject::null(std::string_view key) {
  return raw(key, "null");
}

// json is appended as it stands, so it must already be valid JSON. Names are not checked for
// repeats, and returning the object lets calls be chained.
JsonObject& JsonObject::raw(std::string_view name, std::string_view json) {
  key(name);
  body_ += json;
  return *this;
}

}  // namespace tapgrid
