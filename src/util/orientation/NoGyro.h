#pragma once
// The finger-drag view driver, added by OrientationMan when the device has no orientation
// sensor: dragging on the screen turns the object.
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class OrientationMan;

class NoGyro : public engine::Behaviour {
public:
    struct State {
        bool locked = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // While set, drags on the screen turn nothing (a finger is dragging a scene object).
    static inline bool& locked = state().locked;

    engine::Vector2 last_p;
    float speed_multiplier = 0.25f;  // degrees per pixel
    engine::Ref<OrientationMan> orientationScr;

    // Every frame: follows the first pointer while it is held, from a press the view took.
    void Update() override;

private:
    bool following_ = false;  // the pointer went down on the view, unlocked
};

}  // namespace vandoria
