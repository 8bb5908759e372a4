#include "companion/world/GroundMovementIndicator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(GroundMovementIndicator);

void GroundMovementIndicator::Awake() {
    if (!particles) particles = GetComponent<engine::ParticleSystem>();
    if (!sound) sound = GetComponent<engine::AudioSource>();
}

void GroundMovementIndicator::ShowGroundIndicator(float x, float y, float z, bool successfulPath) {
    transform()->SetPosition({x, y + LIFT, z});
    if (particles) {
        particles->Stop();
        particles->Clear();
        particles->main.startColor = successfulPath ? walkableColor : blockedColor;
        particles->Play();
    }
    if (sound && sound->clip) {
        sound->Stop();
        sound->Play();
    }
}

}  // namespace vandoria
