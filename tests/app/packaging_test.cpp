// The generated install data: one launcher for the collection and one for every game that
// is built, and metainfo that names the launcher, this version and the games.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "collection/collection.h"

namespace tapgrid {
namespace {

const std::string kAppId = "io.github.tapgrid.tapgrid";

std::string read(const std::string& name) {
  std::ifstream in(std::string(TAPGRID_DATA_DIR) + "/" + name);
  EXPECT_TRUE(in.good()) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool hasLine(const std::string& text, const std::string& line) {
  return text.find(line + "\n") != std::string::npos;
}

TEST(PackagingTest, EveryGameHasALauncherThatOpensIt) {
  const std::string collection = read(kAppId + ".desktop");
  EXPECT_TRUE(hasLine(collection, "Exec=tapgrid"));
  EXPECT_TRUE(hasLine(collection, "Name=tapgrid"));
  for (const auto& game : collectionGames()) {
    SCOPED_TRACE(game.id);
    // "magic-square" opens from io.github.tapgrid.tapgrid.MagicSquare.desktop.
    const std::string file = kAppId + "." + camelCaseId(game.id) + ".desktop";
    if (!isBuilt(game) || !game.listed) {
      // A launcher of a game that is not there would only open an error.
      EXPECT_FALSE(std::ifstream(std::string(TAPGRID_DATA_DIR) + "/" + file).good());
      continue;
    }
    const std::string entry = read(file);
    EXPECT_NE(collection.find(game.title), std::string::npos);
    EXPECT_TRUE(hasLine(entry, "Exec=tapgrid --game " + game.id));
    EXPECT_TRUE(hasLine(entry, "Name=tapgrid " + game.title));
    EXPECT_TRUE(hasLine(entry, "Icon=" + kAppId));
  }
}

TEST(PackagingTest, MetainfoNamesTheLauncherAndThisVersion) {
  const std::string metainfo = read(kAppId + ".metainfo.xml");
  EXPECT_NE(metainfo.find("<id>" + kAppId + "</id>"), std::string::npos);
  EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"),
            std::string::npos);
  EXPECT_NE(metainfo.find("<release version=\"" TAPGRID_VERSION "\""), std::string::npos);
  EXPECT_EQ(metainfo.find("{{"), std::string::npos) << "a marker was left in";
  for (const auto& game : collectionGames()) {
    if (isBuilt(game) && game.listed) {
      EXPECT_NE(metainfo.find("<li>" + game.title + ": "), std::string::npos) << game.id;
    }
  }
}

}  // namespace
}  // namespace tapgrid
