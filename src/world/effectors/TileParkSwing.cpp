/*
 * A repeating tick seats the companion found under the pivot, starts the clip and later notices
 * that it has stopped, which lets the companion off. isEntering outlasts isBalancing by 4 s, so
 * the companion can walk clear before the zone works again.
 */
#include "world/effectors/TileParkSwing.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileParkSwing);

void TileParkSwing::Start() {
    if (!anim) anim = GetComponent<engine::Animation>();
    InvokeRepeating([this] { UpdateSwing(); }, 0.0f, RideZone::TICK);
}

void TileParkSwing::UpdateSwing() {
    // The end of the ride is found by polling. Without an animation the ride ends at the next
    // tick.
    if (isBalancing && (!anim || !anim->isPlaying())) Complete();
    if (isEntering) return;
    collisionNode = transform()->position() - engine::Vector3(0, 2, 0);
    if (RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TileParkSwing::Interaction() {
    Done();
    isEntering = true;
    RideZone::Hints(false);
}

void TileParkSwing::Done() {
    RideZone::AgentOff();
    // The same 2 units below the pivot as the zone in UpdateSwing, so the companion is seated
    // where it was found.
    RideZone::Seat(transform(), engine::Vector3(0, -2, 0), engine::Quaternion::identity());
    if (anim) anim->Play();
    RideZone::Animate("sit");
    isBalancing = true;
}

void TileParkSwing::Complete() {
    isBalancing = false;
    RideZone::Release();
    RideZone::Animate("stand");
    RideZone::Walk(transform()->position() + transform()->forward() - engine::Vector3(0, 0.35f, 0), nullptr);
    StartCoroutine(EnableAgain());
}

engine::Routine TileParkSwing::EnableAgain() {
    co_await engine::Wait::Seconds(4.0f);
    isEntering = false;
    RideZone::Hints(true);
}

}  // namespace vandoria
