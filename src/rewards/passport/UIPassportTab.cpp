/*
 * Switches the passport window between its two views. A touch resets every tab of the grid,
 * selects the touched one, builds its grid if needed, then shows one view and hides the other.
 */
#include "rewards/passport/UIPassportTab.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "rewards/passport/UIPassportGrid.h"

namespace vandoria {

ENGINE_COPYABLE(UIPassportTab);

void UIPassportTab::TouchTab() {
    UIPassportGrid* grid = uiPassportGrid.get();
    if (grid) {
        for (const engine::Ref<UIPassportTab>& tab : grid->tabs)
            if (tab) tab->SetUnselected();
    } else {
        engine::Debug::LogError(" - Need set UIPassportGrid");
    }
    // Comes after the loop because the loop also unselects this tab. Without a grid the tab still
    // takes its selected look, but no view changes.
    SetSelected();
    if (!grid) return;
    const bool games = caseTab == CASE_TAB::GAMES;
    // UIPassportGrid's created flags prevent a second build of a standing grid.
    if (games && !grid->createdActivitiesGrid_) grid->BuildGridGames();
    if (!games && !grid->createdStoriesGrid_) grid->BuildGridStories();
    grid->ShowTabView(grid->canvasGroupGames.get(), games);
    grid->ShowTabView(grid->canvasGroupStories.get(), !games);
    grid->lastTabOpen = this;
}

void UIPassportTab::SetUnselected() {
    if (backgroundTab) backgroundTab->color = colorNormal;
    selected = false;
    transform()->SetAsFirstSibling();
}

void UIPassportTab::SetSelected() {
    engine::Debug::Log("<passport> TAB - SetSelected() " + gameObject()->name);
    if (backgroundTab) backgroundTab->color = colorSelected;
    selected = true;
    transform()->SetAsLastSibling();
}

}  // namespace vandoria
