/*
 * Plays an endless passing game: each round draws a player other than the ball's owner, triggers
 * the owner's kick, sends the ball to the receiver's feet and makes the receiver the new owner.
 * The loop starts in Start and idles frame by frame until there is a ball and someone to receive
 * it. Players can join or leave between rounds, and those who join are turned towards the ball at
 * once and again when their movement finishes.
 */
#include "companion/characters/FootballPlayers.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "companion/movement/CharacterMovementSimple.h"
#include "core/bundles/ABManager.h"
#include "util/behaviours/RotateTowards.h"
#include "util/scene/EngineComplements.h"

namespace vandoria {

ENGINE_COPYABLE(FootballPlayers);

void FootballPlayers::Start() {
    if (audioSrc) {
        engine::AudioClipPtr kick;
        if (ABManager::instance) kick = ABManager::instance->GetAsset<engine::AudioClip>(KICK_BUNDLE, KICK_ASSET);
        // The resource is the fallback when the bundle manager is absent or has no such clip.
        if (!kick) kick = engine::LoadAudioClip(KICK_RESOURCE);
        audioSrc->clip = kick;
    }
    StartCoroutine(TranslateBall());
}

bool FootballPlayers::Has(const engine::GameObject* p) const {
    return std::any_of(players.begin(), players.end(), [p](const auto& r) { return r.get() == p; });
}

engine::GameObject* FootballPlayers::DrawReceiver() const {
    // This list only proves that a receiver exists. Without that check the loop below would never
    // end when the sole player already owns the ball.
    std::vector<engine::GameObject*> others;
    for (const auto& p : players)
        if (p && p.get() != currentBallOwner.get()) others.push_back(p.get());
    if (others.empty()) return nullptr;
    // Drawn from the whole list until it is not the owner, as a draw of the others.
    for (;;) {
        const auto& p = players[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(players.size())))];
        if (p && p.get() != currentBallOwner.get()) return p.get();
    }
}

engine::Routine FootballPlayers::TranslateBall() {
    for (;;) {
        engine::GameObject* receiver = DrawReceiver();
        if (!receiver || !ball) {
            // Nobody to pass to yet: try again next frame.
            co_await engine::Wait::Frame();
            continue;
        }
        // The receiver may be destroyed during the wait, so it is held in a Ref that can be tested
        // afterwards.
        engine::Ref<engine::GameObject> to = receiver;
        if (currentBallOwner)
            if (auto* animator = currentBallOwner->GetComponent<engine::Animator>()) animator->SetTrigger(KICK_TRIGGER);
        if (audioSrc) audioSrc->Play();
        co_await engine::Wait::Seconds(0.2f);
        // The owner is unchanged here, so the next round starts again with the same kicker.
        if (!to || !ball) continue;

        engine::Transform* r = to->transform();
        engine::Transform* b = ball->transform();
        // A receiver at (4, 0, 2) facing +z, with footSpace x 0.2 and z 0.5, gets the ball at x
        // 4.2 and z 2.5. The ball keeps its own height.
        engine::Vector3 goal = r->position() + r->forward() * footSpace.z + r->right() * footSpace.x;
        goal.y = b->position().y;
        engine::Vector3 euler = b->localEulerAngles();
        euler.x -= 180.0f;
        const engine::Quaternion spin = engine::Quaternion::Euler(euler);
        // The last pass is still moving when the next begins: the wait ends 0.5 seconds early and
        // the kick takes 0.2, so its final 0.3 seconds are cut off. Left running, both animations
        // would move the ball.
        if (ballMovement) StopCoroutine(ballMovement);
        ballMovement =
            StartCoroutine(EngineComplements::WorldPositionAnim(b, goal, traslationDuration, ballMovementType));
        if (ballRotation) StopCoroutine(ballRotation);
        ballRotation =
            StartCoroutine(EngineComplements::LocalRotationAnim(b, spin, traslationDuration, ballMovementType));
        co_await engine::Wait::Seconds(traslationDuration - 0.5f);
        currentBallOwner = to;
    }
}

void FootballPlayers::AddPlayer(engine::GameObject* newPlayer, std::vector<engine::Ref<RotateTowards>> rotationScrs) {
    // A second entry for the same player would double its chance of being drawn.
    if (!newPlayer || Has(newPlayer)) return;
    players.emplace_back(newPlayer);
    if (auto* movement = newPlayer->GetComponent<CharacterMovementSimple>()) {
        // The callback is stored in the player's movement and may outlive this object, so it holds
        // a Ref and tests it before use.
        engine::Ref<FootballPlayers> self = this;
        movement->movementFinished = [self, rotationScrs](CharacterMovementSimple*) {
            if (self) self->SetRotationsToLookBall(rotationScrs);
        };
    }
    SetRotationsToLookBall(rotationScrs);
}

void FootballPlayers::RemovePlayer(engine::GameObject* player) {
    auto it = std::find_if(players.begin(), players.end(), [player](const auto& r) { return r.get() == player; });
    if (it == players.end()) return;
    players.erase(it);
    // Without its callback, a player who has left is no longer turned to the ball when a walk
    // finishes. A null argument can match an entry whose object is gone, hence the test.
    if (player)
        if (auto* movement = player->GetComponent<CharacterMovementSimple>()) movement->movementFinished = nullptr;
}

void FootballPlayers::SetRotationsToLookBall(const std::vector<engine::Ref<RotateTowards>>& rotationScrs) {
    for (const auto& r : rotationScrs) {
        if (!r) continue;
        r->target = ball ? ball->transform() : nullptr;
        r->SetEnabled(true);
    }
}

}  // namespace vandoria
