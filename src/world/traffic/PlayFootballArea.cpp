/*
 * Puts the companion into the football group when the trigger is entered and takes it out on exit.
 * Start finds the companion and its behaviour, which both handlers then use, whichever collider
 * raised the event. The group receives the companion's body rotations on entry, and the exit
 * handler switches those same rotations off.
 */
#include "world/traffic/PlayFootballArea.h"

#include <vector>

#include "engine/scene/ObjectCopy.h"

#include "companion/CompanionBehavior.h"
#include "companion/characters/FootballPlayers.h"
#include "companion/expressions/BodyRotations.h"
#include "companion/world/CompanionWorldCore.h"
#include "util/behaviours/RotateTowards.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(PlayFootballArea);

void PlayFootballArea::Start() {
    boxCollider = GetComponent<engine::BoxCollider>();
    if (WorldManager::instance) companion = WorldManager::instance->GetCompanion();
    if (companion) companionScr = companion->GetComponentInChildren<CompanionBehavior>();
    if (!companionScr && CompanionWorldCore::instance) companionScr = CompanionWorldCore::instance->m_companionBehavior;
}

void PlayFootballArea::OnTriggerEnter(engine::Collider&) {
    if (!footballPlayers || !companion || !companionScr) return;
    // Stays empty when the companion has no body rotations; it still joins the group, just with
    // nothing to turn.
    std::vector<engine::Ref<RotateTowards>> rotations;
    if (companionScr->bodyRotations)
        for (RotateTowards* r : companionScr->bodyRotations->GetAll()) rotations.emplace_back(r);
    footballPlayers->AddPlayer(companion.get(), rotations);
    if (footballPlayers->ball) companionScr->LookTo(footballPlayers->ball->transform());
}

void PlayFootballArea::OnTriggerExit(engine::Collider&) {
    if (!footballPlayers || !companion) return;
    footballPlayers->RemovePlayer(companion.get());
    if (!companionScr || !companionScr->bodyRotations) return;
    for (RotateTowards* r : companionScr->bodyRotations->GetAll())
        if (r) {
            // Disabling stops the turning and clearing the target drops the link to what it faced,
            // so neither carries on after the game.
            r->SetEnabled(false);
            r->target = nullptr;
        }
}

}  // namespace vandoria
