#pragma once
// One learning-goal button of the sign-up's goals view: toggles the goal's intelligence in
// the chosen list, shows its message and dresses the companion in its suit.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

#include "startup/forms/UICloudMessages.h"

namespace vandoria {

class UIGoalIntelligenceOption : public engine::Behaviour {
public:
    std::string slug;  // the intelligence key, "MUS"
    UICloudMessages::CloudMsgGoals cloudMessage = UICloudMessages::CloudMsgGoals::goals_linguistic;
    engine::Ref<engine::GameObject> heart;
    engine::Ref<engine::Image> icon;
    engine::Color color = engine::Color::white();
    bool actived = false;

    void Touch();
    void Enabled();
    void Disable();
    // The back-end id of the intelligence in the base list, or -1.
    static int GetIDIntelligenceBySlug(const std::string& slug);

private:
    engine::Routine RunAnimSuitIntelligence();
};

}  // namespace vandoria
