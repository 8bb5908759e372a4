#pragma once
// Fades an image or a canvas group in, out or to a given opacity, or snaps it to 0 or 1.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace vandoria {

class FadingUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float milliseconds = 1000.0f;      // the fade time
    float interpolatorTimming = 1.0f;  // 1000 / milliseconds per second
    float initAlpha = 1.0f;            // opacity applied when the component wakes
    engine::Coroutine groupFading;

    // Called when the component exists: finds the image and group on its object and
    // applies initAlpha (a group blocks touches exactly when it is not 0).
    void Awake() override;

    void Fade(bool show);
    void FadeIn();
    void FadeOut();
    void FadeTo(float value);
    // Replace the running group fade; touch blocking switches at once.
    void FadeInGroup();
    void FadeOutGroup();
    void AlphaZero();
    void AlphaOne();

private:
    void FindParts();
    float Rate();
    engine::Routine FadeImage(bool in);
    engine::Routine FadeImageTo(float value);
    engine::Routine FadeGroup(float target);
};

}  // namespace vandoria
