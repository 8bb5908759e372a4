#pragma once
// One learning-goal button of a child form (the sign-up's goals view, the parents' profile
// form): toggles the goal's intelligence in the form's chosen list, with a heart while on.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "ui/helpers/GoalOptionForm.h"

namespace vandoria {

class UIGoalIntelligenceOption : public engine::Behaviour {
public:
    // The sign-up form (analytics category "sign_up") or the parents' section
    // ("parent_section"); each a GoalOptionForm.
    engine::Ref<engine::Component> mainScript;
    engine::Ref<engine::Component> parentsSection;
    std::string slug;      // the intelligence key, "MUS"
    int cloudMessage = 0;  // the sign-up cloud's goal message for this intelligence
    engine::Ref<engine::GameObject> heart;
    engine::Ref<engine::Image> icon;
    engine::Color color = engine::Color::white();
    bool actived = false;

    void Touch();
    void Enabled();
    void Disable();
    // The back-end id of the intelligence in the base list, or -1.
    static int GetIDIntelligenceBySlug(const std::string& slug);
    // Makes `heart`: a red heart on a white badge over the button's top right corner,
    // hidden until the goal is chosen.
    void AddHeart();

private:
    GoalOptionForm* Form(const char** category) const;
};

}  // namespace vandoria
