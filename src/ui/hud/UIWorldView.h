#pragma once
// The World scene's HUD, on the canvas object "CanvasWorld": switches the top bar to world
// mode, reports the world, and owns the incoming-activity window that a portal without an
// activity shows.
#include <functional>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIWorldView : public engine::Behaviour {
public:
    struct State {
        bool displayedIncoming = false;
        std::function<void()> enableCompanionAgent;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The incoming-activity window shows; the portals read it.
    static inline bool& displayedIncoming = state().displayedIncoming;
    // Re-enables the companion's walking agent (set by the companion subsystem).
    static inline std::function<void()>& enableCompanionAgent = state().enableCompanionAgent;

    bool jostickEnable = true;
    engine::Ref<engine::CanvasGroup> canvasGroupWorld;
    engine::Ref<engine::CanvasGroup> contWindowsIncomingActivity;
    engine::Ref<engine::RectTransform> windowsIncomingActivity;
    // The HUD's own coins counter, hidden while the top bar shows the child's coins.
    engine::Ref<engine::RectTransform> coinsIndicatorWorld;
    float wWindows = 0.0f, hWindows = 0.0f;

    // Called before the first update: world mode on the top bar and the world report. A
    // window left open by an earlier world no longer counts as shown.
    void Start() override;

    void ShowWindowsIncomingActivity();
    void HideWindowsIncomingActivity();
    void SetSizeWindowsIncomingActivity();
    void ChangeControl() { jostickEnable = !jostickEnable; }

private:
    void SetGroups(bool on);
};

}  // namespace vandoria
