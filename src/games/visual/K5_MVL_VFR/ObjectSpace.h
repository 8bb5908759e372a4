#pragma once
// One floating object of a stage, on its holder: it waits its pause, pops up on a spring,
// spins, and while aimed at turns its front toward the camera.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"

#include "games/visual/K5_MVL_VFR/K5_MVL_VFR.h"

namespace vandoria {

class K5_MVL_VFR::ObjectSpace : public engine::Behaviour {
public:
    static constexpr float ALIGN_SPEED = 260.0f;  // degrees per second toward the camera

    engine::Vector3 raxis = engine::Vector3::up();
    float rvel = 0.0f;
    float vscale = 0.0f;
    float stiffness = 0.1f;
    float damping = 0.1f;
    float targetSize = 1.0f;
    float pauset = 0.0f;
    int colorId = NO_COLOUR;
    std::vector<std::string> shapeId;
    std::string patternId;
    std::string id;  // the table entry's
    engine::Ref<engine::AudioSource> baudio;
    engine::Vector3 frontVector = engine::Vector3::forward();
    bool highlighted = false;

    // Every physics step: the pause, the turn or spin, the scale spring.
    void FixedUpdate() override;
    bool HasShape(const std::string& shape) const;
};

}  // namespace vandoria
