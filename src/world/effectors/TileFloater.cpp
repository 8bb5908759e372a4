/*
 * Each physics step looks for the companion, sends it walking to the spot and, on "Done", lifts it
 * into a hover that ends with a tap on the world. isEntering spans the whole ride and blocks a
 * second one, while isFloating covers the hover alone. The input's touch position is shared with
 * the world input and doubles as the "no tap yet" mark.
 */
#include "world/effectors/TileFloater.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldInput.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileFloater);

namespace {
CompanionWorldInput* Input() {
    CompanionWorldCore* c = RideZone::Companion();
    return c ? c->m_companionWorldInput.get() : nullptr;
}
}  // namespace

void TileFloater::FixedUpdate() {
    if (isFloating) {
        CompanionWorldInput* input = Input();
        // The spot's own position in the input marks that no world tap has come yet.
        if (!input || input->touchPosition == transform()->position()) return;
        // Cleared at once so the next step does not throw again; isEntering stays set for 2 more
        // seconds, so the zone cannot retake the companion as it leaves.
        isFloating = false;
        RideZone::Arc(input->touchPosition + engine::Vector3(0, 0.5f, 0), 1.0f, nullptr);
        StartCoroutine(EnableAgain());
        return;
    }
    if (!isEntering && RideZone::CompanionIn(transform()->position(), ZONE_RADIUS)) Interaction();
}

void TileFloater::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done") {
        Done();
    } else if (name == "DestinationReplaced" && isEntering && !isFloating) {
        // The walk was replaced before arrival, so the spot frees itself.
        isEntering = false;
        RideZone::Hints(true);
    }
}

void TileFloater::Interaction() {
    isEntering = true;
    RideZone::Hints(false);
    RideZone::Walk(transform()->position(), gameObject());
}

void TileFloater::Done() {
    isFloating = true;
    // Overwrites any earlier tap; FixedUpdate tests for exact equality, so a stale position would
    // launch the companion at once.
    if (CompanionWorldInput* input = Input()) input->touchPosition = transform()->position();
    RideZone::LevitateTo(transform()->position() + engine::Vector3(0, HOVER_HEIGHT, 0));
}

engine::Routine TileFloater::EnableAgain() {
    co_await engine::Wait::Seconds(2.0f);
    isEntering = false;
    isFloating = false;
    RideZone::Hints(true);
}

}  // namespace vandoria
