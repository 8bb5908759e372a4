/*
 * Scales an object up from zero at a steady rate while its alpha falls, and destroys it when
 * life_time runs out.
 */
#include "games/nature/K5_LNK_RCL/TouchWave.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(TouchWave);

void TouchWave::Start() {
    if (!rend) rend = GetComponentInChildren<engine::Renderer>();
    transform()->localScale = engine::Vector3::zero();
    // The full life is kept as the fade's divisor: 1 s into a life of 3 s, alpha is 2/3.
    slit = life_time;
}

void TouchWave::Update() {
    const float dt = engine::Time::deltaTime();
    transform()->localScale = transform()->localScale + engine::Vector3::one() * (svel * dt);
    life_time -= dt;
    if (rend && slit > 0.0f) {
        engine::Color c = color;
        c.a = life_time / slit;
        rend->material()->SetColor("_Color", c);
    }
    if (life_time <= 0.0f) engine::Destroy(gameObject());
}

}  // namespace vandoria
