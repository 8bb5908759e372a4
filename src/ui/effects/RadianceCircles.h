#pragma once
// Rings that grow and fade out from behind an object, in waves: each ring starts 0.25 s after
// the one before, grows in 1 s to twice its parent's size on the same centre and fades over
// the second half of its growth; a 2 s pause, then the next wave while `show` holds.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class RadianceCircles : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> circles;  // each with a rounded image
    float scaleAnimationDuration = 1.0f;
    float timeBetweenCircles = 0.25f;
    float timeToRepeat = 2.0f;
    float addPercentageValue = 0.5f;  // growth beyond the parent on each side, as a fraction of it
    engine::Color fromColor = engine::Color::white();
    engine::Color toColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    bool show = false;
    float phoneBorderWidth = 4.0f, tabletBorderWidth = 6.0f, iphoneXBorderWidth = 4.0f;

    // Called before the first update: the ring width of the device type.
    void Start() override;
    // The border width of every ring's rounded image.
    void SetBorderWidth(float width);
    // Waves keep coming (a wave routine already running goes on; no second one starts).
    void ShowCircles();
    // The wave under way finishes; then no more.
    void StopCircles();

private:
    engine::Coroutine waves_;
    engine::Routine Waves();
    engine::Routine Grow(engine::Ref<engine::RectTransform> ring);
};

}  // namespace vandoria
