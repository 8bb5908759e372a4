/*
 * Builds the world's HUD in code: a screen canvas with a coins counter at its top left and a
 * closed activity window at its centre. BuildHud makes all of it and hands the parts to the
 * UIWorldView on the canvas object, which works with them afterwards. Both public functions lead
 * there: one adds the HUD to a scene under construction, the other registers a scene builder that
 * creates a camera first.
 */
#include "ui/hud/WorldScene.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "ui/buttons/UICoinsIndicator.h"
#include "ui/helpers/ScreenCanvas.h"
#include "ui/hud/UIWorldView.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {

// The one point serves as both anchors and as pivot, so the box keeps a fixed size and `at` is the
// offset from that point of the parent to the same point of the box. With (1, 1) and (-4, -4), the
// close button's top-right corner lies 4 units left of and 4 below the window's top-right corner.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

void BuildHud() {
    RectTransform* root = CreateScreenCanvas("CanvasWorld", 0);
    GameObject* go = root->gameObject();
    auto* hud = go->AddComponent<UIWorldView>();
    auto* worldGroup = go->AddComponent<CanvasGroup>();
    worldGroup->blocksRaycasts = false;
    worldGroup->interactable = false;
    hud->canvasGroupWorld = worldGroup;

    // The world's coins counter.
    RectTransform* coinsRoot = Box("CoinsIndicator", root, Vector2(0, 1), Vector2(), Vector2(240, 48));
    hud->coinsIndicatorWorld = coinsRoot;
    RectTransform* counter = Box("CoinCounter", coinsRoot, Vector2(0, 1), Vector2(42.1f, -23.2f), Vector2(233.69f, 40));
    BuiltInSprite::Apply(counter->gameObject()->AddComponent<Image>(), "UI/TopBar/coin_counter");
    // Anchored at the middle of the counter's left edge, then moved 8 left and 16 up, so the icon
    // overhangs the bar: its top is 16 + 22 = 38 above the middle, while the bar's top is 20 above
    // it.
    RectTransform* coinIcon = Box("IconCoin", counter, Vector2(0, 0.5f), Vector2(-8, 16), Vector2(44, 44));
    auto* coinImage = coinIcon->gameObject()->AddComponent<Image>();
    // The icon is decoration, so it takes no part in pointer hits; the same goes for the number
    // text below.
    coinImage->raycastTarget = false;
    BuiltInSprite::Apply(coinImage, "UI/TopBar/icon_coin");
    auto* coins = coinsRoot->gameObject()->AddComponent<UICoinsIndicator>();
    coins->coinCounter = counter;
    auto* coinsText =
        Box("TextCoins", counter, Vector2(0.5f, 0.5f), Vector2(), Vector2(200, 36))->gameObject()->AddComponent<Text>();
    coinsText->raycastTarget = false;
    coins->textNumbersCoins = coinsText;

    // The incoming-activity window, hidden until a portal shows it.
    RectTransform* cont = Box("ContWindowsIncomingActivity", root, Vector2(0.5f, 0.5f), Vector2(), Vector2(0, 0));
    auto* contGroup = cont->gameObject()->AddComponent<CanvasGroup>();
    // The group is on the container rather than on the window, so one switch covers the window and
    // its close button.
    ViewManager::TurnOffCanvasGroup(contGroup);
    hud->contWindowsIncomingActivity = contGroup;
    RectTransform* window = Box("WindowsIncomingActivity", cont, Vector2(0.5f, 0.5f), Vector2(), Vector2(200, 300));
    BuiltInSprite::Apply(window->gameObject()->AddComponent<Image>(), "UI/Panels/panel_white");
    hud->windowsIncomingActivity = window;
    RectTransform* close = Box("ButtonClose", window, Vector2(1, 1), Vector2(-4, -4), Vector2(32, 32));
    auto* closeImage = close->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(closeImage, "UI/Panels/button_close");
    auto* closeButton = close->gameObject()->AddComponent<Button>();
    closeButton->targetGraphic = closeImage;
    // The listener stays with the button after this function returns, so it holds a Ref that is
    // tested at each click instead of a bare pointer.
    Ref<UIWorldView> hudRef(hud);
    closeButton->onClick.AddListener([hudRef] {
        if (hudRef) hudRef->HideWindowsIncomingActivity();
    });

    // Activation comes last, once the fields of the HUD and of the coins indicator are filled in.
    go->SetActive(true);
}

// The HUD over a plain camera: the scene of the interface's own tests.
void BuildWorld(Scene) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->AddComponent<Camera>();
    BuildHud();
}

}  // namespace

void BuildWorldSceneHud(Scene) { BuildHud(); }

// Passes BuildWorld without calling it, so nothing is built at registration. The number and the
// name both come from SCENE::World, which keeps them in step.
void RegisterWorldScene() {
    SceneRegistry::Register(static_cast<int>(SCENE::World), SceneName(SCENE::World), BuildWorld);
}

}  // namespace vandoria
