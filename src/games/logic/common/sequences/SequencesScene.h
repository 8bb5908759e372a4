#pragma once
// The scene of a sequence puzzle: the activity scene, the coding board and editor on it,
// the veil, and the game's object with its references set before it wakes.
#include <functional>
#include <string>

#include "games/logic/common/sequences/S1G7_MLV_PR.h"

namespace vandoria {

struct SequencesScene {
    // `add` puts the game's component on the given (inactive) object. The scene's hint hand
    // drags from the palette to the first slot; a second hand taps the play button.
    static S1G7_MLV_PR* Build(const std::string& code, const std::function<S1G7_MLV_PR*(engine::GameObject*)>& add);
    // A hidden hint hand over the whole canvas, drawn above the editor, pointing at `target`.
    static UIHandMove* Hand(const std::string& name, engine::RectTransform* canvas, engine::RectTransform* target);
};

}  // namespace vandoria
