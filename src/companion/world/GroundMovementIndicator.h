#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// The ground marker where a tap lands: white for a path that can be walked, red for one
// that cannot, with a click. Sits on the marker's particle object.
class GroundMovementIndicator : public engine::Behaviour {
public:
    static constexpr float LIFT = 0.1f;
    static constexpr const char* CLICK_CLIP = "Sounds/Effects/water_pick";
    engine::Color walkableColor = engine::Color::white();
    engine::Color blockedColor = engine::Color(1, 0, 0, 1);
    engine::Ref<engine::ParticleSystem> particles;  // pSystem: taken when created
    engine::AudioClipPtr clickClip;
    engine::Ref<engine::AudioSource> sound;  // asrc: its own, added when missing

    // Called when created: takes the particle system.
    void Awake() override;
    // Called before the first frame: the click on its own source (no loop, not on awake).
    void Start() override;
    // Restarts the marker at the point raised by 0.1 in the path's colour, with its click;
    // particles still alive in the system's local space take the colour too.
    void ShowGroundIndicator(const engine::Vector3& pos, bool successfulPath);
    void ShowGroundIndicator(float x, float y, float z, bool successfulPath) {
        ShowGroundIndicator(engine::Vector3(x, y, z), successfulPath);
    }

private:
    void Prepare();
};

}  // namespace vandoria
