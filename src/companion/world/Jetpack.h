#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "companion/world/JetPackPath.h"

namespace vandoria {

// Flies its object along a JetPackPath at each physics step; "Done" to the callback at the end.
class Jetpack : public engine::Behaviour {
public:
    JetPackPath path;
    double speed = 1.0;
    double height = 3.0;
    double decayStart = 0.5;
    double decayAmount = 0.5;
    bool jetPackOn = false;
    engine::Ref<engine::GameObject> cb;

    // A flight from here to `end`; `h` > 0 replaces the default height.
    void InitializeJetPackSequence(const engine::Vector3& end, engine::GameObject* callback, double h);
    void FixedUpdate() override;
};

}  // namespace vandoria
