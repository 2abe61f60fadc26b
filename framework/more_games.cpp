// The more-games screen.
#include "framework/more_games.h"

#include <algorithm>

#include "framework/constants.h"
#include "framework/game_module.h"
#include "framework/scene_kit.h"
#include "framework/screens.h"
#include "platform/engine.h"
#include "platform/game_context.h"

namespace tapgrid {

namespace {

// Registering the looks and fetching them for the screen both use this scope and kAccent, so the
// two uses have to change together.
constexpr const char* kLookScope = "more_games";
constexpr Rgb kAccent{0x2f, 0x5d, 0x8a};
constexpr const char* kHttps = "https://";

// Placeholders of our own on a reserved domain until the products have store pages.
std::string storeAddress(const std::string& packageId) {
  return std::string(kHttps) + "store.vellmoor.example/store/apps/details?id=" + packageId;
}

std::string productName(VellmoorGames product) {
  switch (product) {
    case VellmoorGames::orvik:
      return "Orvik";
    case VellmoorGames::tellvoro:
      return "Tellvoro";
    case VellmoorGames::numerane:
      return "Numerane";
  }
  // Reached only by a value outside the enumerators: a cast 7 becomes "Product_7", so its button
  // still gets a name.
  return "Product_" + std::to_string(static_cast<int>(product));
}

// A tile for each product's initial above the title.
void addEmblem(Scene& scene, float centreY, const std::vector<StorePage>& pages,
               const AccentLooks& looks) {
  constexpr float kTile = 0.9f;
  constexpr float kStep = 1.1f;
  // Centres the row on x = 0: three tiles stand at -1.1, 0 and 1.1. With no pages the unsigned
  // size() - 1 wraps, but the loop then places nothing and the value goes unused.
  const float first = -kStep * static_cast<float>(pages.size() - 1) * 0.5f;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string initial = pages[i].caption.empty() ? "?" : pages[i].caption.substr(0, 1);
    GameObject& tile =
        addPanel(scene, "Emblem_" + std::to_string(i),
                 {first + kStep * static_cast<float>(i), centreY, kTile, kTile, 0.1f},
                 looks.filled.material, nullptr, 0.16f);
    tile.addComponent<TextLabel>(initial,
                                 textStyle(0.6f, looks.filled.caption, TextAlign::Centre, true));
  }
}

}  // namespace

std::vector<StorePage> vellmoorStorePages() {
  return {
      {VellmoorGames::orvik, "Orvik", storeAddress("example.vellmoor.orvik")},
      {VellmoorGames::tellvoro, "Tellvoro", storeAddress("example.vellmoor.tellvoro")},
      {VellmoorGames::numerane, "Numerane", storeAddress("example.vellmoor.numerane")},
  };
}

bool isStoreAddress(const std::string& address) {
  const std::size_t prefix = std::char_traits<char>::length(kHttps);
  if (address.size() <= prefix || address.compare(0, prefix, kHttps) != 0) return false;
  if (address[prefix] == '/') return false;  // no host
  return std::none_of(address.begin(), address.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

// The value is stored unchecked; MoreGamesBack::destination() judges it when it is read.
void MoreGamesStatic::saveMoreGamesSource(SettingsStore& settings, const std::string& value) {
  settings.setText(kMoreGamesSourceKey, value);
}

std::string MoreGamesStatic::getMoreGamesSource(const SettingsStore& settings) {
  return settings.getText(kMoreGamesSourceKey, "");
}

// The first entry for the product wins. The empty result for an unknown product fails
// isStoreAddress(), so pressing such a button opens nothing.
std::string MoreGameDownload::getGameDownloadUrl(VellmoorGames gameNameTemp) const {
  for (const StorePage& page : pages_) {
    if (page.product == gameNameTemp) return page.address;
  }
  return {};
}

void MoreGameDownload::pressAction() {
  const std::string address = getGameDownloadUrl(gameName);
  if (isStoreAddress(address)) context().openUrl(address);
}

// Reads the setting on every call, so a source saved after the screen was built still counts. The
// stored name must pass both tests, being listed and having a scene; the fallback is returned
// without either, so it has to name a scene that exists.
std::string MoreGamesBack::destination() const {
  const std::string source = MoreGamesStatic::getMoreGamesSource(context().settings());
  const bool leadsHere = std::find(sources_.begin(), sources_.end(), source) != sources_.end();
  return leadsHere && context().hasScene(source) ? source : fallbackScene_;
}

void MoreGamesBack::pressAction() {
  context().loadScene(destination());
}

// Fills in a LandingScreen description and hands it over in the last step, so every field has to
// be set before that call.
void buildMoreGamesScreen(Scene& scene, const MoreGamesScreen& screen) {
  LandingScreen landing;
  landing.looks = accentLooks(kLookScope, kAccent);
  landing.title = "More games";
  landing.tagline = "More puzzles from Vellmoor Games. Each opens its store page.";
  // Pages and looks are captured by value, so the callback depends on neither `screen` nor
  // `landing` staying alive.
  landing.emblem = [pages = screen.pages, looks = landing.looks](Scene& scene, float centreY) {
    addEmblem(scene, centreY, pages, looks);
  };
  // Each button gets the whole table and finds its address by product when pressed, so two entries
  // for one product would both open the first one's address.
  for (const StorePage& page : screen.pages) {
    // An entry without a page it can open stays quiet.
    landing.buttons.push_back({"Button_" + productName(page.product), page.caption,
                               isStoreAddress(page.address),
                               behaviour<MoreGameDownload>(page.product, screen.pages)});
  }
  landing.buttons.push_back({"Button_Back", "Back", false,
                             behaviour<MoreGamesBack>(screen.sources, screen.fallbackScene)});
  // Has to match the name given to the Back button just above.
  landing.escapeTaps = "Button_Back";
  landing.collectionButton = false;  // its Back leads to where it was opened from
  buildLandingScreen(scene, landing);
}

void registerMoreGamesScene(Engine& engine, std::vector<std::string> sources,
                            const std::string& fallbackScene, std::vector<std::string>& problems) {
  ScopedLooks looks(engine.looks(), kLookScope, problems);
  registerAccentLooks(looks, kAccent);
  const MoreGamesScreen screen{vellmoorStorePages(), std::move(sources), fallbackScene};
  // The builder keeps its own copy of the pages, sources and fallback, so it needs none of this
  // function's locals when it runs.
  const bool added = engine.registerScene(
      kMoreGamesScene, [screen](Scene& scene) { buildMoreGamesScreen(scene, screen); });
  if (!added)
    problems.push_back(std::string("the scene \"") + kMoreGamesScene + "\" is registered twice");
}

}  // namespace tapgrid
