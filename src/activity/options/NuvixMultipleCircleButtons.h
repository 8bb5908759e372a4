#pragma once
// A row of round option buttons made from a template: laid out symmetrically in the row's
// rectangle, shown one by one while the companion says each name, the chosen one marked
// with a check mark and the others dimmed.
//
//   auto buttons = row->CreateButtons(3);
//   for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->PrepareButton(options[i]);
//   row->ActivateChildren();
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/options/NuvixUIButton.h"

namespace vandoria {

class NuvixMultipleCircleButtons : public engine::Behaviour {
public:
    // One button's layout in a row of height H: its centre x about the row's centre and the
    // half-width s of a button, with the row's half-width b.
    struct Layout {
        float half = 0, a = 0, s = 0, g = 0, b = 0;
        std::vector<float> x;
    };
    static Layout RowLayout(float height, int quantity);

    std::vector<engine::Ref<NuvixUIButton>> childrenButtons;
    bool playButtonName = true;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::Image> checkmarkImage;
    engine::ObjectTemplatePtr buttonPrefab;
    engine::Ref<engine::RectTransform> rectTransform;

    // Called when the component exists: its rectangle and the check mark's image.
    void Awake() override;
    // Called when switched off: ResetAllButtons.
    void OnDisable() override;

    // Destroys the current row and makes `quantity` inactive buttons laid out in a row.
    std::vector<NuvixUIButton*> CreateButtons(int quantity);
    // With playButtonName, one by one with their names; otherwise all at once.
    void ActivateChildren();
    void DeactivateChildren();
    // The chosen button's icon gives way to a check mark; the others dim and lose their shadow.
    void AnimateChildWithCheckmark(NuvixUIButton* child);
    // The check mark template hidden; every button and its icon back to full alpha (check
    // mark copies stay).
    void ResetAllButtons();

private:
    engine::Routine ShowOneByOne();
};

}  // namespace vandoria
