#pragma once
// Builds the coding scene on an activity scene: the orthographic camera over the board, a
// light, the board builder and the controller with their templates (four tiles, the coin,
// two characters and their prizes), the fall trigger below the board, the editor across
// the bottom of the canvas and the coin counter.
#include "activity/base/ActivityScene.h"
#include "games/logic/common/coding/CodingManager.h"

namespace vandoria {

struct CodingScene {
    static CodingManager* Build(const ActivityScene& parts);
};

}  // namespace vandoria
