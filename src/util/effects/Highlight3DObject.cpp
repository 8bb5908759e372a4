/*
 * Drives the material's `_Color` from a routine that swings `i` between about 0 and 1 and shapes
 * it with a sine. Awake sets the transparent colour before starting it, and without a renderer or
 * material no pulse starts.
 */
#include "util/effects/Highlight3DObject.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(Highlight3DObject);

Highlight3DObject::~Highlight3DObject() = default;

void Highlight3DObject::Awake() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    material = renderer->material();
    if (!material) return;
    material->renderQueue = renderQueue;
    materialTransparent = color;
    materialTransparent.a = 0.0f;
    material->SetColor("_Color", materialTransparent);
    StartCoroutine(ToggleHighlight());
}

void Highlight3DObject::Update() {
    if (material) material->renderQueue = renderQueue;
}

engine::Routine Highlight3DObject::ToggleHighlight() {
    constexpr float kHalfPi = 1.5707963267948966f;
    float i = 0.0f;
    co_await engine::Wait::Seconds(static_cast<float>(delayDuration));
    while (true) {
        i += (direction > 0 ? 1.0f : -1.0f) * engine::Time::deltaTime() * speed;
        // With maxAlpha 0.5, i = 0.5 gives about 0.71 x 0.5 = 0.35 and the peak at i = 1 gives
        // 0.5; the clamp removes the negative value when i drops below 0.
        const float f = std::clamp(std::sin(i * kHalfPi) * maxAlpha, 0.0f, 1.0f);
        const engine::Color& t = materialTransparent;
        // Awake gives both ends the same rgb, so only alpha moves unless `color` is changed later.
        const engine::Color step(t.r + (color.r - t.r) * f, t.g + (color.g - t.g) * f, t.b + (color.b - t.b) * f,
                                 t.a + (color.a - t.a) * f);
        if (material) material->SetColor("_Color", step);
        if (i > 1.0f) {
            direction = -1.0f;
        } else if (i < 0.0f) {
            direction = 1.0f;
            // Only the lower turn pauses, while the colour is transparent; at the top the pulse
            // turns straight back.
            co_await engine::Wait::Seconds(static_cast<float>(delayDuration));
            co_await engine::Wait::Frame();
        }
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
