#pragma once
// The selectable options of the multi question screens: the common base and its text and
// picture forms. Each only changes its own look and reports a touch through `onSelect`.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UIOptionMultipleSelection : public engine::Behaviour {
public:
    bool selected = false;
    bool isCorrect = false;

    virtual void Disable() {}
    virtual void Enable() {}
    virtual void SetNormal() {}
    virtual void SetCorrect() {}
    virtual void SetIncorrect() {}
};

// What both forms share: the colours, the marks, the button and the touch.
class UIOptionMultipleSelectionForm : public UIOptionMultipleSelection {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> symbol_checkmark;
    engine::Ref<engine::Image> symbol_equis;
    engine::Ref<engine::Button> button;
    engine::Color green = engine::Color(0.0f, 0.835f, 0.576f, 1.0f);
    engine::Color red = engine::Color(1.0f, 0.392f, 0.329f, 1.0f);
    engine::Color blue = engine::Color(0.196f, 0.459f, 0.957f, 1.0f);
    engine::Color grey = engine::Color(0.545f, 0.545f, 0.545f, 1.0f);
    std::function<void()> onSelect;
    bool disabled = false;

    // Bound to the option's button: ignored while disabled, else toggles the selection.
    void Touch();
    virtual void SetSelected(bool) {}
    void Disable() override;
    void Enable() override;

protected:
    void ShowMarks(bool check, bool cross);
};

class UIOptionMultipleSelectionText : public UIOptionMultipleSelectionForm {
public:
    engine::Ref<engine::Text> textOption;
    engine::Ref<engine::Image> ring_border;
    engine::Ref<engine::Image> ring_fill;
    engine::Ref<engine::Image> ring_point;
    engine::Ref<engine::AudioSource> questionAudio;
    engine::AudioClipPtr clip;

    void SetSelected(bool s) override;
    void SetNormal() override;
    void SetCorrect() override;
    void SetIncorrect() override;
};

class UIOptionMultipleSelectionImage : public UIOptionMultipleSelectionForm {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> circleSelected;

    void SetSelected(bool s) override;
    void SetNormal() override;
    void SetCorrect() override;
    void SetIncorrect() override;
};

}  // namespace vandoria
