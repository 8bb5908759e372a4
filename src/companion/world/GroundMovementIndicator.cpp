/*
 * Marks a spot on the ground with a particle burst and a click, coloured by whether the path
 * succeeded. Prepare sets up the sound once, at start or at the first earlier call, and each later
 * call recolours, moves and restarts the marker.
 */
#include "companion/world/GroundMovementIndicator.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(GroundMovementIndicator);

void GroundMovementIndicator::Awake() {
    if (!particles) particles = GetComponent<engine::ParticleSystem>();
}

void GroundMovementIndicator::Start() { Prepare(); }

void GroundMovementIndicator::Prepare() {
    // Each part is fetched only when still empty, so running this twice adds no second audio
    // source.
    if (!clickClip) clickClip = engine::LoadAudioClip(CLICK_CLIP);
    if (!sound) sound = GetComponent<engine::AudioSource>();
    if (!sound) sound = gameObject()->AddComponent<engine::AudioSource>();
    sound->loop = false;
    sound->playOnAwake = false;
    sound->clip = clickClip;
}

void GroundMovementIndicator::ShowGroundIndicator(const engine::Vector3& pos, bool successfulPath) {
    // A call before the first frame still clicks.
    if (!sound) Prepare();
    const engine::Color c = successfulPath ? walkableColor : blockedColor;
    if (particles) {
        particles->main.startColor = c;
        if (particles->main.simulationSpace == engine::ParticleSystemSimulationSpace::Local) {
            // The start colour affects only new particles, so those already alive are recoloured
            // one by one.
            std::vector<engine::Particle> live;
            particles->GetParticles(live);
            for (engine::Particle& p : live) p.color = c;
            particles->SetParticles(live);
        }
    }
    transform()->SetPosition({pos.x, pos.y + LIFT, pos.z});
    if (particles) {
        // Stopping first makes a quick second call restart the effect at the new place.
        particles->Stop();
        particles->Play();
    }
    if (sound && sound->clip) {
        sound->Stop();
        sound->Play();
    }
}

}  // namespace vandoria
