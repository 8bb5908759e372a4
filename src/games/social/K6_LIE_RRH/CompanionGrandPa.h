#pragma once
// The grandpa who must cross the street: sad until his helper takes his hand, then he walks
// and stands with the helper's moves, and at the end walks his path alone.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Component.h"

namespace vandoria {

class CharacterMovementSimple;
class GameobjectNode;

class CompanionGrandPa : public engine::Behaviour {
public:
    static constexpr const char* TAG = "CompanionGrandPa";

    std::vector<engine::Ref<GameobjectNode>> helpingPathNodes;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::SphereCollider> col;  // scene
    engine::Ref<engine::Animator> animtr;     // scene
    engine::Ref<CharacterMovementSimple> helperMvmtScr;
    bool walking = false;

    // Called when created: its own body.
    void Awake() override;
    // Every frame while walking with a helper: his pace is the helper's.
    void Update() override;

    void SetSadEyes();
    void SetNormalEyes();
    void AcceptHelp(CharacterMovementSimple* helper);
    void Walk();
    void Idle();
    void WalkAlone();
    void SetKinematic();
    void SetMovibleByPhysics();
};

}  // namespace vandoria
