/*
 * Turns touches or keys into lane changes and trigger contacts into notes, wins and losses. Input
 * only sets a target position through Move; Update then glides the body towards it, so the two can
 * be changed separately. Everything depends on the running game's status: outside playing, Update
 * picks an animation and returns, and contacts are ignored.
 */
#include "games/music/K5_GME_RUN/RUN_Companion.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "companion/avatar/AvatarProfile.h"
#include "games/music/K5_GME_RUN/K5_GME_RUN.h"
#include "games/music/K5_GME_RUN/RUN_Notes.h"
#include "games/music/K5_GME_RUN/RUN_Obstacles.h"
#include "ui/hints/UIHandMove.h"

namespace vandoria {

ENGINE_COPYABLE(RUN_Companion);

using engine::Vector2;
using engine::Vector3;
using Status = K5_GME_RUN::GAME_STATUS;

int RUN_Companion::SwipeDirection(Vector2 from, Vector2 to, float seconds, float minDist, float maxTime) {
    // Both limits are strict and an exact diagonal counts as no swipe. With a distance limit of 25
    // and a time limit of 0.5, a touch from (100, 200) to (160, 220) in 0.2 s has length 63 and is
    // mostly horizontal, so it gives 1.
    if (!(seconds < maxTime)) return 0;
    const Vector2 d = to - from;
    if (!(d.magnitude() > minDist)) return 0;
    if (std::abs(d.x) <= std::abs(d.y)) return 0;
    return d.x > 0 ? 1 : -1;
}

// The model must already hang under this object, because the behaviour is searched for among the
// children. Scale is reset on the body only, which leaves the model's own 0.8 alone.
void RUN_Companion::Init() {
    transform()->SetPosition(Vector3::zero());
    transform()->SetRotation(engine::Quaternion::identity());
    transform()->localScale = Vector3::one();
    newPos = Vector3::zero();
    if (!companionBehavior) companionBehavior = gameObject()->GetComponentInChildren<CompanionBehavior>();
}

void RUN_Companion::Update() {
    K5_GME_RUN* runner = K5_GME_RUN::instance;
    if (!runner) return;
    CompanionBehavior* behavior = companionBehavior.get();
    if (runner->gameStatus == Status::win) {
        if (behavior) {
            behavior->SetAnimationSpeed(1.0f);
            behavior->Celebrate();
        }
        return;
    }
    if (runner->gameStatus != Status::playing) {
        if (behavior) {
            behavior->SetAnimationSpeed(1.0f);
            behavior->SetIdle();
        }
        return;
    }
    // The runner begins in the middle, in neither lane. On the first playing frame it heads for
    // the lane of the first note, which was chosen while the road was laid; 0 means no note was
    // placed and leaves it in the middle.
    if (autoMoveFirstTime) {
        if (runner->firstNoteAtPosition == -1) {
            side = SIDE::Left;
            newPos = Vector3(-runner->sideStepSize, 0.0f, 0.0f);
        } else if (runner->firstNoteAtPosition == 1) {
            side = SIDE::Right;
            newPos = Vector3(runner->sideStepSize, 0.0f, 0.0f);
        }
        autoMoveFirstTime = false;
    }
    if (behavior) {
        // Steps keep pace with the road: speed 14 gives 7, and 20 gives 10.
        behavior->SetAnimationSpeed(runner->speed * 0.5f);
        behavior->AnimateWalk();
    }
    const engine::RuntimePlatform p = engine::Application::platform();
    if (p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer)
        ReadTouches();
    else
        ReadKeys();
    const Vector3 at = transform()->position();
    // Covers a share of the remaining way each frame: at 0.02 s, a fifth, so from -1 towards 1 the
    // first step ends at -0.6. The cap at 1 stops frames longer than 0.1 s from overshooting.
    transform()->SetPosition(at + (newPos - at) * std::min(1.0f, engine::Time::deltaTime() * 10.0f));
}

void RUN_Companion::ReadTouches() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                isSwipe = true;
                // One start time and position serve all fingers, so the latest finger down is the
                // one measured.
                fingerStartTime = engine::Time::time();
                fingerStartPos = touch.position;
                break;
            case engine::TouchPhase::Canceled: isSwipe = false; break;
            case engine::TouchPhase::Ended:
                if (isSwipe)
                    Move(SwipeDirection(fingerStartPos, touch.position, engine::Time::time() - fingerStartTime,
                                        minSwipeDist, maxSwipeTime));
                break;
            default: break;
        }
    }
}

void RUN_Companion::ReadKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::A)) Move(-1);
    if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::D)) Move(1);
}

// A direction of 0, or one towards the current lane, changes nothing and leaves the swipe hint
// showing. The first real change hides it.
void RUN_Companion::Move(int direction) {
    K5_GME_RUN* runner = K5_GME_RUN::instance;
    if (!runner) return;
    if (direction > 0 && side == SIDE::Left) {
        side = SIDE::Right;
        newPos = Vector3(runner->sideStepSize, 0.0f, 0.0f);
    } else if (direction < 0 && side == SIDE::Right) {
        side = SIDE::Left;
        newPos = Vector3(-runner->sideStepSize, 0.0f, 0.0f);
    } else {
        return;
    }
    if (runner->secondHandHint) runner->secondHandHint->HideHand();
}

void RUN_Companion::OnTriggerEnter(engine::Collider& other) {
    K5_GME_RUN* runner = K5_GME_RUN::instance;
    if (!runner || runner->gameStatus != Status::playing) return;
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag(RUN_Notes::NOTE_TAG) || go->CompareTag(RUN_Notes::LAST_NOTE_TAG)) {
        // Switched off first so the same note cannot be met twice. PlayNote runs before GameWin so
        // that the last note is in the score that gets saved.
        go->SetActive(false);
        if (runner->runNotes) runner->runNotes->PlayNote(go->name);
        if (go->CompareTag(RUN_Notes::LAST_NOTE_TAG)) runner->GameWin();
    } else if (go->CompareTag(RUN_Obstacles::TAG)) {
        runner->GameOver();
    }
}

void RUN_Companion::SetCompanionHeadphonesDJ() { AvatarProfile::WearAccessory(gameObject(), "music_companion_headphones"); }

}  // namespace vandoria
