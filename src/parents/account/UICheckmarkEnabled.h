#pragma once
// An on/off switch of the account tab; the screen-time one (BREAK_TIME) keeps its state in
// preference USER_TIME_LIMIT (1 on, 2 off) and stops or plays the screen-time timer.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace vandoria {

class UICheckmarkEnabled : public engine::Behaviour {
public:
    enum class TYPE_CHECKMARK { BREAK_TIME = 0, CONTINUE_ACTIVITY = 1 };

    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::Image> backgroud;
    engine::Color blueEnabled = engine::Color::FromBytes(82, 151, 253);
    engine::Color greyDisabled = engine::Color::FromBytes(196, 196, 196);
    bool enabledCheckmark = false;
    TYPE_CHECKMARK type = TYPE_CHECKMARK::BREAK_TIME;

    void SetEnabled();
    void SetDisabled();
    void TouchOption();
};

}  // namespace vandoria
