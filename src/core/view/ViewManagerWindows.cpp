#include "core/view/ViewManagerWindows.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace vandoria::ViewManagerWindows {

using namespace engine;

namespace {

RectTransform* Stretched(const std::string& name, Transform* parent) {
    return RectTransform::CreateFilling(name, parent, Vector2::zero(), Vector2::one());
}

Text* Label(const std::string& name, Transform* parent, const Vector2& anchorMin, const Vector2& anchorMax, int size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(Vector2::zero());
    rt->SetAnchoredPosition(Vector2::zero());
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->alignment = TextAnchor::MiddleCenter;
    t->fontSize = size;
    t->resizeTextForBestFit = true;
    t->raycastTarget = false;
    return t;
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

AdviceWindow BuildWindow(Transform* parent, const std::string& name, bool withText, std::function<void()> onButton) {
    AdviceWindow w;
    RectTransform* root = Stretched(name, parent);
    GameObject* rootObject = root->gameObject();
    // A dim backdrop that takes every touch while the window shows.
    Image* backdrop = rootObject->AddComponent<Image>();
    backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    auto* group = rootObject->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    w.cont = group;

    RectTransform* panel = RectTransform::Create("Windows", root);
    panel->SetSizeDelta(Vector2(300.0f, 300.0f));
    panel->gameObject()->AddComponent<Image>();
    w.panel = panel;

    w.title = Label("Title", panel, Vector2(0.05f, 0.7f), Vector2(0.95f, 0.95f), 28);
    if (withText) w.text = Label("Text", panel, Vector2(0.05f, 0.3f), Vector2(0.95f, 0.7f), 20);

    RectTransform* buttonRect = RectTransform::Create("Button", panel);
    buttonRect->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    buttonRect->SetSizeDelta(Vector2(160.0f, 50.0f));
    buttonRect->SetAnchoredPosition(Vector2(0.0f, 45.0f));
    Image* buttonImage = buttonRect->gameObject()->AddComponent<Image>();
    Button* button = buttonRect->gameObject()->AddComponent<Button>();
    button->targetGraphic = buttonImage;
    if (onButton) button->onClick.AddListener(std::move(onButton));
    w.button = button;
    return w;
}

Vector2 AdviceSize(float canvasWidth, bool tablet, float sWP, float sHP, float sWT, float sHT) {
    const float width = canvasWidth * (tablet ? sWT : sWP) / 100.0f;
    const float height = width * (tablet ? sHT : sHP) / 100.0f;
    return {width, height};
}

Vector2 NoInternetSize(float canvasWidth, bool tablet) {
    const float width = canvasWidth * (tablet ? 50.0f : 80.0f) / 100.0f;
    return {width, width * 1.5f};
}

}  // namespace vandoria::ViewManagerWindows
