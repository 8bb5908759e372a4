/*
 * Answers a button's touch with a sound and a scale pulse. A touch takes the view service's audio
 * source, starts one coroutine that grows the scale and one that springs it back, then picks the
 * clip and plays it. Both coroutines work on the transform's own scale, and the pulse starts only
 * after the touch has set start.
 */
#include "ui/buttons/UIButtonSound.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/view/ViewManager.h"
#include "util/motion/MotionEffects.h"

namespace vandoria {

ENGINE_COPYABLE(UIButtonSound);

void UIButtonSound::Start() { rect = dynamic_cast<engine::RectTransform*>(transform()); }

void UIButtonSound::SetAudioSourceInMoment() {
    if (ViewManager::instance) audioSource = ViewManager::instance->soundUIButton;
}

void UIButtonSound::PlaySoundTouchButton() {
    start = true;
    // Fetched at each touch to follow the current view service; without one the previous source
    // stays.
    SetAudioSourceInMoment();
    if (scaleInTouch) StarAnimation();
    if (!ViewManager::instance || !audioSource) return;
    const auto& sounds = ViewManager::instance->buttonSounds;
    std::size_t index = 0;
    if (openAndClose) {
        // Starting with openButton false, the touches play sounds 0, 1, 0 and so on.
        index = openButton ? 1 : 0;
        openButton = !openButton;
    }
    // An index past the list leaves the source's clip as it was, and that clip plays.
    if (index < sounds.size()) audioSource->clip = sounds[index];
    audioSource->Play();
}

void UIButtonSound::StarAnimation() {
    if (!start || !isActiveAndEnabled()) return;
    StartCoroutine(scaleInObject());
    StartCoroutine(scaleOutObject());
}

engine::Routine UIButtonSound::scaleInObject() {
    // A single step: at 0.02 s a scale of 1 goes 6% of the way to 1.3, to 1.018.
    const float f = std::clamp(3.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    engine::Vector3 s = transform()->localScale;
    transform()->localScale = engine::Vector3(s + (engine::Vector3(1.3f, 1.3f, 1.3f) - s) * f);
    co_await engine::Wait::Frame();
}

engine::Routine UIButtonSound::scaleOutObject() {
    co_await engine::Wait::Seconds(0.2f);
    // The spring runs until the scale is back at 1, so a pulse never leaves the button grown.
    const engine::Vector3 one = engine::Vector3::one();
    while (true) {
        engine::Vector3 s = transform()->localScale;
        s = MotionEffects::LerpSpring(s, one, velocityStart, DRAG, STRENGTH);
        transform()->localScale = s;
        // Both must be small, because the spring can pass through 1 while still moving fast.
        if (engine::Vector3::Distance(one, s) < SETTLED && velocityStart.magnitude() < SETTLED) break;
        co_await engine::Wait::Frame();
    }
    transform()->localScale = one;
    velocityStart = engine::Vector3();
    start = false;
}

}  // namespace vandoria
