// The command line: every option alone and in combination, and every way to get it wrong.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/session.h"
#include "collection/collection.h"

namespace tapgrid {
namespace {

// Pins down parseCommandLine with tables: each row pairs an argument list with what must come of
// it. Accepted rows run a check on the parsed options, and refused rows look for a part of the
// error message. Both loops put the arguments in a trace, so a failure names its row. The later
// tests try real files and folders as paths, hold the help text against the collection's games,
// and check where games in progress are saved. The tests share no state, and only the path test
// writes to the disk, in a folder it removes again.
struct GoodCase {
  std::vector<std::string> arguments;
  std::function<void(const Options&)> check;
};

TEST(CommandLineTest, AcceptsEveryOptionAndItsForms) {
  const std::vector<GoodCase> cases{
      {{},
       [](const Options& o) {
         // The row without arguments fixes the defaults, so changing a default means changing this
         // check.
         EXPECT_EQ(o.mode, RunMode::Window);
         EXPECT_EQ(o.windowSize, (PixelSize{1280, 720}));
         EXPECT_FALSE(o.game || o.scene || o.seed || o.settingsFile);
         EXPECT_FALSE(o.fullscreen || o.quitAfterFirstFrame || o.verbose);
         EXPECT_EQ(o.theme, ThemeChoice::system);
       }},
      {{"--verbose"}, [](const Options& o) { EXPECT_TRUE(o.verbose); }},
      {{"--theme", "dark"}, [](const Options& o) { EXPECT_EQ(o.theme, ThemeChoice::dark); }},
      {{"--theme=light", "--screenshot", "a.png"},
       [](const Options& o) { EXPECT_EQ(o.theme, ThemeChoice::light); }},
      {{"--theme", "system", "--headless", "--script", "-"},
       [](const Options& o) { EXPECT_EQ(o.theme, ThemeChoice::system); }},
      {{"--game", "sudoku"}, [](const Options& o) { EXPECT_EQ(o.game, "sudoku"); }},
      {{"--game=tic-tac-toe"}, [](const Options& o) { EXPECT_EQ(o.game, "tic-tac-toe"); }},
      {{"--scene", "SudokuScene", "--seed", "42", "--settings", "/tmp/s"},
       [](const Options& o) {
         EXPECT_EQ(o.scene, "SudokuScene");
         EXPECT_EQ(o.seed, 42u);
         EXPECT_EQ(o.settingsFile, std::filesystem::path("/tmp/s"));
       }},
      {{"--seed", "0"}, [](const Options& o) { EXPECT_EQ(o.seed, 0u); }},
      {{"--seed", "4294967295"}, [](const Options& o) { EXPECT_EQ(o.seed, 4294967295u); }},
      {{"--window", "844x390", "--fullscreen", "--quit-after-first-frame"},
       [](const Options& o) {
         EXPECT_EQ(o.windowSize, (PixelSize{844, 390}));
         EXPECT_TRUE(o.fullscreen);
         EXPECT_TRUE(o.quitAfterFirstFrame);
       }},
      {{"--screenshot", "shot.png"},
       [](const Options& o) {
         EXPECT_EQ(o.mode, RunMode::Screenshot);
         EXPECT_EQ(o.screenshotFile, std::filesystem::path("shot.png"));
         // No --size is given here, so the picture gets the default size.
         EXPECT_EQ(o.screenshotSize, (PixelSize{1280, 720}));
       }},
      {{"--screenshot=shot.png", "--size=4096x1", "--game", "n-queens"},
       [](const Options& o) {
         // A side of 4096 passes and a side of 1 is enough, while 5000 is among the sizes refused
         // in the next test. This row also covers the form with an equals sign.
         EXPECT_EQ(o.screenshotSize, (PixelSize{4096, 1}));
         EXPECT_EQ(o.game, "n-queens");
       }},
      {{"--headless", "--script", "-"},
       [](const Options& o) {
         EXPECT_EQ(o.mode, RunMode::Script);
         // A lone dash is taken as the value and kept as it is, although it begins like an option.
         EXPECT_EQ(o.scriptFile, "-");
       }},
      {{"--script", "run.txt", "--headless", "--seed", "7"},
       [](const Options& o) {
         // --script stands before the --headless it depends on, so whether options fit together
         // can be judged only once all arguments are read.
         EXPECT_EQ(o.scriptFile, "run.txt");
         EXPECT_EQ(o.seed, 7u);
       }},
      {{"--list-scenes"}, [](const Options& o) { EXPECT_EQ(o.mode, RunMode::ListScenes); }},
      // --help and --version answer at once, whatever follows them.
      {{"--help", "--no-such-option"}, [](const Options& o) { EXPECT_EQ(o.mode, RunMode::Help); }},
      {{"--game", "sudoku", "--version"},
       [](const Options& o) { EXPECT_EQ(o.mode, RunMode::Version); }},
  };
  for (const auto& testCase : cases) {
    std::string shown;
    for (const auto& argument : testCase.arguments) shown += argument + " ";
    // Lives until the end of the loop body, so a failure inside the row's check prints these
    // arguments too.
    SCOPED_TRACE(shown);
    const ParsedCommandLine parsed = parseCommandLine(testCase.arguments);
    // ASSERT leaves the test at this point, because the check below dereferences the options. The
    // rows after a wrongly refused one are then not run.
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    EXPECT_TRUE(parsed.error.empty());
    testCase.check(*parsed.options);
  }
}

// The text is looked for anywhere in the message, so a row can fix the option's name and the kind
// of mistake without repeating the whole wording.
struct BadCase {
  std::vector<std::string> arguments;
  std::string error;  // a part of the message
};

TEST(CommandLineTest, RejectsMistakesWithOneClearMessage) {
  // The seed rows sit right at the limit: 4294967295 is accepted in the test above and 4294967296,
  // one more, is refused here. A value with a single dash, such as -1 or -5x7, is read as a value
  // and refused for its form, while a word with two dashes, such as --scene after --game, means
  // that the value is missing. An unknown option is quoted without its value, so --bogus=3 reads
  // the same as --bogus.
  const std::vector<BadCase> cases{
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--bogus=3"}, "unknown option \"--bogus\""},
      // Control characters arrive escaped, so the message stays one plain line.
      {{"--bo\ngus"}, "unknown option \"--bo\\ngus\""},
      {{"--game", "a\x1b[2J\tb"}, "unknown game \"a\\x1b[2J\\tb\""},
      {{"stray"}, "unexpected argument \"stray\""},
      {{"-g"}, "unexpected argument \"-g\""},
      {{"--"}, "unexpected argument \"--\""},
      {{"--game"}, "--game needs a value"},
      {{"--game="}, "--game needs a value"},
      {{"--game", "--scene", "X"}, "--game needs a value"},
      {{"--game", "chess"}, "unknown game \"chess\""},
      {{"--game", "sudoku", "--game", "sudoku"}, "--game is given twice"},
      {{"--game", "sudoku", "--scene", "SudokuScene"}, "--game and --scene cannot be combined"},
      {{"--fullscreen=yes"}, "--fullscreen takes no value"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--seed", "+5"}, "--seed needs a whole number"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--seed", "12abc"}, "--seed needs a whole number"},
      {{"--window", "0x720"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "1280"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "1280x"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "10x10x10"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "99999x720"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "-5x7"}, "--window needs WIDTHxHEIGHT"},
      {{"--screenshot", "a.png", "--size", "5000x100"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "640x360"}, "--size needs --screenshot"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--script", "run.txt"}, "--script needs --headless"},
      {{"--screenshot", "a.png", "--headless", "--script", "-"}, "cannot be combined"},
      {{"--list-scenes", "--screenshot", "a.png"}, "cannot be combined"},
      {{"--screenshot", "a.png", "--window", "10x10"},
       "--window cannot be combined with --screenshot"},
      {{"--headless", "--script", "-", "--fullscreen"},
       "--fullscreen cannot be combined with --headless"},
      {{"--headless", "--script", "-", "--quit-after-first-frame"},
       "--quit-after-first-frame cannot be combined with --headless"},
      {{"--list-scenes", "--game", "sudoku"}, "--game cannot be combined with --list-scenes"},
      {{"--theme", "Dark"}, "--theme needs light, dark or system, not \"Dark\""},
      {{"--theme", "sepia"}, "--theme needs light, dark or system"},
      {{"--theme"}, "--theme needs a value"},
  };
  for (const auto& testCase : cases) {
    std::string shown;
    for (const auto& argument : testCase.arguments) shown += argument + " ";
    SCOPED_TRACE(shown);
    const ParsedCommandLine parsed = parseCommandLine(testCase.arguments);
    // EXPECT is enough here, since nothing below reads the options, so every row runs even after a
    // failure.
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_NE(parsed.error.find(testCase.error), std::string::npos) << parsed.error;
    // Looks for a raw line break or escape byte. The rows with control characters in their
    // arguments give this check its force, because their messages quote the argument.
    EXPECT_EQ(parsed.error.find_first_of("\n\x1b"), std::string::npos) << "one plain line";
  }
}

// A folder or a device named by mistake must never become the settings file: it is refused
// before any store could rename or write it. Files, links to files and new paths are fine.
TEST(CommandLineTest, SettingsAndScriptPathsMustBeFiles) {
  // The process id in the name keeps test runs that overlap in time from sharing, and removing,
  // the same folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("tapgrid-command-line-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "D");
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before the first row is parsed.
  std::ofstream(folder / "file") << "SudokuLevel = 1\n";
  // One field carries both expectations: a text means refusal with that message, and an empty one
  // means the command line is accepted. The row with "new" names a folder that does not exist yet,
  // which is no reason for refusal.
  const struct {
    std::vector<std::string> arguments;
    std::string error;  // "" when the command line is accepted
  } cases[] = {
      {{"--settings", (folder / "D").string()}, "is a folder, not a settings file"},
      {{"--settings", "/dev/null"}, "is a device, not a settings file"},
      {{"--settings", "/"}, "is a folder"},
      {{"--headless", "--script", "-", "--settings", (folder / "D").string()}, "is a folder"},
      {{"--headless", "--script", (folder / "D").string()}, "is a folder, not a script"},
      {{"--settings", (folder / "file").string()}, ""},
      {{"--settings", (folder / "new" / "settings").string()}, ""},
      {{"--headless", "--script", (folder / "file").string()}, ""},
  };
  for (const auto& testCase : cases) {
    // The path under test is the last argument in every row, so it is enough to tell the rows
    // apart.
    SCOPED_TRACE(testCase.arguments.back());
    const ParsedCommandLine parsed = parseCommandLine(testCase.arguments);
    EXPECT_EQ(parsed.options.has_value(), testCase.error.empty()) << parsed.error;
    // An empty text is found at position 0 of any string, so this line tests only the refused
    // rows; the line above decides the accepted ones.
    EXPECT_NE(parsed.error.find(testCase.error), std::string::npos) << parsed.error;
  }
  // Reached even when a row fails, because the loop uses EXPECT, which does not leave the test.
  std::filesystem::remove_all(folder);
}

TEST(CommandLineTest, HelpNamesEveryOptionAndEveryGame) {
  const std::string help = helpText();
  for (const char* option :
       {"--game", "--scene", "--settings", "--seed", "--window", "--fullscreen", "--screenshot",
        "--size", "--headless", "--script", "--list-scenes", "--quit-after-first-frame",
        "--verbose", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  for (const auto& game : collectionGames()) {
    // A game kept off the collection screen is reached only by its scene name.
    EXPECT_EQ(help.find(game.id) != std::string::npos, game.listed) << game.id;
    // The same flag decides whether --game takes the id. Comparing for equality tests both
    // directions: a listed game that is refused fails, and so does an unlisted one that is
    // accepted.
    EXPECT_EQ(parseCommandLine({"--game", game.id}).options.has_value(), game.listed) << game.id;
  }
}

// A file named exactly "settings" gets "games-in-progress" in its folder. Any other name is kept
// whole, extension included, and gets the ending ".games-in-progress", so differently named
// settings files in one folder do not share their saved games. The last two rows have no folder
// part, and their results have none either.
TEST(SavedGamesPathTest, GamesInProgressLieBesideTheirSettingsFile) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/home/a/.local/share/tapgrid/settings", "/home/a/.local/share/tapgrid/games-in-progress"},
      {"/tmp/run/mine", "/tmp/run/mine.games-in-progress"},
      {"progress.txt", "progress.txt.games-in-progress"},
      {"settings", "games-in-progress"},
  };
  for (const auto& [settings, games] : cases) {
    SCOPED_TRACE(settings);
    EXPECT_EQ(savedGamesPathBeside(settings), std::filesystem::path(games));
  }
}

}  // namespace
}  // namespace tapgrid
