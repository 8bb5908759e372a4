/*
 * Moves the platform back and forth and carries the companion on it. GoToDestiny and GoToOrigin
 * wait out the stop, then set the target and clear arrived; Update moves toward the target and, on
 * arrival, starts the other routine. FixedUpdate refreshes both companion zones, which are in
 * world space, while the travel runs in the parent's space. Boarding goes through Interaction,
 * then the "Done" message, then a seat on the platform.
 */
#include "world/effectors/TileTransporterCircle.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "companion/CompanionBehavior.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldInput.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

void TileTransporterCircle::OnEnable() { StartCoroutine(GoToDestiny()); }

void TileTransporterCircle::Start() {
    origin = transform()->localPosition;
    currentDestiny = destiny;
    if (enableCarve && carve) carve->transform()->localPosition = carvePos;
    StartCoroutine(GoToDestiny());
}

engine::Routine TileTransporterCircle::GoToDestiny() {
    co_await engine::Wait::Seconds(END_STOP);
    arrived = false;
    goToOrigin = false;
    goToDestiny = true;
    currentDestiny = destiny;
    // Reopens the boarding check, so a companion still in the zone can be taken aboard again for
    // this trip.
    isTraveling = false;
}

engine::Routine TileTransporterCircle::GoToOrigin() {
    co_await engine::Wait::Seconds(END_STOP);
    arrived = false;
    goToDestiny = false;
    goToOrigin = true;
    currentDestiny = origin;
    isTraveling = false;
}

void TileTransporterCircle::FixedUpdate() {
    const engine::Vector3 here = transform()->position();
    sphereBelowPosition = here - engine::Vector3(0, 1, 0);
    touchingCompanionBelow = RideZone::CompanionIn(sphereBelowPosition, sphereBelowRadius);
    collisionNode = here + engine::Vector3(0, 0.4f, 0);
    if (!isTraveling && engine::Time::time() > timeBeforeRenable &&
        RideZone::CompanionIn(collisionNode, collisionRadius))
        Interaction();
}

void TileTransporterCircle::Update() {
    if (touchingCompanionBelow) return;  // halts over the companion
    engine::Transform* t = transform();
    if (!arrived) {
        // 1e-10 is a squared distance, so the platform counts as arrived within 0.00001 units.
        if (engine::Vector3(t->localPosition - currentDestiny).sqrMagnitude() < 1e-10f) {
            arrived = true;
            // goToDestiny still tells which leg has just finished, so the opposite routine is
            // started.
            StartCoroutine(goToDestiny ? GoToOrigin() : GoToDestiny());
        } else {
            step = speed * engine::Time::deltaTime();
            t->localPosition = engine::Vector3::MoveTowards(t->localPosition, currentDestiny, step);
        }
    }
    if (!arrived || !isTraveling) return;
    CompanionWorldCore* c = RideZone::Companion();
    CompanionWorldInput* input = c ? c->m_companionWorldInput.get() : nullptr;
    if (!input || !input->touched) return;
    isTraveling = false;
    // Keeps the companion from being boarded again while it walks off: a tap at time 10 shuts
    // boarding until 12.
    timeBeforeRenable = engine::Time::time() + REBOARD_GUARD;
    RideZone::Release();
    RideZone::Walk(input->touchPosition, nullptr);
}

void TileTransporterCircle::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done") Done();
}

void TileTransporterCircle::Interaction() {
    isTraveling = true;
    RideZone::AgentOff();
    RideZone::MoveTo(transform()->position() - engine::Vector3(0, 0.5f, 0), "walk", gameObject());
}

void TileTransporterCircle::Done() {
    CompanionWorldCore* c = RideZone::Companion();
    if (!c) return;
    if (c->m_companionBehavior) c->m_companionBehavior->SetAnimationSpeed(1.0f);
    RideZone::Animate("idle", true);
    // The seat has the same 0.5 drop as the point Interaction moved the companion to, and its
    // facing is kept.
    RideZone::Seat(transform(), engine::Vector3(0, -0.5f, 0), c->transform()->rotation());
}

}  // namespace vandoria
