#pragma once
// The pet in the scene: turns its needs into behaviour (sleep and naps, the love balloon,
// idle actions every few seconds), reacts to taps, chases thrown items and brings some back,
// stares at new and dragged items, and maps each behaviour state to animator triggers and
// sounds.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class PetEye;
class PetObjectItem;

class PetObject : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mouthPoint, neckPoint, headPoint;
    engine::Ref<PetEye> petEye;
    engine::Color eyeLidColor = engine::Color::white();
    float scaleModifierForCostumes = 0.1f;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Animator> am;
    engine::Ref<engine::AudioSource> au;
    engine::Ref<PetObjectItem> petObjectItemChase;
    engine::Ref<PetObjectItem> petObjectItemLook;
    float waitTimeBeforeAI = 0.0f;
    float waitTimeBeforeChaseItem = 0.0f;
    float waitTimeBeforeSleep = 0.0f;
    float idleWaitTime = 5.0f;
    float chaseWaitTime = 1.0f;
    float sleepWaitTime = 30.0f;
    engine::Ref<engine::GameObject> clothes;
    bool isSleeping = false;
    float sleepAmount = 100.0f;
    float healthAmount = 100.0f;
    bool wasWalkingToSleep = false;
    float sleepTimeAmount = 0.0f;
    bool isReturningItem = false;
    bool inPreviewMode = false;
    engine::Vector3 targetWalk;
    float smoothLookTimeStamp = 0.0f;
    int petTouchCount = 0;
    std::string lastAnimation;
    engine::Ref<engine::Transform> prevParent;
    engine::Vector3 prevPosition;

    // The clips during which the pet may move, and the objects whose touch sends it strolling.
    static const std::vector<std::string>& MovementClips();
    static const std::vector<std::string>& ObstacleNames();
    // The animator triggers of a behaviour key (state, "_", the pet's name); empty for others.
    static const std::vector<std::string>& Triggers(const std::string& key);

    // Called when created: body, animator, sound source, eyelids; the first idle action.
    void Awake() override;
    // Called before the first update: the earliest sleep.
    void Start() override;
    // Called every frame: the behaviour steps.
    void Update() override;
    // The messages of the scene manager and the items: "ActionWantToRest", "FollowItem",
    // "LookDragItem", "SetClothes".
    void OnMessage(const std::string& name, const std::any& arg) override;
    void OnCollisionEnter(const engine::Collision& c) override;
    // A tap on the pet's collider.
    void OnMouseDown() override;

    void StopAllMovements(const std::string& animationState);
    void Action();
    bool MoveTo(engine::Vector3 target, float radius);
    void AnimationHandler(const std::string& state);
    void SmoothLookAt(engine::Vector3 target, bool simulate);
    void PetTouchedByPlayer();
    void ActionWalk();
    void ActionWantToRest(engine::Vector3 houseLocation);
    void ActionPerformance();
    void ActionStareNewItem(PetObjectItem* item);
    void ActionGiveItToOwner(PetObjectItem* item);
    void FollowItem(PetObjectItem* item);
    void LookDragItem(PetObjectItem* item);
    void SetClothes(bool on);
    void EnablePreviewMode(engine::Transform* hotspot);
    void DisablePreviewMode();
    void LookAtAxis(engine::Vector3 target);
    void SetWaitTimeAI();
    std::string GetRandomState(const std::vector<std::string>& randomStates, bool sound);

private:
    void FallAsleep(float restAmount);
    void StepChase();
    void StepReturn();
    void TurnStep(engine::Vector3 target);
    engine::Vector3 CameraFront() const;
    engine::Routine AwakeFromSleepCR(float sleepRestAmount);
    engine::Routine SmoothLookAtCR(engine::Vector3 target);
    engine::Coroutine nap_, look_;
};

}  // namespace vandoria
