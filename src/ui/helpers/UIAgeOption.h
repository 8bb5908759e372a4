#pragma once
// One age choice of the child form: choosing it deselects the others, reports the age to
// analytics and hands it to the form.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "ui/helpers/AgeOptionForm.h"

namespace vandoria {

class UIAgeOption : public engine::Behaviour {
public:
    // The sign-up form (analytics category "sign_up") or the parents' section
    // ("parent_section"); each an AgeOptionForm.
    engine::Ref<engine::Component> mainScript;
    engine::Ref<engine::Component> parentsSection;
    int age = 0;
    engine::Ref<engine::Image> border, fill;
    engine::Color greenDarkBorder = engine::Color::FromBytes(22, 150, 110);
    engine::Color greenLightFill = engine::Color::FromBytes(196, 238, 190);
    engine::Color greyBorder = engine::Color::gray();
    engine::Color white = engine::Color::white();
    engine::Color textNormal = engine::Color(0.2f, 0.2f, 0.2f, 1.0f);
    engine::Ref<engine::Text> text;
    bool selected = false;

    // The option's button: a selected option becomes unselected, an unselected one selected.
    void Touch();
    void SetModeSelected();
    void SetModeNormal();

private:
    AgeOptionForm* Form(const char** category) const;
    void PaintNormal();
};

}  // namespace vandoria
