/*
 * Moves the pet along the road and turns input into lane changes and jumps. Input only sets
 * targets (lane index, target height, step size); the next Update moves the pet toward them, while
 * forward motion comes from the game speed. LateUpdate then places the camera from the pet's new
 * position and reports the road piece behind it to the challenge. Trigger contacts are sorted by
 * tag into coin, obstacle and power-up. The challenge's status decides which part of Update runs.
 */
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Player.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "games/pet/KIN_VIS_Runner_Pets_1/Challenge_KIN_VIS_Runner_Pets_1.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Road.h"

namespace vandoria {

ENGINE_COPYABLE(KIN_VIS_Runner_Player);

using engine::Vector2;
using engine::Vector3;
using Status = Challenge_KIN_VIS_Runner_Pets_1::gamestatus;

// Both limits are strict: a swipe lasting exactly maxTime, or exactly minDist long, does nothing.
// With minDist 25, a move of (30, -10) is about 31.6 long and mostly sideways, so it gives 1; (20,
// 20) is about 28.3 long and a tie, so it gives 2. A downward swipe gives 0.
int KIN_VIS_Runner_Player::SwipeAction(Vector2 from, Vector2 to, float seconds, float minDist, float maxTime) {
    if (!(seconds < maxTime)) return 0;
    const Vector2 d(to - from);
    if (!(d.magnitude() > minDist)) return 0;
    if (std::abs(d.x) > std::abs(d.y)) return d.x > 0 ? 1 : -1;
    return d.y > 0 ? 2 : 0;  // screen y grows upwards
}

void KIN_VIS_Runner_Player::Start() {
    if (!mainScript) mainScript = Challenge_KIN_VIS_Runner_Pets_1::instance;
    if (!animator) animator = GetComponent<engine::Animator>();
}

void KIN_VIS_Runner_Player::Update() {
    Challenge_KIN_VIS_Runner_Pets_1* game = mainScript.get();
    if (!game) return;
    engine::Animator* a = animator.get();
    engine::Transform* t = transform();
    switch (game->gameStatus) {
        case Status::Init:
            if (a) a->SetBool("alive", true);
            break;
        case Status::GameOver: {
            if (a) {
                a->SetFloat("speed", 0.0f);
                a->SetBool("grounded", true);
                a->SetBool("jumping", false);
                a->SetBool("alive", false);
                a->speed = 1.0f;
            }
            // Runs in each frame of the game-over state: a jump cut short by the crash is dropped
            // and the pet put back on the ground, with x and z kept.
            momentumTime = 0.0f;
            yActualPos = GROUND;
            grounded = true;
            Vector3 at = t->position();
            at.y = GROUND;
            t->SetPosition(at);
            break;
        }
        case Status::Playing: {
            if (a) {
                a->SetFloat("speed", game->gameSpeed);
                a->SetBool("grounded", grounded);
                a->speed = game->gameSpeed / (game->gameSpeed / 2.0f) + 0.1f;
            }
            Vector3 at = t->position();
            // The target keeps the current z, so this step moves only sideways and up or down; the
            // forward run is added after it.
            at = Vector3::MoveTowards(at, Vector3(xActualPos, yActualPos, at.z), maxDistanceDelta);
            at.z += game->gameSpeed * engine::Time::deltaTime();
            t->SetPosition(at);
            if (!grounded) {
                // The exact comparisons rely on MoveTowards returning the target itself once it is
                // within reach. The climb from 0.1 to 0.8 at 0.025 a frame takes about 28 frames.
                if (at.y != yPositionMax) {
                    maxDistanceDelta = 0.025f;
                } else if (engine::Time::time() > momentumTime) {
                    // Holds for the first falling frame only; once the pet has left the top, the
                    // branch above sets 0.025 again.
                    maxDistanceDelta = 0.02f;
                    yActualPos = GROUND;
                }
                if (yActualPos == GROUND && at.y == GROUND) {
                    grounded = true;
                    if (a) a->SetBool("jumping", false);
                }
            }
            const engine::RuntimePlatform p = engine::Application::platform();
            if (p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer)
                ReadTouches();
            else
                ReadKeys();
            // GoLeft and GoRight keep the index within the list. It starts at 1, so a list that is
            // not empty needs at least two lanes.
            xActualPos = game->xPositions.empty() ? 0.0f : game->xPositions[static_cast<size_t>(xPositionIndex)];
            if (grounded) game->PlayRunningSound();
            break;
        }
        default: break;
    }
}

void KIN_VIS_Runner_Player::LateUpdate() {
    Challenge_KIN_VIS_Runner_Pets_1* game = mainScript.get();
    if (!game) return;
    const Vector3 pet = transform()->position();
    if (engine::Transform* cam = game->cameraTransform.get(); cam && game->gameStatus != Status::GameOver) {
        Vector3 at = cam->position();
        const float k = std::clamp(game->cameraSmoothSpeed, 0.0f, 1.0f);
        // Closes the share k of the gap per frame: with k = 0.1, a gap of 1 shrinks to 0.9. Height
        // aims at the offset alone, so the camera does not bob with a jump, and z follows without
        // delay.
        at.x += (pet.x + game->cameraOffset.x - at.x) * k;
        at.y += (game->cameraOffset.y - at.y) * k;
        at.z = pet.z + game->cameraOffset.z;
        cam->SetPosition(at);
        if (game->lookAt) cam->LookAt(pet + game->lookAtOffset);
    }
    engine::RaycastHit hit;
    // Looks straight down at the middle of the road, 5 units behind the pet. The collider must sit
    // one level below the object that carries the road component.
    if (engine::Physics::Raycast(Vector3(0.0f, 2.0f, pet.z - 5.0f), Vector3(0.0f, -1.0f, 0.0f), hit, 10.0f,
                                 game->layerMaskRoad) &&
        hit.transform() && hit.transform()->parent())
        if (auto* road = hit.transform()->parent()->gameObject()->GetComponent<KIN_VIS_Runner_Road>()) game->NewRoad(road);
}

void KIN_VIS_Runner_Player::ReadTouches() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                isSwipe = true;
                fingerStartTime = engine::Time::time();
                fingerStartPos = touch.position;
                break;
            case engine::TouchPhase::Canceled: isSwipe = false; break;
            case engine::TouchPhase::Ended:
                if (isSwipe) {
                    const int action = SwipeAction(fingerStartPos, touch.position,
                                                   engine::Time::time() - fingerStartTime, minSwipeDist, maxSwipeTime);
                    if (action == 1) GoRight();
                    if (action == -1) GoLeft();
                    if (action == 2) Jump();
                }
                break;
            default: break;
        }
    }
}

void KIN_VIS_Runner_Player::ReadKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        GoLeft();
    else if (Input::GetKeyDown(KeyCode::RightArrow))
        GoRight();
    if (Input::GetKeyDown(KeyCode::UpArrow) && grounded) Jump();
}

void KIN_VIS_Runner_Player::GoRight() {
    // At the last lane nothing happens, not even the sound.
    if (!mainScript || xPositionIndex >= static_cast<int>(mainScript->xPositions.size()) - 1) return;
    mainScript->PlayMoveSound();
    // Changing lanes also ends a jump, since the target height goes back to the ground.
    yActualPos = GROUND;
    maxDistanceDelta = 0.05f;
    ++xPositionIndex;
}

void KIN_VIS_Runner_Player::GoLeft() {
    if (!mainScript || xPositionIndex <= 0) return;
    mainScript->PlayMoveSound();
    yActualPos = GROUND;
    maxDistanceDelta = 0.05f;
    --xPositionIndex;
}

void KIN_VIS_Runner_Player::Jump() {
    if (!mainScript) return;
    mainScript->PlayJumpSound();
    grounded = false;
    // Earliest moment to fall, counted from take-off. At 60 frames per second the climb takes
    // about 0.47 s, which leaves roughly 0.13 s at the top.
    momentumTime = engine::Time::time() + 0.6f;
    yActualPos = yPositionMax;
    if (animator) animator->SetBool("jumping", true);
}

void KIN_VIS_Runner_Player::OnTriggerEnter(engine::Collider& other) {
    Challenge_KIN_VIS_Runner_Pets_1* game = mainScript.get();
    if (!game || game->gameStatus != Status::Playing) return;
    engine::GameObject* go = other.gameObject();
    // Tags sit on the template's parts; the tagged object is the collider's or its parent's.
    engine::GameObject* tagged = go;
    // Stops at the nearest tagged ancestor. If there is none, the untagged collider object remains
    // and matches no case below.
    for (engine::Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject()->tag != "Untagged") {
            tagged = t->gameObject();
            break;
        }
    if (tagged->CompareTag("HIT")) {
        // Switched off rather than destroyed, because the road piece shows the same coin again
        // later.
        tagged->SetActive(false);
        game->AddCoin();
    } else if (tagged->CompareTag("OBSTACLE")) {
        // During the power-up an obstacle has no effect and stays on the road.
        if (!game->powerUpActive) game->Crash();
    } else if (tagged->CompareTag("DynamicObject")) {
        tagged->SetActive(false);
        if (!game->powerUpActive) game->ActivatePower();
    }
}

}  // namespace vandoria
