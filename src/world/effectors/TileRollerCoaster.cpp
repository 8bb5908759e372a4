/*
 * FixedUpdate runs the whole ride from the clip's time: it speeds the cart up, throws the
 * companion near the end of the track and frees the coaster when the cart is back. Two "Done"
 * messages arrive per ride, and doneStatus tells boarding (0) from landing (1). isEntering blocks
 * a new ride from the walk to the cart until the clip is stopped.
 */
#include "world/effectors/TileRollerCoaster.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "world/effectors/RideZone.h"
#include "world/effectors/TileBaloon.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(TileRollerCoaster);

void TileRollerCoaster::Awake() {
    if (!cartAnimation && cart) cartAnimation = cart->GetComponent<engine::Animation>();
    if (cartAnimation)
        if (engine::AnimationState* s = cartAnimation->GetState(CLIP)) s->speed = START_SPEED;
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->playOnAwake = false;
    audioLoop = engine::LoadAudioClip("World/Sounds/effect_roller_coaster");
    audioExplosion = engine::LoadAudioClip("World/Sounds/effect_baloon_exp");
    audioSource->clip = audioLoop;
}

void TileRollerCoaster::Start() { transform()->SetParent(nullptr, true); }

void TileRollerCoaster::FixedUpdate() {
    // The balloons may not exist until the world is created, so the search is repeated each step
    // until it finds them.
    if (!baloons && WorldManager::instance && WorldManager::instance->worldCreated)
        if (engine::GameObject* g = engine::GameObject::FindWithTag(TileBaloon::TAG))
            baloons = g->GetComponent<TileBaloon>();
    if (isEntering && !endReached) RideZone::Animate("celebrate");
    const bool running = cartAnimation && cartAnimation->IsPlaying(CLIP);
    if (running) {
        engine::AnimationState* s = cartAnimation->GetState(CLIP);
        // Gains 0.25 per second, so going from 0.1 to 3.0 takes about 11.6 s.
        if (s->speed < TOP_SPEED) s->speed += 0.25f * engine::Time::fixedDeltaTime();
        if (audioSource && !audioSource->isPlaying() && !endReached) {
            // Each time the sound runs out it restarts a little higher: 1.05 on the first play,
            // then 1.10.
            audioSource->pitch += 0.05f;
            audioSource->Play();
        }
        // Measured in clip time, not real seconds: with a 20 s clip and stopTimeAtEnd at 1, the
        // throw comes once the time passes 19.
        if (s->time > s->length() - stopTimeAtEnd && !endReached) {
            RideZone::Release();
            RideZone::Arc(cart->position() - transform()->right() * 8.0f, 5.0f, gameObject());
            // Keeps the throw to one per ride, and also stops the sound restarts and the
            // "celebrate" requests while the empty cart returns.
            endReached = true;
        }
        // Ping-pong time keeps counting on the way back, so twice the length means the cart is at
        // its start again.
        if (s->time > 2.0f * s->length()) {
            cartAnimation->Stop();
            endReached = false;
            isEntering = false;
        }
        return;
    }
    // Covers the approach, when the clip is not playing yet but the companion is already taken.
    if (isEntering || !cart) return;
    collisionNode = cart->position();
    if (RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TileRollerCoaster::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done") Done();
}

void TileRollerCoaster::Interaction() {
    RideZone::Hints(false);
    RideZone::Report("tile_roller_coaster");
    isEntering = true;
    RideZone::MoveTo(cart->position() + engine::Vector3(0, 0, 0.5f), "walk", gameObject());
}

void TileRollerCoaster::Done() {
    if (doneStatus == 0) {
        RideZone::PlayAudio("effect_weee");
        RideZone::Seat(cart.get(), engine::Vector3(), engine::Quaternion::Euler(0, -90, 0));
        RideZone::Hints(true);
        if (audioSource) {
            audioSource->pitch = 1.0f;
            audioSource->volume = 0.6f;
        }
        if (cartAnimation) {
            if (engine::AnimationState* s = cartAnimation->GetState(CLIP)) {
                s->wrapMode = engine::WrapMode::PingPong;
                // The last ride left the speed raised, so it is reset before each start.
                s->speed = START_SPEED;
            }
            cartAnimation->Play(CLIP);
        }
        doneStatus = 1;
        return;
    }
    if (baloons) baloons->gameObject()->SendMessage("Explosion");
    if (audioSource) {
        audioSource->volume = 1.0f;
        if (audioExplosion) audioSource->PlayOneShot(audioExplosion);
    }
    doneStatus = 0;
}

}  // namespace vandoria
