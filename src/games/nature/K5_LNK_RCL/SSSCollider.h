#pragma once
// Keeps a piece's touch sphere (and its highlight) from shrinking on screen below a
// minimum apparent size, so far pieces stay easy to touch.
#include "engine/core/Object.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class SSSCollider : public engine::Behaviour {
public:
    float min_radius = 0.3f;
    float rad = 0.0f;  // the sphere's own radius, read at the first frame
    engine::Ref<engine::SphereCollider> sphere;
    engine::Ref<engine::GameObject> hl;

    // Called before the first frame: takes the touch sphere and its radius.
    void Start() override;
    // Every frame, from the main camera's distance.
    void Update() override;
};

}  // namespace vandoria
