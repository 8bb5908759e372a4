/*
 * Runs a ride as a chain of messages: Interaction walks the companion to tpos, and each "Done"
 * calls Jump, whose bounces lead to the next "Done". isEntering blocks a new ride until
 * EnableAgain ends, while isJumping marks the bounces, when FixedUpdate just turns the companion
 * toward the touch position.
 */
#include "world/effectors/TileTrampoline.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldInput.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileTrampoline);

void TileTrampoline::Start() {
    collisionNode = transform()->position();
    tpos = collisionNode + engine::Vector3(0, 0.5f, 0);
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->playOnAwake = false;
    audioTouch = engine::LoadAudioClip("World/Sounds/effect_boing_1");
}

void TileTrampoline::FixedUpdate() {
    if (isJumping) {
        CompanionWorldCore* c = RideZone::Companion();
        if (c && c->m_companionWorldInput) c->LookAtAxis(c->m_companionWorldInput->touchPosition);
        return;
    }
    if (!isEntering && RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TileTrampoline::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done") {
        Jump();
    } else if (name == "DestinationReplaced" && isEntering && !isJumping) {
        // The walk to the top was given up before the first bounce, so the trampoline is freed at
        // once.
        isEntering = false;
        RideZone::Hints(true);
    }
}

void TileTrampoline::Interaction() {
    RideZone::Report("tile_trampoline");
    isEntering = true;
    RideZone::Walk(tpos, gameObject());
    RideZone::Hints(false);
}

void TileTrampoline::Jump() {
    isJumping = true;
    ++boings;
    if (audioSource && audioTouch) audioSource->PlayOneShot(audioTouch);
    // jumpCount is 0, 1 and 2 on entry to the three bounces; the fourth call finds 3 and throws.
    if (jumpCount < BOUNCES) {
        RideZone::Animate("celebrate");
        RideZone::Arc(tpos, JUMP_SPEED, gameObject());
        ++jumpCount;
    } else {
        isJumping = false;
        // No receiver is named here, so the landing does not call Jump again.
        RideZone::Arc(tpos + transform()->forward() * 2.0f, JUMP_SPEED, nullptr);
        StartCoroutine(EnableAgain());
    }
}

engine::Routine TileTrampoline::EnableAgain() {
    jumpCount = 0;
    co_await engine::Wait::Seconds(2.0f);
    isEntering = false;
    RideZone::Hints(true);
}

}  // namespace vandoria
