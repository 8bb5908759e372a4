/*
 * Scales the shared target by the ratio of the finger distance now to the one recorded when the
 * pinch began. The recording frame changes nothing, and later frames scale from the record, so
 * errors don't add up.
 */
#include "ui/effects/TwoFingerScaler.h"

#include "engine/input/Input.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TwoFingerScaler);

void TwoFingerScaler::Update() {
    if (!ScaleTransform || engine::Input::touchCount() < 2) return;
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    const float d = engine::Vector2::Distance(first.position, second.position);
    if (second.phase == engine::TouchPhase::Began || initialFingersDistance <= 0.0f) {
        // Fingers that start on one pixel measure the pinch from where they part.
        initialFingersDistance = d;
        initialScale = ScaleTransform->localScale;
        return;
    }
    // Fingers going from 100 to 150 pixels apart give 1.5, so a starting scale of 2 becomes 3.
    const float r = d / initialFingersDistance;
    const engine::Vector3 next = initialScale * r;
    // A step over the cap on one axis is dropped whole, which keeps the proportions.
    if (next.x > maxClampScale.x || next.y > maxClampScale.y || next.z > maxClampScale.z) return;
    ScaleTransform->localScale = next;
}

}  // namespace vandoria
