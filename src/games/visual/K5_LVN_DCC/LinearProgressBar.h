#pragma once
// The painted-percentage bar: its fill and its "  NN %" label follow the target at `speed`
// percent a second.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria::K5_LVN_DCC_Scripts {

class LinearProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> loadingBar;
    engine::Ref<engine::GameObject> textIndicator;
    float speed = 60.0f;
    float currentAmount = 0.0f;
    float targetAmount = 0.0f;
    bool go = true;
    engine::Ref<engine::Text> textComponent;
    engine::Ref<engine::Image> imageBar;

    // Before the first frame: its fill image and label.
    void Start() override;
    // Every frame: the amount toward the target, the label and the fill.
    void Update() override;
    void SetProgress(float x);
    void AddProgress(float x);
};

}  // namespace vandoria::K5_LVN_DCC_Scripts
