#pragma once
// A football area: while something is inside its trigger the companion plays in the
// football group (its body and hips turned toward the ball, its eyes on the ball).
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class CompanionBehavior;
class FootballPlayers;

class PlayFootballArea : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::GameObject> companion;
    engine::Ref<CompanionBehavior> companionScr;
    engine::Ref<FootballPlayers> footballPlayers;  // scene

    // Called before the first frame: its box, the companion and its behaviour.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace vandoria
