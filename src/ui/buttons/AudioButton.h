#pragma once
// A round button that plays a few seconds of a clip from a random point when tapped, pulsing
// between scales 1 and 1.1 with rings around it while it plays (and taking no taps), then
// fading the sound out over a second. Press and release scale it a little; the whole button
// fades in and out.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RoundedImage.h"

#include "ui/effects/FadingUI.h"
#include "ui/effects/RadianceCircles.h"

namespace vandoria {

class AudioButton : public engine::Behaviour {
public:
    struct State {
        // The last scale animation any audio button started, and the button it runs on.
        engine::Coroutine scaleAnimation;
        engine::Ref<engine::Component> scaleAnimationOwner;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline engine::Coroutine& scaleAnimation = state().scaleAnimation;

    static constexpr engine::Vector2 MAX_SCALE{1.1f, 1.1f};
    static constexpr engine::Vector2 MIN_SCALE{1.0f, 1.0f};
    static constexpr float PULSE_STEP_SECONDS = 0.5f;
    static constexpr float SETTLE_SECONDS = 1.0f;
    static constexpr float PRESS_SECONDS = 0.25f;
    static constexpr float RELEASE_SECONDS = 0.125f;

    engine::Ref<RadianceCircles> radianceCircles;  // scene
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<FadingUI> fadingScr;
    engine::AudioClipPtr clip;
    float volume = 1.0f;  // the source's volume at initialisation, restored at every play
    float fadeOutVolumeDuration = 1.0f;
    engine::Transform* t = nullptr;
    engine::Ref<engine::RoundedImage> roundedImage;  // the tap target
    bool initialized = false;
    int sampleDuration = 0;
    bool playingClip = false;
    engine::Coroutine playingAudioCrt;
    bool clickEnabled = false;

    // Called before the first update: initialisation, unless a call came first.
    void Start() override;

    void SetAudioButton(const engine::AudioClipPtr& clip, int duration);
    void ShowAudioButton();
    void HideAudioButton();
    void EnableClick();
    void DisableClick();
    void StartPlayingAnimation();
    // Plays sampleDuration seconds from a random point; the argument has no further effect.
    void PlayAudioClip(bool random);

    void OnPointerClick(engine::PointerEventData&) override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;

private:
    void Initialize();
    // Replaces the shared scale animation when it runs on this button.
    void StartScaleAnimation(engine::Routine routine);
    void WriteScale(engine::Vector2 s);
    engine::Vector2 CurrentScale() const;
    engine::Routine PlayAudioForSeconds();
    engine::Routine AnimateScale();
    engine::Routine ScaleTo(engine::Vector2 target, float seconds);
};

}  // namespace vandoria
