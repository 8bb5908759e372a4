/*
 * Creates the top bar in code and wires it up. AttachTo first adds the audio sources that the view
 * manager lacks, then makes the canvas with UIMain on it, and then builds the controls, handing
 * UIMain a reference to them as it goes. Small helpers place boxes, labels, pictures and buttons.
 * The click handlers keep a Ref and test it before use instead of holding a raw pointer. The
 * finished bar is stored in vm.uIMain, which is also the mark that makes a second call return at
 * once, and it stays hidden until a scene shows it.
 */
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
#include "ui/helpers/ScreenCanvas.h"
#include "ui/topbar/TopBarTouchScale.h"
#include "ui/topbar/UIMain.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {

// Drawn under the shared windows (100) and under the houses menu's canvas (7).
constexpr int SORTING_ORDER = 6;

// One point serves as both anchors and as the pivot, so `at` is the distance between the same
// corner of the box and of its parent. A 36-unit box at x = -44 from the bottom right spans -80 to
// -44 from the parent's right edge.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// Sits at the parent's centre until the caller moves it. It takes no raycasts, so a touch on the
// words reaches the button beneath.
Text* Label(const std::string& name, Transform* parent, Vector2 size) {
    RectTransform* rt = Box(name, parent, Vector2(0.5f, 0.5f), Vector2(), size);
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->resizeTextForBestFit = true;
    t->raycastTarget = false;
    return t;
}

// The coin's width left of the counter's number: the icon spans -6 to 22 of the counter.
constexpr float COIN_SPACE = 23.0f;

// The bar's pictures, drawn by tools/art.
constexpr const char* ART = "UI/TopBar/";

// An image with the bar's picture `sprite` (a name in the bar's folder, or a full path).
Image* Picture(GameObject* go, const std::string& sprite) {
    auto* image = go->AddComponent<Image>();
    // A name without a slash is looked up in the bar's folder: "icon_pet" becomes
    // "UI/TopBar/icon_pet", while "UI/Panels/pill_white" is used as it stands.
    BuiltInSprite::Apply(image, sprite.find('/') == std::string::npos ? ART + sprite : sprite);
    return image;
}

// A button with the picture `sprite` and the shared touch sound; `onTouch` runs on a click.
Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                   const std::string& sprite, std::function<void()> onTouch) {
    RectTransform* rt = Box(name, parent, anchor, at, size);
    auto* image = Picture(rt->gameObject(), sprite);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    auto* sound = rt->gameObject()->AddComponent<UIButtonSound>();
    Ref<UIButtonSound> soundRef(sound);
    // The sound comes before the action. With an empty onTouch the click just sounds, and the
    // caller can add its own listener later, as the back button and the language choices do
    // because their component needs the button first.
    button->onClick.AddListener([soundRef, onTouch] {
        if (soundRef) soundRef->PlaySoundTouchButton();
        if (onTouch) onTouch();
    });
    return button;
}

// The source gets a child object of its own and stays silent until something plays it, so the
// music setting can be consulted first.
Ref<AudioSource> Source(GameObject* owner, const std::string& name) {
    auto* source = GameObject::Create(name, owner->transform())->AddComponent<AudioSource>();
    source->playOnAwake = false;
    return source;
}

// A language's two flags: "on" for the language in use, "off" for the other.
UILanguageIcon Icon(LANGUAGE lang, const std::string& key) {
    const std::string code = LanguageLowerName(lang);
    auto flag = [&code](const char* state) {
        // Code "en" with state "on" gives "flag_en_on".
        const std::string name = "flag_" + code + "_" + state;
        SpritePtr sprite = BuiltInSprite::Load(ART + name);
        // When the picture is missing, a 64 by 64 sprite with the same name is used, so the icon
        // does not end up without one.
        if (!sprite) return Sprite::Create(name, 64, 64);
        sprite->name = name;
        return sprite;
    };
    return {lang, key, flag("on"), flag("off")};
}

}  // namespace

void TopBarBuilder::AttachTo(ViewManager& vm) {
    // Returns before anything is touched, so a repeated call adds no second canvas and no further
    // sources.
    if (vm.uIMain) return;
    GameObject* owner = vm.gameObject();
    if (!vm.soundIntro) vm.soundIntro = Source(owner, "SoundIntro");
    // Looping is set just on a source made here; one that the view manager already holds keeps its
    // own settings.
    if (!vm.soundWorld) {
        vm.soundWorld = Source(owner, "SoundWorld");
        vm.soundWorld->loop = true;
    }
    if (!vm.soundUIButton) vm.soundUIButton = Source(owner, "SoundUIButton");

    // The bar wakes with its references in place.
    RectTransform* root = CreateScreenCanvas("UIMain", SORTING_ORDER, owner->transform());
    GameObject* go = root->gameObject();
    auto* canvas = go->GetComponent<Canvas>();
    // Must sit on the same object as UIMain, whose LateUpdate looks the group up there to cut
    // touches on an invisible bar.
    auto* group = go->AddComponent<CanvasGroup>();
    auto* bar = go->AddComponent<UIMain>();
    Ref<UIMain> barRef(bar);
    auto* touch = go->AddComponent<TopBarTouchScale>();
    // Both references are set before the object is activated below: without the scaler, Apply
    // returns before it sets a scale.
    touch->scaler = go->GetComponent<CanvasScaler>();
    touch->bar = bar;
    bar->canvasUIMain = canvas;

    const Vector2 topLeft(0.0f, 1.0f), top(0.5f, 1.0f), bottomRight(1.0f, 0.0f);
    // The three holders are pinned by their pivots to the top middle, top left and bottom right.
    // When UIMain shrinks them through localScale, those points stay put and the controls draw in
    // towards them.
    Transform* contTop = Box("ContButtonsTop", root, top, Vector2(), Vector2(200, 40));
    Transform* contTopLeft = Box("ContButtonsTopLeft", root, topLeft, Vector2(), Vector2(300, 40));
    Transform* contBottomRight = Box("ContButtonsBottomRight", root, bottomRight, Vector2(), Vector2(120, 40));
    bar->contButtonsTop = contTop->gameObject();
    bar->contButtonsTopLeft = contTopLeft->gameObject();
    bar->contButtonsBottomRight = contBottomRight->gameObject();

    // Back button and badge.
    Button* back =
        MakeButton("ButtonBack", contTopLeft, topLeft, Vector2(4, -4), Vector2(32, 32), "button_round", nullptr);
    auto* backIcons = back->gameObject()->AddComponent<UIMainButtonBack>();
    // The two icons lie on the same spot; UIMain picks the house in world mode and the arrow in
    // pet mode.
    backIcons->iconHouse =
        Picture(Box("IconHouse", back->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(24, 24))->gameObject(),
                "icon_house");
    backIcons->iconArrow =
        Picture(Box("IconArrow", back->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(24, 24))->gameObject(),
                "icon_back_arrow");
    Ref<UIMainButtonBack> backRef(backIcons);
    back->onClick.AddListener([backRef] {
        if (backRef) backRef->GoBack();
    });
    bar->uIMainButtonBack = backIcons;
    // Kept as a rectangle because UIMain reads its width to place the avatar beside it.
    bar->buttonBack = dynamic_cast<RectTransform*>(back->transform());
    // Hidden as in home mode; the world and pet modes switch it on.
    back->gameObject()->SetActive(false);

    // Starts at initXPos, the same x that home mode restores when there is no back button to
    // clear.
    RectTransform* avatarCont =
        Box("AvatarChildContainer", contTopLeft, topLeft, Vector2(bar->initXPos, -4), Vector2(120, 32));
    bar->avatarChildContainer = avatarCont;
    auto* avatar = avatarCont->gameObject()->AddComponent<UIAvatarWorldView>();
    GameObject* circle = Box("AvatarCircle", avatarCont, Vector2(0, 0.5f), Vector2(), Vector2(30, 30))->gameObject();
    Picture(circle, "avatar_circle");
    avatar->backgroundColor = circle;
    RectTransform* nameBar = Box("NameBar", avatarCont, Vector2(0, 0.5f), Vector2(), Vector2(30, 24));
    Picture(nameBar->gameObject(), "name_bar");
    avatar->nameBar = nameBar;
    circle->transform()->SetAsLastSibling();  // the coloured circle over the bar's left end
    Text* name = Label("TextName", nameBar, Vector2(0, 20));
    name->alignment = TextAnchor::MiddleCenter;  // level with the circle whatever size fits
    avatar->textNameChildren = name;
    avatar->textName = dynamic_cast<RectTransform*>(name->transform());
    GameObject* courseLash = Box("CourseLash", avatarCont, Vector2(0, 0), Vector2(), Vector2(60, 14))->gameObject();
    avatar->textNameCourse = Label("TextCourse", courseLash->transform(), Vector2(60, 14));
    // Stays hidden until UIMain::ChangeUIZukaChildData finds a child from a school.
    courseLash->SetActive(false);
    bar->courseLash = courseLash;
    bar->avatar = avatar;

    // Coins.
    RectTransform* coinsCont = Box("CoinsContainer", contTopLeft, topLeft, Vector2(130, -4), Vector2(80, 32));
    // The coins are a sibling of the avatar box, not a child, so they don't move with it. The
    // avatar gets this reference, and UIMain calls its ResizeCoinsContainer after each change of
    // mode.
    avatar->coinsContainer = coinsCont;
    RectTransform* counter = Box("CoinCounter", coinsCont, Vector2(0, 0.5f), Vector2(), Vector2(57.3f, 24));
    Picture(counter->gameObject(), "coin_counter");
    RectTransform* coinIcon = Box("IconCoin", counter, Vector2(0, 0.5f), Vector2(-6, 0), Vector2(28, 28));
    Picture(coinIcon->gameObject(), "icon_coin")->raycastTarget = false;
    auto* coins = coinsCont->gameObject()->AddComponent<UICoinsIndicator>();
    coins->inMain = true;
    // The same 57.3 as the counter's width above; change the two together.
    coins->initWidthCoinCounter = 57.3f;
    coins->coinCounter = counter;
    // The number right of the coin, which covers the counter's left end.
    Text* coinsText = Label("TextCoins", counter, Vector2(0, 20));
    auto* coinsTextBox = dynamic_cast<RectTransform*>(coinsText->transform());
    // Stretched across the counter, so the offsets are margins from its edges: 57.3 - 23 - 3
    // leaves 31.3 units for the number, and a counter 80 wide would leave 54.
    coinsTextBox->SetAnchors(Vector2(0, 0.5f), Vector2(1, 0.5f));
    coinsTextBox->SetOffsetMin(Vector2(COIN_SPACE, -10));
    coinsTextBox->SetOffsetMax(Vector2(-3, 10));
    coinsText->alignment = TextAnchor::MiddleCenter;
    coinsText->resizeTextMinSize = 6;  // a long balance shrinks rather than wraps
    coins->textNumbersCoins = coinsText;
    bar->coinsIndicator = coins;

    // Language button and its pop-up of the child's two languages.
    Button* lang = MakeButton("ButtonLanguage", contTop, top, Vector2(0, -4), Vector2(32, 32), "flag_en_off", [barRef] {
        if (barRef) barRef->DisplayLanguages();
    });
    // UIMain::SetLanguage replaces this image's sprite with the flag of the language in use;
    // flag_en_off is just the first picture.
    bar->imgButtonLanguageIcon = lang->gameObject()->GetComponent<Image>();
    GameObject* popup = Box("WindowsLanguages", contTop, top, Vector2(0, -40), Vector2(140, 80))->gameObject();
    auto* popupImage = popup->AddComponent<Image>();
    BuiltInSprite::Apply(popupImage, "UI/Panels/panel_white");
    // Two 34-unit choices with 4-unit margins fill the 80 units of the pop-up: the first spans 4
    // to 38 from the top, the second 42 to 76.
    for (int i = 0; i < 2; ++i) {
        const bool isMain = i == 0;
        // A white pill with the round flag at its left end and the language's name beside it.
        Button* choice = MakeButton(isMain ? "LangMain" : "LangOpt", popup->transform(), Vector2(0.5f, 1.0f),
                                    Vector2(0, -4.0f - 38.0f * i), Vector2(130, 34), "UI/Panels/pill_white", nullptr);
        RectTransform* flagBox = Box("Flag", choice->transform(), Vector2(0, 0.5f), Vector2(2, 0), Vector2(30, 30));
        auto* flag = Picture(flagBox->gameObject(), "flag_en_off");
        flag->preserveAspect = true;
        flag->raycastTarget = false;
        // myLang is still _null here. UIMain::SetLanguage fills it in, the main choice with the
        // base language and the other with the second one.
        auto* choiceLang = choice->gameObject()->AddComponent<UIButtonLang>();
        choiceLang->uiMain = bar;
        Ref<UIButtonLang> choiceRef(choiceLang);
        choice->onClick.AddListener([choiceRef] {
            if (choiceRef) choiceRef->SetLang();
        });
        // Right of the flag and clear of the pill's rounded rim.
        Text* text = Label("Text", choice->transform(), Vector2(78, 24));
        // A box 78 wide, moved 14 right of the centre of a 130-unit pill, spans 40 to 118, while
        // the flag ends at 32.
        text->rectTransform()->SetAnchoredPosition(Vector2(14, 0));
        (isMain ? bar->main : bar->opt) = choiceLang;
        (isMain ? bar->textLangMain : bar->textLangOpt) = text;
        (isMain ? bar->btLanguageMain : bar->btLanguageOpt) = flag;
    }
    popup->SetActive(false);
    bar->windowsLanguages = popup;
    // UIMain::GetLanguageIcon searches this list. A language without an entry yields null, and its
    // flag and name are then left unchanged. The second value is the text key of the language's
    // name.
    bar->languagesSprites = {Icon(LANGUAGE::ES, "ui_spanish"), Icon(LANGUAGE::EN, "ui_english"),
                             Icon(LANGUAGE::AR, "ui_arab"), Icon(LANGUAGE::PT, "ui_portuguese")};

    // Music switch.
    RectTransform* sw = Box("SwitchSound", contTop, top, Vector2(60, -8), Vector2(40, 20));
    auto* swImage = Picture(sw->gameObject(), "switch_track");
    auto* swButton = sw->gameObject()->AddComponent<Button>();
    swButton->targetGraphic = swImage;
    auto* switchSound = sw->gameObject()->AddComponent<UISwitch>();
    switchSound->bannerBackground = swImage;
    RectTransform* knob = Box("Circle", sw, Vector2(0, 0.5f), Vector2(), Vector2(12, 12));
    Picture(knob->gameObject(), "switch_knob");
    switchSound->circle = knob;
    // The switch is wired without MakeButton, so it has no touch sound of its own.
    swButton->onClick.AddListener([barRef] {
        if (barRef) barRef->ChangeSoundBackground();
    });
    bar->switchSound = switchSound;

    // World and home buttons.
    bar->btPetSelector =
        MakeButton("ButtonPet", contBottomRight, bottomRight, Vector2(-4, 4), Vector2(36, 36), "button_pet", [barRef] {
            if (barRef) barRef->GoToPet();
        })->gameObject();
    // UIMain::RefreshIconPet later swaps in the chosen pet's sprite or hides this picture.
    bar->imgIconPet = Picture(
        Box("IconPet", bar->btPetSelector->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(28, 28))->gameObject(),
        "icon_pet");
    // Buttons of 36 units at steps of 40 leave gaps of 4; the third ends at -84 - 36 = -120, the
    // full width of the holder.
    bar->btView3D =
        MakeButton("ButtonView3D", contBottomRight, bottomRight, Vector2(-44, 4), Vector2(36, 36), "button_view3d",
                   [barRef] {
                       if (barRef) barRef->SwitchCameraMode();
                   })
            ->gameObject();
    bar->btPassport =
        MakeButton("ButtonPassport", contBottomRight, bottomRight, Vector2(-84, 4), Vector2(36, 36), "button_passport",
                   [barRef] {
                       if (barRef) barRef->DisplayPassports();
                   })
            ->gameObject();
    bar->btDailyRewards =
        MakeButton("ButtonDailyRewards", contTop, top, Vector2(-60, -4), Vector2(32, 32), "button_daily_rewards",
                   [barRef] {
                       if (barRef) barRef->DisplayDailyReward();
                   })
            ->gameObject();
    // Its left edge lies at -100 - 16 = -116, beyond the 200-unit row, which ends at -100. Room
    // must therefore be measured from the buttons themselves, as UIMain::KeepTopRowClear does.
    bar->btSeason =
        MakeButton("ButtonSeason", contTop, top, Vector2(-100, -4), Vector2(32, 32), "button_season", [barRef] {
            if (barRef) barRef->DisplaySeasonWindows();
        })->gameObject();
    // Shown by world mode when the season is Easter.
    bar->btSeason->SetActive(false);
    ViewManager* vmPtr = &vm;
    Ref<ViewManager> vmRef(vmPtr);
    // Hangs on the root, so the scaling of the three holders leaves it alone. At 44 units up it
    // clears the bottom buttons, which end at 4 + 36 = 40. It calls the view manager directly, not
    // the bar.
    bar->btSkipTutorial =
        MakeButton("ButtonSkipTutorial", root, bottomRight, Vector2(-4, 44), Vector2(80, 28), "button_skip", [vmRef] {
            if (vmRef) vmRef->SkipTutorial();
        })->gameObject();

    // Linked before activation, so code that runs as the bar wakes already finds it through the
    // view manager.
    vm.uIMain = bar;
    // A group that is already set is kept, but the new bar's own group is still the one turned off
    // below.
    if (!vm.canvasGroupUIMain) vm.canvasGroupUIMain = group;
    ViewManager::TurnOffCanvasGroup(group);  // shown by the scenes that use it
    go->SetActive(true);
}

}  // namespace vandoria
