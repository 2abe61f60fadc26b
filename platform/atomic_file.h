// Replacing a small file crash-safely on POSIX: write a temp file beside it, fsync, rename
// it over the file, fsync the folder. A crash leaves the old file or the new one, never a
// torn one; at worst a temp file stays behind, which clearStaleTemps removes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tapgrid {

class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  // Empty once `contents` is the file's, durably; else what went wrong, and the file is as
  // it was. Missing folders are made first, each one made durable in its parent.
  std::string replace(std::string_view contents);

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
