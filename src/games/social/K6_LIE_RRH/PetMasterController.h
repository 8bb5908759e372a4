#pragma once
// The dog scene's helper calling the dog: every 4 to 8 seconds the helper stands, turns to
// the dog in a quarter of a second, calls it with one of three clips and walks on a second
// later.
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "util/assets/VFS.h"

namespace vandoria {

class CharacterMovementSimple;

class PetMasterController : public engine::Behaviour {
public:
    static constexpr const char* EXPRESSION_1_CLIP = "companion_expression_come_puppy";
    static constexpr const char* EXPRESSION_2_CLIP = "companion_expression_come";
    static constexpr const char* EXPRESSION_3_CLIP = "companion_expression_lets_go";

    engine::Ref<engine::Animator> animtr;
    engine::Ref<CharacterMovementSimple> mvmtScr;
    bool callPet = false;
    engine::Ref<engine::Transform> pet;
    float cooldown = 0.0f;
    engine::Ref<engine::Transform> t;
    std::array<engine::AudioClipPtr, 3> callingPetClips{};
    VFS vfs;
    engine::Coroutine callingAnimation;

    // Called before the first frame: its locator and the three calls.
    void Start() override;
    // Every frame while calling: the count to the next call.
    void Update() override;
    void SetPetTarget(engine::Transform* newPet);
    engine::Routine PlayCallAnimation();
};

}  // namespace vandoria
