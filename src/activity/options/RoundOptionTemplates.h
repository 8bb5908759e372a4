#pragma once
// The round option button's template and the row that lays buttons out: the button
// (builder "options/round_button", described by "Prefabs/Options/RoundButton") is a
// container with a drawn "Shadow" disc, the coloured "Face" that takes taps and the
// icon "Image", growing from scale 0 when shown; the row holds a hidden "Checkmark".
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

#include "activity/options/NuvixMultipleCircleButtons.h"

namespace vandoria {

struct RoundOptionTemplates {
    static constexpr const char* BUTTON_BUILDER = "options/round_button";
    static constexpr const char* BUTTON_TEMPLATE = "Prefabs/Options/RoundButton";
    static constexpr const char* CHECKMARK_SPRITE = "Images/option_checkmark";

    // Registers the button's builder (once per player).
    static void Register();
    // A row centred on `anchor` of its parent (0..1 each way), `height` units tall, its
    // button template and check mark set.
    static NuvixMultipleCircleButtons* BuildRow(engine::Transform* parent, engine::Vector2 anchor, float height);
};

}  // namespace vandoria
