// The party's course between the questions: the start, the free walks, the three areas and
// the group photo.
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"

#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "companion/CompanionBehavior.h"
#include "companion/characters/FootballPlayers.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "companion/voice/Speak.h"
#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "util/behaviours/RotateTowards.h"
#include "util/motion/GyroRadialPosition.h"
#include "widgets/camera/CameraPositions.h"
#include "widgets/camera/CameraRotations.h"
#include "widgets/scene/ActionOnTrigger.h"

namespace vandoria {

using engine::Vector3;

// Accepts null, so callers can pass an animator straight from a lookup or reference. The flag
// stays as set until the next call changes it.
void K6_LIA_PEM::SetEyesHappy(engine::Animator* animator, bool happy) {
    if (animator) animator->SetBool("eyes_happy", happy);
}

// The preset indexes positions and rotations alike, so it must lie within both lists; otherwise
// the camera stays where it is. The flight runs in its own coroutine and the call returns at once,
// so callers time their own waits.
void K6_LIA_PEM::FlyTo(int preset, float fieldOfView) {
    if (!cameraPositions || !cameraRotations) return;
    const auto& p = cameraPositions->positions;
    const auto& r = cameraRotations->rotations;
    if (preset < 0 || preset >= static_cast<int>(p.size()) || preset >= static_cast<int>(r.size())) return;
    StartCoroutine(UpdateCamera(p[static_cast<size_t>(preset)],
                                engine::Quaternion::Euler(r[static_cast<size_t>(preset)]), fieldOfView));
}

// Raises the flag StartRoutine is waiting for.
void K6_LIA_PEM::CompanionMovementFinished(CharacterMovementSimple*) { hiddenBehindMom = true; }

// Removes the arrival handler so that a later walk does not run an old one. Called from inside a
// handler it must be the last statement.
void K6_LIA_PEM::ClearArrival() {
    if (companionMvmtScr) companionMvmtScr->movementFinished = nullptr;
}

// The opening: the companion walks to its place, then the camera moves through its first presets
// between the spoken lines, and finally the answer buttons appear. Everything after the first wait
// depends on hiddenBehindMom, which the arrival handler sets.
engine::Routine K6_LIA_PEM::StartRoutine() {
    SetCameraIn3rdPerson(false);
    if (cameraRadialPositionOverCompanion) {
        cameraRadialPositionOverCompanion->SetEnabled(true);
        cameraRadialPositionOverCompanion->radius = positionFixFollowingCompanion.z;
    }
    SetCameraRotationLimits(-45, 15, 1, -1);
    if (companionMvmtScr) {
        companionMvmtScr->SetEnabled(true);
        companionMvmtScr->LockMovement();
        companionMvmtScr->SetSpeed(0.65f, 0);
        companionMvmtScr->movementFinished = [this](CharacterMovementSimple* c) { CompanionMovementFinished(c); };
        companionMvmtScr->WalkTo(Vector3(1.33f, 0, 3.03f));
    } else {
        // With no mover there is no arrival, so the flag is raised here to keep the routine from
        // waiting forever.
        hiddenBehindMom = true;
    }
    if (maRotationScr) {
        maRotationScr->target = companionTransform;
        maRotationScr->SetEnabled(true);
    }
    // The delayed clip plays alongside the walk, as the routine does not wait for it.
    if (maSpeakScr) maSpeakScr->PlayAudioClipDelayed(Instruction(0), 4.0f);
    co_await engine::Wait::Until([this] { return hiddenBehindMom; });

    if (companionScr && camTransform) companionScr->LookTo(camTransform.get());
    if (companionMvmtScr) companionMvmtScr->SetEnabled(false);
    if (companionScr) companionScr->SetSad();
    if (cameraRadialPositionOverCompanion) cameraRadialPositionOverCompanion->SetEnabled(false);
    if (companionRotationScr) {
        companionRotationScr->target = camTransform;
        companionRotationScr->SetEnabled(true);
        companionRotationScr->lockXEuler = true;
    }
    if (maRotationScr && !viewingAreas.empty()) maRotationScr->target = viewingAreas[0];
    SetCameraInHistoryMode();
    EnableOrientationMan(false);
    FlyTo(0, 45);
    co_await engine::Wait::Seconds(2.0f);
    ShowCompanionBanner(1, true, 0.0f);
    co_await engine::Wait::Seconds(4.0f);
    FlyTo(1, 45);
    co_await engine::Wait::Seconds(3.0f);
    ShowCompanionBanner(2, true, LengthOf(Instruction(2)) + 3.0f);
    co_await engine::Wait::Seconds(2.5f);
    CreateClickButtons(clickableButtonModelGreen, clickableButtonModelRed, twoButtonPositions);
    SetCameraRotationLimits(-45, 15, 1, -1);
    // Rotation is still enabled from above, so the companion turns to companionMa during the next
    // 2.5 seconds and then holds that direction.
    if (companionRotationScr && companionMa) companionRotationScr->target = companionMa->transform();
    co_await engine::Wait::Seconds(2.5f);
    if (companionRotationScr) companionRotationScr->SetEnabled(false);
    // The opening's handler must not fire again when a later walk ends.
    if (companionMvmtScr) companionMvmtScr->movementFinished = nullptr;
}

// Jumps straight to the last question by setting index 5 and calling the cake handler, which
// ignores its argument. StartRoutine is not run, so the camera and mover settings needed are
// repeated here.
void K6_LIA_PEM::DebugInitialValues() {
    SetCameraIn3rdPerson(false);
    SetCameraRotationLimits(-45, 15, 1, -1);
    if (companionMvmtScr) companionMvmtScr->SetEnabled(true);
    currentQuestionsIndex = 5;
    ShowCakeQuestion(nullptr);
}

// Gives the area to open after a question; that area then hosts the following one. After question
// 3 it is the pinata, whose scene leads to question 4. Any other index yields null.
ActionOnTrigger* K6_LIA_PEM::AreaAfter(int questionIndex) const {
    if (questionIndex == 2) return footballArea.get();
    if (questionIndex == 3) return pinhataArea.get();
    if (questionIndex == 4) return cakeArea.get();
    return nullptr;
}

// Gives control back to the player for a random time, then opens the next area and points the
// arrow to it. From there the matching Show...Question handler takes over.
engine::Routine K6_LIA_PEM::SetFreeWalk(int questionIndex) {
    PrepareTo3rdPerson();
    if (companionMvmtScr) {
        companionMvmtScr->SetEnabled(true);
        companionMvmtScr->UnlockMovement();
        companionMvmtScr->SetSpeed(2.5f, 0);
    }
    if (companionScr && camTransform) companionScr->LookTo(camTransform.get());
    SetCameraRotationLimits(-45, 15, 1, -1);
    co_await engine::Wait::Seconds(1.0f);
    ShowCompanionBanner(10, false, LengthOf(Instruction(10)) + 3.0f);
    // The integer range leaves out its upper bound, so the + 1 makes freeWalkSecondsMax itself
    // possible.
    co_await engine::Wait::Seconds(static_cast<float>(engine::Random::Range(freeWalkSecondsMin, freeWalkSecondsMax + 1)));
    ActionOnTrigger* area = AreaAfter(questionIndex);
    // With no area for this index the companion simply stays free to walk, without arrow or
    // banner.
    if (!area) co_return;
    // Only 2, 3 and 4 get past AreaAfter, so the last value in both choices stands for 4. Question
    // 3, for example, gives scale 0.65 and banner 12. A new area needs a case in all three places.
    const float scale = questionIndex == 2 ? 0.8f : questionIndex == 3 ? 0.65f : 0.5f;
    const int banner = questionIndex == 2 ? 11 : questionIndex == 3 ? 12 : 14;
    area->gameObject()->SetActive(true);
    if (companionArrowHint) companionArrowHint->ActivateHint(area->transform());
    if (companionBubbleDialogueScaleAnim) companionBubbleDialogueScaleAnim->scaleSizeTarget = scale;
    ShowCompanionBanner(banner, false, LengthOf(Instruction(banner)) + 3.0f);
}

// Entered when the companion reaches the football area. The player loses control, the companion
// walks to its standing place, and the arrival starts the dialogue. The camera flight at the end
// begins at once, in parallel with the walk.
void K6_LIA_PEM::ShowFootballAreaQuestion(engine::GameObject*) {
    // Removing the whole area keeps its trigger from firing a second time.
    if (footballArea) engine::Destroy(footballArea->gameObject());
    if (companionMvmtScr) companionMvmtScr->LockMovement();
    if (companionArrowHint) companionArrowHint->DeativateHint();
    if (companionMvmtScr && footballStayArea) {
        companionMvmtScr->movementFinished = [this](CharacterMovementSimple*) {
            if (companionRotationScr) {
                companionRotationScr->SetEnabled(true);
                companionRotationScr->target = camTransform;
            }
            if (companionScr && camTransform) companionScr->LookTo(camTransform.get());
            StartCoroutine(CompanionOnFootballArea());
            ClearArrival();  // last: this callback goes with it
        };
        companionMvmtScr->WalkTo(footballStayArea->position());
    }
    SetCameraInHistoryMode();
    FlyTo(2, 60);
    SetCameraRotationLimits(-45, 45, 1, -1);
}

// Waits until one second after the spoken line before opening question 3. Only then does the
// companion stop turning towards the camera.
engine::Routine K6_LIA_PEM::CompanionOnFootballArea() {
    ShowCompanionBanner(5, true, 0.0f);
    co_await engine::Wait::Seconds(LengthOf(Instruction(5)) + 1.0f);
    StartCoroutine(CreateDraggableQuestion(3, 6, 1, false));
    if (companionRotationScr) companionRotationScr->SetEnabled(false);
}

// Follows the same course as the football handler, but on arrival the companion faces the pinata
// instead of the camera.
void K6_LIA_PEM::ShowPinhataQuestion(engine::GameObject*) {
    if (pinhataArea) engine::Destroy(pinhataArea->gameObject());
    if (companionMvmtScr) companionMvmtScr->LockMovement();
    if (companionArrowHint) companionArrowHint->DeativateHint();
    if (companionMvmtScr && pinhataStayArea) {
        companionMvmtScr->movementFinished = [this](CharacterMovementSimple*) {
            // The look needs a target that still exists, so both the pinata and its first part are
            // checked; without them the companion keeps its direction and the scene continues.
            engine::Transform* part =
                pinhataScr && pinhataScr->pinnataParts[0] ? pinhataScr->pinnataParts[0]->transform() : nullptr;
            if (companionRotationScr && part) {
                companionRotationScr->SetEnabled(true);
                companionRotationScr->target = part;
            }
            if (companionScr && part) companionScr->LookTo(part);
            StartCoroutine(CompanionOnPinhataArea());
            // Hits start to count only once the companion has arrived, not during the walk.
            if (pinhataScr) pinhataScr->ableToDecreaseHits = true;
            ClearArrival();
        };
        companionMvmtScr->WalkTo(pinhataStayArea->position());
    }
    SetCameraInHistoryMode();
    FlyTo(3, 60);
    SetCameraRotationLimits(-45, 45, 1, -1);
}

// Hands the scene over to the pinata: no question is asked here, and breaking it starts
// AnimatePinhataDown, which leads to question 4.
engine::Routine K6_LIA_PEM::CompanionOnPinhataArea() {
    co_await engine::Wait::Seconds(1.0f);
    ShowCompanionBanner(13, false, LengthOf(Instruction(13)) + 3.0f);
    if (pinhataScr) {
        pinhataScr->SetEnabled(true);
        pinhataScr->onBroke = [this] { StartCoroutine(AnimatePinhataDown()); };
    }
}

// Besides sending the companion to its place, this starts the children's walk and brings out the
// candles. It can also be called directly, as DebugInitialValues does.
void K6_LIA_PEM::ShowCakeQuestion(engine::GameObject*) {
    if (cakeArea) {
        // Unlike the other two areas, only the trigger and its collider are removed and the game
        // object stays. The collider goes first because it is reached through the trigger.
        if (auto* box = cakeArea->GetComponent<engine::BoxCollider>()) engine::Destroy(box);
        engine::Destroy(cakeArea.get());
    }
    if (cake) {
        if (maRotationScr) maRotationScr->target = cake->transform();
        if (oldmanRotationScr) oldmanRotationScr->target = cake->transform();
    }
    if (companionMvmtScr) companionMvmtScr->LockMovement();
    if (companionArrowHint) companionArrowHint->DeativateHint();
    if (companionMvmtScr && cakeStayArea) {
        companionMvmtScr->movementFinished = [this](CharacterMovementSimple*) {
            if (companionRotationScr && cake) {
                companionRotationScr->SetEnabled(true);
                companionRotationScr->target = cake->transform();
            }
            if (companionScr && camTransform) companionScr->LookTo(camTransform.get());
            if (companionMvmtScr) {
                // The agent is switched off before the obstacle below is switched on, as for the
                // children in MoveCharactersToCake, so the standing companion does not conflict
                // with its own obstacle.
                if (companionMvmtScr->navMeshAgent) companionMvmtScr->navMeshAgent->SetEnabled(false);
                companionMvmtScr->SetEnabled(false);
            }
            if (companion)
                if (auto* obstacle = companion->GetComponent<engine::NavMeshObstacle>()) obstacle->SetEnabled(true);
            if (companionScr) {
                companionScr->SetSad();
                SetEyesHappy(companionScr->animator.get(), false);
            }
            StartCoroutine(CompanionOnCakeArea());
            ClearArrival();
        };
        companionMvmtScr->WalkTo(cakeStayArea->position());
    }
    // Runs beside the companion's walk. The question does not wait for the children, who may still
    // be arriving when it opens.
    StartCoroutine(MoveCharactersToCake());
    SetCameraInHistoryMode();
    FlyTo(4, 60);
    SetCameraRotationLimits(-45, 45, 1, -1);
    for (const auto& c : candles)
        if (c) c->SetActive(true);
}

// Rotation stays on for a second after question 5 is started, giving the companion time to finish
// turning to the cake.
engine::Routine K6_LIA_PEM::CompanionOnCakeArea() {
    ShowCompanionBanner(8, false, 0.0f);
    co_await engine::Wait::Seconds(LengthOf(Instruction(8)) + 1.0f);
    StartCoroutine(CreateDraggableQuestion(5, 9, 3, true));
    co_await engine::Wait::Seconds(1.0f);
    if (companionRotationScr) companionRotationScr->SetEnabled(false);
}

// Everyone is made to smile a second before the photo, so the change of expression has time to
// show in it.
engine::Routine K6_LIA_PEM::FinishAnimation() {
    if (companionScr) SetEyesHappy(companionScr->animator.get(), true);
    for (const auto& who : {companionMa, oldman})
        if (who) SetEyesHappy(who->GetComponentInChildren<engine::Animator>(), true);
    for (const auto& a : childrenOnPinnata) SetEyesHappy(a.get(), true);
    co_await engine::Wait::Seconds(1.0f);
    // The camera is on for one frame, enough to render a single still. Without the frame wait it
    // would be switched on and off before anything was drawn.
    if (pictureCamera) pictureCamera->SetActive(true);
    co_await engine::Wait::Frame();
    if (pictureCamera) pictureCamera->SetActive(false);
    if (takenPicture) takenPicture->SetActive(true);
    ShowCompanionBanner(15, false, LengthOf(Instruction(15)) + 6.0f);
    co_await engine::Wait::Seconds(10.0f);
    if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
}

}  // namespace vandoria
