/*
 * Gives the companion a trail of particles after a touch. Awake builds a child particle system
 * once, and each touch reuses it: FixedUpdate tests the zone while interaction is false, then
 * Interaction colours and starts the trail. From then on FixedUpdate moves the system along with
 * the companion, until the delayed ReEnable clears the flag.
 */
#include "world/props/TilePaintDrop.h"

#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldCore.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TilePaintDrop);

void TilePaintDrop::Awake() {
    // The drop's own footprints, with the template's settings.
    auto* go = engine::GameObject::Create("steps", gameObject());
    selfSteps = go->AddComponent<engine::ParticleSystem>();
    if (stepsParticle) {
        selfSteps->main = stepsParticle->main;
        selfSteps->emission = stepsParticle->emission;
        selfSteps->shape = stepsParticle->shape;
    }
    // Set after the template's main settings are copied, because the copy could bring in a
    // playOnAwake of true.
    selfSteps->main.playOnAwake = false;
    selfSteps->Stop();
    particleSystemRenderer = selfSteps;
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->playOnAwake = false;
    audioOnTouch = engine::LoadAudioClip("World/Sounds/effect_paint_bucket");
    if (audioOnTouch) audioSource->clip = audioOnTouch;
}

void TilePaintDrop::FixedUpdate() {
    if (!interaction) {
        if (RideZone::CompanionIn(transform()->position(), ZONE_RADIUS)) Interaction();
        return;
    }
    if (!selfSteps) return;
    // The end of walking stops the trail for good: walking on does not restart it, only the next
    // touch does.
    if (!RideZone::Walking()) selfSteps->Stop();
    if (selfSteps->isPlaying())
        if (CompanionWorldCore* c = RideZone::Companion())
            selfSteps->transform()->SetPosition(c->transform()->position());
}

void TilePaintDrop::Interaction() {
    interaction = true;
    RideZone::Report("tile_paint_drop");
    // particleSystemRenderer refers to this same system, so the one check covers both.
    if (selfSteps) {
        particleSystemRenderer->sortingOrder = engine::Random::Range(0, 1000);
        if (meshRenderer && meshRenderer->material()) selfSteps->main.startColor = meshRenderer->material()->color();
        selfSteps->Play();
    }
    if (audioSource && audioSource->clip) audioSource->Play();
    Invoke([this] { ReEnable(); }, REARM_SECONDS);
}

}  // namespace vandoria
