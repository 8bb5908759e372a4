/*
 * The companion in the zone is walked to a randomly drawn holder, seated there on "Done" and
 * turned with the wheel by a tween, whose completion releases it. isEntering covers everything
 * from the walk to the last wait, and isRotating the spin alone. EnableAgain then keeps the wheel
 * closed for another 7 s.
 */
#include "world/effectors/TileSpinningWheel.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/tween/Tween.h"

#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldStatuses.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileSpinningWheel);

void TileSpinningWheel::FixedUpdate() {
    if (!isEntering && !holders.empty() && RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TileSpinningWheel::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done" && isEntering && !isRotating) {
        Done();
    } else if (name == "DestinationReplaced" && isEntering && !isRotating) {
        // A new destination counts only during the walk; once the wheel turns, the ride runs to
        // its end.
        isEntering = false;
        RideZone::Hints(true);
    }
}

void TileSpinningWheel::Interaction() {
    RideZone::Report("tile_spinning_wheel");
    // Kept in a field because Done has to seat the companion on the same holder it walked to.
    holderSelected = engine::Random::Range(0, static_cast<int>(holders.size()));
    engine::Transform* seat = holders[static_cast<size_t>(holderSelected)].get();
    // Leaves isEntering unset, so a later step can draw another holder.
    if (!seat) return;
    RideZone::Walk(seat->position(), gameObject());
    isEntering = true;
    RideZone::Hints(false);
}

void TileSpinningWheel::Done() {
    engine::Transform* seat = holders[static_cast<size_t>(holderSelected)].get();
    if (!seat) return;
    RideZone::Seat(seat, {0, 0, -0.2f}, seat->rotation());
    RideZone::AgentOff();
    RideZone::Animate("sit");
    // The tween may finish after the wheel is gone, so the callback tests this reference before
    // using it.
    engine::Ref<TileSpinningWheel> self = this;
    engine::Tween::LocalRotate(transform(), {0, 360.0f * TURNS, 0}, TURN_SECONDS, engine::RotateMode::LocalAxisAdd)
        ->SetEase(engine::Ease::InOutSine)
        ->OnComplete([self] {
            if (self) self->Complete();
        });
    isRotating = true;
}

void TileSpinningWheel::Complete() {
    isRotating = false;
    RideZone::Release();
    RideZone::Animate("stand");
    StartCoroutine(EnableAgain());
}

engine::Routine TileSpinningWheel::EnableAgain() {
    if (CompanionWorldCore* c = RideZone::Companion(); c && c->m_companionWorldStatuses)
        c->m_companionWorldStatuses->Stun(3.0f);
    // As long as the stun, so the walk order comes when it runs out.
    co_await engine::Wait::Seconds(3.0f);
    RideZone::Walk(transform()->position(), nullptr);
    co_await engine::Wait::Seconds(4.0f);
    isEntering = false;
    RideZone::Hints(true);
}

}  // namespace vandoria
