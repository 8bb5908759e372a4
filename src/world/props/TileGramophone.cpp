/*
 * Turns the prop each frame, either toward the companion or back to the rotation kept in Start, as
 * chosen by the distance measured one frame earlier.
 */
#include "world/props/TileGramophone.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileGramophone);

void TileGramophone::Update() {
    // The search repeats each frame until a companion exists, and also after the held one is gone.
    if (!companion) {
        if (engine::GameObject* c = engine::GameObject::FindWithTag(RideZone::COMPANION_TAG))
            companion = c->transform();
        return;
    }
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 there = companion->position();
    if (companionLookAt)
        SmoothLookAt({there.x, here.y, there.z});
    else
        SmoothRotateAt(initialRotation);
    // Set after the turn, so crossing the radius takes effect on the next frame.
    companionLookAt = engine::Vector3::Distance(here, there) < nearRadius;
}

void TileGramophone::SmoothLookAt(const engine::Vector3& point) {
    const engine::Vector3 dir = point - transform()->position();
    if (dir.sqrMagnitude() < 1e-10f) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(dir.normalized(), engine::Vector3::up());
    // At speed 2 a 0.02 s frame covers 4% of the remaining angle, which slows the turn near its
    // end.
    transform()->SetRotation(
        engine::Quaternion::Slerp(transform()->rotation(), look, rotationSpeed * engine::Time::deltaTime()));
}

void TileGramophone::SmoothRotateAt(const engine::Quaternion& rotation) {
    transform()->SetRotation(
        engine::Quaternion::Lerp(transform()->rotation(), rotation, engine::Time::deltaTime() * rotationSpeed));
}

}  // namespace vandoria
