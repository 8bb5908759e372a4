/*
 * Prepares the World scene's HUD and opens and closes the incoming-activity window. Showing sizes
 * the window if needed, raises displayedIncoming, fades the window in and turns input on; hiding
 * calls the companion hook, lowers the flag, fades out and turns input off. The flag is shared
 * static state that outlives the component, so Start clears it.
 */
#include "ui/hud/UIWorldView.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

#include "core/data/DataManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/view/ViewManager.h"
#include "ui/topbar/UIMain.h"

namespace vandoria {

ENGINE_COPYABLE(UIWorldView);

void UIWorldView::Start() {
    displayedIncoming = false;
    if (ViewManager::instance)
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain)) {
            bar->SetUIModeWorld();
            // One counter on the screen: the bar's, which the world's coins refresh.
            if (bar->coinsIndicator && coinsIndicatorWorld) coinsIndicatorWorld->gameObject()->SetActive(false);
        }
    const std::string& key = ChildProgressFiles::keyWorld;
    if (!key.empty() && DataManager::instance) {
        DataManager::instance->LogScreen("world_" + key);
        DataManager::instance->LogEvent("child", "world_played", key, 1);
    }
}

void UIWorldView::SetGroups(bool on) {
    // The list holds addresses of the two Refs, so the test inside checks the Ref itself and
    // either group may be unset.
    for (const auto* g : {&contWindowsIncomingActivity, &canvasGroupWorld})
        if (*g) {
            (*g)->interactable = on;
            (*g)->blocksRaycasts = on;
        }
}

void UIWorldView::ShowWindowsIncomingActivity() {
    // Zero means not sized yet. Later openings reuse the stored size, so a changed canvas needs
    // its own call to SetSizeWindowsIncomingActivity.
    if (wWindows == 0.0f) SetSizeWindowsIncomingActivity();
    displayedIncoming = true;
    if (contWindowsIncomingActivity) StartCoroutine(ViewManager::FadeInCanvasGroup(contWindowsIncomingActivity, 0.3f));
    SetGroups(true);
}

void UIWorldView::HideWindowsIncomingActivity() {
    if (enableCompanionAgent) enableCompanionAgent();
    displayedIncoming = false;
    if (contWindowsIncomingActivity) StartCoroutine(ViewManager::FadeOutCanvasGroup(contWindowsIncomingActivity, 0.0f));
    SetGroups(false);
}

void UIWorldView::SetSizeWindowsIncomingActivity() {
    ViewManager* vm = ViewManager::instance;
    if (vm) vm->ReviewSizeDevice();
    const bool tablet = vm && vm->IsTablet();
    wWindows = ViewManager::canvasWidth * (tablet ? 50.0f : 80.0f) / 100.0f;
    hWindows = wWindows * 1.5f;
    // On a landscape screen that height runs past the top and bottom edges, with the close
    // button under the top bar: the window is held to most of its canvas's height, in shape.
    if (windowsIncomingActivity) {
        engine::Transform* t = windowsIncomingActivity->transform();
        while (t->parent()) t = t->parent();
        // The topmost ancestor is taken as the canvas. If it has no RectTransform or no height
        // yet, the size based on width stands.
        if (auto* canvas = dynamic_cast<engine::RectTransform*>(t)) {
            const float room = canvas->rect().height * 0.75f;
            if (room > 0.0f && hWindows > room) {
                // On a tablet canvas 800 wide and 600 high, 400 x 600 exceeds the room of 450, so
                // the window becomes 300 x 450.
                hWindows = room;
                wWindows = room / 1.5f;
            }
        }
    }
    if (windowsIncomingActivity) windowsIncomingActivity->SetSizeDelta({wWindows, hWindows});
}

}  // namespace vandoria
