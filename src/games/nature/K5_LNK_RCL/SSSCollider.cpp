#include "games/nature/K5_LNK_RCL/SSSCollider.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SSSCollider);

void SSSCollider::Start() {
    if (!sphere) sphere = GetComponent<engine::SphereCollider>();
    if (sphere) rad = sphere->radius;
}

void SSSCollider::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !sphere) return;
    const float D = engine::Vector3::Distance(cam->transform()->position(), transform()->position());
    if (D <= 0.0f) return;
    // The sphere's radius is in the piece's own space, as is its own radius.
    const float r = std::max(rad / D, min_radius);
    sphere->radius = D * r;
    if (hl) hl->transform()->localScale = engine::Vector3::one() * (D * r);
}

}  // namespace vandoria
