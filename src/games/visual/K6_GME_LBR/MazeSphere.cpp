/*
 * Plays the maze ball's sounds from physics callbacks. Collision enter and exit keep the contact
 * count collc, which Update turns into the rolling volume, while SideHit judges a contact against
 * the last side hit kept in ln and lp.
 */
#include "games/visual/K6_GME_LBR/MazeSphere.h"

#include <cmath>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(MazeSphere);

using engine::Mathf;
using engine::Vector3;

float MazeSphere::SideHit(const Vector3& point, const Vector3& normal, float speed) {
    engine::Transform* board = transform()->parent();
    const Vector3 p = board ? board->InverseTransformPoint(point) : point;
    const Vector3 n = board ? board->InverseTransformDirection(normal) : normal;
    const Vector3 ball = transform()->localPosition;
    if (p.y < ball.y - 0.1f) return 0.0f;  // the floor
    float volume = 0.0f;
    // A hit is new when its normal has turned from the last one or its point lies over 0.3 off the
    // last wall's plane, so sliding along one wall stays quiet.
    const bool fresh = Vector3::Dot(n, ln) < 0.6f || std::abs(Vector3::Dot(ln, p - lp)) > 0.3f;
    if (fresh && speed > minMagSound) volume = hitFxVolume * Mathf::Clamp(speed * hitFac, 0.0f, 1.0f);
    ln = n;
    lp = p;
    return volume;
}

void MazeSphere::OnCollisionEnter(const engine::Collision& c) {
    // Counted before the empty-contacts return, so the matching exit still balances it.
    ++collc;
    if (c.contacts.empty()) return;
    const float v = SideHit(c.contacts[0].point, c.contacts[0].normal, c.relativeVelocity.magnitude());
    if (v > 0.0f && hitFx) {
        hitFx->volume = v;
        hitFx->Play();
    }
}

void MazeSphere::OnCollisionExit(const engine::Collision&) { --collc; }

void MazeSphere::Update() {
    if (!rollFx) return;
    auto* body = GetComponent<engine::Rigidbody>();
    const float speed = body ? body->velocity().magnitude() : 0.0f;
    rollFx->volume = collc > 0 ? rollFxVolume * Mathf::Clamp(speed * velFac, 0.0f, 1.0f) : 0.0f;
}

}  // namespace vandoria
