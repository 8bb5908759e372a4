/*
 * Makes a helper stop, face its pet and call it, again and again at random intervals. SetPetTarget
 * arms the calling, Update counts down to the next call, and PlayCallAnimation takes the movement
 * script away for the turn and the call, then gives it back. The clips it picks from are loaded in
 * Start.
 */
#include "games/social/K6_LIE_RRH/PetMasterController.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/GameShortcuts.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "core/bundles/ABManager.h"

namespace vandoria {

ENGINE_COPYABLE(PetMasterController);

using engine::Vector3;

void PetMasterController::Start() {
    const std::string lang = LangName();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    t = transform();
    callingPetClips = {vfs.Get<engine::AudioClip>(EXPRESSION_1_CLIP), vfs.Get<engine::AudioClip>(EXPRESSION_2_CLIP),
                       vfs.Get<engine::AudioClip>(EXPRESSION_3_CLIP)};
}

void PetMasterController::SetPetTarget(engine::Transform* newPet) {
    pet = newPet;
    callPet = true;
    SetEnabled(true);
}

// The cooldown starts at zero, so the first call begins on the first update after arming.
void PetMasterController::Update() {
    if (!callPet) return;
    cooldown -= engine::Time::deltaTime();
    if (cooldown >= 0.0f) return;
    cooldown = engine::Random::Range(4.0f, 8.0f);
    StopCoroutine(callingAnimation);
    callingAnimation = StartCoroutine(PlayCallAnimation());
}

engine::Routine PetMasterController::PlayCallAnimation() {
    if (mvmtScr) mvmtScr->SetEnabled(false);
    const engine::Quaternion from = transform()->rotation();
    float time = 0.0f;
    while (time < 1.0f) {
        // Counts to 1 at four per second and is capped for the turn: frames of 0.1 s give 0.4, 0.8
        // and then 1.
        time += engine::Time::deltaTime() * 4.0f;
        if (pet) {
            Vector3 look = pet->position() - transform()->position();
            look.y = 0;
            // A pet straight above or below leaves no flat direction to face, so the turn is
            // skipped.
            if (look.sqrMagnitude() > 1e-8f)
                transform()->SetRotation(
                    engine::Quaternion::Slerp(from, engine::Quaternion::LookRotation(look), std::min(time, 1.0f)));
        }
        co_await engine::Wait::Frame();
    }
    if (animtr) animtr->SetTrigger("call_pet");
    Play(callingPetClips[static_cast<size_t>(engine::Random::Range(0, 3))]);
    co_await engine::Wait::Seconds(1.0f);
    if (mvmtScr) mvmtScr->SetEnabled(true);
}

}  // namespace vandoria
