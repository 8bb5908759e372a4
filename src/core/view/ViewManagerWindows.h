#pragma once
// The view service's persistent canvas and its shared windows, built as UI objects.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

// One modal window: a full-screen group that blocks touches when shown, a centred panel,
// a title, an optional body text and one button.
struct AdviceWindow {
    engine::Ref<engine::CanvasGroup> cont;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;
};

namespace ViewManagerWindows {

// The persistent canvas under `parent`: screen overlay, scaled by physical size (96 dpi
// per unit), with a raycaster; drawn over the scenes' canvases.
engine::RectTransform* BuildCanvas(engine::Transform* parent, const std::string& name);

// What a window shows: a picture over the title, and the text keys of the title, the button's
// label and the body (empty: set by the code that shows the window).
struct WindowLook {
    std::string icon;
    std::string titleKey;
    std::string buttonKey;
    std::string textKey;
};

// A hidden window (alpha 0, no touches) under `parent`; the button runs `onButton`.
AdviceWindow BuildWindow(engine::Transform* parent, const std::string& name, bool withText,
                         std::function<void()> onButton, const WindowLook& look = {});

// A window's size from percentages of the canvas width: on a tablet width = W x sWT / 100
// and height = width x sHT / 100, on a phone with sWP and sHP.
engine::Vector2 AdviceSize(float canvasWidth, bool tablet, float sWP, float sHP, float sWT, float sHT);
// The no-connection window: width W x 50 / 100 on a tablet, W x 80 / 100 on a phone;
// height width x 1.5.
engine::Vector2 NoInternetSize(float canvasWidth, bool tablet);

}  // namespace ViewManagerWindows

}  // namespace vandoria
