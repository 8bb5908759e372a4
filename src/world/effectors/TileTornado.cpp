/*
 * Throws a companion that enters the zone and then rests. Update starts the throw through
 * Interaction, the "Done" message ends the floating, and EnableAgain runs the dizziness and the
 * pause. isEntering covers all of it, isFloating just the flight.
 */
#include "world/effectors/TileTornado.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldStatuses.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileTornado);

void TileTornado::Start() {
    collisionNode = transform()->position();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->playOnAwake = false;
    audioTouch = engine::LoadAudioClip("World/Sounds/effect_sliding_up");
}

void TileTornado::Update() {
    if (isFloating) RideZone::Animate("floating");
    if (!isEntering && RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TileTornado::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done") Done();
}

void TileTornado::Interaction() {
    CompanionWorldCore* c = RideZone::Companion();
    // Leaves before isEntering is set, so the whirlwind stays ready when there is no companion.
    if (!c) return;
    RideZone::Hints(false);
    isEntering = true;
    isFloating = true;
    engine::Transform* t = c->transform();
    RideZone::Arc(t->position() + t->forward() * 2.0f, 1.0f, gameObject());
    if (audioSource && audioTouch) audioSource->PlayOneShot(audioTouch);
}

void TileTornado::Done() {
    isFloating = false;
    StartCoroutine(EnableAgain());
}

engine::Routine TileTornado::EnableAgain() {
    if (CompanionWorldCore* c = RideZone::Companion(); c && c->m_companionWorldStatuses)
        c->m_companionWorldStatuses->Stun(2.0f);
    // The 6 s count from the landing and include the 2 s of dizziness, which leaves 4 s to walk
    // out of the zone.
    co_await engine::Wait::Seconds(6.0f);
    isEntering = false;
    RideZone::Hints(true);
}

}  // namespace vandoria
