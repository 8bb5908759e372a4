/*
 * Drives a tap with two independent coroutines, one for the sound and one for the scale.
 * OnPointerClick starts both; playingClip is raised and lowered by the sound routine, while the
 * scale routine switches the tap target off and on again. Scale routines go through
 * StartScaleAnimation, which keeps a single handle and owner shared by all audio buttons.
 * Component lookups happen in Initialize, which Start or an earlier set-up call runs once.
 */
#include "ui/buttons/AudioButton.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(AudioButton);

using engine::Vector2;

void AudioButton::Start() {
    if (!initialized) Initialize();
}

void AudioButton::Initialize() {
    roundedImage = gameObject()->GetComponent<engine::RoundedImage>();
    fadingScr = gameObject()->GetComponent<FadingUI>();
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    // Read here because the fade-out lowers the source's own volume; reading it after a play would
    // record a faded level.
    if (audioSource) volume = audioSource->volume;
    t = transform();
    initialized = true;
}

void AudioButton::SetAudioButton(const engine::AudioClipPtr& c, int duration) {
    if (!initialized) Initialize();
    clip = c;
    sampleDuration = duration;
}

// The object is activated before the fade is requested. With no fadingScr the button simply
// becomes active.
void AudioButton::ShowAudioButton() {
    gameObject()->SetActive(true);
    if (!fadingScr) return;
    fadingScr->AlphaZero();
    fadingScr->FadeInGroup();
}

void AudioButton::HideAudioButton() {
    if (fadingScr) {
        fadingScr->AlphaOne();
        fadingScr->FadeOutGroup();
    }
    if (audioSource) audioSource->Stop();
}

void AudioButton::EnableClick() {
    if (!initialized) Initialize();
    if (roundedImage) roundedImage->raycastTarget = true;
    clickEnabled = true;
}

// Also recorded in clickEnabled, so a pulse that is still running does not turn the tap target
// back on when it ends.
void AudioButton::DisableClick() {
    if (!initialized) Initialize();
    if (roundedImage) roundedImage->raycastTarget = false;
    clickEnabled = false;
}

void AudioButton::OnPointerClick(engine::PointerEventData&) {
    if (playingClip) return;
    StartPlayingAnimation();
    PlayAudioClip(true);
}

void AudioButton::OnPointerDown(engine::PointerEventData&) { StartScaleAnimation(ScaleTo(MAX_SCALE, PRESS_SECONDS)); }

void AudioButton::OnPointerUp(engine::PointerEventData&) { StartScaleAnimation(ScaleTo(MIN_SCALE, RELEASE_SECONDS)); }

void AudioButton::StartPlayingAnimation() { StartScaleAnimation(AnimateScale()); }

void AudioButton::StartScaleAnimation(engine::Routine routine) {
    State& s = state();
    // Only this button's own animation is stopped; one on another button goes on.
    if (s.scaleAnimation && s.scaleAnimationOwner.get() == this) StopCoroutine(s.scaleAnimation);
    // The handle and its owner are replaced together, because the next call compares the owner
    // before it stops the handle.
    s.scaleAnimation = StartCoroutine(std::move(routine));
    s.scaleAnimationOwner = engine::Ref<engine::Component>(this);
}

void AudioButton::PlayAudioClip(bool) {
    // Two sound routines at once would both lower the same source's volume, so the earlier one
    // gives way.
    if (playingAudioCrt) StopCoroutine(playingAudioCrt);
    playingAudioCrt = StartCoroutine(PlayAudioForSeconds());
}

// Playing lasts sampleDuration seconds plus the fade, and playingClip stays true through both, so
// clicks are ignored until the sound has died away.
engine::Routine AudioButton::PlayAudioForSeconds() {
    playingClip = true;
    if (audioSource) {
        audioSource->volume = volume;
        audioSource->clip = clip;
        const float length = clip ? clip->length : 0.0f;
        // Leaves room for the whole sample: a 30 second clip with sampleDuration 5 starts between
        // 0 and 25. A clip no longer than the sample starts at 0.
        const float start = length > static_cast<float>(sampleDuration)
                                ? engine::Random::Range(0.0f, length - static_cast<float>(sampleDuration))
                                : 0.0f;
        audioSource->Play();  // a source still playing would start over, so the point comes after
        audioSource->SetTime(start);
    }
    co_await engine::Wait::Seconds(static_cast<float>(sampleDuration));
    // The volume falls at a fixed rate, so the fade time depends on where it starts: with
    // fadeOutVolumeDuration 1, a volume of 1 takes one second and 0.5 takes half a second.
    while (audioSource && audioSource->volume > 0.0f) {
        audioSource->volume -= engine::Time::deltaTime() / fadeOutVolumeDuration;
        co_await engine::Wait::Frame();
    }
    playingClip = false;
}

// Falls back to transform() because t stays null until Initialize has run.
Vector2 AudioButton::CurrentScale() const {
    const engine::Transform* tr = t ? t : transform();
    return Vector2(tr->localScale.x, tr->localScale.y);
}

void AudioButton::WriteScale(Vector2 s) {
    engine::Transform* tr = t ? t : transform();
    tr->localScale = engine::Vector3(s.x, s.y, 0.0f);
}

// Pulses for sampleDuration seconds, then takes up to SETTLE_SECONDS to return to MIN_SCALE. Each
// leg lasts about half a second, so a sample of 5 gives roughly ten legs, five up and five down.
engine::Routine AudioButton::AnimateScale() {
    bool up = true;
    Vector2 target = MAX_SCALE;
    float stepTime = PULSE_STEP_SECONDS;
    Vector2 start = CurrentScale();
    float progress = 0.0f;
    if (roundedImage) roundedImage->raycastTarget = false;
    float remaining = static_cast<float>(sampleDuration);
    if (radianceCircles) radianceCircles->ShowCircles();
    while (remaining > 0.0f) {
        progress += engine::Time::deltaTime() / stepTime;
        const Vector2 s = Vector2::Lerp(start, target, progress);
        WriteScale(s);
        // The turn relies on Lerp giving exactly the target once progress reaches 1. Progress
        // restarts from 0, so any overshoot in that frame is dropped.
        if (s == target) {
            up = !up;
            target = up ? MAX_SCALE : MIN_SCALE;
            start = s;
            progress = 0.0f;
        }
        remaining -= engine::Time::deltaTime();
        co_await engine::Wait::Frame();
    }
    // Settle back to 1.
    target = MIN_SCALE;
    // The pulse can end in the middle of a leg, so settling starts from the scale now on the
    // transform.
    start = CurrentScale();
    progress = 0.0f;
    stepTime = SETTLE_SECONDS;
    while (CurrentScale() != MIN_SCALE) {
        progress += engine::Time::deltaTime() / stepTime;
        WriteScale(Vector2::Lerp(start, target, progress));
        if (CurrentScale() == MIN_SCALE) break;
        co_await engine::Wait::Frame();
    }
    if (clickEnabled && roundedImage) roundedImage->raycastTarget = true;
    if (radianceCircles) radianceCircles->StopCircles();
}

// Starts from the current scale, so a release during a press animation continues without a jump.
// The clamp makes the last write land on the target, and the routine ends one frame after it.
engine::Routine AudioButton::ScaleTo(Vector2 target, float seconds) {
    const Vector2 start = CurrentScale();
    float progress = 0.0f;
    while (true) {
        progress = engine::Mathf::Clamp01(progress + engine::Time::deltaTime() / seconds);
        WriteScale(Vector2::Lerp(start, target, progress));
        co_await engine::Wait::Frame();
        if (progress >= 1.0f) break;
    }
}

}  // namespace vandoria
