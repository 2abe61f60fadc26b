// The headless driver on a real engine: taps through hit-testing, dumps, settings, the
// games' effects as JSON lines, and every way a script line can be wrong.
#include "platform/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/visuals.h"

namespace tapgrid {
namespace {

// Shows the games' effects as the desktop's script run does.
class ScriptTestServices final : public Services {
 public:
  // Both streams are kept by reference and must outlive this object.
  ScriptTestServices(std::ostream& out, std::ostream& log) : out_(out), log_(log) {}
  // What a script's reader should see goes to the output, with quitting and opened addresses
  // formatted as JSON lines. Debug text goes to a separate stream so that it cannot disturb the
  // lines the tests compare.
  void quit() override { out_ << quitLine() << '\n'; }
  void openUrl(const std::string& url) override { out_ << openUrlLine(url) << '\n'; }
  void debugLog(const std::string& line) override { log_ << line << '\n'; }
  void standardOutput(const std::string& line) override { out_ << line << '\n'; }

 private:
  std::ostream& out_;
  std::ostream& log_;
};

class TapCounter final : public Component {
 public:
  void onTap() override { ++taps; }
  int taps = 0;
};

class Effects final : public Component {
 public:
  void onTap() override {
    context().standardOutput("game output line");
    context().debugLog("debug line");
    // The quotes in the address make the expected JSON line depend on proper escaping.
    context().openUrl("https://example.org/store?id=1&q=\"x\"");
    // Unlike the address above, this one gets no line in the output; the test looks for it in the
    // log.
    context().openUrl("http://example.org/plain");
  }
};

class Quitter final : public Component {
 public:
  void onTap() override { context().quit(); }
};

class KeyRecorder final : public Component {
 public:
  // Accepts whatever it is offered, so a key absent from the list was stopped before it reached
  // the scene.
  bool onKey(const std::string& key) override {
    keys.push_back(key);
    return true;
  }
  std::vector<std::string> keys;
};

// Creates a root object and returns a reference to it, so a caller can chain a component, a hidden
// state or a destroy onto the call.
GameObject& place(Scene& scene, const std::string& name, Vec3 position, Vec3 scale, bool tappable) {
  GameObject& object = scene.createObject(name);
  object.setLocalPosition(position);
  object.setLocalScale(scale);
  object.setTappable(tappable);
  return object;
}

// The tests assert these positions, scales and the creation order literally, so a change here
// shifts the expected dumps. Front covers the middle of Back: both are centred on the origin, but
// Front has a smaller z and reaches 0.5 from the centre where Back reaches 1.
void buildTestScene(Scene& scene) {
  place(scene, "Back", {0, 0, 0}, {2, 2, 1}, true).addComponent<TapCounter>();
  place(scene, "Front", {0, 0, -1}, {1, 1, 1}, true).addComponent<TapCounter>();
  // Tappable but inactive, so a refused tap on it can only be due to its being hidden.
  place(scene, "Hidden", {5, 3, 0}, {1, 1, 1}, true).setActive(false);
  GameObject& plain = place(scene, "Plain", {-5, 3, 0}, {2, 2, 1}, false);
  plain.setTag("Info");
  plain.addComponent<TextLabel>("<color=red>Say</color> \"hi\"");
  // A picture slot without a picture is dumped as null, while an object without any slot has no
  // picture entry at all.
  plain.addComponent<PictureSlot>();
  plain.addComponent<MaterialSlot>("panel");
  // Checks that dumps use world values: under Plain at (-5, 3, 0) with scale 2, a local x of 1
  // becomes -5 + 1 * 2 = -3, and the scale (0.5, 0.25) becomes (1, 0.5).
  GameObject& child = scene.createObject("Child", &plain);
  child.setLocalPosition({1, 0, 0.5f});
  child.setLocalScale({0.5f, 0.25f, 1});
  child.addComponent<PictureSlot>("digit_7");
  // Destroyed while the scene is still being built; it must be missing from dumps and refused by
  // taps.
  scene.destroy(place(scene, "Gone", {0, 4, 0}, {1, 1, 1}, true));
  place(scene, "Effects", {5, -3, 0}, {1, 1, 1}, true).addComponent<Effects>();
  place(scene, "Quit", {-5, -3, 0}, {1, 1, 1}, true).addComponent<Quitter>();
  // Keys are offered to this object even though it cannot be tapped.
  place(scene, "Keys", {7, 4, 0}, {1, 1, 1}, false).addComponent<KeyRecorder>();
}

class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() : services(out, log), engine(settings, savedGames, services, random) {
    engine.registerScene("ScriptTest", buildTestScene);
  }

  // Each call makes a new runner, so line numbers in errors begin at 1 again, while the engine,
  // its scene and the stored values carry over. The result is 0 for success and 1 once a line
  // fails.
  int run(const std::string& script) {
    std::istringstream input(script);
    return ScriptRunner(engine, out).run(input);
  }
  // Splits everything written so far. The output is not emptied between runs, so a test that wants
  // only the newest lines calls out.str("") first.
  std::vector<std::string> outLines() const {
    std::vector<std::string> lines;
    std::istringstream stream(out.str());
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }
  // The object must exist in the current scene and carry a T, as both results are dereferenced
  // directly.
  template <class T>
  T& componentOf(const std::string& name) {
    return *engine.scene()->find(name)->getComponent<T>();
  }

  // Members are built in this order and destroyed in reverse. The services need both streams and
  // the engine is handed the stores, services and random source, so those have to be declared
  // before what uses them.
  MemorySettingsStore settings;
  MemorySettingsStore savedGames;
  std::ostringstream out;
  std::ostringstream log;
  ScriptTestServices services;
  RandomSource random{1};
  Engine engine;
};

TEST_F(ScriptRunnerTest, DumpsEveryLiveObjectInCreationOrderInWorldValues) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  EXPECT_EQ(run("dump\n"), 0);
  // The screen entry holds left, top, width and height in pixels, with y pointing down. Here a
  // unit is 72 pixels and the centre is (640, 360), so Hidden at (5, 3) has its left at 640 + 360
  // - 36 = 964 and its top at 360 - 216 - 36 = 108.
  const std::vector<std::string> expected{
      R"({"name": "Back", "tag": "", "active": true, "pos": [0, 0, 0], "scale": [2, 2, 1], "screen": [568, 288, 144, 144]})",
      R"({"name": "Front", "tag": "", "active": true, "pos": [0, 0, -1], "scale": [1, 1, 1], "screen": [604, 324, 72, 72]})",
      R"({"name": "Hidden", "tag": "", "active": false, "pos": [5, 3, 0], "scale": [1, 1, 1], "screen": [964, 108, 72, 72]})",
      R"({"name": "Plain", "tag": "Info", "active": true, "pos": [-5, 3, 0], "scale": [2, 2, 1], "screen": [208, 72, 144, 144], )"
      R"("text": "<color=red>Say</color> \"hi\"", "picture": null, "material": "panel"})",
      R"({"name": "Child", "tag": "", "active": true, "pos": [-3, 3, 0.5], "scale": [1, 0.5, 1], "screen": [388, 126, 72, 36], )"
      R"("picture": "digit_7"})",
      R"({"name": "Effects", "tag": "", "active": true, "pos": [5, -3, 0], "scale": [1, 1, 1], "screen": [964, 540, 72, 72]})",
      R"({"name": "Quit", "tag": "", "active": true, "pos": [-5, -3, 0], "scale": [1, 1, 1], "screen": [244, 540, 72, 72]})",
      R"({"name": "Keys", "tag": "", "active": true, "pos": [7, 4, 0], "scale": [1, 1, 1], "screen": [1108, 36, 72, 72]})",
  };
  EXPECT_EQ(outLines(), expected);
}

TEST_F(ScriptRunnerTest, DumpsOneObjectActiveOrNotOrSaysItIsMissing) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  // Asking about an absent object is answered, not treated as a failure: the run goes on and
  // returns 0. A destroyed object looks the same as one that never existed.
  EXPECT_EQ(run("dump Hidden\ndump Gone\ndump Nope\n"), 0);
  const std::vector<std::string> expected{
      R"({"name": "Hidden", "tag": "", "active": false, "pos": [5, 3, 0], "scale": [1, 1, 1], "screen": [964, 108, 72, 72]})",
      R"({"name": "Gone", "missing": true})",
      R"({"name": "Nope", "missing": true})",
  };
  EXPECT_EQ(outLines(), expected);

  // The object the keyboard focus rings says so, and only it.
  out.str("");
  engine.scene()->find("Hidden")->setFocused(true);
  EXPECT_EQ(run("dump Hidden\n"), 0);
  EXPECT_EQ(outLines(), std::vector<std::string>{
                            R"({"name": "Hidden", "tag": "", "active": false, "pos": [5, 3, 0], )"
                            R"("scale": [1, 1, 1], "screen": [964, 108, 72, 72], "focus": true})"});
}

TEST_F(ScriptRunnerTest, ResizeChangesTheOutputTheDumpMeasuresIn) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  // 390x844: 39 pixels a unit, the centre at (195, 422).
  EXPECT_EQ(run("resize 390x844\ndump Front\nresize 0x0\nresize 1x100000\n"), 0);
  // Front is one unit wide, so its corner lies half of 39 pixels from the centre: 195 - 19.5 =
  // 175.5 and 422 - 19.5 = 402.5. The empty and the extremely narrow size after it are accepted
  // and print nothing.
  EXPECT_EQ(outLines(), std::vector<std::string>{
                            R"({"name": "Front", "tag": "", "active": true, "pos": [0, 0, -1], )"
                            R"("scale": [1, 1, 1], "screen": [175.5, 402.5, 39, 39]})"});
  for (const char* wrong : {"resize 390\n", "resize -1x5\n", "resize x\n", "resize 3x4 5\n"}) {
    SCOPED_TRACE(wrong);
    out.str("");
    EXPECT_EQ(run(wrong), 1);
    EXPECT_EQ(outLines(), std::vector<std::string>{
                              R"({"error": "line 1: resize needs the output's size in pixels, )"
                              R"(such as 390x844"})"});
  }
}

TEST_F(ScriptRunnerTest, TapsANamedObjectOnlyWhenItIsWhatATapThereWouldHit) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  EXPECT_EQ(run("tap Front\ntap Front\n"), 0);
  EXPECT_EQ(componentOf<TapCounter>("Front").taps, 2);

  // Each line is refused for its own reason: Back's centre is covered by Front, Hidden and Gone
  // are not in play, and Plain cannot be tapped and has nothing else there. The last two have the
  // wrong number of words.
  const std::vector<std::pair<std::string, std::string>> refused{
      {"tap Back", R"({"error": "line 1: a tap on \"Back\" hits \"Front\" instead"})"},
      {"tap Hidden", R"({"error": "line 1: no active object is named \"Hidden\""})"},
      {"tap Gone", R"({"error": "line 1: no active object is named \"Gone\""})"},
      {"tap Plain", R"({"error": "line 1: a tap on \"Plain\" hits nothing"})"},
      {"tap", R"({"error": "line 1: tap needs one object name"})"},
      {"tap Front Back", R"({"error": "line 1: tap needs one object name"})"},
  };
  for (const auto& [line, error] : refused) {
    out.str("");
    // A valid tap follows each bad line. Front's count staying at 2 in the end shows that none of
    // them ran.
    EXPECT_EQ(run(line + "\ntap Front\n"), 1) << line;
    EXPECT_EQ(outLines(), std::vector<std::string>{error});
  }
  EXPECT_EQ(componentOf<TapCounter>("Back").taps, 0);
  EXPECT_EQ(componentOf<TapCounter>("Front").taps, 2) << "nothing after a failed line runs";
}

TEST_F(ScriptRunnerTest, TapsAtScenePoints) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  // Inside Back but outside Front; then a point beyond the scene's edge hits nothing.
  EXPECT_EQ(run("tapat 0.75 -0.75\ntapat 9.5 0\ntapat -0.2 0.2\n"), 0);
  // The third point lies in both squares and goes to Front, the nearer one. Tapping an empty point
  // is not an error, unlike naming an object that cannot be hit.
  EXPECT_EQ(componentOf<TapCounter>("Back").taps, 1);
  EXPECT_EQ(componentOf<TapCounter>("Front").taps, 1);
  // Infinity and NaN are refused although they are floating-point values, and so is a decimal
  // comma. These scripts have no final line end, so an unfinished last line must be run too.
  for (const char* bad : {"tapat", "tapat 1", "tapat 1 2 3", "tapat a 1", "tapat 1 nan",
                          "tapat inf 0", "tapat 1,5 2"}) {
    out.str("");
    EXPECT_EQ(run(bad), 1) << bad;
    EXPECT_NE(out.str().find("tapat needs two numbers"), std::string::npos) << bad;
  }
}

TEST_F(ScriptRunnerTest, WaitAdvancesGameTimeExactlyAndRefusesNonsense) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  EXPECT_EQ(run("wait 0.25\nwait 0\nwait 1.5\n"), 0);
  // 0.25, 1.5 and their sum are exact in binary, so rounding cannot hide an error in the clock.
  EXPECT_DOUBLE_EQ(engine.now(), 1.75);
  // The range includes 0, as the run above shows, and ends at 3600, so 3600.5 is just outside.
  // "0x" must be refused as a whole instead of being read as the 0 it begins with.
  for (const char* bad : {"wait", "wait -1", "wait -0.001", "wait nan", "wait inf", "wait 1e9",
                          "wait 3600.5", "wait soon", "wait 1 2", "wait 0x"}) {
    out.str("");
    EXPECT_EQ(run(bad), 1) << bad;
    EXPECT_NE(out.str().find("wait needs a number of seconds from 0 to 3600"), std::string::npos)
        << bad;
  }
  // None of the refused waits moved the clock.
  EXPECT_DOUBLE_EQ(engine.now(), 1.75);
}

TEST_F(ScriptRunnerTest, StoresIntegersAndTextsAndReportsThemAll) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  // The first listing runs before anything is stored and must print an empty object.
  EXPECT_EQ(run("settings\n"
                "set MS_Level 3\n"
                "set Neg -7\n"
                "set Big 99999999999\n"
                "set Name   hello \"world\"  \n"
                "set Mixed 12abc\n"
                "settings\n"),
            0);
  EXPECT_EQ(settings.getInt("MS_Level", 0), 3);
  EXPECT_EQ(settings.getText("Name", ""), "hello \"world\"");
  // Only a whole value that fits is stored as an integer. 99999999999 is too large for a 32-bit
  // int and 12abc is not entirely a number, so both stay text. Blanks around Name's value are
  // dropped. The keys come out in byte order, not in the order they were set, which is why
  // MS_Level precedes Mixed.
  const std::vector<std::string> expected{
      "{}",
      R"({"Big": "99999999999", "MS_Level": 3, "Mixed": "12abc", "Name": "hello \"world\"", )"
      R"("Neg": -7})",
  };
  EXPECT_EQ(outLines(), expected);
  for (const char* bad : {"set", "set OnlyKey", "set   "}) {
    out.str("");
    EXPECT_EQ(run(bad), 1) << bad;
    EXPECT_NE(out.str().find("set needs a key and a value"), std::string::npos) << bad;
  }
}

TEST_F(ScriptRunnerTest, ReportsTheSavedGamesApartFromTheSettings) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  // A value in the settings must not show up under "saved", which still prints an empty object on
  // the next line.
  settings.setInt("MS_Level", 2);
  EXPECT_EQ(run("saved\n"), 0);
  // The line break inside the value has to be escaped, or the report would spread over two output
  // lines.
  savedGames.setText("n-queens", "tapgrid-game 1\nlevel 0");
  EXPECT_EQ(run("saved\nsettings\n"), 0);
  const std::vector<std::string> expected{"{}", R"({"n-queens": "tapgrid-game 1\nlevel 0"})",
                                          R"({"MS_Level": 2})"};
  EXPECT_EQ(outLines(), expected);
  out.str("");
  EXPECT_EQ(run("saved all\n"), 1);
}

TEST_F(ScriptRunnerTest, ShowsTheGamesEffectsAsLines) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  EXPECT_EQ(run("tap Effects\n"), 0);
  // The order follows the calls in Effects::onTap. Game output appears unchanged, while the opened
  // address is wrapped in JSON.
  const std::vector<std::string> expected{
      "game output line",
      R"({"openUrl": "https://example.org/store?id=1&q=\"x\""})",
  };
  EXPECT_EQ(outLines(), expected);
  EXPECT_NE(log.str().find("debug line\n"), std::string::npos);
  EXPECT_NE(log.str().find("http://example.org/plain"), std::string::npos);
}

TEST_F(ScriptRunnerTest, QuittingEndsTheRunSuccessfully) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  // The lines after the quit must not run: "scene" would add output and "bogus" would make the
  // result 1.
  EXPECT_EQ(run("tap Quit\nscene\nbogus\n"), 0);
  EXPECT_EQ(outLines(), std::vector<std::string>{R"({"quit": true})"});
}

TEST_F(ScriptRunnerTest, OffersKeysToTheScene) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  // Names must arrive exactly as written, modifiers included, so the recorder's list equals the
  // script's words in order.
  EXPECT_EQ(run("key 5\nkey Backspace\nkey Ctrl+z\nkey Ctrl+Shift+z\nkey u\nkey ArrowUp\n"
                "key Shift+Tab\nkey Space\nkey PageDown\nkey v\n"),
            0);
  const std::vector<std::string> heard{"5",       "Backspace", "Ctrl+z", "Ctrl+Shift+z", "u",
                                       "ArrowUp", "Shift+Tab", "Space",  "PageDown",     "v"};
  EXPECT_EQ(componentOf<KeyRecorder>("Keys").keys, heard);
  EXPECT_EQ(run("key\n"), 1);
  // A misspelt key fails the script instead of doing nothing unnoticed.
  out.str("");
  EXPECT_EQ(run("key backspace\n"), 1);
  EXPECT_NE(out.str().find(R"(unknown key \"backspace\")"), std::string::npos) << out.str();
  // The shifted form is written Ctrl+Shift+z, so a capital letter after Ctrl+ is an unknown key.
  EXPECT_EQ(run("key Ctrl+Z\n"), 1);
  // The list is unchanged, so the refused keys were stopped before the scene heard them.
  EXPECT_EQ(componentOf<KeyRecorder>("Keys").keys, heard);
}

TEST_F(ScriptRunnerTest, SkipsBlankAndCommentLinesAndStopsAtTheFirstBadOne) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  EXPECT_EQ(run("# a comment\n\n   \n\tscene\r\n  # indented comment\njump high\nscene\n"), 1);
  const std::vector<std::string> expected{
      R"({"scene": "ScriptTest"})",
      R"({"error": "line 6: unknown command \"jump\""})",
  };
  EXPECT_EQ(outLines(), expected);
  // Commands are case-sensitive, and those that take no argument refuse one.
  for (const char* bad : {"scene now", "settings all", "dump A B", "Scene", "TAP Front"}) {
    out.str("");
    EXPECT_EQ(run(bad), 1) << bad;
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(out.str().rfind(R"({"error": "line 1: )", 0), 0u) << out.str();
  }
}

// A line may be long, but not endless: a script with no line ends (a device, a binary file)
// is refused once a line passes the limit, having held no more than the limit.
TEST_F(ScriptRunnerTest, RefusesLinesPastTheLimitAndLinesWithNulBytes) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  // Exactly as long as the limit, counting the "#" but not the line end. One more byte makes the
  // first case below fail.
  const std::string longest = "#" + std::string(kMaxScriptLineBytes - 1, 'x');
  EXPECT_EQ(run(longest + "\nscene\n"), 0);
  EXPECT_EQ(outLines(), std::vector<std::string>{R"({"scene": "ScriptTest"})"});
  // The strings with a NUL are given an explicit length, because building them from a plain
  // literal would stop at the NUL. The script without line ends consists of NUL bytes, yet must be
  // refused for its length, so the limit applies before the content is looked at.
  const struct {
    std::string what;
    std::string script;
    std::string error;
  } cases[] = {
      {"one byte too long", "scene\n" + longest + "x\nscene\n",
       R"({"error": "line 2: the line is longer than 1048576 bytes"})"},
      {"no line end at all", std::string(3 * kMaxScriptLineBytes, '\0'),
       R"({"error": "line 1: the line is longer than 1048576 bytes"})"},
      {"a NUL inside", std::string("scene\ntap Front\0Back\nscene\n", 24),
       R"({"error": "line 2: the line holds a NUL byte"})"},
      {"a NUL alone", std::string("\0\n", 2), R"({"error": "line 1: the line holds a NUL byte"})"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.what);
    out.str("");
    EXPECT_EQ(run(testCase.script), 1);
    const std::vector<std::string> lines = outLines();
    ASSERT_FALSE(lines.empty());
    // Only the last line is compared, since some cases print a scene line before the bad one.
    EXPECT_EQ(lines.back(), testCase.error);
  }
  // The line "tap Front", NUL, "Back" must not be cut at the NUL and run as a tap on Front.
  EXPECT_EQ(componentOf<TapCounter>("Front").taps, 0);
  ScriptRunner runner(engine, out);
  out.str("");
  // runLine applies the same two checks as a whole script. The length 10 is the nine characters of
  // the command plus the NUL.
  EXPECT_FALSE(runner.runLine(std::string("tap Front\0", 10)));
  // A comment one byte over the limit fails too, so length is checked before comments are skipped.
  EXPECT_FALSE(runner.runLine("#" + std::string(kMaxScriptLineBytes, ' ')));
  EXPECT_EQ(outLines(), (std::vector<std::string>{
                            R"({"error": "the line holds a NUL byte"})",
                            R"({"error": "the line is longer than 1048576 bytes"})",
                        }));
}

// A folder opened as a script reads as an error, not as an empty script.
TEST_F(ScriptRunnerTest, AScriptThatCannotBeReadFails) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "node's file system under emscripten reads a folder as empty";
#endif
  ASSERT_TRUE(engine.start("ScriptTest"));
  // Depending on the platform, either opening the folder or reading from it fails; both have to
  // end in the same error.
  std::ifstream folder(std::filesystem::temp_directory_path());
  EXPECT_EQ(ScriptRunner(engine, out).run(folder), 1);
  EXPECT_EQ(outLines(),
            std::vector<std::string>{R"({"error": "line 1: the script cannot be read"})"});
}

// Front ends add commands of their own (the desktop's screenshot); a single line run
// alone reports its error without a line number.
TEST_F(ScriptRunnerTest, RunsFrontEndCommandsAndSingleLines) {
  ASSERT_TRUE(engine.start("ScriptTest"));
  std::vector<std::string> heard;
  FrontEndCommands commands;
  // The arguments arrive as a view, so they are copied into the list, which outlives the call. A
  // result holds the line to print first and the error second; a filled error makes the command
  // fail.
  commands["echo"] = [&heard](Engine& running, std::string_view arguments) -> CommandResult {
    heard.emplace_back(arguments);
    if (arguments.empty()) return {{}, "echo needs words"};
    return {R"({"echo": ")" + std::string(arguments) + R"(", "scene": ")" + running.sceneName() +
                R"("})",
            {}};
  };
  // With both parts empty the command succeeds and prints nothing, not even a blank line.
  commands["quiet"] = [](Engine&, std::string_view) { return CommandResult{}; };
  ScriptRunner runner(engine, out, commands);
  // Blanks around the command and its arguments are dropped, but the one between the two words is
  // kept.
  EXPECT_TRUE(runner.runLine("  echo  two words "));
  EXPECT_TRUE(runner.runLine("quiet"));
  EXPECT_TRUE(runner.runLine("# nothing"));
  // The handler is still called, with empty arguments, and it is the handler that refuses them;
  // hence the empty string at the end of the heard list.
  EXPECT_FALSE(runner.runLine("echo"));
  EXPECT_FALSE(runner.runLine("shout"));
  const std::vector<std::string> expected{
      R"({"echo": "two words", "scene": "ScriptTest"})",
      R"({"error": "echo needs words"})",
      R"({"error": "unknown command \"shout\""})",
  };
  EXPECT_EQ(outLines(), expected);
  EXPECT_EQ(heard, (std::vector<std::string>{"two words", ""}));
}

}  // namespace
}  // namespace tapgrid
