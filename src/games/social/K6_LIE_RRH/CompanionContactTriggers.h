#pragma once
// A helper's contacts with the citizens of the good-citizen city: a wheelchair (after its
// magic word) is walked round to its back and pushed; the grandpa is walked beside and his
// hand taken; the dog starts following and being called. Each kind once per helper.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class CharacterMovementSimple;
class CompanionGrandPa;
class CompanionOnWheelchair;
class DogMovement;
class GameobjectNode;

class CompanionContactTriggers : public engine::Behaviour {
public:
    static constexpr const char* PET_TAG = "PetObject";
    static constexpr int WHEELCHAIR_NODE_INDEX = 0;
    static constexpr float PLACE_SECONDS = 0.5f;

    bool helpingCompanionOnWheelchair = false;
    engine::Ref<CompanionOnWheelchair> companionOnWheelchair;
    bool helpingGrandPa = false;
    engine::Ref<CompanionGrandPa> grandPa;
    engine::Ref<CharacterMovementSimple> companionMvmt;
    engine::Ref<engine::Transform> t;
    engine::Ref<engine::Rigidbody> rb;
    bool helpingDog = false;
    engine::Ref<DogMovement> dogCtrl;
    engine::Ref<engine::Animator> animtr;  // scene
    bool continueHelpAnimation = false;
    std::function<void()> contactTriggered;

    // Called before the first frame: its own placement, mover and body.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ContinueToHelp() { continueHelpAnimation = true; }
    engine::Routine HelpCompanionOnWheelchair(engine::Ref<GameobjectNode> node);
    engine::Routine HelpGrandPa(engine::Ref<GameobjectNode> node);
    void HelpDog(engine::GameObject* node);
    engine::Routine HelpCompanionOnWheelchairPlaced(engine::Ref<engine::Transform> wheelchairBack);
    engine::Routine HelpGrandPaPlaced(engine::Ref<engine::Transform> grandPaLeftPos);

private:
    // The contact action when set (then waits for the magic word), else the log line.
    engine::Routine AskFirst();
    void Place(const engine::Vector3& to, float time);
};

}  // namespace vandoria
