// Writes the launchers and the metainfo from the list of games, so adding a game to the
// list is all it takes to give it a launcher and a line in the store listing.
// Usage: tapgrid_install_data METAINFO_TEMPLATE OUTPUT_FOLDER
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "collection/collection.h"

namespace tapgrid {
namespace {

// Generates the desktop launchers, one for the whole collection and one for each offered game,
// plus the metainfo file, all named after kAppId. run reads the template first and stops if it
// cannot be opened. Its loop over the games then writes their launchers while gathering titles,
// list items and keywords for the two shared files written afterwards. A failed write is reported
// but does not stop the others.
constexpr const char* kAppId = "io.github.tapgrid.tapgrid";

struct Launcher {
  std::string name;
  std::string genericName;
  std::string comment;
  // Starts with a space when not empty, since it is appended directly to the command name.
  std::string arguments;
  std::string keywords;  // each followed by ';'
};

std::string desktopEntry(const Launcher& launcher) {
  std::ostringstream entry;
  entry << "[Desktop Entry]\nType=Application\nName=" << launcher.name
        << "\nGenericName=" << launcher.genericName << "\nComment=" << launcher.comment
        << "\nExec=tapgrid" << launcher.arguments << "\nIcon=" << kAppId
        << "\nTerminal=false\nCategories=Game;LogicGame;\nKeywords=" << launcher.keywords
        << "\nStartupNotify=true\nStartupWMClass=tapgrid\n";
  return entry.str();
}

std::string joinedKeywords(const std::vector<std::string>& keywords) {
  std::string joined;
  for (const std::string& keyword : keywords) joined += keyword + ";";
  return joined;
}

bool offered(const GameModule& game) {
  return isBuilt(game) && game.listed;
}

// Works character by character, so the ampersand of an entity just written is not escaped again.
std::string xmlEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Only the first marker is replaced, and a text without it comes back unchanged.
std::string replaced(std::string text, const std::string& marker, const std::string& value) {
  const auto at = text.find(marker);
  if (at != std::string::npos) text.replace(at, marker.size(), value);
  return text;
}

bool write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing flushes the buffer, so a write that fails late still shows in the stream state tested
  // next.
  out.close();
  if (out) return true;
  std::cerr << "tapgrid_install_data: cannot write " << path << '\n';
  return false;
}

int run(const std::string& templatePath, const std::string& folder) {
  std::ifstream in(templatePath, std::ios::binary);
  if (!in) {
    std::cerr << "tapgrid_install_data: cannot read " << templatePath << '\n';
    return 1;
  }
  const std::string metainfoTemplate{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
  std::vector<std::string> allKeywords{"puzzle", "grid"};
  std::string titles;
  std::string items;
  bool ok = true;
  for (const GameModule& game : collectionGames()) {
    if (!offered(game)) continue;
    titles += (titles.empty() ? "" : ", ") + game.title;
    items += "      <li>" + xmlEscaped(game.title + ": " + game.tagline) + "</li>\n";
    for (const std::string& keyword : game.keywords) {
      // Keywords shared by several games are kept once, in order of first appearance after the two
      // general ones.
      if (std::find(allKeywords.begin(), allKeywords.end(), keyword) == allKeywords.end()) {
        allKeywords.push_back(keyword);
      }
    }
    // The &= does not short-circuit, so the remaining files are still written after a failure, and
    // the exit status reports it at the end.
    ok &= write(folder + "/" + kAppId + "." + camelCaseId(game.id) + ".desktop",
                desktopEntry({"tapgrid " + game.title, "Puzzle Game", game.tagline,
                              " --game " + game.id, joinedKeywords(game.keywords)}));
  }
  // Comes after the loop because it needs the titles and keywords of every offered game.
  ok &=
      write(folder + "/" + kAppId + ".desktop",
            desktopEntry({"tapgrid", "Puzzle Collection", "Touch-friendly grid puzzles: " + titles,
                          "", joinedKeywords(allKeywords)}));
  std::string keywordXml;
  for (const std::string& keyword : allKeywords) {
    keywordXml += "    <keyword>" + xmlEscaped(keyword) + "</keyword>\n";
  }
  // Both markers include their line break and each inserted line ends with one, so a marker's line
  // is replaced without leaving a blank one.
  const std::string metainfo =
      replaced(replaced(metainfoTemplate, "{{GAME_ITEMS}}\n", items), "{{KEYWORDS}}\n", keywordXml);
  ok &= write(folder + "/" + kAppId + ".metainfo.xml", metainfo);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace tapgrid

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tapgrid_install_data METAINFO_TEMPLATE OUTPUT_FOLDER\n";
    return 2;
  }
  return tapgrid::run(argv[1], argv[2]);
}
