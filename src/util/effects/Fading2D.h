#pragma once
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

// The shared sprite fader: every fade runs as a routine of `instance` (the fader that woke
// last), whichever object asked for it, so destroying the fader (or quitting) ends them all.
class Fading2D : public engine::Behaviour {
public:
    struct State {
        engine::Ref<Fading2D> instance;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline engine::Ref<Fading2D>& instance = state().instance;

    ~Fading2D() override;

    // Fades the renderer's alpha up to 1 (or down to 0) at 1000 / `milliseconds` per second,
    // from the colour it has now; returns at once. With no fader in the scene, one is made on
    // a new object "Fading2D".
    static void FadeIn(engine::SpriteRenderer* spriteRenderer, float milliseconds);
    static void FadeOut(engine::SpriteRenderer* spriteRenderer, float milliseconds);
    // Sets the renderer's alpha to 0 at once, keeping its colour.
    static void AlphaZero(engine::SpriteRenderer* spriteRenderer);

    // Called when the fader exists: it becomes the shared one.
    void Awake() override;
    // Called when the fader goes or the application quits: every fade stops.
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static Fading2D& Instance();
    // Each frame until the target is passed: alpha moves by frame time x rate, unclamped.
    engine::Routine Fade(engine::Ref<engine::SpriteRenderer> renderer, float milliseconds, float direction);
};

}  // namespace vandoria
