#pragma once
// The blocks of the coding editor: the four moves and the repeat block, and the palette
// entries the scene offers.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

enum class CodingActions { MOVE_UP = 0, MOVE_DOWN = 1, MOVE_LEFT = 2, MOVE_RIGHT = 3, REPEAT = 4 };
enum class CodingOptionType { MOVEMENT = 0, ACTION_LOOP = 1 };

// The block id of an action ("MOVE_UP"...).
inline std::string CodingActionName(CodingActions a) {
    switch (a) {
        case CodingActions::MOVE_UP: return "MOVE_UP";
        case CodingActions::MOVE_DOWN: return "MOVE_DOWN";
        case CodingActions::MOVE_LEFT: return "MOVE_LEFT";
        case CodingActions::MOVE_RIGHT: return "MOVE_RIGHT";
        case CodingActions::REPEAT: return "REPEAT";
    }
    return "";
}

// A palette entry: its action, the entry's object (holding the block) and whether it is offered.
struct CodingActionsSetup {
    CodingActions action = CodingActions::MOVE_UP;
    engine::Ref<engine::GameObject> option;
    bool enabled = false;
};

}  // namespace vandoria
