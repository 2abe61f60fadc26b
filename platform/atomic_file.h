// Replacing a small file crash-safely on POSIX: write a temp file beside it, fsync, rename
// it over the file, fsync the folder. A crash leaves the old file or the new one, never a
// torn one; at worst a temp file stays behind, which clearStaleTemps removes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tapgrid {

class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  // Empty once `contents` is the file's, durably; else what went wrong, and the file is as
  // it was. Missing folders are made first, each one made durable in its parent. The new
  // file keeps the old one's permissions; what is not a regular file, or is read-only, is
  // never replaced.
  std::string replace(std::string_view contents);

  // Gives the new contents from the current ones, or nullopt to leave the file as it is.
  // The current ones are nullopt when the file is missing, cannot be read or is larger
  // than the limit.
  using Change = std::function<std::optional<std::string>(const std::optional<std::string>&)>;
  // Reads, changes and replaces the file while holding an exclusive lock on
  // `<file>.lock`, so processes updating the same file take turns and none undoes another's
  // change. Returns what replace returns ("" also when nothing was to be written).
  std::string update(const Change& change, std::size_t maxBytes);

  // Removes the temp files of writes that were cut short. Temps are named
  // `<file>.tmp-<process>-<n>` and locked (flock) from creation until renamed, so a temp
  // that another running process is still writing is locked and stays.
  void clearStaleTemps() const;

 private:
  std::filesystem::path path_;
  // Part of every temp name, so one process never tries the same name twice.
  unsigned tempCounter_ = 0;
};

}  // namespace tapgrid
