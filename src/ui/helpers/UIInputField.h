#pragma once
// A form input with three looks: valid (correct border, checkmark), incomplete (normal
// border) and wrong (wrong border, the X when the field has one). `ready` is kept by the
// field's owner.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace vandoria {

class UIInputField : public engine::Behaviour {
public:
    enum class Mode { Incomplete, Valid, Wrong };

    engine::Ref<engine::InputField> field;
    engine::Ref<engine::Image> imgBorder;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::GameObject> fail;  // optional
    engine::Color colorNormal = engine::Color::gray();
    engine::Color colorCorrect = engine::Color::FromBytes(22, 204, 144);
    engine::Color colorWrong = engine::Color::FromBytes(249, 47, 74);
    bool ready = false;

    const std::string& text() const;
    void SetText(const std::string& value);

    void SetValidateMode();
    void SetIncompletedMode();
    void SetWrongMode();
    Mode mode() const { return mode_; }

    void DisplayCheckmark() { Show(checkmark, true); }
    void HideCheckmark() { Show(checkmark, false); }
    void DisplayX() { Show(fail, true); }
    void HideX() { Show(fail, false); }

private:
    static void Show(const engine::Ref<engine::GameObject>& obj, bool show);
    void Paint(const engine::Color& c);
    Mode mode_ = Mode::Incomplete;
};

// A password input with an eye button that shows or masks the characters.
class UIInputFieldPassword : public UIInputField {
public:
    engine::Ref<engine::Image> imgEye;
    engine::SpritePtr eyeVisible, eyeHide;
    bool passwordVisible = false;

    // The eye button: switches to the other display.
    void ChageVisibilityPassword();
    void SetPasswordHide();
    void SetPasswordVisible();
    void SetEyeHide();
    void SetEyeVisible();
};

}  // namespace vandoria
