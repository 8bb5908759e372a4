#pragma once
// One house of the carousel: slides forward when it is in the centre and back after.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class UIMenuHousesCircle;

class UIMenuHousesContainer : public engine::Behaviour {
public:
    engine::Ref<UIMenuHousesCircle> circle;
    engine::Vector3 vectorToFront;
    float stepToFront = 0.0f, stepToBack = 0.0f;  // distance per frame, fixed at start
    float speedFront = 10.0f, speedBack = 15.0f;
    bool inFront = false;
    engine::Vector3 lastPosition;  // the resting place
    bool goFront = false, goBack = false;

    // Called before the first update: the resting place and the per-frame steps.
    void Start() override;
    // Called every frame: one step of a slide.
    void Update() override;

    void MoveToFront();
    void MoveToBack();
};

}  // namespace vandoria
