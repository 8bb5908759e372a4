/*
 * Turns elapsed time into a fraction from 0 to 1 that drives scale and opacity together, then
 * destroys the whole game object.
 */
#include "games/music/K5_LML_RMN/PressWave.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(PressWave);

void PressWave::Update() {
    t_ += engine::Time::deltaTime();
    const float k = std::min(1.0f, t_ / SECONDS);
    // At 0.25 s k is 0.5, giving 1.75 times baseScale and alpha 0.3.
    transform()->localScale = baseScale * (1.0f + 1.5f * k);
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        if (auto m = r->material()) {
            engine::Color c = m->color();
            c.a = 0.6f * (1.0f - k);
            m->SetColor(c);
        }
    }
    if (k >= 1.0f) engine::Destroy(gameObject());
}

}  // namespace vandoria
