#pragma once
// One tab button of the passport window (games or stories): touched, it takes its selected
// look in front of the other tabs, builds its grid when not built yet and shows its view.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

class UIPassportGrid;

class UIPassportTab : public engine::Behaviour {
public:
    enum class CASE_TAB { GAMES = 0, STORIES = 1 };

    engine::Ref<engine::Image> backgroundTab;
    engine::Color colorSelected = engine::Color::white();
    engine::Color colorNormal = engine::Color(0.85f, 0.85f, 0.85f, 1.0f);
    engine::Ref<UIPassportGrid> uiPassportGrid;
    bool selected = false;
    CASE_TAB caseTab = CASE_TAB::GAMES;

    // The tab button's reaction.
    void TouchTab();
    // Background colorNormal, drawn behind the other tabs.
    void SetUnselected();
    // Background colorSelected, drawn in front of the other tabs.
    void SetSelected();
};

}  // namespace vandoria
