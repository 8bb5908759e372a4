/*
 * Builds the overlay canvas and the modal windows as object trees, and works out window sizes from
 * the canvas width. BuildWindow stacks backdrop, panel, icon, texts and button under one
 * CanvasGroup and returns references to the parts in an AdviceWindow. The window starts hidden, so
 * the code that holds the AdviceWindow must switch its group on to show it. Texts given a key are
 * filled by an I18nText component; those without one wait for the caller.
 */
#include "core/view/ViewManagerWindows.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include "core/text/I18nText.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria::ViewManagerWindows {

using namespace engine;

namespace {

RectTransform* Stretched(const std::string& name, Transform* parent) {
    return RectTransform::CreateFilling(name, parent, Vector2::zero(), Vector2::one());
}

Text* Label(const std::string& name, Transform* parent, const Vector2& anchorMin, const Vector2& anchorMax, int size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    // With a zero size delta the rectangle is exactly the span between its anchors, so the label
    // grows and shrinks with its parent.
    rt->SetSizeDelta(Vector2::zero());
    rt->SetAnchoredPosition(Vector2::zero());
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->alignment = TextAnchor::MiddleCenter;
    t->fontSize = size;
    t->resizeTextForBestFit = true;
    // The button's label lies over the button's image and must not catch the touches meant for it.
    t->raycastTarget = false;
    return t;
}

// Shows the text of `key` on `text` in the current language, following changes.
void Translated(Text* text, const std::string& key) {
    // Without a key no I18nText is attached, so nothing here competes with a text the caller sets
    // by hand.
    if (!text || key.empty()) return;
    auto* i18n = text->gameObject()->AddComponent<I18nText>();
    i18n->key = key;
    i18n->text = text;
}

}  // namespace

RectTransform* BuildCanvas(Transform* parent, const std::string& name) {
    RectTransform* rt = RectTransform::Create(name, parent);
    GameObject* go = rt->gameObject();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
    scaler->defaultSpriteDPI = 96.0f;
    scaler->fallbackScreenDPI = 96.0f;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 100;
    go->AddComponent<GraphicRaycaster>();
    canvas->Refresh();
    return rt;
}

AdviceWindow BuildWindow(Transform* parent, const std::string& name, bool withText, std::function<void()> onButton,
                         const WindowLook& look) {
    AdviceWindow w;
    RectTransform* root = Stretched(name, parent);
    GameObject* rootObject = root->gameObject();
    // A dim backdrop that takes every touch while the window shows.
    Image* backdrop = rootObject->AddComponent<Image>();
    backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    auto* group = rootObject->AddComponent<CanvasGroup>();
    // Alpha 0 alone would leave an invisible backdrop that still catches touches over the whole
    // parent, so the two flags are cleared as well. Showing the window means setting all three
    // again.
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    w.cont = group;

    RectTransform* panel = RectTransform::Create("Windows", root);
    // This is only a starting size. Icon, title and body are anchored in fractions of the panel
    // and follow when it is resized.
    panel->SetSizeDelta(Vector2(300.0f, 300.0f));
    BuiltInSprite::Apply(panel->gameObject()->AddComponent<Image>(), "UI/Panels/panel_white");
    w.panel = panel;

    if (!look.icon.empty()) {
        RectTransform* icon = RectTransform::Create("Icon", panel);
        // The fractions stack in bands that meet but don't overlap: icon 0.72 to 0.97, title 0.55
        // to 0.72, body 0.3 to 0.55. On the 300-unit panel the title runs from 165 to 216 above
        // the bottom edge.
        icon->SetAnchors(Vector2(0.3f, 0.72f), Vector2(0.7f, 0.97f));
        icon->SetSizeDelta(Vector2::zero());
        auto* image = icon->gameObject()->AddComponent<Image>();
        image->raycastTarget = false;
        image->preserveAspect = true;
        BuiltInSprite::Apply(image, look.icon);
    }
    w.title = Label("Title", panel, Vector2(0.05f, 0.55f), Vector2(0.95f, 0.72f), 28);
    w.title->color = Color::FromBytes(0x3A, 0x3A, 0x4A);
    Translated(w.title.get(), look.titleKey);
    // Without a body, w.text stays unset and look.textKey is ignored, so callers must check w.text
    // before using it.
    if (withText) {
        w.text = Label("Text", panel, Vector2(0.05f, 0.3f), Vector2(0.95f, 0.55f), 20);
        w.text->color = w.title->color;
        Translated(w.text.get(), look.textKey);
    }

    RectTransform* buttonRect = RectTransform::Create("Button", panel);
    // Both anchors are the same point at the bottom centre, so the button keeps its 160 x 50 size
    // whatever the panel's size.
    buttonRect->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    buttonRect->SetSizeDelta(Vector2(160.0f, 50.0f));
    buttonRect->SetAnchoredPosition(Vector2(0.0f, 45.0f));
    Image* buttonImage = buttonRect->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(buttonImage, "UI/Panels/button_green");
    Text* label = Label("Label", buttonRect, Vector2(0.08f, 0.15f), Vector2(0.92f, 0.85f), 24);
    label->color = Color::white();
    Translated(label, look.buttonKey);
    Button* button = buttonRect->gameObject()->AddComponent<Button>();
    button->targetGraphic = buttonImage;
    // Calling an empty std::function throws, so a window built without a handler gets no listener.
    if (onButton) button->onClick.AddListener(std::move(onButton));
    w.button = button;
    return w;
}

// The height is a percentage of the computed width, not of the canvas height. On a phone with
// canvas width 1000, sWP 80 and sHP 120, the width is 800 and the height 960.
Vector2 AdviceSize(float canvasWidth, bool tablet, float sWP, float sHP, float sWT, float sHT) {
    const float width = canvasWidth * (tablet ? sWT : sWP) / 100.0f;
    const float height = width * (tablet ? sHT : sHP) / 100.0f;
    return {width, height};
}

// For a canvas width of 1000 this gives 500 x 750 on a tablet and 800 x 1200 on a phone.
Vector2 NoInternetSize(float canvasWidth, bool tablet) {
    const float width = canvasWidth * (tablet ? 50.0f : 80.0f) / 100.0f;
    return {width, width * 1.5f};
}

}  // namespace vandoria::ViewManagerWindows
