#pragma once
// Drag to tilt: while the pointer is held the board turns about its x and z axes with the
// drag, within angleLimit; released, it levels again at returnVel degrees a second.
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class MazeTouchControl : public engine::Behaviour {
public:
    struct State {
        bool locked = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline bool& locked = state().locked;

    engine::Vector2 last_p;
    float speed_multiplier = 0.9f;
    float returnVel = 40.0f;
    float angleLimit = 40.0f;

    void Update() override;
    // The tilt (x, z degrees) after a frame: `held` with pointer movement `delta` pixels on a
    // screen whose shorter side is `side` pixels, else levelling over `dt` seconds.
    engine::Vector2 Step(engine::Vector2 angles, bool held, engine::Vector2 delta, float side, float dt) const;

private:
    bool wasHeld_ = false;
};

}  // namespace vandoria
