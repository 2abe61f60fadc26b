// The settings text format: parsing with exact errors, and writing that reads back exactly.
#include "platform/settings_format.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "platform/utf8.h"

namespace tapgrid {

namespace {

// Turns settings text into a typed map and back. Parsing drops a byte order mark, cuts the text at
// newlines and gives each line to parseLine, whose helpers consume one shared view from the front.
// The first error ends the parse, so a caller gets the complete map or a message, not a partial
// map. Writing walks the map and escapes what the parser would refuse raw or misread, so a change
// to the escapes on one side needs the same change on the other.
constexpr std::string_view kHeader =
    "# tapgrid settings: one `key = value` per line; texts in double quotes\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Plain ASCII ranges keep the locale out of it, and since '=', blanks and '#' are not key
// characters, parseLine can tell where a bare key ends.
bool isKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

// Takes an unsigned char because a UTF-8 byte such as 0xC3 can be negative as a plain char and
// would then count as below 0x20.
bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// Writes two digits even for small values (0x07 becomes \x07), because readText takes exactly two
// and leaves a digit that follows as ordinary text.
void appendHexByte(std::string& out, unsigned char c) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  out += "\\x";
  out += kDigits[c >> 4];
  out += kDigits[c & 0x0F];
}

void skipBlanks(std::string_view& rest) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
}

// Gives -1 for a character that is no hex digit; upper case is read too, although appendHexByte
// writes lower case.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Empty when the line holds only printable UTF-8 and tabs, else what is wrong with it.
std::string checkCharacters(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size()) {
    const auto c = static_cast<unsigned char>(line[i]);
    // Tab is 0x09, so it has to pass before the control character test below refuses it.
    if (c == '\t') {
      ++i;
      continue;
    }
    if (isControl(c)) return "control character";
    const std::size_t length = utf8SequenceLength(line.substr(i));
    // A zero length must return here: adding it to i would repeat the same byte forever.
    if (length == 0) return "text that is not UTF-8";
    i += length;
  }
  return {};
}

// Reads a quoted text at the front of `rest`; on failure returns false and sets `error`.
bool readText(std::string_view& rest, std::string& text, std::string& error) {
  rest.remove_prefix(1);  // the opening quote
  while (!rest.empty()) {
    // Everything up to the next quote or escape is taken as it stands, a run at a time.
    std::size_t plain = 0;
    while (plain < rest.size() && rest[plain] != '"' && rest[plain] != '\\') ++plain;
    text.append(rest.substr(0, plain));
    rest.remove_prefix(plain);
    if (rest.empty()) break;
    const char c = rest.front();
    rest.remove_prefix(1);
    // The view now starts just after the closing quote, where parseLine looks for stray text.
    if (c == '"') return true;
    if (c != '\\') {
      text += c;
      continue;
    }
    // A backslash as the last byte has nothing to escape, so it ends as a missing closing quote.
    if (rest.empty()) break;
    const char escaped = rest.front();
    rest.remove_prefix(1);
    switch (escaped) {
      case '"':
      case '\\':
        text += escaped;
        break;
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      case 'r':
        text += '\r';
        break;
      case 'x': {
        // The size test comes first so that a cut-off escape such as \x4 becomes -1 and an error
        // instead of a read past the end.
        const int high = rest.size() >= 2 ? hexValue(rest[0]) : -1;
        const int low = rest.size() >= 2 ? hexValue(rest[1]) : -1;
        if (high < 0 || low < 0) {
          error = "\\x needs two hex digits";
          return false;
        }
        // For \xe9 this is 14 * 16 + 9 = 233. The byte need not be valid UTF-8, since
        // checkCharacters saw only the escaped form; this is how arbitrary bytes come back.
        text += static_cast<char>(high * 16 + low);
        rest.remove_prefix(2);
        break;
      }
      default:
        error = std::string("unknown escape \\") + escaped;
        return false;
    }
  }
  error = "text without its closing quote";
  return false;
}

// Needs a non-empty view, which parseLine ensures. It consumes only the digits and their minus
// sign: 12abc yields 12 and leaves abc for parseLine to refuse.
bool readNumber(std::string_view& rest, int& number, std::string& error) {
  std::size_t end = rest.front() == '-' ? 1 : 0;
  const std::size_t digitsStart = end;
  while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
  // Catches a lone minus sign as well as a value that starts with anything but a digit.
  if (end == digitsStart) {
    error = "value is neither a number nor a quoted text";
    return false;
  }
  const auto result = std::from_chars(rest.data(), rest.data() + end, number);
  if (result.ec != std::errc()) {
    error = "number out of range";
    return false;
  }
  rest.remove_prefix(end);
  return true;
}

// One `key = value` line into `values`; blank lines and # comments add nothing.
bool parseLine(std::string_view line, SettingMap& values, std::string& error) {
  // Runs before the comment test, so even a comment line must be valid UTF-8 without control
  // characters.
  error = checkCharacters(line);
  if (!error.empty()) return false;
  std::string_view rest = line;
  skipBlanks(rest);
  if (rest.empty() || rest.front() == '#') return true;
  std::size_t keyLength = 0;
  while (keyLength < rest.size() && isKeyChar(rest[keyLength])) ++keyLength;
  const std::string key(rest.substr(0, keyLength));
  rest.remove_prefix(keyLength);
  skipBlanks(rest);
  // For "a b = 1" the key ends at the blank and the next character is b, not '=', so the line is
  // refused.
  if (key.empty() || rest.empty() || rest.front() != '=') {
    error = "expected key = value";
    return false;
  }
  rest.remove_prefix(1);
  skipBlanks(rest);
  if (rest.empty()) {
    error = "missing value";
    return false;
  }
  SettingValue value;
  if (rest.front() == '"') {
    std::string text;
    if (!readText(rest, text, error)) return false;
    value = std::move(text);
  } else {
    int number = 0;
    if (!readNumber(rest, number, error)) return false;
    value = number;
  }
  skipBlanks(rest);
  if (!rest.empty()) {
    error = "unexpected text after the value";
    return false;
  }
  // emplace leaves an existing entry alone and reports it, so a repeated key is an error and not a
  // silent overwrite.
  if (!values.emplace(key, std::move(value)).second) {
    error = "duplicate key " + key;
    return false;
  }
  return true;
}

}  // namespace

bool isStorableKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key) {
    if (!isKeyChar(c)) return false;
  }
  return true;
}

std::string quoteSettingText(std::string_view text) {
  std::string out = "\"";
  out.reserve(text.size() + text.size() / 8 + 2);
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain printable ASCII, nearly all of a saved text, is copied a run at a time.
    std::size_t plain = i;
    // Bytes from 0x80 up end the run whether char is signed or not: they fail the lower bound when
    // negative and the upper one otherwise.
    while (plain < text.size() && text[plain] >= 0x20 && text[plain] < 0x7f && text[plain] != '"' &&
           text[plain] != '\\') {
      ++plain;
    }
    if (plain > i) {
      out.append(text.substr(i, plain - i));
      i = plain;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = utf8SequenceLength(text.substr(i));
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (isControl(c) || length == 0) {
      // Escapes a single byte, then looks afresh at the next one, so valid text right after a
      // broken byte is still copied as it is.
      appendHexByte(out, c);
    } else {
      // A valid multi-byte sequence is copied whole, and i skips all of it.
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    ++i;
  }
  out += '"';
  return out;
}

ParsedSettings parseSettingsText(std::string_view contents) {
  if (contents.size() > kMaxSettingsTextBytes) return {std::nullopt, "larger than 1 MiB"};
  std::string error;
  if (contents.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    contents.remove_prefix(kByteOrderMark.size());
  }
  SettingMap values;
  int lineNumber = 0;
  while (!contents.empty()) {
    ++lineNumber;
    const std::size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    // Without a final newline the last line takes all that is left, which also ends the loop.
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!parseLine(line, values, error)) {
      return {std::nullopt, "line " + std::to_string(lineNumber) + ": " + error};
    }
  }
  return {std::move(values), {}};
}

FormattedSettings formatSettingsText(const SettingMap& values) {
  FormattedSettings formatted{std::string(kHeader), {}};
  for (const auto& [key, value] : values) {
    // One unreadable key would make parseSettingsText refuse the entire text, so it is left out
    // and reported instead.
    if (!isStorableKey(key)) {
      formatted.skippedKeys.push_back(key);
      continue;
    }
    std::string& text = formatted.text;
    text += key;
    text += " = ";
    const int* number = std::get_if<int>(&value);
    text += number != nullptr ? std::to_string(*number)
                              : quoteSettingText(std::get<std::string>(value));
    text += '\n';
  }
  return formatted;
}

}  // namespace tapgrid
