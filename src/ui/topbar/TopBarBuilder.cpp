#include "ui/topbar/TopBarBuilder.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/view/ViewManager.h"
#include "ui/buttons/UIButtonSound.h"
#include "ui/topbar/UIMain.h"

namespace vandoria {

using namespace engine;

namespace {

// Drawn under the shared windows (100) and under the houses menu's canvas (7).
constexpr int SORTING_ORDER = 6;

RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

Text* Label(const std::string& name, Transform* parent, Vector2 size) {
    RectTransform* rt = Box(name, parent, Vector2(0.5f, 0.5f), Vector2(), size);
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->resizeTextForBestFit = true;
    t->raycastTarget = false;
    return t;
}

// A button with an image and the shared touch sound; `onTouch` runs on a click.
Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                   std::function<void()> onTouch) {
    RectTransform* rt = Box(name, parent, anchor, at, size);
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    auto* sound = rt->gameObject()->AddComponent<UIButtonSound>();
    Ref<UIButtonSound> soundRef(sound);
    button->onClick.AddListener([soundRef, onTouch] {
        if (soundRef) soundRef->PlaySoundTouchButton();
        if (onTouch) onTouch();
    });
    return button;
}

Ref<AudioSource> Source(GameObject* owner, const std::string& name) {
    auto* source = GameObject::Create(name, owner->transform())->AddComponent<AudioSource>();
    source->playOnAwake = false;
    return source;
}

UILanguageIcon Icon(LANGUAGE lang, const std::string& key) {
    const std::string code = LanguageLowerName(lang);
    return {lang, key, Sprite::Create("flag_" + code + "_on", 64, 64), Sprite::Create("flag_" + code + "_off", 64, 64)};
}

}  // namespace

void TopBarBuilder::AttachTo(ViewManager& vm) {
    if (vm.uIMain) return;
    GameObject* owner = vm.gameObject();
    if (!vm.soundIntro) vm.soundIntro = Source(owner, "SoundIntro");
    if (!vm.soundWorld) {
        vm.soundWorld = Source(owner, "SoundWorld");
        vm.soundWorld->loop = true;
    }
    if (!vm.soundUIButton) vm.soundUIButton = Source(owner, "SoundUIButton");

    RectTransform* root = RectTransform::Create("UIMain", owner->transform());
    GameObject* go = root->gameObject();
    go->SetActive(false);  // the bar wakes with its references in place
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
    scaler->defaultSpriteDPI = 96.0f;
    scaler->fallbackScreenDPI = 96.0f;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = SORTING_ORDER;
    go->AddComponent<GraphicRaycaster>();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* bar = go->AddComponent<UIMain>();
    Ref<UIMain> barRef(bar);
    bar->canvasUIMain = canvas;

    const Vector2 topLeft(0.0f, 1.0f), top(0.5f, 1.0f), bottomRight(1.0f, 0.0f);
    Transform* contTop = Box("ContButtonsTop", root, top, Vector2(), Vector2(200, 40));
    Transform* contTopLeft = Box("ContButtonsTopLeft", root, topLeft, Vector2(), Vector2(300, 40));
    Transform* contBottomRight = Box("ContButtonsBottomRight", root, bottomRight, Vector2(), Vector2(120, 40));
    bar->contButtonsTop = contTop->gameObject();
    bar->contButtonsTopLeft = contTopLeft->gameObject();
    bar->contButtonsBottomRight = contBottomRight->gameObject();

    // Back button and badge.
    Button* back = MakeButton("ButtonBack", contTopLeft, topLeft, Vector2(4, -4), Vector2(32, 32), nullptr);
    auto* backIcons = back->gameObject()->AddComponent<UIMainButtonBack>();
    backIcons->iconHouse = Box("IconHouse", back->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(24, 24))
                               ->gameObject()
                               ->AddComponent<Image>();
    backIcons->iconArrow = Box("IconArrow", back->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(24, 24))
                               ->gameObject()
                               ->AddComponent<Image>();
    Ref<UIMainButtonBack> backRef(backIcons);
    back->onClick.AddListener([backRef] {
        if (backRef) backRef->GoBack();
    });
    bar->uIMainButtonBack = backIcons;
    bar->buttonBack = dynamic_cast<RectTransform*>(back->transform());
    back->gameObject()->SetActive(false);

    RectTransform* avatarCont =
        Box("AvatarChildContainer", contTopLeft, topLeft, Vector2(bar->initXPos, -4), Vector2(120, 32));
    bar->avatarChildContainer = avatarCont;
    auto* avatar = avatarCont->gameObject()->AddComponent<UIAvatarWorldView>();
    GameObject* circle = Box("AvatarCircle", avatarCont, Vector2(0, 0.5f), Vector2(), Vector2(30, 30))->gameObject();
    circle->AddComponent<Image>();
    avatar->backgroundColor = circle;
    RectTransform* nameBar = Box("NameBar", avatarCont, Vector2(0, 0.5f), Vector2(), Vector2(30, 24));
    nameBar->gameObject()->AddComponent<Image>();
    avatar->nameBar = nameBar;
    Text* name = Label("TextName", nameBar, Vector2(0, 20));
    avatar->textNameChildren = name;
    avatar->textName = dynamic_cast<RectTransform*>(name->transform());
    GameObject* courseLash = Box("CourseLash", avatarCont, Vector2(0, 0), Vector2(), Vector2(60, 14))->gameObject();
    avatar->textNameCourse = Label("TextCourse", courseLash->transform(), Vector2(60, 14));
    courseLash->SetActive(false);
    bar->courseLash = courseLash;
    bar->avatar = avatar;

    // Coins.
    RectTransform* coinsCont = Box("CoinsContainer", contTopLeft, topLeft, Vector2(130, -4), Vector2(80, 32));
    avatar->coinsContainer = coinsCont;
    RectTransform* counter = Box("CoinCounter", coinsCont, Vector2(0, 0.5f), Vector2(), Vector2(57.3f, 24));
    counter->gameObject()->AddComponent<Image>();
    auto* coins = coinsCont->gameObject()->AddComponent<UICoinsIndicator>();
    coins->inMain = true;
    coins->initWidthCoinCounter = 57.3f;
    coins->coinCounter = counter;
    coins->textNumbersCoins = Label("TextCoins", counter, Vector2(50, 20));
    bar->coinsIndicator = coins;

    // Language button and its pop-up of the child's two languages.
    Button* lang = MakeButton("ButtonLanguage", contTop, top, Vector2(0, -4), Vector2(32, 32), [barRef] {
        if (barRef) barRef->DisplayLanguages();
    });
    bar->imgButtonLanguageIcon = lang->gameObject()->GetComponent<Image>();
    GameObject* popup = Box("WindowsLanguages", contTop, top, Vector2(0, -40), Vector2(140, 80))->gameObject();
    popup->AddComponent<Image>();
    for (int i = 0; i < 2; ++i) {
        const bool isMain = i == 0;
        Button* choice = MakeButton(isMain ? "LangMain" : "LangOpt", popup->transform(), Vector2(0.5f, 1.0f),
                                    Vector2(0, -4.0f - 38.0f * i), Vector2(130, 34), nullptr);
        auto* choiceLang = choice->gameObject()->AddComponent<UIButtonLang>();
        choiceLang->uiMain = bar;
        Ref<UIButtonLang> choiceRef(choiceLang);
        choice->onClick.AddListener([choiceRef] {
            if (choiceRef) choiceRef->SetLang();
        });
        Text* text = Label("Text", choice->transform(), Vector2(90, 30));
        auto* flag = choice->gameObject()->GetComponent<Image>();
        (isMain ? bar->main : bar->opt) = choiceLang;
        (isMain ? bar->textLangMain : bar->textLangOpt) = text;
        (isMain ? bar->btLanguageMain : bar->btLanguageOpt) = flag;
    }
    popup->SetActive(false);
    bar->windowsLanguages = popup;
    bar->languagesSprites = {Icon(LANGUAGE::ES, "ui_spanish"), Icon(LANGUAGE::EN, "ui_english"),
                             Icon(LANGUAGE::AR, "ui_arab"), Icon(LANGUAGE::PT, "ui_portuguese")};

    // Music switch.
    RectTransform* sw = Box("SwitchSound", contTop, top, Vector2(60, -8), Vector2(40, 20));
    auto* swImage = sw->gameObject()->AddComponent<Image>();
    auto* swButton = sw->gameObject()->AddComponent<Button>();
    swButton->targetGraphic = swImage;
    auto* switchSound = sw->gameObject()->AddComponent<UISwitch>();
    switchSound->bannerBackground = swImage;
    RectTransform* knob = Box("Circle", sw, Vector2(0, 0.5f), Vector2(), Vector2(12, 12));
    knob->gameObject()->AddComponent<Image>();
    switchSound->circle = knob;
    swButton->onClick.AddListener([barRef] {
        if (barRef) barRef->ChangeSoundBackground();
    });
    bar->switchSound = switchSound;

    // World and home buttons.
    bar->btPetSelector =
        MakeButton("ButtonPet", contBottomRight, bottomRight, Vector2(-4, 4), Vector2(36, 36), [barRef] {
            if (barRef) barRef->GoToPet();
        })->gameObject();
    bar->imgIconPet = Box("IconPet", bar->btPetSelector->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(28, 28))
                          ->gameObject()
                          ->AddComponent<Image>();
    bar->btView3D =
        MakeButton("ButtonView3D", contBottomRight, bottomRight, Vector2(-44, 4), Vector2(36, 36), [barRef] {
            if (barRef) barRef->SwitchCameraMode();
        })->gameObject();
    bar->btPassport =
        MakeButton("ButtonPassport", contBottomRight, bottomRight, Vector2(-84, 4), Vector2(36, 36), [barRef] {
            if (barRef) barRef->DisplayPassports();
        })->gameObject();
    bar->btDailyRewards = MakeButton("ButtonDailyRewards", contTop, top, Vector2(-60, -4), Vector2(32, 32), [barRef] {
                              if (barRef) barRef->DisplayDailyReward();
                          })->gameObject();
    bar->btSeason = MakeButton("ButtonSeason", contTop, top, Vector2(-100, -4), Vector2(32, 32), nullptr)->gameObject();
    bar->btSeason->SetActive(false);
    ViewManager* vmPtr = &vm;
    Ref<ViewManager> vmRef(vmPtr);
    bar->btSkipTutorial =
        MakeButton("ButtonSkipTutorial", root, bottomRight, Vector2(-4, 44), Vector2(80, 28), [vmRef] {
            if (vmRef) vmRef->SkipTutorial();
        })->gameObject();

    vm.uIMain = bar;
    if (!vm.canvasGroupUIMain) vm.canvasGroupUIMain = group;
    ViewManager::TurnOffCanvasGroup(group);  // shown by the scenes that use it
    go->SetActive(true);
}

}  // namespace vandoria
