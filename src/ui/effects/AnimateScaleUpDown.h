#pragma once
// A per-frame uniform scale tween between an origin size and a target size.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class AnimateScaleUpDown : public engine::Behaviour {
public:
    float scaleSizeOrigin = 1.0f;   // taken from the scale when the component wakes
    bool fromZero = false;          // start at scale 0 with origin 0
    float scaleSizeTarget = 1.0f;   // the target and the upper bound of every step
    float secondsToTarget = 0.25f;  // seconds per unit of scale, growing
    float secondsToOrigin = 0.25f;  // seconds per unit of scale, shrinking
    bool goToTarget = false;
    bool goToOrigin = false;
    float newScale = 0.0f;  // last scale written
    float change = 0.0f;    // its direction, +1 or -1
    engine::Transform* t = nullptr;

    // Called when the component exists: takes the transform and the origin.
    void Awake() override;
    // Called every frame: one step toward the target and/or the origin.
    void Update() override;

    void SetZeroScale();
    void SetScale(float s);
    void SetNormalScale();
    // Snaps to the origin and grows toward the target.
    void SetAnimToTarget();
    // Shrinks toward the origin from where it is.
    void SetAnimToOrigin();
    // Grows, then after secondsToTarget seconds shrinks back.
    void PlayBothAnimations();
    engine::Routine BothAnimations();

    float CurrentScale() const;

private:
    void Write(float s, float direction);
};

}  // namespace vandoria
