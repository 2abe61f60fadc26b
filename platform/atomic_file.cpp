// The write-temp / fsync / rename / fsync-folder replace, and clearing stale temps.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace tapgrid {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxNameAttempts = 100;

std::string errnoText() {
  return std::strerror(errno);
}

fs::path folderOf(const fs::path& path) {
  return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// Makes renames and new entries in `folder` durable. Some file systems cannot sync
// folders; the change itself has happened either way, so this is best effort.
void syncFolder(const fs::path& folder) {
#ifndef __EMSCRIPTEN__
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  (void)folder;
#endif
}

// The browser's file system has a single process, and nothing to lock against.
bool lockExclusive(int fd, bool wait) {
#ifndef __EMSCRIPTEN__
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
  } while (result != 0 && errno == EINTR);
  return result == 0;
#else
  (void)fd;
  (void)wait;
  return true;
#endif
}

// Makes the missing folders on the way to `folder`, outermost first. Each new folder is
// synced into its parent: a file renamed into a folder that a crash then loses is lost too.
std::string makeFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
    std::error_code error;
    // Whatever is there, or cannot be looked at, is left for the writing to report.
    if (fs::symlink_status(at, error).type() != fs::file_type::not_found) break;
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    std::error_code error;
    fs::create_directory(*level, error);
    if (error) return "cannot create " + level->string() + ": " + error.message();
    syncFolder(folderOf(*level));
  }
  return {};
}

// An open temp file, locked while it is ours, and removed again unless renamed into place.
class TempFile {
 public:
  TempFile() = default;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    // Removed while still locked, so no one else can be acting on it.
    if (!path_.empty()) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
  }

  // Creates and locks a new file next to `target` under a name no other file has, with
  // `mode` when given (the file it replaces had it), else the umask's.
  bool create(const fs::path& target, unsigned& counter, std::optional<::mode_t> mode) {
    const std::string stem = target.filename().string() + ".tmp-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
      const fs::path candidate = target.parent_path() / (stem + "-" + std::to_string(counter++));
      // Private until its mode is set, so it never shows what the old file hid.
      const int fd =
          ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode ? 0600 : 0666);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        return false;
      }
      if (mode) ::fchmod(fd, *mode);
      struct stat status {};
      // Between the open and the lock, another process clearing stale temps may have
      // taken this one for stale and removed it: then try another name.
      const bool kept = lockExclusive(fd, true) && ::fstat(fd, &status) == 0;
      if (kept && status.st_nlink > 0) {
        fd_ = fd;
        path_ = candidate.string();
        return true;
      }
      const int saved = errno;
      ::close(fd);
      if (!kept) {
        ::unlink(candidate.c_str());
        errno = saved;
        return false;
      }
    }
    errno = EEXIST;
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

  bool flushToDisk() {
#ifndef __EMSCRIPTEN__
    return ::fsync(fd_) == 0;
#else
    return true;
#endif
  }

  // The file stays open, and locked, until it has its new name.
  bool renameTo(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  int fd_ = -1;
  std::string path_;
};

// Removes the temp unless a writer holds its lock. The name is checked to still be the
// file that was locked: a writer may have renamed it into place in the meantime.
void removeIfStale(const fs::path& candidate) {
  const int fd = ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  if (lockExclusive(fd, false) && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
      ::lstat(candidate.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
      opened.st_ino == named.st_ino) {
    ::unlink(candidate.c_str());
  }
  ::close(fd);
}

// An exclusive lock on a file beside the one being updated, released when this ends (or
// the process dies). A writer that cannot get it within a couple of seconds (another one
// stopped while holding it) goes ahead unlocked: the replace is atomic either way.
class UpdateLock {
 public:
  explicit UpdateLock(const fs::path& lockFile) {
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0) return;
    constexpr int kAttempts = 200;
    for (int attempt = 0; attempt < kAttempts && !lockExclusive(fd_, false); ++attempt) {
      ::usleep(10000);
    }
  }
  UpdateLock(const UpdateLock&) = delete;
  UpdateLock& operator=(const UpdateLock&) = delete;
  ~UpdateLock() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_ = -1;
};

// The whole file when it is a readable regular file of at most maxBytes.
std::optional<std::string> readSmallFile(const fs::path& path, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  std::optional<std::string> contents;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<std::uintmax_t>(status.st_size) <= maxBytes) {
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
      const ::ssize_t got = ::read(fd, text.data() + done, text.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    if (done == text.size()) contents = std::move(text);
  }
  ::close(fd);
  return contents;
}

// What stands at the path now, unless it is a regular file this process may write: a file
// the user made read-only (or one of someone else's) is kept as it is, as in a read-only
// folder.
std::string replaceRefusal(const fs::path& path, const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return "cannot replace the file: it is not a regular file";
  if ((status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) {
    return "cannot replace the file: it is read-only";
  }
  return {};
}

}  // namespace

std::string AtomicFile::update(const Change& change, std::size_t maxBytes) {
  // Nothing is made beside what is not ours to replace, not even the lock.
  if (struct stat current{}; ::lstat(path_.c_str(), &current) == 0) {
    if (std::string refusal = replaceRefusal(path_, current); !refusal.empty()) return refusal;
  }
  if (std::string failure = makeFolders(path_.parent_path()); !failure.empty()) return failure;
  const UpdateLock lock(fs::path(path_.string() + ".lock"));
  const std::optional<std::string> contents = change(readSmallFile(path_, maxBytes));
  return contents ? replace(*contents) : std::string();
}

std::string AtomicFile::replace(std::string_view contents) {
  const fs::path folder = path_.parent_path();
  struct stat current {};
  std::optional<::mode_t> mode;
  if (::lstat(path_.c_str(), &current) == 0) {
    if (std::string refusal = replaceRefusal(path_, current); !refusal.empty()) return refusal;
    mode = current.st_mode & 0777;
  }
  if (std::string failure = makeFolders(folder); !failure.empty()) return failure;
  TempFile temp;
  if (!temp.create(path_, tempCounter_, mode)) return "cannot create a temp file: " + errnoText();
  if (!temp.write(contents) || !temp.flushToDisk()) return "cannot write: " + errnoText();
  if (!temp.renameTo(path_)) return "cannot replace the file: " + errnoText();
  syncFolder(folderOf(path_));
  return {};
}

void AtomicFile::clearStaleTemps() const {
  const std::string prefix = path_.filename().string() + ".tmp-";
  std::error_code error;
  fs::directory_iterator entries(folderOf(path_), error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const fs::path& candidate = entries->path();
    std::error_code ignored;
    if (candidate.filename().string().rfind(prefix, 0) == 0 &&
        fs::is_regular_file(fs::symlink_status(candidate, ignored))) {
      removeIfStale(candidate);
    }
  }
}

}  // namespace tapgrid
