/*
 * Pulses the element's scale, adding a step each frame until it has passed the upper limit, then
 * subtracting until it is below the original. Update reads the size back from the transform, so a
 * scale set elsewhere feeds into the pulse.
 */
#include "ui/effects/AnimateScalePopUp.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(AnimateScalePopUp);

void AnimateScalePopUp::Awake() { scaleOriginal = transform()->localScale.x; }

void AnimateScalePopUp::SetUniform(float s) { transform()->localScale = engine::Vector3(s, s, s); }

void AnimateScalePopUp::Update() {
    if (stop) {
        SetUniform(scaleOriginal);
        return;
    }
    // A frame of 0.02 s with secondsCicle 2 gives a step of 0.01; 0 or less freezes the pulse.
    const float step = secondsCicle > 0.0f ? engine::Time::deltaTime() / secondsCicle : 0.0f;
    const float s = transform()->localScale.x;
    if (!goBack) {
        // The limit is tested before the step, so the scale can end up to one step above it.
        if (s <= scale) {
            newScale = s + step;
            change = 1.0f;
            SetUniform(newScale);
            return;
        }
        goBack = true;
    }
    if (s >= scaleOriginal) {
        newScale = s - step;
        change = -1.0f;
        SetUniform(newScale);
    } else {
        goBack = false;
    }
}

void AnimateScalePopUp::StopAndGoBack() {
    stop = true;
    SetUniform(scaleOriginal);
}

void AnimateScalePopUp::RunAgain() {
    stop = false;
    goBack = false;
}

}  // namespace vandoria
