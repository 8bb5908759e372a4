#pragma once
// A logging aid: where the primary button went down, moved and came up.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class UIMouseMove : public engine::Behaviour {
public:
    engine::Vector2 mousesPos;
    engine::Vector2 mousesPosFirst;
    engine::Vector2 mousesPosLast;
    bool beginTrackinkPos = false;  // the next held sample is the first after a press

    void Update() override;
};

}  // namespace vandoria
