#pragma once
// Fades its object's material out over a time and then destroys the object.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class Fadstroy : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> ren;  // its own renderer, else the first in its children
    engine::Color c;
    float atime = 0.0f, ttime = 0.0f;

    // Called before the first frame: takes the renderer and its colour.
    void Start() override;
    // Starts the fade over `t` seconds.
    void Kill(float t);
    // Every frame while fading: the alpha follows the time left; destroyed at 0.
    void Update() override;

private:
    void Take();
};

}  // namespace vandoria
