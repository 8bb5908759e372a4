#pragma once
// One numbered option of the gate: held 1.5 s on the answer it lets the adult through; a
// touch on any other number closes the gate.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UIParentAccessMatrix;

class UIParentAccessMatrixButton : public engine::Behaviour {
public:
    static constexpr float HOLD_SECONDS = 1.5f;
    static constexpr float POLL_SECONDS = 0.1f;

    engine::Ref<engine::Text> textOption;
    engine::Ref<UIParentAccessMatrix> matrix;
    bool isCorrect = false;
    bool isReady = false;
    bool touching = false;
    bool done = false;
    float timeStart = 0.0f;
    bool wrongRunnig = false;
    engine::Ref<engine::Image> imgButton;
    engine::Color touchingButton = engine::Color::FromBytes(196, 238, 190);
    engine::Color normalButton = engine::Color::white();

    // Called when enabled / disabled: the poll starts / stops.
    void OnEnable() override;
    void OnDisable() override;
    // Pointer down and up on the option.
    void OnPointerDown(engine::PointerEventData&) override { OptionDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OptionUp(); }

    void OptionDown();
    void OptionUp();
    void SetNumber(int n);
    engine::Routine UpdateCR();
    engine::Routine CorrectFinish();
    engine::Routine WrongFinish();

private:
    void Paint(const engine::Color& c);
    engine::Coroutine poll_;
};

}  // namespace vandoria
