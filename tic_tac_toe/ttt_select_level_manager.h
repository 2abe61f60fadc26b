// The tic-tac-toe menu controller: options, then opponent, then board size, one panel at
// a time, forward only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::tic_tac_toe {

enum class TTT_PlayOptions { play = 0, exit = 1 };
// `friend` is a C++ keyword, hence the trailing underscore.
enum class TTT_OpponentType { computer = 0, friend_ = 1, online = 2 };

class TTT_SelectLevelManager : public Component {
 public:
  // Checks its three panels once (a missing one is named in the log, and the menu then
  // ignores every request); only the options panel is shown.
  void start() override;

  void setVisibilityOfChilds(bool options, bool opponent, bool level);
  // Play shows the opponent panel; exit quits and writes nothing.
  void selectOptions(TTT_PlayOptions oppo);
  // Stores the choice at once and shows the level panel; online does nothing.
  void selectOpponent(TTT_OpponentType oppo);
  // Stores the level index as given and starts a fresh match, dropping the one in progress.
  void selectLevel(std::int32_t level);

  GameObject* selectLevelParent = nullptr;
  GameObject* selectOpponentParent = nullptr;
  GameObject* selectOptionsParent = nullptr;

  bool wired() const { return panels_.has_value(); }

 private:
  struct Panels {
    GameObject& level;
    GameObject& opponent;
    GameObject& options;
  };
  void chooseOpponent(std::int32_t computerPlayerNum);

  std::optional<Panels> panels_;
};

}  // namespace tapgrid::tic_tac_toe
