#pragma once
// The window that tells the user the server is under maintenance. The view service shows
// it on result 503 (ViewManager::ShowWindowMaintenance) and asks it to size itself; its
// only button hides it and loads MainApp directly, so the start-up screens run again.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "core/Links.h"

namespace vandoria {

class ViewManager;

// Panel, title and button sizes of the window (canvas units).
struct MaintenanceSizes {
    float wW = 0.0f, hW = 0.0f;  // panel
    float wB = 0.0f, hB = 0.0f;  // button base size
    engine::Vector2 panelPosition;
    engine::Vector2 titleSize, titlePosition;
    engine::Vector2 buttonSize;
    float buttonY = 0.0f;

    static MaintenanceSizes For(float canvasWidth, float canvasHeight, bool tablet);
};

class UIWindowsMaintenance : public engine::Behaviour, public MaintenanceLayoutLink {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectWindows;
    engine::Ref<engine::RectTransform> textTitle;
    engine::Ref<engine::RectTransform> button;
    float wW = 0.0f, hW = 0.0f;
    float wB = 0.0f, hB = 0.0f;

    // Sizes panel, title and button from the canvas.
    void SetSizeUI() override;
    // The retry button: hides the top bar and the window, then loads "MainApp" without the
    // Loader scene.
    void TouchButton();

    // Puts the window's component on the maintenance window the view service built, with
    // its panel, title and button, and binds the button to TouchButton. Returns it (null
    // when the view service has no such window).
    static UIWindowsMaintenance* AttachTo(ViewManager& viewManager);
};

}  // namespace vandoria
