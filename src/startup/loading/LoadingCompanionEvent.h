#pragma once
// One loading-screen scenery: its camera background colour.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class LoadingCompanionEvent : public engine::Behaviour {
public:
    engine::Color cameraBgColor = engine::Color(1, 1, 1, 1);

    // Paints the main camera's background (nothing without a main camera).
    void Awake() override;
};

}  // namespace vandoria
