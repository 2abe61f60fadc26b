// The crash-safe replace on a real disk: folders made on the way, nothing left behind when
// a replace fails, and which temps count as stale.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tapgrid {
namespace {

namespace fs = std::filesystem;

// Writes straight to the path and not through AtomicFile, so the starting state does not depend on
// the class under test. It returns void because ASSERT_TRUE needs that.
void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

// Reads raw bytes, so line ends are compared exactly. A file that cannot be opened reads as an
// empty string.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test an empty folder of its own, so listing it shows everything the class made or
// left behind.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    folder = fs::temp_directory_path() /
             ("tapgrid-atomic-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a stopped run may have left under the same process id.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // With an error code passed in, a failed removal is reported there and not thrown out of the
    // teardown.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Lists the names directly inside a folder, whatever their kind. They are sorted because
  // directory order is unspecified and the tests compare whole lists.
  std::vector<std::string> entries(const fs::path& in) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(in)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder;
};

TEST_F(AtomicFileTest, ReplaceMakesMissingFoldersAndLeavesOnlyTheFile) {
  // None of the three folders exists yet. replace() gives back an empty string on success and a
  // message on failure.
  AtomicFile file(folder / "data" / "tapgrid" / "deep" / "settings");
  EXPECT_EQ(file.replace("first\n"), "");
  // The second call meets an existing file, the first did not, so both paths are run.
  EXPECT_EQ(file.replace("second\n"), "");
  EXPECT_EQ(readBytes(file.path()), "second\n");
  EXPECT_EQ(entries(file.path().parent_path()), std::vector<std::string>{"settings"});
}

TEST_F(AtomicFileTest, FailedReplaceKeepsWhatWasThereAndLeavesNoTemp) {
  // A folder with something in it cannot be renamed over.
  const fs::path target = folder / "settings";
  fs::create_directory(target);
  writeBytes(target / "inside", "kept");
  AtomicFile file(target);
  const std::string error = file.replace("new\n");
  // rfind from position 0 tests for a prefix. The reason that follows it is left open.
  EXPECT_EQ(error.rfind("cannot replace the file: ", 0), 0u) << error;
  EXPECT_EQ(readBytes(target / "inside"), "kept");
  // The full listing would show a temp left beside the target.
  EXPECT_EQ(entries(folder), std::vector<std::string>{"settings"});
}

// rename() replaces a pipe or a device node as readily as a file: what is not a regular
// file, or is read-only, is refused before anything is made beside it, lock included.
TEST_F(AtomicFileTest, ReplacesOnlyRegularFilesItMayWriteAndKeepsTheirMode) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "no named pipes or permissions under emscripten";
#endif
  const fs::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Ignores the current contents and always offers new text, so a refusal cannot come from having
  // nothing to write.
  const auto change = [](const std::optional<std::string>&) { return std::string("new\n"); };
  EXPECT_EQ(AtomicFile(pipe).update(change, 100),
            "cannot replace the file: it is not a regular file");
  EXPECT_EQ(AtomicFile(pipe).replace("new\n"), "cannot replace the file: it is not a regular file");
  // Asks for the type without opening the pipe, since opening it to read would wait for a writer.
  EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);

  const fs::path frozen = folder / "frozen";
  writeBytes(frozen, "kept\n");
  fs::permissions(frozen, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(AtomicFile(frozen).update(change, 100), "cannot replace the file: it is read-only");
  EXPECT_EQ(readBytes(frozen), "kept\n");
  // An exact list, so a temp or lock file made before either refusal would show.
  EXPECT_EQ(entries(folder), (std::vector<std::string>{"frozen", "pipe"}));

  const fs::path shared = folder / "shared";
  writeBytes(shared, "old\n");
  // Group write is the telling bit: a usual umask strips it from a newly made file, so the
  // replacement has to take over the old mode for it to survive.
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                         fs::perms::group_write;
  fs::permissions(shared, mode);
  EXPECT_EQ(AtomicFile(shared).replace("new\n"), "");
  EXPECT_EQ(readBytes(shared), "new\n");
  // Masked to the read, write and execute bits, the ones set above.
  EXPECT_EQ(fs::status(shared).permissions() & fs::perms::all, mode);
}

TEST_F(AtomicFileTest, OnlyUnlockedTempsOfThisFileAreStale) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "file locks do nothing under emscripten";
#endif
  const fs::path path = folder / "settings";
  writeBytes(path, "saved");
  // The one entry that should go at first: a regular file with this file's temp prefix and no lock
  // on it. The rest each miss one condition, such as settings.tmpish, which lacks the dash after
  // tmp.
  writeBytes(folder / "settings.tmp-1-0", "cut short");
  writeBytes(folder / "settings.tmp-2-0", "being written");
  writeBytes(folder / "settings.tmpish", "not a temp");
  writeBytes(folder / "other.tmp-1-0", "another file's temp");
  writeBytes(folder / "target", "kept");
  // The link has a matching name, and its target must outlive the sweep as well as the link
  // itself.
  fs::create_symlink("target", folder / "settings.tmp-link");
  fs::create_directory(folder / "settings.tmp-dir");
  // Plays a writer at work. An flock belongs to the open file and not to the process, so it also
  // holds against another open made in this same process.
  const int writer = ::open((folder / "settings.tmp-2-0").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);

  AtomicFile(path).clearStaleTemps();
  // Of all the entries, settings.tmp-1-0 alone is gone.
  EXPECT_EQ(
      entries(folder),
      (std::vector<std::string>{"other.tmp-1-0", "settings", "settings.tmp-2-0", "settings.tmp-dir",
                                "settings.tmp-link", "settings.tmpish", "target"}));
  EXPECT_EQ(readBytes(folder / "settings.tmp-2-0"), "being written");
  EXPECT_EQ(readBytes(folder / "target"), "kept");

  ::close(writer);
  // Closing the descriptor released the lock, so the temp that was spared a moment ago now counts
  // as stale.
  AtomicFile(path).clearStaleTemps();
  EXPECT_FALSE(fs::exists(folder / "settings.tmp-2-0"));
  EXPECT_EQ(readBytes(path), "saved");
}

}  // namespace
}  // namespace tapgrid
