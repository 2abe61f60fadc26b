// Headless script commands.
#include "platform/script_runner.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/json_out.h"
#include "platform/key_names.h"
#include "platform/visuals.h"

namespace tapgrid {

namespace {

// More game time than any routine of the games needs; guards against typos like 1e9.
constexpr double kMaxWait = 3600.0;

// The carriage return counts as a space because readLine cuts only at the newline, so scripts with
// Windows line ends read the same.
constexpr std::string_view kSpaces = " \t\r\n";

// Blank text gives an empty view. Once a first character is found a last one must exist too, so
// only the first search needs a check. The result points into the caller's text.
std::string_view trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kSpaces);
  return text.substr(first, last - first + 1);
}

// Runs of spaces make no empty words: " a  bc" gives "a" and "bc". The views point into `text`,
// which must outlive them. At the last word the search finds no space, and the min turns that into
// the end of the text.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t position = 0;
  while ((position = text.find_first_not_of(kSpaces, position)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find_first_of(kSpaces, position), text.size());
    result.push_back(text.substr(position, end - position));
    position = end;
  }
  return result;
}

// strtod needs a terminated string, hence the copy. The whole text must be used up, so "1.5x" is
// refused, and the finite check turns away "inf", "nan" and overflows such as "1e999".
std::optional<double> parseNumber(std::string_view text) {
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The character check refuses what strtol would let through, such as a leading space or a plus
// sign. A misplaced minus passes it but fails the end check: "1-2" stops after the 1, and "-"
// alone converts nothing.
std::optional<int> parseInt(std::string_view text) {
  const std::string copy(text);
  if (copy.empty() || copy.find_first_not_of("-0123456789") != std::string::npos) {
    return std::nullopt;
  }
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so a stale value would make a
  // good number look bad.
  errno = 0;
  const long value = std::strtol(copy.c_str(), &end, 10);
  if (errno != 0 || end != copy.c_str() + copy.size()) return std::nullopt;
  // Where long is wider than int, a value can pass strtol and still not fit the result.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::string inQuotes(std::string_view text) {
  std::string result;
  result.reserve(text.size() + 2);
  result.append(1, '"').append(text).append(1, '"');
  return result;
}

std::string vectorJson(Vec3 v) {
  std::string json = "[";
  json.append(jsonNumber(v.x)).append(", ").append(jsonNumber(v.y)).append(", ");
  json.append(jsonNumber(v.z)).append("]");
  return json;
}

// Each channel gives its high four bits, then its low four: 0x1b becomes "1b", so the colour 0x1b,
// 0x1d, 0x21 reads "#1b1d21".
std::string hexColor(Rgb color) {
  constexpr const char* kDigits = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t channel : {color.r, color.g, color.b}) {
    text += kDigits[channel >> 4];
    text += kDigits[channel & 0xf];
  }
  return text;
}

std::string rectJson(const PixelRect& rect) {
  std::string json = "[";
  json.append(jsonNumber(rect.left)).append(", ").append(jsonNumber(rect.top)).append(", ");
  json.append(jsonNumber(rect.width)).append(", ").append(jsonNumber(rect.height)).append("]");
  return json;
}

// The first six fields are there for every object; the rest appear only when they apply. A missing
// "focus", "pressed" or "lit" therefore means false, while a null "picture" means the object has a
// slot with nothing in it.
std::string objectJson(const GameObject& object, const Engine& engine) {
  JsonObject json;
  json.text("name", object.name())
      .text("tag", object.tag())
      .boolean("active", object.activeInHierarchy())
      .raw("pos", vectorJson(object.worldPosition()))
      .raw("scale", vectorJson(object.worldScale()))
      .raw("screen", rectJson(engine.screenRect(object)));
  if (object.focused()) json.boolean("focus", true);
  if (const auto* label = object.getComponent<TextLabel>()) json.text("text", label->text());
  if (const auto* slot = object.getComponent<PictureSlot>()) {
    if (slot->picture()) {
      json.text("picture", *slot->picture());
      if (slot->ink()) json.text("ink", hexColor(*slot->ink()));
    } else {
      json.null("picture");
    }
  }
  if (const auto* slot = object.getComponent<MaterialSlot>()) {
    json.text("material", slot->material());
    // Only while pressed, so the lines of objects at rest read as before.
    if (slot->pressed()) json.boolean("pressed", true);
    if (slot->tint()) json.boolean("lit", true);
    if (slot->outline()) json.text("outline", hexColor(*slot->outline()));
  }
  return json.str();
}

// Unlike Scene::find, this skips inactive objects, so a hidden object created earlier does not
// mask an active one of the same name. Among active namesakes the first created is taken.
GameObject* activeObjectNamed(const Scene& scene, std::string_view name) {
  for (const auto& object : scene.objects()) {
    if (!object->destroyed() && object->activeInHierarchy() && object->name() == name) {
      return object.get();
    }
  }
  return nullptr;
}

enum class LineRead { line, end, tooLong, failed };

// The next line without its end, reading no further than one byte past the limit.
LineRead readLine(std::istream& input, std::string& line) {
  line.clear();
  for (;;) {
    const std::istream::int_type c = input.get();
    // A last line without a newline is still returned as a line, and the call after it reports the
    // end. On a read error the bytes gathered so far are not run.
    if (c == std::istream::traits_type::eof()) {
      if (input.bad()) return LineRead::failed;
      return line.empty() ? LineRead::end : LineRead::line;
    }
    if (c == '\n') return LineRead::line;
    // Tested after the newline check, so a line of exactly the limit is accepted and only one more
    // byte makes it too long.
    if (line.size() == kMaxScriptLineBytes) return LineRead::tooLong;
    line.push_back(static_cast<char>(c));
  }
}

std::string tooLongMessage() {
  return "the line is longer than " + std::to_string(kMaxScriptLineBytes) + " bytes";
}

}  // namespace

std::string quitLine() {
  return JsonObject().boolean("quit", true).str();
}

std::string openUrlLine(const std::string& url) {
  return JsonObject().text("openUrl", url).str();
}

// Returns 0 when the script ends or the game has quit, and 1 at the first failure; the lines after
// that are not read. The quit test comes before the first read, so a game that has already quit
// consumes no input.
int ScriptRunner::run(std::istream& input) {
  if (engine_.quitRequested()) return 0;
  std::string line;
  // Blank and comment lines are counted too, so the number in a failure matches the line in the
  // script.
  for (int number = 1;; ++number) {
    switch (readLine(input, line)) {
      case LineRead::end:
        return 0;
      case LineRead::tooLong:
        printFailure(tooLongMessage(), number);
        return 1;
      case LineRead::failed:
        printFailure("the script cannot be read", number);
        return 1;
      case LineRead::line:
        break;
    }
    if (!runLine(line, number)) return 1;
    if (engine_.quitRequested()) return 0;
  }
}

// Prints its own failure and returns false; blank lines and comments succeed. The length is tested
// here as well as in readLine, because a line can also be passed in directly, without a number.
bool ScriptRunner::runLine(std::string_view line, std::optional<int> lineNumber) {
  // Checked before anything else: a NUL would cut the line short wherever it goes next.
  if (line.size() > kMaxScriptLineBytes) {
    printFailure(tooLongMessage(), lineNumber);
    return false;
  }
  if (line.find('\0') != std::string_view::npos) {
    printFailure("the line holds a NUL byte", lineNumber);
    return false;
  }
  const std::string_view command = trim(line);
  if (command.empty() || command.front() == '#') return true;
  // "tap  Board" splits at 3 into "tap" and "Board". A lone "dump" has no space, so the min gives
  // 4 and the rest is empty; substr would throw on npos.
  const std::size_t split = std::min(command.find_first_of(kSpaces), command.size());
  const Outcome failure = dispatch(command.substr(0, split), trim(command.substr(split)));
  if (!failure) return true;
  printFailure(failure->message, lineNumber);
  return false;
}

void ScriptRunner::printFailure(const std::string& message, std::optional<int> lineNumber) {
  const std::string where = lineNumber ? "line " + std::to_string(*lineNumber) + ": " : "";
  print(JsonObject().text("error", where + message).str());
}

// An empty outcome means success. The scene test comes first because tap and dump dereference the
// scene without a check of their own.
ScriptRunner::Outcome ScriptRunner::dispatch(std::string_view command, std::string_view rest) {
  if (engine_.scene() == nullptr) return Failure{"no scene is open"};
  if (command == "tap") return tap(rest);
  if (command == "tapat") return tapAtPoint(rest);
  if (command == "key") return key(rest);
  if (command == "wait") return waitFor(rest);
  if (command == "dump") return dump(rest);
  if (command == "scene") return reportScene(rest);
  if (command == "settings") return reportSettings(rest);
  if (command == "saved") return reportSavedGames(rest);
  if (command == "set") return store(rest);
  if (command == "resize") return resize(rest);
  // Looked up after the built-in names, so a registered command cannot replace one of them. If it
  // gives a failure text, its result line is not printed.
  if (const auto own = commands_.find(command); own != commands_.end()) {
    const CommandResult result = own->second(engine_, rest);
    if (!result.failure.empty()) return Failure{result.failure};
    if (!result.line.empty()) print(result.line);
    return std::nullopt;
  }
  return Failure{"unknown command " + inQuotes(command)};
}

// Does a trial hit test at the object's centre before the real tap, so a script fails when
// something covers the object instead of quietly tapping the cover. The name must be a single
// word, so an object with a space in its name needs tapat.
ScriptRunner::Outcome ScriptRunner::tap(std::string_view rest) {
  const auto names = words(rest);
  if (names.size() != 1) return Failure{"tap needs one object name"};
  const Scene& scene = *engine_.scene();
  const GameObject* target = activeObjectNamed(scene, names[0]);
  if (target == nullptr) return Failure{"no active object is named " + inQuotes(names[0])};
  const Vec3 centre = target->worldPosition();
  const GameObject* hit = scene.hitTest(centre.x, centre.y);
  if (hit == nullptr) return Failure{"a tap on " + inQuotes(names[0]) + " hits nothing"};
  if (hit != target) {
    return Failure{"a tap on " + inQuotes(names[0]) + " hits " + inQuotes(hit->name()) +
                   " instead"};
  }
  engine_.tapAt(centre.x, centre.y);
  return std::nullopt;
}

// Makes no hit test: the point goes to the engine even if nothing lies there. A wrong count of
// words is turned into missing numbers, so values is never indexed out of range and one message
// serves both mistakes.
ScriptRunner::Outcome ScriptRunner::tapAtPoint(std::string_view rest) {
  const auto values = words(rest);
  const auto x = values.size() == 2 ? parseNumber(values[0]) : std::nullopt;
  const auto y = values.size() == 2 ? parseNumber(values[1]) : std::nullopt;
  if (!x || !y) return Failure{"tapat needs two numbers, X and Y in scene units"};
  engine_.tapAt(static_cast<float>(*x), static_cast<float>(*y));
  return std::nullopt;
}

ScriptRunner::Outcome ScriptRunner::key(std::string_view rest) {
  const auto keys = words(rest);
  if (keys.size() != 1) return Failure{"key needs one key name, such as 5 or Backspace"};
  if (!isKeyName(keys[0])) {
    // This list is written out by hand, so it has to be kept in step with what isKeyName accepts.
    return Failure{"unknown key " + inQuotes(keys[0]) +
                   "; keys are 0 to 9, a to z, Backspace, Delete, Escape, Enter, Space, "
                   "ArrowUp, ArrowDown, ArrowLeft, ArrowRight, Home, End, Tab, Shift+Tab, "
                   "PageUp, PageDown, Ctrl+z, Ctrl+y and Ctrl+Shift+z"};
  }
  engine_.keyPress(std::string(keys[0]));
  return std::nullopt;
}

ScriptRunner::Outcome ScriptRunner::waitFor(std::string_view rest) {
  const auto values = words(rest);
  const auto seconds = values.size() == 1 ? parseNumber(values[0]) : std::nullopt;
  // Both ends are allowed, so "wait 0" is valid. parseNumber has already refused NaN, which would
  // slip through these comparisons.
  if (!seconds || *seconds < 0.0 || *seconds > kMaxWait) {
    return Failure{"wait needs a number of seconds from 0 to " + jsonNumber(kMaxWait)};
  }
  engine_.advance(*seconds);
  return std::nullopt;
}

// Without a name, prints one line for each live object in creation order, inactive ones included.
// With a name, takes the first live match, active or not, where tap insists on an active one. A
// missing object is a result and not a failure, so a script can check that something is gone.
ScriptRunner::Outcome ScriptRunner::dump(std::string_view rest) {
  const auto names = words(rest);
  if (names.size() > 1) return Failure{"dump takes at most one object name"};
  const Scene& scene = *engine_.scene();
  if (names.empty()) {
    for (const auto& object : scene.objects()) {
      if (!object->destroyed()) print(objectJson(*object, engine_));
    }
    return std::nullopt;
  }
  if (const GameObject* object = scene.find(std::string(names[0]))) {
    print(objectJson(*object, engine_));
  } else {
    print(JsonObject().text("name", names[0]).boolean("missing", true).str());
  }
  return std::nullopt;
}

ScriptRunner::Outcome ScriptRunner::reportScene(std::string_view rest) {
  if (!rest.empty()) return Failure{"scene takes no arguments"};
  print(JsonObject().text("scene", engine_.sceneName()).str());
  return std::nullopt;
}

namespace {

// Shared by the settings and saved reports. A value that is not an int must be a string: std::get
// throws for any other type, so a new kind of value needs its own branch here.
std::string storeAsJson(const SettingsStore& store) {
  JsonObject json;
  for (const auto& [name, value] : store.entries()) {
    if (const int* number = std::get_if<int>(&value)) {
      json.integer(name, *number);
    } else {
      json.text(name, std::get<std::string>(value));
    }
  }
  return json.str();
}

}  // namespace

ScriptRunner::Outcome ScriptRunner::reportSettings(std::string_view rest) {
  if (!rest.empty()) return Failure{"settings takes no arguments"};
  print(storeAsJson(engine_.settings()));
  return std::nullopt;
}

ScriptRunner::Outcome ScriptRunner::reportSavedGames(std::string_view rest) {
  if (!rest.empty()) return Failure{"saved takes no arguments"};
  print(storeAsJson(engine_.savedGames()));
  return std::nullopt;
}

// Only the first run of spaces splits, so "set title two words" stores "two words" under "title".
// A value that parseInt accepts is stored as a number, so "07" becomes 7, while "1.5" stays text.
ScriptRunner::Outcome ScriptRunner::store(std::string_view rest) {
  const std::size_t split = std::min(rest.find_first_of(kSpaces), rest.size());
  const std::string key(rest.substr(0, split));
  const std::string_view value = trim(rest.substr(split));
  if (key.empty() || value.empty()) return Failure{"set needs a key and a value"};
  if (const auto number = parseInt(value)) {
    engine_.settings().setInt(key, *number);
  } else {
    engine_.settings().setText(key, std::string(value));
  }
  // The store is written directly, so the engine has to be told of the change separately.
  engine_.markChanged();
  return std::nullopt;
}

// For "390x844" the cross is at 3, giving 390 and 844. "390x" leaves an empty height and "1x2x3"
// leaves "2x3", and parseInt refuses both. Zero is accepted, negative sizes are not.
ScriptRunner::Outcome ScriptRunner::resize(std::string_view rest) {
  const auto values = words(rest);
  const std::size_t cross = values.size() == 1 ? values[0].find('x') : std::string_view::npos;
  const auto width =
      cross == std::string_view::npos ? std::nullopt : parseInt(values[0].substr(0, cross));
  const auto height =
      cross == std::string_view::npos ? std::nullopt : parseInt(values[0].substr(cross + 1));
  if (!width || !height || *width < 0 || *height < 0) {
    return Failure{"resize needs the output's size in pixels, such as 390x844"};
  }
  // When a resize callback is set, it takes over the whole job and the engine is not called from
  // here. Otherwise the engine gets the new size with its present insets, which the command has no
  // way to change.
  if (resizeOutput_) {
    resizeOutput_(*width, *height);
  } else {
    engine_.setOutput(*width, *height, engine_.viewport().insets());
  }
  return std::nullopt;
}

// The one way out for the runner's lines, results and failures alike.
void ScriptRunner::print(const std::string& jsonLine) {
  out_(jsonLine);
}

}  // namespace tapgrid
