#pragma once
// An outline effect on a UI graphic: its colour and thickness, switched with `enabled`.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class Outline : public engine::Behaviour {
public:
    engine::Color effectColor = engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    engine::Vector2 effectDistance = engine::Vector2(1.0f, -1.0f);
};

}  // namespace vandoria
