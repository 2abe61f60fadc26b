// The more-games screen: store pages of the maker's other products, and the way back to
// the landing screen it was opened from.
#pragma once

#include <string>
#include <vector>

#include "framework/press_animation.h"
#include "platform/scene.h"
#include "platform/settings_store.h"

namespace tapgrid {

class Engine;

inline constexpr const char* kMoreGamesScene = "MoreGames";

enum class VellmoorGames { orvik = 0, tellvoro = 1, numerane = 2 };

// One product on the screen: what it is, its caption, and the store page it opens.
struct StorePage {
  VellmoorGames product;
  std::string caption;
  std::string address;
};

// The store pages as configured for this build.
std::vector<StorePage> vellmoorStorePages();

// Only an https:// address with a host and no spaces or control characters is opened.
bool isStoreAddress(const std::string& address);

// Where the screen was opened from, kept in the settings under "MoreGamesSource".
class MoreGamesStatic {
 public:
  MoreGamesStatic() = delete;
  static void saveMoreGamesSource(SettingsStore& settings, const std::string& value);
  static std::string getMoreGamesSource(const SettingsStore& settings);
};

inline constexpr PressStyle kMoreGamesPress{-0.05f, 0.1f, 0.1f};

// A product entry: opens its store page and stays on the screen.
class MoreGameDownload final : public Tappable {
 public:
  MoreGameDownload(VellmoorGames game, std::vector<StorePage> pages)
      : Tappable(kMoreGamesPress), gameName(game), pages_(std::move(pages)) {}

  // The product's address in the table; empty for a product the table does not hold.
  std::string getGameDownloadUrl(VellmoorGames gameNameTemp) const;

  VellmoorGames gameName;

 private:
  void pressAction() override;
  std::vector<StorePage> pages_;
};

// Back to the stored landing screen when it is one that leads here and is built;
// otherwise (nothing stored, or anything else) to the fallback screen.
class MoreGamesBack final : public Tappable {
 public:
  MoreGamesBack(std::vector<std::string> sources, std::string fallbackScene)
      : Tappable(kMoreGamesPress),
        sources_(std::move(sources)),
        fallbackScene_(std::move(fallbackScene)) {}

  // The scene the back button opens, as things stand now.
  std::string destination() const;

 private:
  void pressAction() override;
  std::vector<std::string> sources_;
  std::string fallbackScene_;
};

struct MoreGamesScreen {
  std::vector<StorePage> pages;
  std::vector<std::string> sources;  // landing screens Back may return to
  std::string fallbackScene;         // where Back goes otherwise
};
void buildMoreGamesScreen(Scene& scene, const MoreGamesScreen& screen);

// Registers "MoreGames" with the configured pages and its looks. Back returns to the stored
// source when it is one of `sources` (the landing screens that lead here), else to
// `fallbackScene`; a name taken already is added to `problems`.
void registerMoreGamesScene(Engine& engine, std::vector<std::string> sources,
                            const std::string& fallbackScene, std::vector<std::string>& problems);

}  // namespace tapgrid
