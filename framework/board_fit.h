// Shows a laid-out board in a rectangle of the screen: the board object is moved and
// scaled so that everything the layout rule placed, gaps included, fills the rectangle.
#pragma once

#include <vector>

#include "framework/constants.h"
#include "framework/scene_kit.h"
#include "platform/game_object.h"

namespace tapgrid {

// What the layout rule covers in the board's own space: the bounds, plus the spacing that
// runs past the right and bottom bounds.
Box boardExtent(GridBounds bounds, int n, float spacing);

// Back to the identity, so the layout rule's positions are the board's own: the rule
// places cells at scene positions. Pinned children keep their place on the screen.
void clearBoardTransform(GameObject& board, const std::vector<GameObject*>& pinned = {});

// Moves and scales `board` so that its extent fills `area` (scene units; the scale may
// differ across the axes, which keeps wide boards' cells near square). Children listed in
// `pinned` (direct children) keep where and how large they are on the screen.
void fitBoardInto(GameObject& board, Box extent, Box area,
                  const std::vector<GameObject*>& pinned = {});

// Like fitBoardInto, scaled so that the rule's n x n cells are square and the board fits
// `area`, centred in it (the gaps between rows then come out a little wider than those
// between columns).
void fitBoardWithSquareCells(GameObject& board, GridBounds bounds, int n, float spacing, Box area);

}  // namespace tapgrid
