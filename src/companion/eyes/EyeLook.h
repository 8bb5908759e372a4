#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// Turns an eye bone toward `target` after every frame's updates, never more than `angle`
// degrees from the eye's rest direction.
class EyeLook : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;  // none: the eye holds still
    bool targetIsMainCamera = false;        // scene; taken when created
    float angle = 30.0f;                    // largest angle from the rest direction
    engine::Vector3 vec;                    // look axis in the eye's local space
    engine::Vector3 pvec;                   // rest direction in the parent's space
    float look_speed = 0.0f;                // 0: full turn each frame; else share per second
    float init_look_speed = 0.0f;

    void setTarget(engine::Transform* new_target) { target = new_target; }
    float getInitLookSpeed() const { return init_look_speed; }

    // Angle difference a - b in degrees, brought into -180..180 by one turn at most.
    static float ad(float a, float b);
    static engine::Vector3 ad3(const engine::Vector3& a, const engine::Vector3& b);

    // Called when created: the main camera becomes the target when asked for.
    void Awake() override;
    // Called before the first frame: normalises `vec` and fixes the rest direction.
    void Start() override;
    // Called after every Update of the frame: the look.
    void LateUpdate() override;

private:
    engine::Vector3 ParentToWorld(const engine::Vector3& d) const;
    engine::Vector3 WorldToParent(const engine::Vector3& d) const;
};

}  // namespace vandoria
