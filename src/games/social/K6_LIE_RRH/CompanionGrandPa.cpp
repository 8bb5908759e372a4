/*
 * Keeps the grandpa's animation in step with whoever leads him. AcceptHelp hooks Walk and Idle
 * onto the helper's move and stop callbacks, and Update copies the helper's pace while he walks.
 * WalkAlone undoes the hooks, and the two physics methods switch his body and collider between
 * being carried and standing on his own.
 */
#include "games/social/K6_LIE_RRH/CompanionGrandPa.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "companion/movement/CharacterMovementSimple.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionGrandPa);

void CompanionGrandPa::Awake() { rb = GetComponent<engine::Rigidbody>(); }

void CompanionGrandPa::Update() {
    if (walking && helperMvmtScr && animtr) animtr->SetFloat("speed", helperMvmtScr->walkSpeed);
}

void CompanionGrandPa::SetSadEyes() {
    if (animtr) animtr->SetBool("sad", true);
}

void CompanionGrandPa::SetNormalEyes() {
    if (animtr) animtr->SetBool("sad", false);
}

void CompanionGrandPa::AcceptHelp(CharacterMovementSimple* helper) {
    if (animtr) animtr->SetBool("receiving_help", true);
    helperMvmtScr = helper;
    if (!helper) return;
    engine::Ref<CompanionGrandPa> self(this);
    // These replace whatever callbacks the mover had, so a helper can lead one listener at a time.
    helper->onMove = [self] {
        if (self) self->Walk();
    };
    helper->onStop = [self] {
        if (self) self->Idle();
    };
}

void CompanionGrandPa::Walk() {
    if (animtr) animtr->SetBool("walk", true);
    walking = true;
}

void CompanionGrandPa::Idle() {
    if (animtr) animtr->SetBool("walk", false);
    walking = false;
}

void CompanionGrandPa::WalkAlone() {
    // The hooks go before the reference does, or the old helper's stops would still halt his walk.
    if (helperMvmtScr) {
        helperMvmtScr->onMove = nullptr;
        helperMvmtScr->onStop = nullptr;
    }
    helperMvmtScr = nullptr;
    if (animtr) {
        animtr->SetBool("walk", true);
        animtr->SetBool("receiving_help", false);
    }
    walking = true;
}

void CompanionGrandPa::SetKinematic() {
    if (rb) rb->isKinematic = true;
    // The collider goes off too, so that he doesn't push against the helper who carries him.
    if (col) col->SetEnabled(false);
}

void CompanionGrandPa::SetMovibleByPhysics() {
    if (rb) rb->isKinematic = false;
    if (col) col->SetEnabled(true);
    if (animtr) animtr->SetBool("receiving_help", false);
}

}  // namespace vandoria
