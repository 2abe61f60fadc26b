// Quoting outside text for messages.
#include "platform/message_text.h"

namespace tapgrid {

// Wraps text in double quotes, writing control characters as visible escapes and copying other
// bytes unchanged.
std::string quoteForMessage(std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string result;
  result.reserve(text.size() + 2);
  result.append(1, '"');
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters,
    // breaking up UTF-8.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      result.append("\\n");
    } else if (c == '\t') {
      result.append("\\t");
    } else if (byte < 0x20 || byte == 0x7f) {
      result.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0x0f]);
    } else {
      result.append(1, c);
    }
  }
  result.append(1, '"');
  return result;
}

}  // namespace tapgrid
