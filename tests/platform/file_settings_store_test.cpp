// The settings file on a real disk: round trips, the replace-by-rename write, temps of cut
// short writes, corrupt and hostile files set aside, things that are not files left alone,
// failed writes, kept permissions, and where the file lives.
// What the text may hold is tested on strings, with the format.
#include "platform/file_settings_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tapgrid {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends and NUL bytes exactly as given. A failed ASSERT leaves only this
// helper, not the test that called it; the test is still marked as failed.
void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a mismatch
// in the caller's comparison.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A literal with NUL bytes in it, all of it.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
  // N counts the terminating NUL that the compiler adds, hence N - 1. Building the string from a
  // plain pointer would stop at the first NUL inside the literal.
  return std::string(literal, N - 1);
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Gives each test a folder of its own and collects the warnings of every store it opens in one
// list, so warning counts add up across reopenings unless a test clears the list.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name of a parameterised test contains a slash, as in
    // LoadsWithoutWarningAndStaysInPlace/Empty, which would turn into a nested folder. Replacing
    // whatever is not a letter or digit keeps it a single folder name.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder =
        fs::temp_directory_path() / ("tapgrid-settings-" + std::to_string(::getpid()) + "-" + name);
    // Process ids are reused, so a run that was cut short may have left a folder of this very
    // name.
    fs::remove_all(folder);
    fs::create_directories(folder);
    path = folder / "settings";
  }

  void TearDown() override {
    // The overload with an error code is used so that a failed clean-up does not throw out of
    // TearDown.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Reads the disk afresh on each call, which is how the tests stand in for a restart or a second
  // instance. The path is taken at the time of the call, so a test that wants another one assigns
  // it first. The store's callback points into the fixture and must not outlive it.
  std::unique_ptr<FileSettingsStore> open() {
    return std::make_unique<FileSettingsStore>(
        path, [this](const std::string& line) { warnings.push_back(line); });
  }

  // File names in the folder, sorted.
  std::vector<std::string> entries() const {
    // Directory iteration has no defined order; sorting lets tests compare against a fixed list.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<std::string> corruptAsides() const {
    std::vector<std::string> names;
    for (const std::string& name : entries()) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      if (name.rfind("settings.corrupt-", 0) == 0) names.push_back(name);
    }
    return names;
  }

  fs::path folder;
  fs::path path;
  std::vector<std::string> warnings;
};

TEST_F(SettingsFileTest, ValuesSurviveReopeningExactly) {
  // Chosen to strain the format: both ends of the int range, an empty text, quotes and
  // backslashes, line ends, control bytes, bytes that are not UTF-8, and a text that starts like a
  // comment line.
  const SettingMap values{
      {"SudokuLevel", 3},
      {"N_Queen_Level", 0},
      {"Negative", -17},
      {"Lowest", INT_MIN},
      {"Highest", INT_MAX},
      {"MoreGamesSource", std::string("SudokuLanding")},
      {"Empty", std::string()},
      {"Quotes", std::string("say \"hi\" = \"x\"")},
      {"Backslash", std::string("C:\\games\\")},
      {"Lines", std::string("one\ntwo\r\nthree\n")},
      {"Tab", std::string("a\tb")},
      {"Unicode", std::string("Größe ✓ 🎲 数独")},
      {"Controls", bytes("nul\0byte\x01\x7f")},
      {"NotUtf8", std::string("\xff\xfe\xc0\xaf end")},
      {"Hash", std::string("# not a comment")},
      {"dotted.key-name_2", 1},
  };
  {
    // The inner block destroys the first store before the file is read again, so the second round
    // of checks rests on the disk alone.
    auto store = open();
    for (const auto& [key, value] : values) {
      // The map holds either an int or a text; get_if gives null for a text, which selects the
      // other setter.
      if (const int* number = std::get_if<int>(&value)) {
        store->setInt(key, *number);
      } else {
        store->setText(key, std::get<std::string>(value));
      }
    }
    EXPECT_EQ(store->entries(), values);
  }
  auto reopened = open();
  EXPECT_EQ(reopened->entries(), values);
  EXPECT_EQ(reopened->getInt("SudokuLevel", -1), 3);
  EXPECT_EQ(reopened->getText("Unicode", ""), "Größe ✓ 🎲 数独");
  // The message after the check is evaluated only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();

  // A small file a person can read and mend.
  const std::string file = readBytes(path);
  // The file opens with a comment line, so even the first setting follows a line end. The searches
  // below rely on that to match a key only at the start of a line.
  EXPECT_EQ(file.front(), '#');
  EXPECT_TRUE(contains(file, "\nSudokuLevel = 3\n"));
  EXPECT_TRUE(contains(file, "\nMoreGamesSource = \"SudokuLanding\"\n"));
  // Line ends inside a value are written as backslash escapes, which keeps one setting on one
  // line.
  EXPECT_TRUE(contains(file, "\nLines = \"one\\ntwo\\r\\nthree\\n\"\n"));
  EXPECT_TRUE(contains(file, "\nUnicode = \"Größe ✓ 🎲 数独\"\n"));
  // Bytes that are not readable text must be escaped: neither the raw NUL of Controls nor the raw
  // 0xFF of NotUtf8 may reach the file, while valid UTF-8 above is written as it is.
  EXPECT_FALSE(contains(file, std::string(1, '\0')));
  EXPECT_FALSE(contains(file, "\xff"));
}

TEST_F(SettingsFileTest, MissingFileIsNoErrorAndItsFolderIsMadeOnTheFirstWrite) {
  // Two folder levels are missing here, so the first write has to create the whole chain and not
  // just the last folder.
  path = folder / "data" / "tapgrid" / "settings";
  auto store = open();
  EXPECT_TRUE(store->entries().empty());
  EXPECT_EQ(store->getInt("isOpponentComputer", 1), 1);
  EXPECT_FALSE(fs::exists(folder / "data")) << "nothing is written before a change";
  store->setInt("TTT_Level", 2);
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(open()->getInt("TTT_Level", 0), 2);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsFileTest, EveryChangeIsOnDiskAtOnceWithNoTempFileLeft) {
  auto store = open();
  store->setInt("MS_Level", 1);
  // The first store is still alive, so finding the value here shows that setInt itself writes and
  // does not leave it to the destructor.
  EXPECT_EQ(open()->getInt("MS_Level", 0), 1);
  store->setText("MoreGamesSource", "MS_Landing");
  store->setInt("MS_Level", 2);
  auto other = open();
  EXPECT_EQ(other->getInt("MS_Level", 0), 2);
  EXPECT_EQ(other->getText("MoreGamesSource", ""), "MS_Landing");
  // The lock that writers take turns on stays; no temp does.
  EXPECT_EQ(entries(), (std::vector<std::string>{"settings", "settings.lock"}));
}

// Two instances of the program open at once: each write goes on top of the file as it is
// then, so neither undoes what the other saved; the later change of one key wins.
TEST_F(SettingsFileTest, TwoStoresWritingAtOnceKeepEachOthersChanges) {
  // Both stores load 1 and 1 before either changes anything, so from the first write on, each
  // holds a stale copy of the other's key.
  writeBytes(path, "SudokuLevel = 1\nMS_Level = 1\n");
  auto first = open();
  auto second = open();
  first->setInt("SudokuLevel", 2);
  second->setInt("MS_Level", 3);
  // This store still remembers SudokuLevel as 1. Writing its whole memory would undo the 2 saved
  // by the first store, so only its own changes may go on top of the file.
  second->setText("MoreGamesSource", "MS_Landing");
  first->setInt("SudokuLevel", 4);
  EXPECT_EQ(open()->entries(), (SettingMap{{"MS_Level", 3},
                                           {"MoreGamesSource", std::string("MS_Landing")},
                                           {"SudokuLevel", 4}}));
  // The first store last set this key to 4. Its next writes concern Np_Level only and must leave
  // the newer 7 alone.
  second->setInt("SudokuLevel", 7);
  first->setInt("Np_Level", 5);
  // The first store wrote MS_Level 1 and the second 3 since: still not the first's change.
  first->setInt("Np_Level", 6);
  EXPECT_EQ(open()->getInt("SudokuLevel", 0), 7);
  EXPECT_EQ(open()->getInt("MS_Level", 0), 3);
  EXPECT_EQ(open()->getInt("Np_Level", 0), 6);
  EXPECT_TRUE(warnings.empty());
}

// A settings file kept elsewhere and linked into place (dotfiles) stays linked: writes go
// to the file the link names.
TEST_F(SettingsFileTest, LinkToASettingsFileIsWrittenThrough) {
  fs::create_directory(folder / "kept");
  const fs::path real = folder / "kept" / "tapgrid-settings";
  writeBytes(real, "SudokuLevel = 4\n");
  // A relative link target is resolved from the folder of the link, not from the working
  // directory, so a store that follows the link itself has to join the two.
  fs::create_symlink(fs::path("kept") / "tapgrid-settings", path);
  auto store = open();
  EXPECT_EQ(store->getInt("SudokuLevel", 0), 4);
  store->setInt("SudokuLevel", 6);
  // symlink_status looks at the link itself. A rename over the path would have put a regular file
  // here and cut the link to the real one.
  EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::symlink);
  EXPECT_TRUE(contains(readBytes(real), "SudokuLevel = 6\n"));
  EXPECT_EQ(open()->getInt("SudokuLevel", 0), 6);
  EXPECT_TRUE(warnings.empty());
}

// A rewrite in place would show through a hard link; a new file renamed over does not.
TEST_F(SettingsFileTest, WritesReplaceTheFileInsteadOfRewritingIt) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "node's file system under emscripten has no hard links";
#endif
  auto store = open();
  store->setInt("Np_Level", 1);
  // The second name holds on to the file as it is now. If the next write changed that same file,
  // the change would appear under both names.
  fs::create_hard_link(path, folder / "earlier");
  const std::string before = readBytes(path);
  store->setInt("Np_Level", 6);
  EXPECT_EQ(readBytes(folder / "earlier"), before);
  EXPECT_NE(readBytes(path), before);
  EXPECT_EQ(open()->getInt("Np_Level", 0), 6);
}

TEST_F(SettingsFileTest, TempFileOfAnInterruptedWriteIsIgnoredAndCleared) {
  writeBytes(path, "SudokuLevel = 4\n");
  // Holds a higher level and a line cut in the middle, so reading it by mistake would give 9 or a
  // warning instead of 4.
  writeBytes(folder / "settings.tmp-4242-0", "SudokuLevel = 9\nMS_Le");
  writeBytes(folder / "settings.corrupt-20200101-000000", "kept");
  writeBytes(folder / "notes.txt", "kept");
  auto store = open();
  EXPECT_EQ(store->getInt("SudokuLevel", 0), 4);
  EXPECT_TRUE(warnings.empty());
  // Opening alone removes the stale temp. The set-aside file and the unrelated note share the
  // folder but not the temp's name pattern, so they stay, and no lock file is left behind by a
  // mere read.
  EXPECT_EQ(entries(), (std::vector<std::string>{"notes.txt", "settings",
                                                 "settings.corrupt-20200101-000000"}));
  store->setInt("SudokuLevel", 5);
  EXPECT_EQ(open()->getInt("SudokuLevel", 0), 5);
  EXPECT_EQ(readBytes(folder / "settings.corrupt-20200101-000000"), "kept");
}

TEST_F(SettingsFileTest, TempFileOfAnInterruptedFirstWriteIsCleared) {
  writeBytes(folder / "settings.tmp-4242-0", "Sudoku");
  auto store = open();
  EXPECT_TRUE(store->entries().empty());
  EXPECT_TRUE(warnings.empty());
  // Clearing must not depend on a settings file being there: here the temp is the only entry, and
  // opening leaves the folder empty.
  EXPECT_TRUE(entries().empty());
}

// Another instance writing at this moment holds its temp locked: clearing that temp would
// make the other instance's rename fail and lose its change.
TEST_F(SettingsFileTest, TempFileAnotherInstanceIsStillWritingIsLeftAlone) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "file locks do nothing under emscripten";
#endif
  writeBytes(path, "SudokuLevel = 4\n");
  const fs::path temp = folder / "settings.tmp-4242-0";
  writeBytes(temp, "SudokuLevel = 9\n");
  // An flock belongs to the open file description, not to the process. The store opens the temp on
  // its own, so this lock stands in its way just as one held by another process would.
  const int writer = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  {
    auto store = open();
    EXPECT_EQ(store->getInt("SudokuLevel", 0), 4);
    store->setInt("SudokuLevel", 5);
    // Neither opening nor saving may touch the locked temp, even though the save goes through the
    // same folder.
    EXPECT_EQ(readBytes(temp), "SudokuLevel = 9\n");
  }
  ::close(writer);
  // Once its writer is gone, the temp is stale and the next start clears it.
  EXPECT_EQ(open()->getInt("SudokuLevel", 0), 5);
  EXPECT_EQ(entries(), (std::vector<std::string>{"settings", "settings.lock"}));
  EXPECT_TRUE(warnings.empty());
}

// Builds the name a set-aside file gets for a given second, in local time, in the form
// settings.corrupt-20200101-000000. It has to match the store's own naming, or the test below
// would block the wrong names.
std::string asideStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("settings.corrupt-") + stamp;
}

TEST_F(SettingsFileTest, CorruptFileNeverOverwritesAnEarlierSetAsideOne) {
  // Take every name the next few seconds could give, so the store has to find another.
  const std::time_t now = std::time(nullptr);
  std::vector<std::string> earlier;
  // Covers five seconds, from one before now to three after, so a clock tick between this loop and
  // the opening below does not free a name.
  for (std::time_t when = now - 1; when <= now + 3; ++when) {
    earlier.push_back(asideStamp(when));
    writeBytes(folder / earlier.back(), "earlier " + earlier.back());
  }
  writeBytes(path, "garbage one");
  // The returned store is dropped at once; loading the file is enough to have it set aside.
  open();
  writeBytes(path, "garbage two");
  open();
  for (const std::string& name : earlier) {
    EXPECT_EQ(readBytes(folder / name), "earlier " + name);
  }
  const std::vector<std::string> asides = corruptAsides();
  // Five names taken beforehand plus one new file for each of the two bad ones makes seven. This
  // is an ASSERT because the contents checked below would mean little with another count.
  ASSERT_EQ(asides.size(), earlier.size() + 2);
  std::vector<std::string> contents;
  for (const std::string& name : asides) contents.push_back(readBytes(folder / name));
  // Looks for the contents instead of fixed names, since which free name the store picks is its
  // own affair.
  EXPECT_EQ(std::count(contents.begin(), contents.end(), "garbage one"), 1);
  EXPECT_EQ(std::count(contents.begin(), contents.end(), "garbage two"), 1);
  EXPECT_EQ(warnings.size(), 2u);
}

// --- Files that must not load ----------------------------------------------------------

struct BadFile {
  // Also used as the name of the test, so it must be unique and made of letters, digits or
  // underscores.
  std::string what;
  // Puts the bad thing at the path; returns the bytes when it is a plain file.
  std::function<std::optional<std::string>(const fs::path&)> make;
};
void PrintTo(const BadFile& c, std::ostream* out) {
  *out << c.what;
}

// The lambda keeps its own copy of the contents, because it runs long after this call has
// returned. It hands the same bytes back so that the test can compare them with the set-aside
// file.
BadFile badText(std::string what, std::string contents) {
  return {std::move(what), [contents](const fs::path& path) -> std::optional<std::string> {
            writeBytes(path, contents);
            return contents;
          }};
}

// SettingsFileTest already derives from gtest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CorruptSettingsTest : public SettingsFileTest,
                            public ::testing::WithParamInterface<BadFile> {};

TEST_P(CorruptSettingsTest, IsSetAsideWithOneWarningAndPlayStartsFromDefaults) {
#ifdef __EMSCRIPTEN__
  if (GetParam().what == "NamedPipe") GTEST_SKIP() << "no named pipes under emscripten";
#endif
  // The bad file has to exist before the store opens, since loading is what sets it aside.
  const std::optional<std::string> original = GetParam().make(path);
  auto store = open();

  // These are ASSERTs because the first warning and the first set-aside name are indexed below.
  ASSERT_EQ(warnings.size(), 1u);
  const std::vector<std::string> asides = corruptAsides();
  ASSERT_EQ(asides.size(), 1u);
  EXPECT_TRUE(contains(warnings[0], path.string())) << warnings[0];
  EXPECT_TRUE(contains(warnings[0], (folder / asides[0]).string())) << warnings[0];
  // The bad file was moved, not copied: its old name is free for the next write.
  EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::not_found);
  if (original) {
    EXPECT_EQ(readBytes(folder / asides[0]), *original);
  }

  EXPECT_TRUE(store->entries().empty());
  // The truncated and the oversized file both begin with a valid SudokuLevel = 1. Getting 7 back
  // shows that no part of a refused file is used.
  EXPECT_EQ(store->getInt("SudokuLevel", 7), 7);
  EXPECT_EQ(store->getText("MoreGamesSource", "none"), "none");

  store->setInt("SudokuLevel", 2);
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("SudokuLevel", 0), 2);
  // Still the one warning from the first opening: the new file was written and read back without
  // another.
  EXPECT_EQ(warnings.size(), 1u) << warnings.back();
}

// Every line is valid, one setting followed by comment lines, so it is the size and not the text
// that gets the file refused. The loop stops at the first length of at least 5 * 1048576 = 5242880
// bytes; with 16 bytes for the setting and 81 per comment line that is 5242903.
std::string fiveMebibytes() {
  std::string text = "SudokuLevel = 1\n";
  const std::string padding = "# " + std::string(78, 'x') + "\n";
  while (text.size() < 5u << 20) text += padding;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, CorruptSettingsTest,
    // One text that does not parse stands for all of them (see the format's tests); the rest
    // need a disk: bytes read whole, and sizes.
    ::testing::Values(badText("Garbage", "this is not a settings file\n"),
                      badText("BinaryWithNulBytes", bytes("\x7f\x45\x4c\x46\0\0\x01\x02\xff\0\n")),
                      badText("TruncatedText", "SudokuLevel = 1\nMoreGamesSource = \"SudokuLan"),
                      badText("FiveMebibytes", fiveMebibytes())),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.what; });

// A link to a settings file that does not parse: the file is set aside beside itself, and
// the link stays, to be written through.
TEST_F(SettingsFileTest, CorruptFileBehindALinkIsSetAsideWhereItIs) {
  fs::create_directory(folder / "kept");
  const fs::path real = folder / "kept" / "real";
  writeBytes(real, "garbage");
  fs::create_symlink(fs::path("kept") / "real", path);
  auto store = open();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::symlink);
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(folder / "kept")) {
    kept.push_back(entry.path().filename().string());
  }
  // The bad file was renamed inside its own folder, so the name real is gone and nothing else was
  // put there.
  ASSERT_EQ(kept.size(), 1u);
  // The new name is built from the file the link names, real, and not from the link's own name,
  // settings.
  EXPECT_EQ(kept[0].rfind("real.corrupt-", 0), 0u) << kept[0];
  EXPECT_EQ(readBytes(folder / "kept" / kept[0]), "garbage");
  // At this point the link points to nothing, as its target was set aside. The write must still go
  // through it and create the target again, not replace the link with a file.
  store->setInt("SudokuLevel", 2);
  EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::symlink);
  EXPECT_TRUE(contains(readBytes(real), "SudokuLevel = 2\n"));
}

// --- Things at the path that are not files --------------------------------------------

// Something that is not a settings file and not ours: a folder or a device given by mistake.
struct ForeignThing {
  std::string what;
  std::string problem;  // the words the warning gives
  // Makes the thing at the given path; it may also put helpers beside it, such as the folder a
  // link leads to.
  std::function<void(const fs::path&)> make;
};
void PrintTo(const ForeignThing& c, std::ostream* out) {
  *out << c.what;
}

class ForeignThingTest : public SettingsFileTest,
                         public ::testing::WithParamInterface<ForeignThing> {
 protected:
  // Every entry of the folder with its type and, for links, where they point; links are
  // not followed.
  std::vector<std::string> snapshot() const {
    // Paths are taken relative to the test's folder and sorted, so two snapshots are equal exactly
    // when names, types and link targets are.
    std::vector<std::string> seen;
    list(folder, seen);
    std::sort(seen.begin(), seen.end());
    return seen;
  }

 private:
  void list(const fs::path& in, std::vector<std::string>& seen) const {
    for (const auto& entry : fs::directory_iterator(in)) {
      // The type of the entry itself, without following links: following the looping link would
      // fail, and the link to a device would be reported as the device.
      const fs::file_type type = fs::symlink_status(entry.path()).type();
      std::string line = entry.path().lexically_relative(folder).string() + " " +
                         std::to_string(static_cast<int>(type));
      if (type == fs::file_type::symlink) line += " -> " + fs::read_symlink(entry.path()).string();
      seen.push_back(line);
      // A link to a folder has the type symlink and is not entered; what it leads to is listed
      // only if it lies in the folder itself.
      if (type == fs::file_type::directory) list(entry.path(), seen);
    }
  }
};

TEST_P(ForeignThingTest, IsLeftAsItIsWithOneWarningAndNothingIsSaved) {
#ifdef __EMSCRIPTEN__
  if (GetParam().what == "NamedPipe" || GetParam().what == "Socket") {
    GTEST_SKIP() << "no pipes or sockets under emscripten";
  }
#endif
  GetParam().make(path);
  // Taken after the thing is made and before the store sees it, so any difference at the end is
  // the store's doing.
  const std::vector<std::string> before = snapshot();
  EXPECT_EQ(settingsPathProblem(path), GetParam().problem);
  auto store = open();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(contains(warnings[0], path.string())) << warnings[0];
  EXPECT_TRUE(contains(warnings[0], GetParam().problem)) << warnings[0];
  EXPECT_EQ(store->getInt("SudokuLevel", 7), 7);
  store->setInt("SudokuLevel", 2);
  EXPECT_EQ(store->getInt("SudokuLevel", 0), 2) << "play goes on in memory";
  // The second warning comes from this second start. The change made above, which could not be
  // saved, added none of its own.
  open();
  EXPECT_EQ(warnings.size(), 2u) << "each start says it once";
  // Not renamed, not replaced, and no lock or temp made beside it.
  EXPECT_EQ(snapshot(), before);
}

// The expected words tell a thing from a link to it, as in a folder and a link to a folder.
// Relative link targets resolve beside the link, so the looping link, whose target is its own file
// name, leads back to itself.
INSTANTIATE_TEST_SUITE_P(
    Things, ForeignThingTest,
    ::testing::Values(
        ForeignThing{"Directory", "is a folder",
                     [](const fs::path& path) {
                       fs::create_directory(path);
                       // A file inside shows up in the snapshot, so emptying or replacing the
                       // folder would be noticed.
                       writeBytes(path / "inside", "kept");
                     }},
        ForeignThing{"LinkToDirectory", "is a link to a folder",
                     [](const fs::path& path) {
                       fs::create_directory(path.parent_path() / "elsewhere");
                       fs::create_directory_symlink("elsewhere", path);
                     }},
        ForeignThing{"SymlinkLoop", "is a link that loops",
                     [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
        ForeignThing{"DanglingLink", "is a link to nothing",
                     [](const fs::path& path) { fs::create_symlink("no-such-file", path); }},
        ForeignThing{"SymlinkToEndlessDevice", "is a link to a device",
                     [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        ForeignThing{"NamedPipe", "is a named pipe",
                     [](const fs::path& path) { EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        ForeignThing{"Socket", "is a socket",
                     [](const fs::path& path) {
                       const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                       ASSERT_GE(fd, 0);
                       sockaddr_un address{};
                       address.sun_family = AF_UNIX;
                       // The address field is a small fixed array, and a long temporary folder
                       // could overflow it. The strict comparison leaves room for the terminating
                       // NUL that strcpy adds, so this check must come before the copy.
                       ASSERT_LT(path.string().size(), sizeof address.sun_path);
                       std::strcpy(address.sun_path, path.c_str());
                       // Binding is what creates the socket's entry in the folder. The entry stays
                       // after the descriptor is closed, so the store meets a socket that nobody
                       // listens on.
                       EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address),
                                 0);
                       ::close(fd);
                     }}),
    [](const ::testing::TestParamInfo<ForeignThing>& info) { return info.param.what; });

TEST(SettingsPathProblemTest, DevicesAndFoldersAnywhereAreNamedAndFilesAreFine) {
  EXPECT_EQ(settingsPathProblem("/dev/null"), "is a device");
  EXPECT_EQ(settingsPathProblem("/"), "is a folder");
  // An empty answer means no problem. A path that does not exist yet, even in a folder that does
  // not exist yet, is where a first write may go.
  EXPECT_EQ(settingsPathProblem(fs::temp_directory_path() / "tapgrid-no-such" / "settings"), "");
  // On Linux this is a link to the running program, a regular file, so a link that ends at a plain
  // file is accepted. Only the kind of thing is judged here, not its contents.
  EXPECT_EQ(settingsPathProblem("/proc/self/exe"), "");
}

// --- Files that load -------------------------------------------------------------------

struct GoodFile {
  std::string what;
  std::string contents;
  // Everything the store must hold after loading; an extra entry fails the test just as a missing
  // one does.
  SettingMap values;
};
void PrintTo(const GoodFile& c, std::ostream* out) {
  *out << c.what;
}

class ValidSettingsTest : public SettingsFileTest,
                          public ::testing::WithParamInterface<GoodFile> {};

TEST_P(ValidSettingsTest, LoadsWithoutWarningAndStaysInPlace) {
  writeBytes(path, GetParam().contents);
  auto store = open();
  EXPECT_EQ(store->entries(), GetParam().values);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  // Loading without a warning is not enough: the file must not have been moved away in silence
  // either.
  EXPECT_TRUE(corruptAsides().empty());
}

// The escapes in the last case stand for three bytes: 0, 255 and the letter A. The expected
// literal is split before the A because a C++ hex escape takes in every hex digit that follows, so
// the A would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    GoodFiles, ValidSettingsTest,
    // Read as bytes, unchanged: empty files, Windows line ends and escaped NUL bytes.
    ::testing::Values(GoodFile{"Empty", "", {}},
                      GoodFile{"WindowsLineEnds",
                               "SudokuLevel = 3\r\nMS_Level = 4\r\n",
                               {{"SudokuLevel", 3}, {"MS_Level", 4}}},
                      GoodFile{"HexEscapes",
                               "T = \"\\x00\\xFF\\x41\"\n",
                               {{"T", bytes("\0\xff"
                                            "A")}}}),
    [](const ::testing::TestParamInfo<GoodFile>& info) { return info.param.what; });

TEST_F(SettingsFileTest, ValueOfTheOtherKindReadsAsTheCallersDefault) {
  // Both kinds of mismatch in one file: a text where a number is asked for, and a number where a
  // text is. Each is still valid as a setting, so neither counts as corruption.
  writeBytes(path, "SudokuLevel = \"three\"\nMoreGamesSource = 5\n");
  auto store = open();
  EXPECT_EQ(store->getInt("SudokuLevel", 0), 0);
  // Asking for the wrong kind just above did not drop the stored value.
  EXPECT_EQ(store->getText("SudokuLevel", ""), "three");
  EXPECT_EQ(store->getText("MoreGamesSource", ""), "");
  EXPECT_TRUE(warnings.empty());
}

// --- Writes that cannot happen ---------------------------------------------------------

TEST_F(SettingsFileTest, FailedWriteWarnsOnceAndKeepsTheValuesInMemory) {
  // A plain file where the folder should be: no folder can be made, even by root.
  writeBytes(folder / "blocker", "a file");
  path = folder / "blocker" / "settings";
  auto store = open();
  // A path that cannot be reached counts as a missing file while loading; trouble is reported only
  // when something has to be saved.
  EXPECT_TRUE(warnings.empty());
  store->setInt("N_Queen_Level", 4);
  store->setInt("N_Queen_Level", 5);
  store->setText("MoreGamesSource", "N_Queen_Landing");
  // Three changes fail to save, but the warning is given once, so play is not accompanied by a
  // line per change.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(contains(warnings[0], path.string())) << warnings[0];
  EXPECT_EQ(store->getInt("N_Queen_Level", 0), 5);

  // Once writing works again, the next change saves everything held.
  fs::remove(folder / "blocker");
  // Only this key changes now, yet the values from the failed writes must reach the file too, so
  // the store has to remember them as unsaved.
  store->setInt("TTT_Level", 1);
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("N_Queen_Level", 0), 5);
  EXPECT_EQ(reopened->getText("MoreGamesSource", ""), "N_Queen_Landing");
  EXPECT_EQ(reopened->getInt("TTT_Level", 0), 1);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SettingsFileTest, KeysThatCouldBreakTheFileAreHeldButNeverWritten) {
  auto store = open();
  store->setInt("SudokuLevel", 5);
  store->setInt("bad key", 1);
  // Written as it stands, the line end in this key would begin a new line reading lines = 3, a
  // setting nobody made.
  store->setText("two\nlines = 3", "x");
  store->setInt("", 3);
  store->setInt("bad key", 2);
  // Four changes used bad keys, but one key was used twice: a repeated key is reported the first
  // time only.
  EXPECT_EQ(warnings.size(), 3u) << "one warning per key";
  EXPECT_EQ(store->getInt("bad key", 0), 2);
  // Emptied so that the last check speaks for the reopening alone.
  warnings.clear();
  auto reopened = open();
  EXPECT_EQ(reopened->entries(), (SettingMap{{"SudokuLevel", 5}}));
  EXPECT_TRUE(warnings.empty());
}

// The player froze their progress, or keeps the file private: the mode is theirs.
TEST_F(SettingsFileTest, ReadOnlyFileIsReadButNeverReplaced) {
  writeBytes(path, "SudokuLevel = 4\n");
  // Renaming a new file over this one needs write permission on the folder, not on the file, so
  // the system would not prevent it. The store has to look at the mode itself.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  auto store = open();
  EXPECT_EQ(store->getInt("SudokuLevel", 0), 4);
  EXPECT_TRUE(warnings.empty());
  store->setInt("SudokuLevel", 5);
  store->setInt("MS_Level", 1);
  EXPECT_EQ(store->getInt("SudokuLevel", 0), 5) << "play goes on in memory";
  // Two changes were held back, with one warning between them.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(contains(warnings[0], "read-only")) << warnings[0];
  EXPECT_EQ(readBytes(path), "SudokuLevel = 4\n");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(SettingsFileTest, ReplacedFileKeepsItsPermissions) {
  // The modes are 0600 and 0664. A newly created file gets its mode trimmed by the umask, so with
  // the common 022 the second would come out as 0644 unless the store sets the mode explicitly.
  for (const fs::perms mode :
       {fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
            fs::perms::group_write | fs::perms::others_read}) {
    // Shown in decimal in a failure message: 384 for 0600 and 436 for 0664.
    SCOPED_TRACE(static_cast<int>(mode));
    writeBytes(path, "SudokuLevel = 4\n");
    fs::permissions(path, mode);
    auto store = open();
    store->setInt("SudokuLevel", 5);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, mode);
    EXPECT_EQ(open()->getInt("SudokuLevel", 0), 5);
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsFileTest, ChangeTooLargeToSaveKeepsTheSavedFile) {
  auto store = open();
  store->setInt("SudokuLevel", 3);
  // 2 << 20 is 2097152 characters, past what the store agrees to save.
  store->setText("MoreGamesSource", std::string(2u << 20, 'x'));
  EXPECT_EQ(warnings.size(), 1u);
  auto reopened = open();
  // The refused change left the file as it was, with the earlier value intact. Writing a file that
  // the next start would reject as too large would lose that value as well.
  EXPECT_EQ(reopened->entries(), (SettingMap{{"SudokuLevel", 3}}));
  EXPECT_EQ(warnings.size(), 1u);
}

// --- Where the file lives --------------------------------------------------------------

struct PathCase {
  // Doubles as the test's name, with the same limits as in the other case tables.
  std::string what;
  // Null stands for a variable that is not set, an empty string for one that is set to nothing.
  const char* xdgDataHome;
  const char* home;
  // Without a value there is no place to keep the file, which is different from an empty path.
  std::optional<fs::path> expected;
};
void PrintTo(const PathCase& c, std::ostream* out) {
  *out << c.what;
}

class DefaultSettingsPathTest : public ::testing::TestWithParam<PathCase> {};

// Both variables are passed in as arguments, so the cases need not change the environment of the
// test process.
TEST_P(DefaultSettingsPathTest, FollowsTheDataFolderRules) {
  EXPECT_EQ(defaultSettingsPath(GetParam().xdgDataHome, GetParam().home), GetParam().expected);
}

// The result whenever the data folder is unset, empty or relative and the home folder is absolute.
const fs::path kHomeFallback = "/home/ada/.local/share/tapgrid/settings";

// A path counts only when it starts with a slash. The tilde is expanded by a shell and not by the
// file system, so ~/data is relative and is passed over. The last three cases have neither folder
// in usable form and give no path at all.
INSTANTIATE_TEST_SUITE_P(
    Paths, DefaultSettingsPathTest,
    ::testing::Values(
        PathCase{"AbsoluteDataHome", "/data", "/home/ada", fs::path("/data/tapgrid/settings")},
        PathCase{"DataHomeWithoutHome", "/data", nullptr, fs::path("/data/tapgrid/settings")},
        PathCase{"UnsetDataHome", nullptr, "/home/ada", kHomeFallback},
        PathCase{"EmptyDataHome", "", "/home/ada", kHomeFallback},
        PathCase{"RelativeDataHome", "data", "/home/ada", kHomeFallback},
        PathCase{"TildeIsRelative", "~/data", "/home/ada", kHomeFallback},
        PathCase{"NoHome", nullptr, nullptr, std::nullopt},
        PathCase{"EmptyHome", nullptr, "", std::nullopt},
        PathCase{"RelativeHome", "", "ada", std::nullopt}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.what; });

}  // namespace
}  // namespace tapgrid
