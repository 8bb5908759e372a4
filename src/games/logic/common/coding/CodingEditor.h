#pragma once
// Builds the coding editor on a canvas: the palette with the five entries (the four moves
// and the repeat block, which is not offered), ten slots tagged "DRAGGING_OBJ" on a bar
// tagged "UI_Complement", and the play button.
#include "engine/core/Object.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include "games/logic/common/coding/CodingSequenceControl.h"

namespace vandoria {

struct CodingEditor {
    // The editor across the bottom of `parent`, `height` of it tall.
    static CodingSequenceControl* Build(engine::RectTransform* parent, engine::Ref<engine::GraphicRaycaster> raycaster,
                                        float height = 0.4f);
};

}  // namespace vandoria
