/*
 * Moves sprite alphas over time on one shared fader. FadeIn and FadeOut drop a null renderer, get
 * the fader from Instance and start Fade on it with direction 1 or -1.
 */
#include "util/effects/Fading2D.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(Fading2D);

Fading2D::~Fading2D() = default;

void Fading2D::Awake() { instance = this; }

void Fading2D::OnDestroy() { StopAllCoroutines(); }

void Fading2D::OnApplicationQuit() { StopAllCoroutines(); }

Fading2D& Fading2D::Instance() {
    if (!instance) instance = engine::GameObject::Create("Fading2D")->AddComponent<Fading2D>();
    return *instance;
}

void Fading2D::FadeIn(engine::SpriteRenderer* spriteRenderer, float milliseconds) {
    if (!spriteRenderer) return;
    Fading2D& fader = Instance();
    fader.StartCoroutine(fader.Fade(spriteRenderer, milliseconds, 1.0f));
}

void Fading2D::FadeOut(engine::SpriteRenderer* spriteRenderer, float milliseconds) {
    if (!spriteRenderer) return;
    Fading2D& fader = Instance();
    fader.StartCoroutine(fader.Fade(spriteRenderer, milliseconds, -1.0f));
}

void Fading2D::AlphaZero(engine::SpriteRenderer* spriteRenderer) {
    if (spriteRenderer) spriteRenderer->color.a = 0.0f;
}

engine::Routine Fading2D::Fade(engine::Ref<engine::SpriteRenderer> renderer, float milliseconds, float direction) {
    engine::Color color = renderer->color;
    if (!(milliseconds > 0.0f)) {  // no duration: at the end at once (1000 / 0 would make the alpha infinite)
        color.a = direction > 0 ? 1.0f : 0.0f;
        renderer->color = color;
        co_return;
    }
    // 500 ms gives a rate of 2 per second: a full fade takes half a second, one starting from
    // alpha 0.5 a quarter.
    const float rate = 1000.0f / milliseconds;
    auto unfinished = [&] { return direction > 0 ? color.a < 1.0f : color.a > 0.0f; };
    // The loop steps its own copy of the colour and writes it back whole, so a colour set
    // elsewhere during the fade is overwritten.
    while (unfinished()) {
        // The routine belongs to the fader, so the sprite can be destroyed while it waits; that
        // ends the fade.
        if (!renderer) co_return;
        color.a += direction * engine::Time::deltaTime() * rate;
        renderer->color = color;
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
