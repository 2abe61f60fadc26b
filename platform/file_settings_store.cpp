// The settings file policy: loading, corrupt files set aside, warnings, and what is never
// written. The text format and the crash-safe replace live in their own files.
#include "platform/file_settings_store.h"

#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/settings_format.h"
#include "platform/settings_merge.h"

namespace tapgrid {

namespace fs = std::filesystem;

namespace {

// Loads the settings once, in the constructor, and writes later changes back through persist().
// Loading first rules out paths that cannot be a settings file, then follows a link to its target,
// then reads and parses. A file that cannot be used is either moved aside, after which saving goes
// on, or left in place with writable_ cleared, which turns persist() into a no-op for the life of
// the store. The values last read or written stay in saved_ as the baseline that tells this
// process's changes from those of another program.
constexpr int kMaxNameAttempts = 100;

bool pathIsFree(const fs::path& candidate) {
  std::error_code error;
  // Looks at the entry itself without following links, so a dangling link counts as taken. A name
  // that cannot be examined does too.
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
    // A relative folder is treated like an unset one, since it would make the settings depend on
    // the working directory.
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
  };
  if (auto dataHome = usableFolder(xdgDataHome)) return *dataHome / "tapgrid" / "settings";
  if (auto homeFolder = usableFolder(home)) {
    return *homeFolder / ".local" / "share" / "tapgrid" / "settings";
  }
  return std::nullopt;
}

// The answer is a phrase that refuse() puts after the path in its warning, so it has to begin with
// a verb.
std::string settingsPathProblem(const fs::path& path) {
  std::error_code error;
  const fs::file_status own = fs::symlink_status(path, error);
  // What cannot be looked at is for the store to report; it renames nothing it cannot see.
  if (error || own.type() == fs::file_type::not_found) return {};
  const bool link = own.type() == fs::file_type::symlink;
  fs::file_status target = own;
  if (link) {
    target = fs::status(path, error);
    if (error == std::errc::too_many_symbolic_link_levels) return "is a link that loops";
    // Comes before the general error check because a missing target can set the error code as
    // well.
    if (target.type() == fs::file_type::not_found) return "is a link to nothing";
    // An empty answer lets loading go on to loadFile(), which meets the same error and reports it.
    if (error) return {};
  }
  std::string kind;
  switch (target.type()) {
    case fs::file_type::regular:
      return {};
    case fs::file_type::directory:
      kind = "folder";
      break;
    case fs::file_type::fifo:
      kind = "named pipe";
      break;
    case fs::file_type::socket:
      kind = "socket";
      break;
    case fs::file_type::block:
    case fs::file_type::character:
      kind = "device";
      break;
    default:
      kind = "thing that is not a regular file";
      break;
  }
  return (link ? "is a link to a " : "is a ") + kind;
}

// file_ is built from path_, so path_ has to stay declared before it in the class.
FileSettingsStore::FileSettingsStore(fs::path path, std::function<void(const std::string&)> warn)
    : path_(std::move(path)), file_(path_), warn_(std::move(warn)) {
  try {
    load();
  } catch (const std::exception& error) {
    writable_ = false;
    // The parameter hides the method of the same name and has already been moved from, hence
    // this->.
    this->warn("cannot load settings from " + path_.string() + " (" + error.what() +
               "); using defaults and not saving");
  }
}

void FileSettingsStore::load() {
  if (const std::string problem = settingsPathProblem(path_); !problem.empty()) {
    refuse(problem);
    return;
  }
  // Has to come before loadFile(), which reads, measures and renames whatever filePath() names.
  followLinkToFile();
  loadFile();
  // Temps of writes that were cut short; the settings file itself is intact.
  if (writable_) file_.clearStaleTemps();
}

void FileSettingsStore::loadFile() {
  std::error_code error;
  const fs::file_status status = fs::status(filePath(), error);
  // Tested before the error code, which a missing file can set too; otherwise a first run would
  // end up unable to save.
  if (status.type() == fs::file_type::not_found) return;  // first run
  if (error) {
    keepUntouched(error.message());
    return;
  }
  // Changed since it was looked at: still not ours to move.
  if (!fs::is_regular_file(status)) {
    refuse("is not a regular file");
    return;
  }
  const std::uintmax_t size = fs::file_size(filePath(), error);
  if (error) {
    keepUntouched(error.message());
    return;
  }
  // Checked before the buffer is allocated, so a huge file costs no memory.
  if (size > kMaxSettingsTextBytes) {
    setAsideCorrupt("is larger than 1 MiB");
    return;
  }
  // One byte more than expected shows a file that grew since it was measured.
  std::string contents(static_cast<std::size_t>(size) + 1, '\0');
  std::ifstream in(filePath(), std::ios::binary);
  if (in) in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
  // Reading to the end sets the fail bit even when all went well, because one byte more than the
  // size is asked for. Only a failed open or a bad stream counts as an error.
  if (!in.is_open() || in.bad()) {
    keepUntouched("read failed");
    return;
  }
  contents.resize(static_cast<std::size_t>(in.gcount()));
  // For a file measured at 10 bytes the buffer holds 11: reading 10 is normal, reading 11 means it
  // grew. One that shrank is parsed as far as it was read.
  if (contents.size() > size) {
    setAsideCorrupt("changed while it was read");
    return;
  }
  ParsedSettings parsed = parseSettingsText(contents);
  if (!parsed.values) {
    setAsideCorrupt("does not parse (" + parsed.error + ")");
    return;
  }
  // Copied first, because the next line moves the values away.
  saved_ = *parsed.values;
  replaceAll(std::move(*parsed.values));
}

void FileSettingsStore::followLinkToFile() {
  std::error_code error;
  if (fs::symlink_status(path_, error).type() != fs::file_type::symlink) return;
  // Only a link that ends at a regular file: anything else was set aside or is not ours.
  if (!fs::is_regular_file(fs::status(path_, error))) return;
  // Resolves a chain of links to the final file. On an error file_ keeps the original path.
  const fs::path target = fs::canonical(path_, error);
  if (!error) file_ = AtomicFile(target);
}

void FileSettingsStore::refuse(const std::string& problem) {
  writable_ = false;
  warn("settings path " + path_.string() + " " + problem +
       ", not a settings file; leaving it as it is, using defaults and not saving");
}

void FileSettingsStore::keepUntouched(const std::string& reason) {
  writable_ = false;
  warn("cannot read settings file " + path_.string() + " (" + reason +
       "); using defaults, and changes will not be saved over it");
}

void FileSettingsStore::setAsideCorrupt(const std::string& reason) {
  const std::string what = "settings file " + path_.string() + " " + reason;
  // Through a link, the file itself is set aside beside itself; the link stays.
  const fs::path aside = corruptName(filePath());
  std::error_code error;
  if (!aside.empty()) fs::rename(filePath(), aside, error);
  // With no free name the rename is not tried and the error stays clear, so both conditions are
  // needed.
  if (aside.empty() || error) {
    // Never overwrite what could not be kept: it may still be mended by hand.
    writable_ = false;
    warn(what + "; could not move it aside (" +
         (error ? error.message() : std::string("no free name")) +
         "); using defaults and not saving");
    return;
  }
  // writable_ is still true here, so the next change writes a new file at the old place.
  warn(what + "; moved it to " + aside.string() + " and started from defaults");
}

void FileSettingsStore::warnSkippedKeys(const SettingMap& values) {
  for (const auto& entry : values) {
    // insert() reports true only the first time, so a key is warned about once however often
    // settings are saved.
    if (!isStorableKey(entry.first) && skippedKeys_.insert(entry.first).second) {
      warn("not saving setting " + quoteSettingText(entry.first) +
           ": keys may only use letters, digits, '_', '.' and '-'");
    }
  }
}

SettingMap FileSettingsStore::mergedWithFile(const SettingMap& values,
                                             const std::optional<std::string>& current) const {
  ParsedSettings parsed = current ? parseSettingsText(*current) : ParsedSettings{};
  // With no file, or one that no longer parses, there is nothing to merge and the values in memory
  // are written whole.
  if (!parsed.values) return values;
  // With a=1, b=1 in saved_, a=2, b=1 in memory and a=1, b=5 in the file, the result is a=2, b=5.
  return mergeChanges(std::move(*parsed.values), values, saved_);
}

void FileSettingsStore::persist(const SettingMap& values) {
  if (!writable_) return;
  try {
    warnSkippedKeys(values);
    bool tooLarge = false;
    const auto change =
        [&](const std::optional<std::string>& current) -> std::optional<std::string> {
      FormattedSettings formatted = formatSettingsText(mergedWithFile(values, current));
      tooLarge = formatted.text.size() > kMaxSettingsTextBytes;
      // Returning no text declines the write. tooLarge carries the reason out of the callback, and
      // is looked at before the result of update().
      if (tooLarge) return std::nullopt;
      return std::move(formatted.text);
    };
    const std::string failure = file_.update(change, kMaxSettingsTextBytes);
    if (tooLarge) {
      warnOnce("not saving settings to " + path_.string() +
               ": they would exceed 1 MiB; the file keeps its earlier values");
      return;
    }
    if (failure.empty()) {
      writeFailing_ = false;
      // Takes the values in memory, not the merged ones: a key changed by another program still
      // equals its baseline here, so later writes leave that change alone. After a failed write
      // the baseline stays, and the unsaved changes are tried again next time.
      saved_ = values;
    } else {
      warnOnce("cannot save settings to " + path_.string() + " (" + failure +
               "); changes are kept until the program ends");
    }
  } catch (const std::exception& error) {
    // Stopping the exception here keeps a failed save from breaking the code that changed a
    // setting.
    warnOnce("cannot save settings to " + path_.string() + " (" + error.what() + ")");
  }
}

void FileSettingsStore::warnOnce(const std::string& line) {
  // A size problem and a write failure share this flag, so after one of them the other stays quiet
  // until a write succeeds.
  if (writeFailing_) return;
  writeFailing_ = true;
  warn(line);
}

void FileSettingsStore::warn(const std::string& line) const {
  // The callback may be empty, in which case warnings are dropped.
  if (warn_) warn_(line);
}

}  // namespace tapgrid
