#pragma once
// Facing helpers. `ObjectLook` turns an object about its own `axis` so that its `vec`
// points at a target, only once the target has been more than `angle` degrees off for
// longer than `delay` seconds, and until it is within 0.6 degrees; it keeps its facing in
// its parent's space while the parent moves, and sets its animator's layer 0 weight by the
// turn. With `simpleLookAtCamera` it simply faces (or turns its back on) the main camera.
// `ObjectLookAtCamera` turns an object's front away from a camera.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class ObjectLook : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    bool simpleLookAtCamera = false;
    bool invertSimpleLookAt = true;
    engine::Vector3 axis{0, 1, 0};
    engine::Vector3 vec{0, 0, 1};
    float angle = 20.0f;
    float delay = 1.0f;
    bool fix = false;
    float velocity = 0.1f;
    engine::Ref<engine::Animator> anim;
    float tw = 0.0f;
    engine::Vector3 lax;

    // Called before the first frame: `vec` made square to `axis`, its facing kept, the animator.
    void Start() override;
    // Late in each frame, after the other per-frame work.
    void LateUpdate() override;

private:
    // Turns the object in its own space so the local direction `u` points along world `w`.
    void Align(const engine::Vector3& u, const engine::Vector3& w);
    engine::Vector3 ToParent(const engine::Vector3& world) const;
    engine::Vector3 FromParent(const engine::Vector3& local) const;
};

class ObjectLookAtCamera : public engine::Behaviour {
public:
    static constexpr float AHEAD = 20.0f;
    engine::Ref<engine::Camera> target;
    // Every frame: the front points away from the camera.
    void Update() override;
};

}  // namespace vandoria
