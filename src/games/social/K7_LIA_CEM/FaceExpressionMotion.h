#pragma once
// How a finished face moves while its animator plays its emotion: a hop for happy and
// surprised, a shake for angry and disgusted, a slow droop for sad and fear; it settles
// after `seconds` and holds still in the animator's other states.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class FaceExpressionMotion : public engine::Behaviour {
public:
    float seconds = 1.5f;
    float amount = 0.08f;  // of the face's size

    // Called before the first frame.
    void Start() override;
    // Every frame: the motion of the state the face's animator is in.
    void Update() override;

private:
    engine::Vector3 restPosition_;  // taken when a move begins
    bool started_ = false;
    bool moved_ = false;  // the last frame moved the face
};

}  // namespace vandoria
