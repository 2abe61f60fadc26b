// The real tapgrid binary, run as a user or a script would run it: help and version,
// bad command lines, scripts with settings that persist, and screenshots read back.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "app/renderer.h"
#include "app/sdl_handles.h"
#include "collection/collection.h"
#include "framework/saved_games.h"
#include "platform/contrast.h"
#include "platform/engine.h"
#include "platform/viewport.h"
#include "platform/visuals.h"
#include "tests/app/run_program.h"

namespace tapgrid {
namespace {

using testing::linesOf;
using testing::ProgramRun;
using testing::readFile;
using testing::runTapgrid;
using testing::ScratchFolder;
using testing::writeFile;

// The collection as the program builds it, to learn where things are and what they look like.
class CollectionModel {
 public:
  // The engine is handed the settings, services and random source below, so the model runs inside
  // the test process, while the screens under test come from a separate tapgrid process.
  CollectionModel() : engine_(settings_, services_, random_) {
    // Scenes are registered before start, which picks the opening one by its name.
    registerAllScenes(engine_);
    engine_.start(kCollectionScene);
  }
  Engine& engine() { return engine_; }
  // Searches the scene the engine is in at the time of the call, so a collection button has to be
  // asked for before the model is moved on to another scene.
  const GameObject& object(const std::string& name) {
    const GameObject* found = engine_.scene()->find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

 private:
  // Members are built in the order they are declared, and the constructor passes these three to
  // engine_. Moving engine_ above them would hand it objects that do not exist yet; as it stands
  // they are also destroyed after it.
  MemorySettingsStore settings_;
  RecordingServices services_;
  RandomSource random_{1};
  Engine engine_;
};

// The shape a rejected command line must have: exit code 2, nothing on standard output, and one
// line on standard error that carries the program's prefix and the expected fragment. Callers pass
// a fragment and not the full message, so the rest of the wording may change.
void expectOneErrorLine(const ProgramRun& run, const std::string& part) {
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  const auto lines = linesOf(run.err);
  // The assertion returns from this helper alone. It keeps lines[0] from being read out of an
  // empty list, and the calling test still goes on to its next case.
  ASSERT_EQ(lines.size(), 1u) << run.err;
  // Searching backwards from position 0 can match nowhere but at the very start, so a result of 0
  // means the line begins with the prefix.
  EXPECT_EQ(lines[0].rfind("tapgrid: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(part), std::string::npos) << lines[0];
}

TEST(ProgramTest, HelpAndVersionGoToStandardOutput) {
  const ScratchFolder scratch;
  const ProgramRun help = runTapgrid({"--help"}, scratch);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: tapgrid", 0), 0u);
  EXPECT_NE(help.out.find("--quit-after-first-frame"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const ProgramRun version = runTapgrid({"--version"}, scratch);
  EXPECT_EQ(version.exitCode, 0);
  // "tapgrid 1.2.3" and nothing else.
  const std::string number = version.out.substr(std::min(version.out.size(), std::size_t{8}));
  // The number is what follows the eight characters of "tapgrid ", so "tapgrid 1.2.3" leaves
  // "1.2.3" and the line break. The min keeps substr from throwing when the output is shorter than
  // eight characters; the checks below then fail in the ordinary way.
  EXPECT_EQ(version.out.rfind("tapgrid ", 0), 0u) << version.out;
  EXPECT_EQ(number.find_first_not_of("0123456789.\n"), std::string::npos) << version.out;
  // The character check above would also accept "1.2" or a bare "12"; two dots rule both out.
  EXPECT_EQ(std::count(number.begin(), number.end(), '.'), 2) << version.out;
  EXPECT_EQ(linesOf(version.out).size(), 1u);
  EXPECT_EQ(version.err, "");
}

TEST(ProgramTest, BadCommandLinesSayWhatIsWrongInOneLine) {
  const ScratchFolder scratch;
  const std::string settings = (scratch.path() / "settings").string();
  // Each case pairs a command line with the fragment its error must contain. The unknown scene is
  // tried both with a script and with a screenshot, since both ways of running have to reject the
  // name before they start work.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--game", "chess"}, "unknown game \"chess\""},
      {{"--seed", "x"}, "--seed needs a whole number"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--scene", "Nowhere", "--headless", "--script", "-", "--settings", settings},
       "unknown scene \"Nowhere\""},
      {{"--scene", "Nowhere", "--screenshot", "x.png", "--settings", settings},
       "unknown scene \"Nowhere\""},
      {{"--headless", "--script", (scratch.path() / "no-such-script").string()},
       "cannot read the script"},
  };
  for (const auto& [arguments, part] : cases) {
    // The checks sit in a shared helper, so a failure would point at the same helper line
    // whichever case caused it. The trace adds the case to the message.
    SCOPED_TRACE(arguments[0] + " " + part);
    expectOneErrorLine(runTapgrid(arguments, scratch), part);
  }
}

// Over ssh or on a console a window is refused at once, in one line that names what works
// without a display, before any settings are touched; a driver that draws nowhere is no
// display either.
TEST(ProgramTest, WithoutADisplayAWindowIsRefusedInOneLine) {
  // An empty environment means no overrides, and runTapgrid already removes DISPLAY and
  // WAYLAND_DISPLAY, so those cases run with no display. The others name an SDL video driver that
  // has no visible window.
  const std::vector<std::pair<std::vector<std::string>, testing::Environment>> cases{
      {{}, {}},
      {{"--game", "sudoku", "--fullscreen"}, {}},
      {{"--quit-after-first-frame"}, {{"SDL_VIDEODRIVER", "offscreen"}}},
      {{}, {{"SDL_VIDEODRIVER", "dummy"}}},
  };
  for (const auto& [arguments, environment] : cases) {
    // A new folder for each case: the check below that no data folder was created would mean
    // nothing if an earlier case had left one behind.
    const ScratchFolder scratch;
    SCOPED_TRACE(environment.empty() ? "no display" : environment.begin()->second);
    const ProgramRun run = runTapgrid(arguments, scratch, {}, environment);
    // Exit code 1, not the 2 of a bad command line: the options are well formed here, but the
    // program cannot carry them out.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    const auto lines = linesOf(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_EQ(lines[0].rfind("tapgrid: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("--screenshot"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
    // With a driver forced, a missing DISPLAY is not the cause, so the message has to name the
    // variable just in the cases without one. The data folder is looked for under "data" because
    // runTapgrid points XDG_DATA_HOME there, and these command lines give no settings path of
    // their own.
    if (environment.empty()) {
      EXPECT_NE(lines[0].find("DISPLAY"), std::string::npos) << lines[0];
      EXPECT_FALSE(std::filesystem::exists(scratch.path() / "data" / "tapgrid"));
    }
  }
}

// Looks for one known name in the list, not for the whole list, so adding a scene does not break
// the test.
TEST(ProgramTest, ListsTheScenes) {
  const ScratchFolder scratch;
  const ProgramRun run = runTapgrid({"--list-scenes"}, scratch);
  EXPECT_EQ(run.exitCode, 0);
  const auto names = linesOf(run.out);
  EXPECT_NE(std::find(names.begin(), names.end(), "Collection"), names.end());
}

TEST(ProgramTest, ScriptsRunAgainstTheCollectionAndSettingsPersist) {
  const ScratchFolder scratch;
  const std::string settings = (scratch.path() / "progress").string();
  const auto script = scratch.path() / "script.txt";
  writeFile(script,
            "# first run\n"
            "scene\n"
            "set MS_Level 2\n"
            "set Greeting hello there\n"
            "settings\n"
            "dump Nope\n"
            "tap Button_Sudoku\n"
            "wait 0.5\n"
            "scene\n"
            "tap No_Such_Button\n"
            "scene\n");
  const ProgramRun first =
      runTapgrid({"--headless", "--script", script.string(), "--settings", settings}, scratch);
  EXPECT_EQ(first.exitCode, 1) << first.err;
  const auto lines = linesOf(first.out);
  // Five answers are due: scene, settings, dump, scene and the error. The check is for at least
  // five, which is enough to keep the indexes below in range, those counted from the end included.
  ASSERT_GE(lines.size(), 5u) << first.out;
  EXPECT_EQ(lines[0], R"({"scene": "Collection"})");
  // The value of a set command runs to the end of its line, spaces included. 2 comes back as a
  // number without quotes, and Greeting is listed ahead of MS_Level although it was set after it.
  EXPECT_EQ(lines[1], R"({"Greeting": "hello there", "MS_Level": 2})");
  // Dumping an unknown object is an answer, not an error: the script goes on, while tapping an
  // unknown one ends it.
  EXPECT_EQ(lines[2], R"({"name": "Nope", "missing": true})");
  // The Sudoku landing screen may write debug lines to stderr; stdout holds only answers.
  EXPECT_EQ(lines[lines.size() - 2], R"({"scene": "SudokuLanding"})");
  EXPECT_EQ(lines.back(), R"({"error": "line 10: no active object is named \"No_Such_Button\""})");

  // A second process with the same settings path, reading its script from standard input. It sets
  // nothing itself, so both values must come from the file the first run left, even though that
  // run ended in an error.
  const ProgramRun second =
      runTapgrid({"--headless", "--script", "-", "--settings", settings}, scratch, "settings\n");
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.out.find(R"("Greeting": "hello there")"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find(R"("MS_Level": 2)"), std::string::npos) << second.out;
}

// A game left in progress in one run is there to continue in the next, beside its settings
// file and apart from a second settings file in the same folder.
TEST(ProgramTest, AGameInProgressContinuesInTheNextRun) {
  const ScratchFolder scratch;
  const std::string settings = (scratch.path() / "mine").string();
  // The first, second and third runs share these arguments, and with them the settings path, which
  // is what ties the saved game to the later runs.
  const std::vector<std::string> arguments{"--game", "n-queens",   "--headless", "--script",
                                           "-",      "--settings", settings};
  // Two queens are placed and the second is undone, so the saved game has something on the board
  // and something to redo.
  const ProgramRun first = runTapgrid(arguments, scratch,
                                      "tap Button_Play\nwait 0.3\ntap Cell_0_1\nwait 0.3\n"
                                      "tap Cell_1_3\nwait 0.3\ntap Button_Undo\nwait 0.3\nsaved\n");
  EXPECT_EQ(first.exitCode, 0) << first.err;
  // The two taps and the undo make "moves 3". Both edits are kept while "at 1" says one of them is
  // in force, which is what lets a later run redo the second. In a raw string \n is a backslash
  // and an n, as JSON writes a line break, so the whole answer is one line of output.
  EXPECT_EQ(
      linesOf(first.out).back(),
      R"({"n-queens": "tapgrid-game 2\nlevel 0\nmoves 3\nat 1\nboard \nedit 0 0 0,1\nedit 3 0  1,3"})");
  // The games file takes its name from the settings file, with a suffix added, which is how two
  // settings files in one folder keep their games apart.
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "mine.games-in-progress"));

  // Same folder, other settings name: there must be no button to continue with and no saved game
  // to list.
  const ProgramRun other = runTapgrid({"--game", "n-queens", "--headless", "--script", "-",
                                       "--settings", (scratch.path() / "other").string()},
                                      scratch, "dump Button_Continue\nsaved\n");
  EXPECT_EQ(linesOf(other.out),
            (std::vector<std::string>{R"({"name": "Button_Continue", "missing": true})", "{}"}));

  const ProgramRun second = runTapgrid(
      arguments, scratch,
      "tap Button_Continue\nwait 0.3\ndump Label_Moves\ndump Label_Placed\ndump Cell_0_1_Queen\n"
      "tap Button_Redo\nwait 0.3\ndump Label_Placed\nsettings\n");
  EXPECT_EQ(second.exitCode, 0) << second.err;
  const auto lines = linesOf(second.out);
  // Taps and waits print nothing, so the four dumps and the settings command give exactly five
  // lines.
  ASSERT_EQ(lines.size(), 5u) << second.out;
  // The move count carries on from 3, so the game was resumed and not replayed from an empty
  // board.
  EXPECT_NE(lines[0].find(R"("text": "Moves : 3")"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(R"("text": "Total Placed : 1")"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(R"("active": true)"), std::string::npos) << lines[2];
  // Redo brings back the queen that was undone in the earlier process, so the edit history
  // survives along with the board.
  EXPECT_NE(lines[3].find(R"("text": "Total Placed : 2")"), std::string::npos) << lines[3];
  EXPECT_EQ(lines[4], "{}") << "the settings hold no game";

  // Play, unlike Continue, begins again: no queen is on the board even though a game had been
  // saved.
  const ProgramRun third =
      runTapgrid(arguments, scratch, "tap Button_Play\nwait 0.3\ndump Label_Placed\nsaved\n");
  const auto fresh = linesOf(third.out);
  ASSERT_EQ(fresh.size(), 2u) << third.out;
  EXPECT_NE(fresh[0].find(R"("text": "Total Placed : 0")"), std::string::npos) << fresh[0];
  EXPECT_EQ(fresh[1], R"({"n-queens": ""})");
}

TEST(ProgramTest, WithoutASettingsOptionProgressGoesToTheXdgDataFolder) {
  const ScratchFolder scratch;
  const auto xdg = scratch.path() / "xdg";
  const auto home = scratch.path() / "home";
  const std::vector<std::string> arguments{"--headless", "--script", "-"};
  const std::string script = "set TTT_Level 4\n";
  // Overrides are applied after the defaults in the child's environment, so this XDG_DATA_HOME
  // replaces the scratch one that runTapgrid sets. HOME points into the scratch folder too, which
  // keeps the fallback below away from the user's own files.
  testing::Environment environment{{"XDG_DATA_HOME", xdg.string()}, {"HOME", home.string()}};
  EXPECT_EQ(runTapgrid(arguments, scratch, script, environment).exitCode, 0);
  // readFile gives an empty string for a file that cannot be opened, so a missing settings file
  // shows up here as a failed search.
  EXPECT_NE(readFile(xdg / "tapgrid" / "settings").find("TTT_Level"), std::string::npos);
  // A relative XDG_DATA_HOME is ignored in favour of the home folder.
  environment["XDG_DATA_HOME"] = "relative/data";
  EXPECT_EQ(runTapgrid(arguments, scratch, script, environment).exitCode, 0);
  EXPECT_NE(readFile(home / ".local" / "share" / "tapgrid" / "settings").find("TTT_Level"),
            std::string::npos);
}

// Compares pictures taken by the real program with what the in-process model says should be there:
// the model supplies positions and colours, the picture supplies pixels. The scratch folder holds
// both the picture and the settings, so each test starts without progress.
class ScreenshotTest : public ::testing::Test {
 protected:
  // Runs the program for one picture of the given size and loads it back. Returns null when the
  // file cannot be loaded, so callers assert the result before using it.
  SurfacePtr shoot(int width, int height) {
    const auto file = scratch.path() / "shot.png";
    const ProgramRun run = runTapgrid({"--screenshot", file.string(), "--size",
                                       std::to_string(width) + "x" + std::to_string(height),
                                       "--settings", (scratch.path() / "settings").string()},
                                      scratch);
    // A fatal assertion needs a function that returns nothing, so this one records the failure and
    // carries on to the load.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    SurfacePtr raw(IMG_Load(file.string().c_str()));
    if (!raw) return nullptr;
    // PNG files can load in several pixel layouts. Converting to one with 32 bits per pixel is
    // what allows at() to read a pixel as a Uint32.
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB888, 0));
  }
  // Fractional positions are cut down to whole pixels and then held inside the picture, so a point
  // just past the edge reads the edge pixel: x = 1280 in a picture 1280 wide reads column 1279.
  static Rgb at(SDL_Surface* image, float x, float y) {
    const int column = std::clamp(static_cast<int>(x), 0, image->w - 1);
    const int row = std::clamp(static_cast<int>(y), 0, image->h - 1);
    // The pitch is the length of a row in bytes and may exceed width times four, so the row offset
    // is added to a byte pointer before the cast; the column then counts whole pixels.
    const Uint32 value = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) +
                                                         row * image->pitch)[column];
    Rgb rgb;
    SDL_GetRGB(value, image->format, &rgb.r, &rgb.g, &rgb.b);
    return rgb;
  }

  ScratchFolder scratch;
  CollectionModel model;
};

TEST_F(ScreenshotTest, TheCollectionScreenShowsItsBackgroundButtonsAndTitle) {
  // The expected colours are taken from the model's own looks and not written out here, so
  // changing the palette does not break this test.
  const MaterialLook* background = model.engine().looks().material("background");
  const GameObject& button = model.object("Button_Sudoku");
  const auto* slot = button.getComponent<MaterialSlot>();
  ASSERT_TRUE(background && slot);
  const MaterialLook* accent = model.engine().looks().material(slot->material());
  ASSERT_NE(accent, nullptr);
  const GameObject& title = model.object("Label_Title");
  const Rgb titleColor = title.getComponent<TextLabel>()->style().color;

  // Two output shapes, about 1.78 and 2.16 times as wide as high, so that the picture is checked
  // both at 16:9 and on something wider.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{844, 390}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const SurfacePtr image = shoot(width, height);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->w, width);
    ASSERT_EQ(image->h, height);
    // The model arranged for the same output, so its objects stand where the picture has them.
    model.engine().setOutput(width, height);
    // Built from the same size as the picture, so scene units turn into that picture's pixels.
    // Positions are read after setOutput, inside the loop, because the arrangement may differ from
    // one size to the next.
    const Viewport view(width, height);
    // The background reaches the output's corners: no bars.
    EXPECT_EQ(at(image.get(), 3, 3), background->fill);
    EXPECT_EQ(at(image.get(), width - 3.0f, height - 3.0f), background->fill);
    // Left of the caption, inside the button.
    const Vec3 centre = button.worldPosition();
    const Vec3 size = button.worldScale();
    // The button's edge is half its width from the centre, so 0.4 lands a tenth of the width
    // inside it. On a button 5 units wide that is 2 units left of the centre and half a unit from
    // the edge.
    const PixelPoint onButton = view.toPixels(centre.x - size.x * 0.4f, centre.y);
    EXPECT_EQ(at(image.get(), onButton.x, onButton.y), accent->fill);
    // The title's text is drawn, in its colour, inside its box.
    const PixelRect box = view.toPixels(SceneRect{title.worldPosition().x, title.worldPosition().y,
                                                  title.worldScale().x, title.worldScale().y});
    // Pixels must match the title's colour exactly. The blended ones along the letters' edges do
    // not count, so the total comes from the solid parts of the strokes.
    int inked = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.top + box.height); ++y) {
      for (int x = static_cast<int>(box.left); x < static_cast<int>(box.left + box.width); ++x) {
        if (at(image.get(), x, y) == titleColor) ++inked;
      }
    }
    EXPECT_GT(inked, 100);
  }
}

TEST_F(ScreenshotTest, AScriptPhotographsTheSceneAsPlayHasLeftIt) {
  const auto file = scratch.path() / "picker.png";
  // The second screenshot asks for an impossible size and the same file name. It must fail with an
  // error answer and exit code 1, and the picture the first one wrote must still be there to load
  // below.
  const ProgramRun run = runTapgrid(
      {"--headless", "--script", "-", "--settings", (scratch.path() / "settings").string()},
      scratch,
      "tap Button_Sudoku\nwait 0.3\ntap Button_Play\nwait 0.3\ntap Cell_0_0\nwait 0.3\n"
      "screenshot " +
          file.string() + " 640x360\nscreenshot " + file.string() + " 0x0\n");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const auto lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_EQ(lines[0], "{\"screenshot\": \"" + file.string() + "\"}");
  EXPECT_NE(lines[1].find("\"error\""), std::string::npos);

  SurfacePtr raw(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(raw) << IMG_GetError();
  const SurfacePtr image(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB888, 0));
  ASSERT_EQ(image->w, 640);
  ASSERT_EQ(image->h, 360);
  // The cell the picker was opened for carries the selection mark, where the picture's
  // shape arranges the board.
  Engine& engine = model.engine();
  // The model is given the picture's size first and then follows the script's path to the board,
  // with the same pauses. It does not tap the cell: it is asked for the cell's place and the
  // look's colour, and the mark itself has to come from the picture.
  engine.setOutput(640, 360);
  engine.tapObject(*engine.scene()->find("Button_Sudoku"));
  engine.advance(0.3);
  engine.tapObject(*engine.scene()->find("Button_Play"));
  engine.advance(0.3);
  const Vec3 cell = engine.scene()->find("Cell_0_0")->worldPosition();
  const MaterialLook* selected = engine.looks().material("sudoku_cell_selected");
  ASSERT_NE(selected, nullptr);
  const PixelPoint centre = Viewport(640, 360).toPixels(cell.x, cell.y);
  // The middle of the cell can be compared with a plain fill because the cell is blank; a digit
  // there could put its ink on this very pixel.
  EXPECT_EQ(at(image.get(), centre.x, centre.y), selected->fill);
}

// The parent folders do not exist. The options themselves are fine, so the exit code is 1, and the
// cause is given in a single line.
TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsReportedNotHidden) {
  const ProgramRun run =
      runTapgrid({"--screenshot", (scratch.path() / "no" / "such" / "folder.png").string(),
                  "--settings", (scratch.path() / "settings").string()},
                 scratch);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
  EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tapgrid

namespace tapgrid {
namespace {

// A script's screenshots read back: the pixels of a cell in a colour, counted.
class FeedbackScreenshotTest : public ::testing::Test {
 protected:
  // Runs `script` from the collection and returns the shots it took, by file stem.
  void run(const std::string& script) {
    // Nothing is handed back: the pictures are files in the scratch folder, and a test fetches
    // them afterwards with load().
    const ProgramRun result = runTapgrid(
        {"--headless", "--script", "-", "--settings", (scratch.path() / "settings").string()},
        scratch, script);
    ASSERT_EQ(result.exitCode, 0) << result.err << result.out;
  }
  // Both the scripts and load() build their file names here, so a stem names the same file on
  // either side.
  std::string shot(const std::string& stem) const {
    return (scratch.path() / (stem + ".png")).string();
  }
  SurfacePtr load(const std::string& stem) const {
    SurfacePtr raw(IMG_Load(shot(stem).c_str()));
    if (!raw) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB888, 0));
  }
  // Does not hold the position inside the picture, unlike the function of this name in the fixture
  // above, so x and y must already be within its width and height.
  static Rgb at(SDL_Surface* image, int x, int y) {
    const Uint32 value = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) +
                                                         y * image->pitch)[x];
    Rgb rgb;
    SDL_GetRGB(value, image->format, &rgb.r, &rgb.g, &rgb.b);
    return rgb;
  }
  // Pixels of the named object's box (at 1280x720) painted exactly `color`.
  int pixelsOf(SDL_Surface* image, const std::string& object, Rgb color) {
    // Positions come from the model's play scene, and the colours counted come from the program's
    // picture.
    const GameObject* found = playScene().find(object);
    EXPECT_NE(found, nullptr) << object;
    // A function that returns a count cannot use a fatal assertion, so it leaves here by hand
    // before the null pointer would be used.
    if (found == nullptr) return 0;
    const PixelRect box =
        Viewport(image->w, image->h)
            .toPixels(SceneRect{found->worldPosition().x, found->worldPosition().y,
                                found->worldScale().x, found->worldScale().y});
    int count = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.top + box.height); ++y) {
      for (int x = static_cast<int>(box.left); x < static_cast<int>(box.left + box.width); ++x) {
        count += at(image, x, y) == color ? 1 : 0;
      }
    }
    return count;
  }
  // The Sudoku play scene as the program builds it, for where things are.
  const Scene& playScene() {
    // Starts the play scene on the first call and leaves it running on later ones, so objects
    // found earlier are not replaced by a restart.
    if (model.engine().sceneName() != "SudokuScene") model.engine().start("SudokuScene");
    return *model.engine().scene();
  }

  ScratchFolder scratch;
  CollectionModel model;
};

// These inks are written out, not read from the model's looks, so a change to the digit colours
// has to be repeated here. Pixels are compared for equality, and a shade one step off counts as
// none.
constexpr Rgb kGivenInk{0x1f, 0x2a, 0x37};
constexpr Rgb kTypedInk{0x2b, 0x5f, 0xb3};
constexpr Rgb kHintedInk{0x15, 0x65, 0x4a};
constexpr Rgb kClashInk{0xb9, 0x1c, 0x1c};

// Level 1's first row: _ _ _ 1 _ 5 8 _ 6, the answer 2 3 7 ... A hint fills the first cell.
TEST_F(FeedbackScreenshotTest, DigitsShowGivenTypedHintedAndClashingApart) {
  // The hint fills the first cell and 3 is a right answer for the second. The 1 in the third cell
  // repeats the given 1 in the fourth, which is the clash; the first picture is taken then. Typing
  // 7 over it removes the repeat before the second picture.
  run("tap Button_Sudoku\nwait 0.5\ntap Button_Play\nwait 0.5\ntap Button_Hint\nwait 0.5\n"
      "tap Cell_0_1\nwait 0.3\ntap Option_3\nwait 0.5\n"
      "tap Cell_0_2\nwait 0.3\ntap Option_1\nwait 0.5\nscreenshot " +
      shot("clash") +
      "\n"
      "tap Cell_0_2\nwait 0.3\ntap Option_7\nwait 0.5\nscreenshot " +
      shot("mended") + "\n");
  const SurfacePtr clash = load("clash");
  const SurfacePtr mended = load("mended");
  ASSERT_TRUE(clash && mended);
  struct Stroke {
    const char* shot;
    const char* cell;
    Rgb ink;
  };
  constexpr int kStroke = 40;  // pixels of a digit's core at 1280x720
  // A clash marks both cells that share the digit, the given one included. Cell_0_3 is therefore
  // listed twice: in the clash ink while the row holds two 1s, and back in the given ink once the
  // other is gone.
  for (const Stroke& s : {Stroke{"clash", "Cell_0_0", kHintedInk},
                          {"clash", "Cell_0_1", kTypedInk},
                          {"clash", "Cell_0_2", kClashInk},
                          {"clash", "Cell_0_3", kClashInk},
                          {"clash", "Cell_0_5", kGivenInk},
                          {"mended", "Cell_0_2", kTypedInk},
                          {"mended", "Cell_0_3", kGivenInk}}) {
    SCOPED_TRACE(std::string(s.shot) + " " + s.cell);
    SDL_Surface* image = std::string(s.shot) == "clash" ? clash.get() : mended.get();
    EXPECT_GT(pixelsOf(image, s.cell, s.ink), kStroke);
  }
  EXPECT_EQ(pixelsOf(mended.get(), "Cell_0_3", kClashInk), 0) << "the clash clears with its cause";
}

TEST_F(FeedbackScreenshotTest, APressedCellStandsOutFromItsRest) {
  // The first picture is taken 0.05 seconds after the tap, while the press still shows, and the
  // second a full second later.
  run("tap Button_Sudoku\nwait 0.5\ntap Button_Play\nwait 0.5\ntap Cell_0_2\nwait 0.05\n"
      "screenshot " +
      shot("pressed") + "\nwait 1\nscreenshot " + shot("rest") + "\n");
  const SurfacePtr pressed = load("pressed");
  const SurfacePtr rest = load("rest");
  ASSERT_TRUE(pressed && rest);
  const GameObject* cell = playScene().find("Cell_0_2");
  ASSERT_NE(cell, nullptr);
  // Across the cell's left part, halfway down: the inset ring shows while pressed.
  const Viewport view(1280, 720);
  // Two equal colours have a contrast ratio of 1, so the search starts from "no difference".
  double strongest = 1.0;
  // The share is a fraction of the cell's width, measured left from its centre, with the edge at
  // 0.5. At 72 pixels to a scene unit, a cell one unit wide is sampled every 0.72 pixels, so a
  // thin ring is not stepped over.
  for (float share = 0.25f; share < 0.5f; share += 0.01f) {
    const PixelPoint point = view.toPixels(cell->worldPosition().x - cell->worldScale().x * share,
                                           cell->worldPosition().y);
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    strongest = std::max(strongest, contrastRatio(at(pressed.get(), x, y), at(rest.get(), x, y)));
  }
  // The largest ratio along the line is what counts: one clearly different point is enough,
  // wherever in the sampled part the ring lies.
  EXPECT_GE(strongest, 3.0);
}

}  // namespace
}  // namespace tapgrid
