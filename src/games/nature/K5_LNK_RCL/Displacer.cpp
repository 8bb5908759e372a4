#include "games/nature/K5_LNK_RCL/Displacer.h"

#include <algorithm>

#include "engine/scene/Time.h"

#include "games/nature/K5_LNK_RCL/Trash.h"

namespace vandoria {

using engine::Vector3;

void K5_LNK_RCL::Displacer::Awake() { target = transform()->position(); }

void K5_LNK_RCL::Displacer::Update() {
    const float dt = engine::Time::deltaTime();
    const Vector3 d = target - transform()->position();
    Vector3 v = d;
    if (d.magnitude() > near_th) {
        v = d.normalized() * std::min(d.magnitude() - near_th, max_vel * dt);
        transform()->SetPosition(transform()->position() + v);
    }
    const float lv = v.magnitude();
    const Vector3 P = lv <= 0.00001f ? Vector3::zero() : Vector3(v.z, v.y, -v.x) / lv;
    if (!game) return;
    for (const auto& piece : pieces) {
        // The piece the companion carries is off the sand: brought before the camera, it
        // would push the camera on, and the point the companion walks to with it, for ever.
        if (!piece || piece == game->target_trash) continue;
        const Vector3 cam = transform()->position();
        const Vector3 at = piece->transform()->position();
        const Vector3 flat(cam.x - at.x, 0.0f, cam.z - at.z);
        if (flat.magnitude() >= game->min_residue_distance) continue;
        const float sense = Vector3::Dot(P, cam - at) >= 0.0f ? 1.0f : -1.0f;
        transform()->SetPosition(cam + P * (sense * sep_vel * dt));
    }
}

}  // namespace vandoria
