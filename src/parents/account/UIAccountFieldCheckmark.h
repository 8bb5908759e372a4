#pragma once
// A row of round option marks on the account tab, and the screen-orientation choice made of
// it: option 1 landscape ("H"), option 2 portrait ("V"), kept in preference ORIENTATION_VIEW.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UICircleCheckmark : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> circleActived;
    int numOption = 0;

    void Actived();
    void Disable();
};

class UIAccountFieldCheckmark : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> nameField;
    std::vector<engine::Ref<UICircleCheckmark>> checkmarks;

    void ResizeNameField(float w, float h);
    void CleanAll();
    // Shows the mark of every option numbered n.
    void ActiveCheckmark(int n);
};

class UIAccountFieldCheckmarkOrientation : public UIAccountFieldCheckmark {
public:
    // Called before the first update: marks the stored orientation, or none.
    void Start() override;
    // Option n touched: marks it, turns the screen and stores the letter.
    void Touch(int n);
};

}  // namespace vandoria
