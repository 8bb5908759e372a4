#pragma once
// The claw machine of the emotion claw: a carriage moved sideways by a slider and a hand of
// three physics fingers that goes down at the action button, closes on the shape it meets,
// lifts it and either carries it to the dropping area of the asked kind or lets it fall back.
// It judges the shape against `emotionType` and reports through two callbacks.
#include <array>
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

#include "games/social/S1G7_GME_EPN/EmotionType.h"
#include "widgets/scene/ActionOnTrigger.h"

namespace vandoria {

class S1G7_GME_EPN;

class RoboticArmController : public engine::Behaviour {
public:
    // Scene.
    engine::Ref<S1G7_GME_EPN> game;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> actionButton;  // its enabled flag is the arm's idle flag
    engine::Ref<engine::Transform> robotFingersCenter;
    engine::Ref<engine::AudioSource> audioSrc;
    float fingerForce = -60.0f;

    // Looked up under the game's world at set-up.
    engine::Ref<engine::Transform> roboticArm;
    engine::Ref<engine::BoxCollider> collisionDetectorCollider;
    std::array<engine::Ref<engine::BoxCollider>, 9> fingersColliders;
    bool fingersCollidersFound = false;
    engine::Ref<ActionOnTrigger> actionOnTrigger;
    engine::Ref<engine::Transform> fingersCenter;
    std::array<engine::Ref<engine::Rigidbody>, 3> fingers;
    engine::Ref<engine::Transform> world;
    engine::Ref<engine::Transform> positiveDroppingTopPosition, negativeDroppingTopPosition;
    engine::Ref<engine::Transform> positiveDroppingSpace, negativeDroppingSpace;

    float horizontalSpeed = -2.0f;
    float verticalSpeed = 1.0f;
    float currentFingerForce = 0.0f;
    EmotionType emotionType = EmotionType::POSITIVE;
    float direction = 1.0f;
    float bottomLimit = -0.4f;
    float topLimit = 7.0f;
    float absHorizontalMovementLimits = 0.0f;
    float frontLimit = 7.0f;
    bool moveArm = false, moveToGetToy = false, closeFingers = false, movingToy = false;
    std::function<void(engine::GameObject*)> correctSelection, wrongSelection;
    engine::AudioClipPtr motorClip1, motorClip2, motorClip3;
    engine::Ref<engine::GameObject> grabbedToy;
    std::vector<engine::Ref<engine::GameObject>> collidedToys;
    engine::Coroutine returningSliderToInit, grabbingToy, robotMovement, motorSound;
    bool toyThrownOut = false;
    bool fingersCollidersActive = false, fingersKinematic = false;
    bool playingRobotMotorSound = false;

    // Called before the first update: the set-up routine (the game makes its world first).
    void Start() override;
    // Every frame while enabled: the sideways move and the closing fingers.
    void Update() override;

    // The slider moved: a two-way switch while the arm is idle.
    void SliderChanged();
    // The action button: the hand goes down.
    void GetToyButtonPressed();
    // A body entered the zone under the hand.
    void CollisionDetected(engine::GameObject* object);
    // The finger released from the slider: it goes back to rest.
    void ReleaseSlider();
    void ActivateFingersColliders(bool status);
    void SetFingersKinematics(bool status);
    // True while the action button takes presses (the arm is idle).
    bool Idle() const;

    engine::Routine Setup();
    engine::Routine ReturnSliderToCenter();
    engine::Routine MoveRobotToGetToy();
    engine::Routine GrabToy();
    engine::Routine MoveRobotToTop();
    engine::Routine MoveRobotToFront();
    engine::Routine ThrowOutToy();
    engine::Routine MoveRobotToBack();
    engine::Routine PlayMotorSound(float fixedDelay);
    void SetRobotMovement(engine::Routine routine);
    void PlayRobotMotorSound(int clip, bool loop);
    void StopRobotMotorSound();
    // The eyes of every shape look at `target`.
    static void SetEmotionsView(engine::Transform* target);

private:
    void SetButtonEnabled(bool on);
    // The held shape, or null once it was destroyed.
    engine::GameObject* Held() const { return grabbedToy.get(); }
    engine::GameObject* LastCollided() const;
    void SetCarriage(const engine::Vector3& p);
    engine::Vector3 Carriage() const;
    float grabbedMass_ = 1.0f;
};

}  // namespace vandoria
