/*
 * Runs a lever ride as a small state machine driven by a 0.1 s tick and a "Done" message. The tick
 * finds the companion at the lever end and starts a walk to it; "Done" seats it and plays the
 * opposite clip; the tick then sees the clip end and releases it. isEntering spans the whole ride
 * plus a pause, while isMoving covers only the tipping.
 */
#include "world/effectors/TileBalance.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileBalance);

void TileBalance::Start() {
    if (!m_anim) m_anim = GetComponent<engine::Animation>();
    GoDown();
    InvokeRepeating([this] { UpdateBalance(); }, 0.0f, RideZone::TICK);
}

void TileBalance::GoUp() {
    if (m_anim) m_anim->Play(CLIP_UP);
    isDown = false;
}

void TileBalance::GoDown() {
    if (m_anim) m_anim->Play(CLIP_DOWN);
    isDown = true;
}

void TileBalance::UpdateBalance() {
    if (!collisionTransform) return;
    collisionNode = collisionTransform->position();
    // Without an animation the ride counts as finished on the next tick, so the companion is not
    // left seated.
    if (isMoving && (!m_anim || !m_anim->isPlaying())) Complete();
    if (!isEntering && RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TileBalance::OnMessage(const std::string& name, const std::any&) {
    // Ignored unless a ride has begun and the lever is still, so a repeated "Done" cannot tip it
    // back midway.
    if (name == "Done" && isEntering && !isMoving) Done();
}

void TileBalance::Interaction() {
    isEntering = true;
    RideZone::Hints(false);
    RideZone::AgentOff();
    RideZone::MoveTo(collisionTransform->position(), "walk", gameObject());
}

void TileBalance::Done() {
    RideZone::Seat(collisionTransform.get(), engine::Vector3(),
                   engine::Quaternion::Euler(0, isDown ? 90.0f : -90.0f, 0));
    if (isDown)
        GoUp();
    else
        GoDown();
    isMoving = true;
}

void TileBalance::Complete() {
    isMoving = false;
    RideZone::Release();
    RideZone::AgentOn();
    StartCoroutine(EnableAgain());
}

engine::Routine TileBalance::EnableAgain() {
    // isEntering stays true for these 4 s, giving the companion time to leave the zone before it
    // can trigger another ride.
    co_await engine::Wait::Seconds(4.0f);
    isEntering = false;
    RideZone::Hints(true);
}

}  // namespace vandoria
