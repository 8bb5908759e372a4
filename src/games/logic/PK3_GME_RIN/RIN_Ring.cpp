/*
 * Runs the ring as a two-state loop on the physics step. While it waits, Aim keeps rewriting the
 * target, the travel time and niceTrow; Trow sets isFlying, which stops the aiming and so freezes
 * those values for the flight. Fly moves the ring until TargetReach settles the throw and Restore
 * returns it to waiting. RIN_Tower reports a catch through Counted during the flight, and
 * TargetReach reads that flag to tell a hit from a miss.
 */
#include "games/logic/PK3_GME_RIN/RIN_Ring.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/GameShortcuts.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/logic/PK3_GME_RIN/PK3_GME_RIN.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(RIN_Ring);

using engine::Vector3;
using Status = PK3_GME_RIN::GAME_STATUS;

// Falls back on the running instance until Start has found the game, and can still return null, so
// callers test the result.
PK3_GME_RIN* RIN_Ring::Game() {
    if (!mainScript) mainScript = PK3_GME_RIN::instance;
    return mainScript.get();
}

void RIN_Ring::Start() {
    if (engine::GameObject* canvas = engine::GameObject::Find("Canvas"))
        if (auto* game = canvas->GetComponent<PK3_GME_RIN>()) mainScript = game;
}

// The scale is kept before Restore runs, because Restore halves it. Call this once, with the ring
// at full size: a second call would take the waiting size, for example 0.125 instead of 0.25, as
// the full one.
void RIN_Ring::Init(engine::Transform* companion) {
    initScale = transform()->localScale;
    journeyTimeInitial = journeyTimeInitial > 0.0f ? journeyTimeInitial : 0.5f;
    companionTransform = companion;
    if (!meshRenderer) meshRenderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    Restore();
}

void RIN_Ring::FixedUpdate() {
    PK3_GME_RIN* game = Game();
    if (!game || !companionTransform) return;
    // A ring in the air lands even when the game ends meanwhile, so its coin counts.
    if (isFlying) {
        Fly();
        return;
    }
    if (game->gameStatus != Status::Playing) {
        Restore();
        return;
    }
    Aim();
}

// The ray also accepts trigger colliders. A tower hit 3.6 units away gives a flight of 0.5 * 3.6 =
// 1.8 seconds to a point 0.8 above the collider's object. With no tower the flight takes a fixed 2
// seconds to z = 5. There x comes from the quaternion's y, the sine of half the turn: 25 degrees
// gives 0.216, so x = 2.16.
void RIN_Ring::Aim() {
    PK3_GME_RIN* game = Game();
    const Vector3 origin = companionTransform->position() + Vector3(0.0f, 0.9f, 0.0f);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, companionTransform->forward(), hit, engine::Mathf::Infinity, game->towerLayer,
                                 engine::QueryTriggerInteraction::Collide)) {
        niceTrow = true;
        targetPostion = hit.collider->transform()->position() + Vector3(0.0f, 0.8f, 0.0f);
        journeyTime = journeyTimeInitial * hit.distance;
        targetTower = hit.transform();
    } else {
        niceTrow = false;
        journeyTime = journeyTimeInitial * 4.0f;
        targetPostion = Vector3(10.0f * companionTransform->rotation().y, 0.0f, 5.0f);
    }
}

// The arc is a Slerp around a centre 1 below the midpoint. From (0,0,0) to (0,0,4) the centre is
// (0,-1,2), both offsets are 2.24 long, and halfway the ring is 1.24 high. At t = 1 the exact
// target is used, so rounding cannot keep the distance test from passing. A travel time of zero
// lands at once.
void RIN_Ring::Fly() {
    if (!niceTrow) transform()->Rotate(Vector3(5.0f, 6.0f, 7.0f));
    const Vector3 from = companionTransform->position();
    const Vector3 c = (from + targetPostion) * 0.5f - Vector3(0.0f, 1.0f, 0.0f);
    const float t = journeyTime > 0.0f ? std::min(1.0f, (engine::Time::time() - startTime) / journeyTime) : 1.0f;
    const Vector3 at = t >= 1.0f ? targetPostion : c + Vector3::Slerp(from - c, targetPostion - c, t);
    transform()->SetPosition(at);
    if (Vector3::Distance(at, targetPostion) <= 0.00001f) TargetReach();
}

// A throw with no tower in sight is recorded here at once; one aimed at a tower is recorded on
// landing. The third miss counted plays the intro again and restarts the count. For the others
// Range gives 0 to 99, so 71 to 99 brings a message in 29% of cases.
void RIN_Ring::Trow() {
    PK3_GME_RIN* game = Game();
    if (!game || game->gameStatus != Status::Playing) return;
    transform()->localScale = initScale;
    startTime = engine::Time::time();
    isFlying = true;
    counted = false;
    if (niceTrow) {
        gameObject()->tag = HIT;
        return;
    }
    ++game->timesIncorrect;
    engine::Debug::Log("Added incorrect " + std::to_string(game->timesIncorrect));
    game->RecordThrow(false);
    if (game->timesIncorrect >= 3) {
        engine::Debug::Log("Incorrect");
        game->PlayIntro();
        game->timesIncorrect = 0;
    } else if (engine::Random::Range(0, 100) > 70) {
        StartCoroutine(RunFailMsg());
    }
}

// Restore has to come last: the copy and the burst take the ring's position, and the checks read
// niceTrow, which Restore clears. A throw without a tower matches neither check, as Trow has
// already recorded it.
void RIN_Ring::TargetReach() {
    PK3_GME_RIN* game = Game();
    ApplyColor();
    if (game && game->ringFit) {
        if (engine::GameObject* copy = engine::ObjectTemplates::Instantiate(*game->ringFit)) {
            copy->tag = "Disposable";
            engine::Transform* t = copy->transform();
            t->localScale = Vector3(0.25f, 0.25f, 0.25f);
            t->SetPosition(transform()->position());
            t->SetRotation(transform()->rotation());
            for (auto* r : copy->GetComponentsInChildren<engine::MeshRenderer>())
                if (auto m = r->material()) m->SetColor(currentRingColor);
            StartCoroutine(AdjustRing(engine::Ref<engine::GameObject>(copy)));
        }
    }
    if (niceTrow && !counted && game) game->RecordThrow(false);
    if (niceTrow && counted && game) {
        game->RecordThrow(true);
        if (game->audioClingRing) game->audioClingRing->Play();
        ++game->ringsObtain;
        if (game->particleRingOk) {
            game->particleRingOk->transform()->SetPosition(transform()->position());
            game->particleRingOk->Play();
        }
    }
    Restore();
}

// The tower's position is read before the wait, since Aim may choose another tower within that
// second. The copy can be destroyed meanwhile, so it is tested again. Only x and z change; the
// height it landed at stays.
engine::Routine RIN_Ring::AdjustRing(engine::Ref<engine::GameObject> copy) {
    if (!targetTower) co_return;
    const Vector3 tower = targetTower->position();
    co_await engine::Wait::Seconds(1.0f);
    if (!copy) co_return;
    engine::Transform* t = copy->transform();
    t->SetRotation(engine::Quaternion::identity());
    t->SetPosition(Vector3(tower.x, t->position().y, tower.z));
}

// Each return picks a new random colour; with no view manager or an empty list the last one stays.
// The waiting ring is half size, and Trow brings back the full scale.
void RIN_Ring::Restore() {
    isFlying = false;
    niceTrow = false;
    gameObject()->tag = "Untagged";
    if (companionTransform) transform()->SetPosition(companionTransform->position() + Vector3(0.0f, 0.2f, 0.0f));
    transform()->SetRotation(engine::Quaternion::identity());
    targetPostion = Vector3::zero();
    const std::vector<engine::Color> colors = ViewManager::instance ? ViewManager::instance->GetBackgroundColors()
                                                                    : std::vector<engine::Color>{};
    if (!colors.empty()) currentRingColor = colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
    ApplyColor();
    transform()->localScale = initScale * 0.5f;
}

void RIN_Ring::ApplyColor() {
    if (meshRenderer)
        if (auto m = meshRenderer->material()) m->SetColor(currentRingColor);
}

// Dropping the tag makes the next tower's OnTriggerEnter ignore this ring, even if it passes
// through a second collider before landing.
void RIN_Ring::Counted() {
    counted = true;
    gameObject()->tag = "Untagged";
}

void RIN_Ring::ShowFailMessage() { StartCoroutine(RunFailMsg()); }

// One pick chooses both the banner text and the voice, so they match. After a miss the one second
// wait ends about halfway through the 2 second flight.
engine::Routine RIN_Ring::RunFailMsg() {
    co_await engine::Wait::Seconds(1.0f);
    const std::string msg = messages[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(messages.size())))];
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetOneLine(DataManager::GetTextCompanion(msg));
        banner->ShowMessage(2.0f);
    }
    if (PK3_GME_RIN* game = Game()) {
        if (msg == PK3_GME_RIN::WAS_CLOSE)
            game->PlayOhWasClose();
        else
            game->PlayTryAgain();
    }
}

}  // namespace vandoria
