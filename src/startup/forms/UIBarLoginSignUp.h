#pragma once
// The progress bar of the login and sign-up views: the fill moves toward its target at
// `speed` percent per second and the label shows the rounded percentage.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UIBarLoginSignUp : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectBarRange;  // its width is 100 %
    engine::Ref<engine::RectTransform> rectBarToFill;
    engine::Ref<engine::Text> textIndicator;
    float speed = 100.0f;  // percent per second
    float currentAmount = 0.0f;
    float targetAmount = 0.0f;
    bool go = true;
    bool ready = false;  // set once the bar reached 100

    void SetProgress(float cant);
    void AddProgress(float cant);

    // "   0 %" .. " 100 %": the percentage rounded, capped at 100, right-aligned in four.
    static std::string Label(float amount);

    // Called before the first frame: both amounts 0, label "   0 %".
    void Start() override;
    // Called every frame: the step toward the target, the label and the fill.
    void Update() override;
};

}  // namespace vandoria
