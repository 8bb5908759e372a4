// The party's camera (follow mode on the companion, scene mode with flights between presets),
// the dance floor and the football game.
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/scene/Time.h"

#include "companion/CompanionBehavior.h"
#include "companion/characters/FootballPlayers.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"
#include "util/behaviours/RotateTowards.h"
#include "util/math/LerpUtils.h"
#include "util/motion/GyroRadialPosition.h"
#include "util/orientation/OrientationMan.h"

namespace vandoria {

using engine::Quaternion;
using engine::Vector3;

// With false, SetParent drops the world pose, so the two lines after it set the camera's local
// offset and angles behind the companion. The flag goes straight to the movement script, so a
// caller can follow a companion that must stay put.
void K6_LIA_PEM::SetCameraIn3rdPerson(bool companionWalks) {
    if (camTransform && companionTransform) {
        camTransform->SetParent(companionTransform.get(), false);
        camTransform->localPosition = positionFixFollowingCompanion;
        camTransform->SetLocalEulerAngles(rotationFixFollowingCompanion);
    }
    if (cameraRadialPositionOverCompanion) cameraRadialPositionOverCompanion->SetEnabled(true);
    if (companionMvmtScr) companionMvmtScr->SetEnabled(companionWalks);
}

void K6_LIA_PEM::SetCameraInHistoryMode() {
    // True keeps the world pose, so the picture does not jump when the camera leaves the
    // companion. The companion's movement script is left as it was.
    if (camTransform) camTransform->SetParent(world.get(), true);
    if (cameraRadialPositionOverCompanion) cameraRadialPositionOverCompanion->SetEnabled(false);
}

void K6_LIA_PEM::PrepareTo3rdPerson() {
    if (cameraRadialPositionOverCompanion) cameraRadialPositionOverCompanion->SetEnabled(false);
    if (camTransform) {
        // The flight in LateUpdate blends from this stored pose, not from the current one, so it
        // has to be taken before the interpolator goes back to 0.
        lastCamRot = camTransform->rotation();
        lastCamPos = camTransform->position();
    }
    adjustCameraTo3rdPerson = true;
    fixingInterpolator = 0.0f;
}

void K6_LIA_PEM::LateUpdate() {
    // The step stops once the interpolator reaches 1. The last frame can overshoot, for example
    // 0.98 + 0.03 = 1.01, so the position and the view angle use a clamped factor.
    if (fixingInterpolator < 1.0f && camTransform && camera3rdPersonPosition) {
        fixingInterpolator += engine::Time::deltaTime() / fixingCameraDuration;
        const float e = LerpUtils::EaseOut(fixingInterpolator);
        const float k = engine::Mathf::Clamp01(e);
        camTransform->SetRotation(Quaternion::Slerp(lastCamRot, camera3rdPersonPosition->rotation(), e));
        camTransform->SetPosition(Vector3::Lerp(lastCamPos, camera3rdPersonPosition->position(), k));
        // The view angle blends from its present value in each frame, unlike the pose, which has a
        // stored start.
        if (cam) cam->fieldOfView = engine::Mathf::Lerp(cam->fieldOfView, 60.0f, k);
    }
    if (!adjustCameraTo3rdPerson || !camTransform || !camera3rdPersonPosition) return;
    const Quaternion a = camTransform->rotation(), b = camera3rdPersonPosition->rotation();
    // A quaternion and its negative are the same rotation, hence the absolute dot product. A dot
    // of 0.999999 is about 0.16 degrees, so this test also accepts a turn that just misses the 0.1
    // degree one.
    const bool turned = Quaternion::Angle(a, b) < 0.1f || std::abs(Quaternion::Dot(a, b)) > 0.999999f;
    const bool placed = Vector3::Distance(camTransform->position(), camera3rdPersonPosition->position()) < 0.01f;
    if (turned && placed) {
        // The flag is cleared first, so the hand-over to follow mode happens once per
        // PrepareTo3rdPerson.
        adjustCameraTo3rdPerson = false;
        SetCameraIn3rdPerson(true);
    }
}

// Flies the camera to a pose in two seconds, with time running from 0 to 1: at 60 frames a second
// each frame adds 1/120. The interface camera takes the new view angle at once, while the main one
// eases into it. The loop also ends if the transform goes away during the flight.
engine::Routine K6_LIA_PEM::UpdateCamera(Vector3 toPos, Quaternion toRot, float fieldOfView) {
    if (!camTransform) co_return;
    engine::Ref<engine::Transform> t = camTransform;
    const Vector3 fromPos = t->position();
    const Quaternion fromRot = t->rotation();
    const float fromFov = cam ? cam->fieldOfView : fieldOfView;
    if (UICamera) UICamera->fieldOfView = fieldOfView;
    const float duration = 2.0f;
    float time = 0.0f;
    while (time < 1.0f && t) {
        time += engine::Time::deltaTime() / duration;
        const float s = LerpUtils::Smootherstep(time);
        const float k = engine::Mathf::Clamp01(s);
        t->SetPosition(fromPos + (toPos - fromPos) * k);
        t->SetRotation(Quaternion::Slerp(fromRot, toRot, s));
        if (cam) cam->fieldOfView = fromFov + k * (fieldOfView - fromFov);
        co_await engine::Wait::Frame();
    }
}

void K6_LIA_PEM::SetCameraRotationLimits(float xMin, float xMax, float yMin, float yMax) {
    if (!cameraGyroCtrl) return;
    cameraGyroCtrl->LimitAngleX = engine::Vector2(xMin, xMax);
    cameraGyroCtrl->LimitAngleY = engine::Vector2(yMin, yMax);
}

void K6_LIA_PEM::SetCompanionMoveCallback() {
    if (!companionMvmtScr) return;
    companionMvmtScr->onMove = [this] {
        // A new move restarts the one-second turn, so two routines never pull the camera at the
        // same time.
        if (companionMoved.IsRunning()) StopCoroutine(companionMoved);
        companionMoved = StartCoroutine(CompanionMoved());
    };
}

engine::Routine K6_LIA_PEM::CompanionMoved() {
    if (cameraGyroCtrl) cameraGyroCtrl->SetEnabled(false);
    float counter = 0.0f;
    while (counter < 1.0f) {
        counter += engine::Time::deltaTime();
        if (camTransform && companionMvmtScr) {
            const Vector3 to = companionMvmtScr->lastPosition - camTransform->position();
            // A companion at the camera's own position gives no direction to look in, so that
            // frame leaves the rotation alone.
            if (to.sqrMagnitude() > 1e-8f) {
                Vector3 e = Quaternion::LookRotation(to).eulerAngles();
                // Brings the angle into 0 to 360: -30 becomes 330 and 390 becomes 30.
                e.y = std::fmod(e.y + 360.0f, 360.0f);
                e.z = std::fmod(e.z + 360.0f, 360.0f);
                // The tilt comes from the fixed follow angles, so the camera turns towards the
                // companion without nodding up or down at it.
                const Quaternion goal = Quaternion::Euler(rotationFixFollowingCompanion.x, e.y, e.z);
                camTransform->SetRotation(
                    Quaternion::Slerp(camTransform->rotation(), goal, engine::Time::deltaTime() * 10.0f));
            }
        }
        co_await engine::Wait::Frame();
    }
}

void K6_LIA_PEM::SetDancingPeople() {
    for (const auto& a : adultMusicPeople)
        if (a) {
            a->SetTrigger("dance");
            a->SetBool("eyes_happy", true);
        }
}

void K6_LIA_PEM::OnDanceAreaEnter() { onDanceArea = true; }
void K6_LIA_PEM::OnDanceAreaExit() { onDanceArea = false; }

void K6_LIA_PEM::Update() {
    if (!onDanceArea) return;
    engine::Debug::Log("On dance area refreshing");
    // The countdown runs only while the companion is on the dance floor and keeps its value when
    // it leaves.
    timerToDance -= engine::Time::deltaTime();
    if (timerToDance >= 0.0f) return;
    engine::Debug::Log("Dancing!!!");
    // Set before the check below, so a companion that is already dancing is looked at again after
    // three seconds and not in each frame.
    timerToDance = 3.0f;
    engine::Animator* animator = companionScr ? companionScr->animator.get() : nullptr;
    const int now = animator ? animator->GetCurrentAnimatorStateInfo(0).fullPathHash : 0;
    if (now == danceAnimationHash) return;
    if (companionMvmtScr) companionMvmtScr->StopMovement(false);
    if (companionScr) companionScr->Dance();
}

void K6_LIA_PEM::OnFootballEnter() {
    if (!readyToPlayFootball || !companionTransform) return;
    // The list of watchers goes along with the companion; the scene builder fills it with the
    // turning scripts of the football players.
    if (footballPlayers) footballPlayers->AddPlayer(companionTransform->gameObject(), rotateToLookBall);
    if (companionScr && footballPlayers && footballPlayers->ball)
        companionScr->LookTo(footballPlayers->ball->transform());
}

void K6_LIA_PEM::OnFootballExit() {
    if (!readyToPlayFootball || !companionTransform) return;
    if (footballPlayers) footballPlayers->RemovePlayer(companionTransform->gameObject());
    if (companionScr && camTransform) companionScr->LookTo(camTransform.get());
    // Switches the watchers off and drops their targets, so they no longer hold on to the ball
    // after the companion has left.
    for (const auto& r : rotateToLookBall)
        if (r) {
            r->SetEnabled(false);
            r->target = nullptr;
        }
}

}  // namespace vandoria
