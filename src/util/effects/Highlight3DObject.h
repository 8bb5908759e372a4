#pragma once
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

// A pulsing highlight on a 3D object: its material rises from a transparent `color` to
// `maxAlpha` of it and back, with a pause of `delayDuration` before and between pulses.
class Highlight3DObject : public engine::Behaviour {
public:
    ~Highlight3DObject() override;

    engine::MaterialPtr material;  // the renderer's own material, taken when it wakes
    engine::Color color = engine::Color::white();
    float speed = 0.0f;  // interpolator units per second
    int delayDuration = 5;
    engine::Color materialTransparent;
    float direction = 1.0f;
    float maxAlpha = 0.5f;
    int renderQueue = 3299;

    // Called when the component exists: takes the material, shows the transparent colour
    // and starts the pulse.
    void Awake() override;
    // Called each frame: the render queue is set again.
    void Update() override;

    // The pulse: a pause, then each frame the colour at sin(i x pi / 2) x maxAlpha.
    engine::Routine ToggleHighlight();
};

}  // namespace vandoria
