/*
 * Sends rings outward in waves with nested coroutines. Waves starts a Grow routine for each ring,
 * spaced by CountDown, and pauses before the next round. It doesn't wait for Grow to end, so
 * several rings can be moving at once. The `show` flag is read only at the head of a wave, so
 * setting it again before the pause ends carries on with the same routine.
 */
#include "ui/effects/RadianceCircles.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/RoundedImage.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(RadianceCircles);

using engine::Vector2;

void RadianceCircles::Start() {
    // With no view manager the phone width applies.
    const DeviceType type = ViewManager::instance ? ViewManager::instance->GetDeviceType() : DeviceType::STANDARD_PHONE;
    SetBorderWidth(type == DeviceType::TABLET    ? tabletBorderWidth
                   : type == DeviceType::IPHONEX ? iphoneXBorderWidth
                                                 : phoneBorderWidth);
}

void RadianceCircles::SetBorderWidth(float width) {
    for (auto& c : circles)
        if (c)
            if (auto* image = c->gameObject()->GetComponent<engine::RoundedImage>()) image->borderWidth = width;
}

void RadianceCircles::ShowCircles() {
    show = true;
    // Two wave routines would grow the same rings at once, each restarting the other's.
    if (!waves_.IsRunning()) waves_ = StartCoroutine(Waves());
}

void RadianceCircles::StopCircles() { show = false; }

namespace {
// Counts `seconds` down by frame durations.
engine::Routine CountDown(float seconds) {
    // A time of zero or less returns without waiting for a frame.
    while (seconds > 0.0f) {
        co_await engine::Wait::Frame();
        seconds -= engine::Time::deltaTime();
    }
}
}  // namespace

engine::Routine RadianceCircles::Waves() {
    while (show) {
        for (auto& c : circles) {
            StartCoroutine(Grow(c));
            co_await CountDown(timeBetweenCircles);
        }
        co_await CountDown(timeToRepeat);
    }
}

engine::Routine RadianceCircles::Grow(engine::Ref<engine::RectTransform> ring) {
    if (!ring) co_return;
    auto* image = ring->gameObject()->GetComponent<engine::RoundedImage>();
    // Half the parent plus the extra part, measured from the centre. With 0.5 extra the reach is
    // 1: halfway through, the anchors run from 0 to 1 and the ring covers its parent, and at the
    // end they run from -0.5 to 1.5.
    const float reach = 0.5f + addPercentageValue;
    float p = 0.0f;
    while (p < 1.0f && ring) {
        p += engine::Time::deltaTime() / scaleAnimationDuration;
        const float d = reach * engine::Mathf::Min(p, 1.0f);
        ring->SetAnchors(Vector2(0.5f - d, 0.5f - d), Vector2(0.5f + d, 0.5f + d));
        // Zero offsets hold the edges on the anchors, so the anchors alone set the size.
        ring->SetOffsetMin(Vector2(0.0f, 0.0f));
        ring->SetOffsetMax(Vector2(0.0f, 0.0f));
        // Stretches the second half of the growth to the whole colour change: `p` at 0.75 gives
        // the halfway colour.
        if (image && p > 0.5f) image->color = engine::Color::Lerp(fromColor, toColor, (p - 0.5f) * 2.0f);
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
