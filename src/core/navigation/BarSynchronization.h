#pragma once
// The progress bar of the Loader and Synchronization scenes: eases its shown amount toward
// its target and, the first time it reaches 100, clears ViewManager::needSynch and (unless
// told not to) opens ViewManager::newScene.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

class BarSynchronization : public engine::Behaviour {
public:
    static inline const engine::Color LABEL_GREY{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Ref<engine::RectTransform> rectBarRange;   // the bar's frame
    engine::Ref<engine::RectTransform> rectBarToFill;  // the fill
    engine::Ref<engine::Text> textIndicator;

    // A bar under `parent`: a faint frame across the middle of the screen and a blue fill
    // that grows from its left edge, with this component on the frame.
    static BarSynchronization* Build(engine::RectTransform* parent);
    float speed = 100.0f;  // percent per second (scene value)
    bool loadSceneOnComplete = true;
    float currentAmount = 0.0f;
    float targetAmount = 0.0f;
    bool go = true;
    bool ready = false;

    // Called when the component exists: the label reads "   0 %".
    void Awake() override;
    // Called every frame: moves the amount, writes the label and sizes the fill.
    void Update() override;

    void SetProgress(float cant) {
        targetAmount = cant;
        go = true;
    }
    void AddProgress(float cant) {
        targetAmount += cant;
        go = true;
    }

    // The label for an amount: "  42 %", " 100 %" above 99.5.
    static std::string Label(float amount);
};

}  // namespace vandoria
