#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// The ground marker where a tap lands: white for a path that can be walked, red for one
// that cannot. Sits on the marker's particle object.
class GroundMovementIndicator : public engine::Behaviour {
public:
    static constexpr float LIFT = 0.1f;
    engine::Color walkableColor = engine::Color::white();
    engine::Color blockedColor = engine::Color(1, 0, 0, 1);
    engine::Ref<engine::ParticleSystem> particles;  // taken when created
    engine::Ref<engine::AudioSource> sound;         // scene, optional

    void Awake() override;
    // Restarts the marker at the point raised by 0.1 in the path's colour, with its sound.
    void ShowGroundIndicator(float x, float y, float z, bool successfulPath);
};

}  // namespace vandoria
