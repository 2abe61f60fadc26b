// Fixed values of every game: tags, settings keys, grid bounds, spacing and cell values.
#pragma once

#include <cstdint>

namespace tapgrid {

// Where a board's cells go: the bounds fix the cell size, the spacing comes on top.
struct GridBounds {
  float minX;
  float maxX;
  float minY;
  float maxY;
};

inline constexpr const char* kGameManagerTag = "Manager";
inline constexpr std::int32_t kEmptyGridValue = -1;

struct SudokuConstants {
  static constexpr const char* resourceManagerTag = "ResourceManager";
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* sudokuLevelInfoStoreKey = "SudokuLevel";
  static constexpr std::int32_t gridRows = 9;
  static constexpr std::int32_t gridColums = 9;
  static constexpr const char* sudokuLevelInfoProblemKey = "problem";
  static constexpr const char* sudokuLevelInfoAnserKey = "answer";

  // 0 for a negative index, the index while it is in range, else the last valid index.
  template <class Sequence>
  static std::int32_t verifyIndexForArray(std::int32_t index, const Sequence& arr) {
    if (index < 0) return 0;
    const auto length = static_cast<std::int64_t>(arr.size());
    if (index < length) return index;
    return static_cast<std::int32_t>(length - 1);
  }
};

struct MS_Constants {
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* gameCurrentLevel = "MS_Level";
  // The magic square shares the tic-tac-toe field names, with its own values.
  static constexpr float tttGridMin_X = -5.0f;
  static constexpr float tttGridMax_X = 5.0f;
  static constexpr float tttGridMin_Y = -3.2f;
  static constexpr float tttGridMax_Y = 4.0f;
  static constexpr float gridSpace = 0.05f;
  static constexpr std::int32_t emptyGridValue = kEmptyGridValue;
  static constexpr GridBounds bounds{tttGridMin_X, tttGridMax_X, tttGridMin_Y, tttGridMax_Y};
};

struct NP_Constants {
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* npGameCurrentLevel = "Np_Level";
  static constexpr float gridMin_X = -4.0f;
  static constexpr float gridMax_X = 6.0f;
  static constexpr float gridMin_Y = -3.2f;
  static constexpr float gridMax_Y = 4.0f;
  static constexpr float gridSpace = 0.05f;
  static constexpr std::int32_t emptyGridValue = kEmptyGridValue;
  static constexpr GridBounds bounds{gridMin_X, gridMax_X, gridMin_Y, gridMax_Y};
};

struct N_Queen_Constants {
  static constexpr const char* resourceManagerTag = "ResourceManager";
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* nQueenInfoStoreKey = "N_Queen_Level";
  static constexpr float nQueenGridMin_X = -4.0f;
  static constexpr float nQueenSolutionGridMin_X = -5.0f;
  static constexpr float nQueenGridMax_X = 6.0f;
  static constexpr float nQueenGridMin_Y = -3.2f;
  static constexpr float nQueenGridMax_Y = 4.0f;
  static constexpr float gridSpace = 0.05f;
  static constexpr std::int32_t emptyGridValue = kEmptyGridValue;
  static constexpr std::int32_t filledGridValue = 1;
  static constexpr std::int32_t queenGridValue = 2;
  static constexpr GridBounds bounds{nQueenGridMin_X, nQueenGridMax_X, nQueenGridMin_Y,
                                     nQueenGridMax_Y};
  static constexpr GridBounds solutionBounds{nQueenSolutionGridMin_X, nQueenGridMax_X,
                                             nQueenGridMin_Y, nQueenGridMax_Y};
};

struct TTT_Constants {
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* tttGameCurrentLevel = "TTT_Level";
  static constexpr const char* tttComputerPlayerNum = "isOpponentComputer";
  static constexpr float tttGridMin_X = -4.0f;
  static constexpr float tttGridMax_X = 6.0f;
  static constexpr float tttGridMin_Y = -3.2f;
  static constexpr float tttGridMax_Y = 4.0f;
  static constexpr float gridSpace = 0.05f;
  static constexpr std::int32_t emptyGridValue = kEmptyGridValue;
  static constexpr GridBounds bounds{tttGridMin_X, tttGridMax_X, tttGridMin_Y, tttGridMax_Y};
};

struct MF_Constant {
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* gameCurrentLevel = "Mf_Level";
  static constexpr float gridMin_X = -4.0f;
  static constexpr float gridMax_X = 6.0f;
  static constexpr float gridMin_Y = -3.2f;
  static constexpr float gridMax_Y = 4.0f;
  static constexpr float gridSpace = 0.05f;
  static constexpr std::int32_t emptyGridValue = kEmptyGridValue;
  static constexpr GridBounds bounds{gridMin_X, gridMax_X, gridMin_Y, gridMax_Y};
};

// The more-games screen remembers where it was opened from.
inline constexpr const char* kMoreGamesSourceKey = "MoreGamesSource";

}  // namespace tapgrid
