// The settings file: its text format, loading with corrupt files set aside, and the
// write-temp / fsync / rename / fsync-folder replace.
#include "platform/file_settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/utf8.h"

namespace tapgrid {

namespace fs = std::filesystem;

namespace {

// Settings are a few short lines; anything bigger is not ours and is never read whole.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 20;
constexpr std::string_view kHeader =
    "# tapgrid settings: one `key = value` per line; texts in double quotes\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxNameAttempts = 100;

std::string errnoText() {
  return std::strerror(errno);
}

// Keys are written bare, so they may only use characters that cannot break a line.
bool isKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

bool isSafeKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key) {
    if (!isKeyChar(c)) return false;
  }
  return true;
}

bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

void appendHexByte(std::string& out, unsigned char c) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  out += "\\x";
  out += kDigits[c >> 4];
  out += kDigits[c & 0x0F];
}

// Any byte string becomes a quoted, printable UTF-8 text that reads back as the same bytes.
std::string quote(std::string_view text) {
  std::string out = "\"";
  std::size_t i = 0;
  while (i < text.size()) {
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
      appendHexByte(out, c);
    } else {
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    ++i;
  }
  out += '"';
  return out;
}

// --- Reading -------------------------------------------------------------------------------

void skipBlanks(std::string_view& rest) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
}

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
    if (c == '\t') {
      ++i;
      continue;
    }
    if (isControl(c)) return "control character";
    const std::size_t length = utf8SequenceLength(line.substr(i));
    if (length == 0) return "text that is not UTF-8";
    i += length;
  }
  return {};
}

// Reads a quoted text at the front of `rest`; on failure returns false and sets `error`.
bool readText(std::string_view& rest, std::string& text, std::string& error) {
  rest.remove_prefix(1);  // the opening quote
  while (!rest.empty()) {
    const char c = rest.front();
    rest.remove_prefix(1);
    if (c == '"') return true;
    if (c != '\\') {
      text += c;
      continue;
    }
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
        const int high = rest.size() >= 2 ? hexValue(rest[0]) : -1;
        const int low = rest.size() >= 2 ? hexValue(rest[1]) : -1;
        if (high < 0 || low < 0) {
          error = "\\x needs two hex digits";
          return false;
        }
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

bool readNumber(std::string_view& rest, int& number, std::string& error) {
  std::size_t end = rest.front() == '-' ? 1 : 0;
  const std::size_t digitsStart = end;
  while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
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
  if (!values.emplace(key, std::move(value)).second) {
    error = "duplicate key " + key;
    return false;
  }
  return true;
}

// The settings in `contents`, or nothing with `error` naming the first bad line.
std::optional<SettingMap> parseSettings(std::string_view contents, std::string& error) {
  if (contents.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    contents.remove_prefix(kByteOrderMark.size());
  }
  SettingMap values;
  int lineNumber = 0;
  while (!contents.empty()) {
    ++lineNumber;
    const std::size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!parseLine(line, values, error)) {
      error = "line " + std::to_string(lineNumber) + ": " + error;
      return std::nullopt;
    }
  }
  return values;
}

// --- Writing -------------------------------------------------------------------------------

// An open temp file that is removed again unless it was renamed into place.
class TempFile {
 public:
  TempFile() = default;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    closeFile();
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  // Creates a new file next to `target` under a name no other file has.
  bool create(const fs::path& target, unsigned& counter) {
    const std::string stem = target.filename().string() + ".tmp-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
      const fs::path candidate = target.parent_path() / (stem + "-" + std::to_string(counter++));
      fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        path_ = candidate.string();
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  bool write(std::string_view contents) {
    while (!contents.empty()) {
      const ::ssize_t written = ::write(fd_, contents.data(), contents.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  // Flushes the contents to the disk and closes the file.
  bool finish() {
#ifndef __EMSCRIPTEN__
    if (::fsync(fd_) != 0) return false;
#endif
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

  bool renameTo(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  void closeFile() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

  int fd_ = -1;
  std::string path_;
};

// Makes a rename in `folder` durable. Some file systems cannot sync folders; the rename
// itself has happened either way, so this is best effort.
void syncFolder(const fs::path& folder) {
#ifndef __EMSCRIPTEN__
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  (void)folder;
#endif
}

bool pathIsFree(const fs::path& candidate) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(candidate, error);
  return status.type() == fs::file_type::not_found;
}

// settings.corrupt-20261223-010203, with -2, -3… when that name is taken; empty when all are.
fs::path corruptName(const fs::path& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char stamp[32] = "unknown-time";
  if (::localtime_r(&now, &local) != nullptr) {
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  }
  const std::string base = path.filename().string() + ".corrupt-" + stamp;
  for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
    std::string name = base;
    if (attempt > 1) name.append("-").append(std::to_string(attempt));
    const fs::path candidate = path.parent_path() / name;
    if (pathIsFree(candidate)) return candidate;
  }
  return {};
}

}  // namespace

std::optional<fs::path> defaultSettingsPath(const char* xdgDataHome, const char* home) {
  const auto usableFolder = [](const char* value) -> std::optional<fs::path> {
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
  };
  if (auto dataHome = usableFolder(xdgDataHome)) return *dataHome / "tapgrid" / "settings";
  if (auto homeFolder = usableFolder(home)) {
    return *homeFolder / ".local" / "share" / "tapgrid" / "settings";
  }
  return std::nullopt;
}

FileSettingsStore::FileSettingsStore(fs::path path, std::function<void(const std::string&)> warn)
    : path_(std::move(path)), warn_(std::move(warn)) {
  try {
    load();
  } catch (const std::exception& error) {
    writable_ = false;
    this->warn("cannot load settings from " + path_.string() + " (" + error.what() +
               "); using defaults and not saving");
  }
}

void FileSettingsStore::load() {
  loadFile();
  removeStrayTemps();
}

void FileSettingsStore::loadFile() {
  std::error_code error;
  const fs::file_status status = fs::status(path_, error);
  if (status.type() == fs::file_type::not_found) return;  // first run
  if (error == std::errc::too_many_symbolic_link_levels) {
    setAsideCorrupt("cannot be opened (" + error.message() + ")");
    return;
  }
  if (error) {
    keepUntouched(error.message());
    return;
  }
  if (!fs::is_regular_file(status)) {
    setAsideCorrupt("is not a regular file");
    return;
  }
  const std::uintmax_t size = fs::file_size(path_, error);
  if (error) {
    keepUntouched(error.message());
    return;
  }
  if (size > kMaxFileBytes) {
    setAsideCorrupt("is larger than 1 MiB");
    return;
  }
  // One byte more than expected shows a file that grew since it was measured.
  std::string contents(static_cast<std::size_t>(size) + 1, '\0');
  std::ifstream in(path_, std::ios::binary);
  if (in) in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
  if (!in.is_open() || in.bad()) {
    keepUntouched("read failed");
    return;
  }
  contents.resize(static_cast<std::size_t>(in.gcount()));
  if (contents.size() > size) {
    setAsideCorrupt("changed while it was read");
    return;
  }
  std::string parseError;
  std::optional<SettingMap> values = parseSettings(contents, parseError);
  if (!values) {
    setAsideCorrupt("does not parse (" + parseError + ")");
    return;
  }
  replaceAll(std::move(*values));
}

void FileSettingsStore::keepUntouched(const std::string& reason) {
  writable_ = false;
  warn("cannot read settings file " + path_.string() + " (" + reason +
       "); using defaults, and changes will not be saved over it");
}

void FileSettingsStore::setAsideCorrupt(const std::string& reason) {
  const std::string what = "settings file " + path_.string() + " " + reason;
  const fs::path aside = corruptName(path_);
  std::error_code error;
  if (!aside.empty()) fs::rename(path_, aside, error);
  if (aside.empty() || error) {
    // Never overwrite what could not be kept: it may still be mended by hand.
    writable_ = false;
    warn(what + "; could not move it aside (" +
         (error ? error.message() : std::string("no free name")) +
         "); using defaults and not saving");
    return;
  }
  warn(what + "; moved it to " + aside.string() + " and started from defaults");
}

// Temps left by a write that was cut short; the settings file itself is intact.
void FileSettingsStore::removeStrayTemps() const {
  const std::string prefix = path_.filename().string() + ".tmp-";
  const fs::path folder = path_.parent_path().empty() ? fs::path(".") : path_.parent_path();
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const fs::path& candidate = entries->path();
    std::error_code ignored;
    if (candidate.filename().string().rfind(prefix, 0) == 0 &&
        fs::is_regular_file(fs::symlink_status(candidate, ignored))) {
      fs::remove(candidate, ignored);
    }
  }
}

void FileSettingsStore::persist(const SettingMap& values) {
  if (!writable_) return;
  try {
    std::string contents(kHeader);
    for (const auto& [key, value] : values) {
      if (!isSafeKey(key)) {
        if (skippedKeys_.insert(key).second) {
          warn("not saving setting " + quote(key) +
               ": keys may only use letters, digits, '_', '.' and '-'");
        }
        continue;
      }
      contents += key;
      contents += " = ";
      const int* number = std::get_if<int>(&value);
      contents += number != nullptr ? std::to_string(*number) : quote(std::get<std::string>(value));
      contents += '\n';
    }
    if (contents.size() > kMaxFileBytes) {
      warnOnce("not saving settings to " + path_.string() +
               ": they would exceed 1 MiB; the file keeps its earlier values");
      return;
    }
    const std::string failure = replaceFile(contents);
    if (failure.empty()) {
      writeFailing_ = false;
    } else {
      warnOnce("cannot save settings to " + path_.string() + " (" + failure +
               "); changes are kept until the program ends");
    }
  } catch (const std::exception& error) {
    warnOnce("cannot save settings to " + path_.string() + " (" + error.what() + ")");
  }
}

std::string FileSettingsStore::replaceFile(const std::string& contents) const {
  const fs::path folder = path_.parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) return "cannot create " + folder.string() + ": " + error.message();
  TempFile temp;
  if (!temp.create(path_, tempCounter_)) return "cannot create a temp file: " + errnoText();
  if (!temp.write(contents) || !temp.finish()) return "cannot write: " + errnoText();
  if (!temp.renameTo(path_)) return "cannot replace the file: " + errnoText();
  syncFolder(folder);
  return {};
}

void FileSettingsStore::warnOnce(const std::string& line) {
  if (writeFailing_) return;
  writeFailing_ = true;
  warn(line);
}

void FileSettingsStore::warn(const std::string& line) const {
  if (warn_) warn_(line);
}

}  // namespace tapgrid
