/*
 * Builds the finish screen entirely from code and hands the pieces to two components that run it.
 * Build takes the canvas, camera and audio source that ActivitySceneBuilder makes, puts
 * NewActivityLevelCompleted on the canvas and ActivityCompletedController on an object of its own,
 * and links the two to each other. The helpers then create the panels, the language containers,
 * the passport book, the treasure layer and the 3D stage, storing each object in a field of one of
 * these components or of a widget. Much is built inactive, to be shown later. Button taps are
 * wired here through Ref captures that are checked before use. Register makes the scene loadable.
 */
#include "activity/finish/NewActivityCompletedScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/finish/NewActivityLevelCompleted.h"
#include "activity/finish/stage/ActivityCompletedController.h"
#include "activity/finish/stage/FinishSkies.h"
#include "activity/finish/widgets/ActivityLevelCompletedResponsiveFix.h"
#include "activity/finish/widgets/ActivityLevelCompletedTreasure.h"
#include "activity/finish/widgets/FinishPanelsLayout.h"
#include "activity/finish/widgets/NewRadialLevelBar.h"
#include "activity/finish/widgets/NewUICoinsIndicator.h"
#include "activity/finish/widgets/UIPassportBookActivity.h"
#include "activity/host/AudioManager.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {

// The finish screen's panels.
constexpr const char* CARD = "Activity/Finish/card";

// One controller asset serves all the panels made by Panel, so a change to its states affects each
// of them.
const char* const PANEL_CONTROLLER = "Activity/Finish/PanelController";
const char* const CHEST_CONTROLLER = "Activity/Finish/ChestController";
const char* const SOUNDS = "Activity/Finish/Sounds/";
// Each code does double duty: it is the prefix of a container's name, which
// NewActivityLevelCompleted matches against the language names, and the string that a play-again
// tap passes to PlayAgain. A new language also needs its checkmark and its voice clip, which are
// set one by one in Build.
const char* const LANG_CODES[] = {"ES", "EN", "AR", "PT"};

// Both anchors are the same point, so the size delta is the real size and `at` is an offset from
// that point of the parent. For example, anchor (0.5, 1) with at (0, -120) means 120 units below
// the middle of the top edge.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// The label takes no touches, so one lying over a button leaves the tap to the button's own image.
// It is created without text; the caller or the running screen fills it.
Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size, int fontSize) {
    auto* text = Box(name, parent, anchor, at, size)->gameObject()->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

// A picture from the built-in sprites that takes no touches.
Image* Decoration(GameObject* go, const std::string& sprite) {
    // The caller gets the image back because some pictures are adjusted further, such as the ring,
    // which is turned into a filled image.
    auto* image = go->AddComponent<Image>();
    image->raycastTarget = false;
    BuiltInSprite::Apply(image, sprite);
    return image;
}

// The image stays a touch target, unlike the one made by Decoration, because it is what the button
// is hit through. With an empty sprite name the image is left plain, which the chest's touch area
// relies on.
Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                   const std::string& sprite = "") {
    RectTransform* rt = Box(name, parent, anchor, at, size);
    auto* image = rt->gameObject()->AddComponent<Image>();
    if (!sprite.empty()) BuiltInSprite::Apply(image, sprite);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

// The panel is returned inactive, so nothing of it shows until it is switched on, while children
// can still be added to it. The animator sits on the panel's root, and callers reach the rest of
// the panel through its transform. The default anchor is the middle of the parent.
Animator* Panel(const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                Vector2 anchor = Vector2(0.5f, 0.5f)) {
    RectTransform* rt = Box(name, parent, anchor, at, size);
    auto* animator = rt->gameObject()->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load(PANEL_CONTROLLER));
    Decoration(rt->gameObject(), CARD);
    rt->gameObject()->SetActive(false);
    return animator;
}

// Takes the bare clip name; the folder is added here.
AudioClipPtr Clip(const std::string& name) { return LoadAudioClip(std::string(SOUNDS) + name); }

// The stage: camera with the sky, ground, portal base with a collider and the companion
// standing on it.
void BuildStage(ActivityCompletedController* stage, Camera* camera) {
    // The camera comes from the scene builder and is only moved and set up here. Later it draws
    // back from z = -5 to the zoom-out position at z = -8 and sinks from 1.6 to 1.0.
    GameObject* camObject = camera->gameObject();
    camObject->transform()->SetPosition(Vector3(0.0f, 1.6f, -5.0f));
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    // The source must not start by itself when the scene loads.
    camObject->AddComponent<AudioSource>()->playOnAwake = false;
    stage->cameraGradient = camera;
    // Pulled back level with the companion, so it stays above the stats panel.
    stage->cameraZoomOutPosition = Vector3(0.0f, 1.0f, -8.0f);

    // A plain sprite of one unit, tinted by the sky's ground colour, over a floor to land on.
    GameObject* groundObject = GameObject::Create("Ground");
    // A sprite stands upright by default, so it is turned 90 degrees around x to lie flat. The
    // scale of 30 makes the one-unit sprite as large as the floor's collider.
    groundObject->transform()->SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    groundObject->transform()->localScale = Vector3(30.0f, 30.0f, 1.0f);
    stage->ground = groundObject->AddComponent<SpriteRenderer>();
    stage->ground->sprite = Sprite::Create("Ground", 100.0f, 100.0f);
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 unit high and centred at -0.5, so its upper face lies at y = 0, level with the
    // visible ground. Changing the height means moving the centre too.
    floor->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<BoxCollider>()->size = Vector3(30.0f, 1.0f, 30.0f);

    // The portal's base: a flat disc the companion stands on.
    GameObject* portal = GameObject::Create("BasePortal");
    // A cylinder mesh is 2 units high, so scaled by 0.1 it is 0.2 high; centred at y = 0.1 it
    // spans 0 to 0.2. The companion's start height depends on that upper face.
    portal->transform()->SetPosition(Vector3(0.0f, 0.1f, 0.0f));
    portal->transform()->localScale = Vector3(2.0f, 0.1f, 2.0f);
    portal->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Cylinder();
    auto* base = portal->AddComponent<MeshRenderer>();
    // The disc gets a material of its own, so recolouring it touches no other object.
    auto baseMaterial = std::make_shared<Material>("BasePortal");
    baseMaterial->SetColor(Color::white());
    base->sharedMaterials = {baseMaterial};
    // The collider is scaled with the object: (1, 2, 1) becomes 2 by 0.2 by 2 units, the same
    // height as the disc.
    portal->AddComponent<BoxCollider>()->size = Vector3(1.0f, 2.0f, 1.0f);
    stage->basePortal = portal;

    // The hook may be unset or may return no model. In both cases an empty object stands in, so
    // the stage still has a companion to move, and the body and collider below are added either
    // way. Without the hook the two callbacks stay empty.
    StageCompanion made;
    if (NewActivityCompletedScene::makeCompanion) made = NewActivityCompletedScene::makeCompanion(nullptr);
    GameObject* model = made.model ? made.model : GameObject::Create("Companion");
    // The height of 0.2 is the top of the portal base, so the companion starts standing on it and
    // does not fall or sink in.
    model->transform()->SetPosition(Vector3(0.0f, 0.2f, 0.0f));
    model->transform()->SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));  // facing the camera
    auto* body = model->AddComponent<Rigidbody>();
    // Without frozen rotation the upright capsule could tip over on contact with the disc or the
    // floor.
    body->constraints = RigidbodyConstraints::FreezeRotation;
    auto* capsule = model->AddComponent<CapsuleCollider>();
    // Centre 0.5 minus half of the height 1.0 gives 0, so the capsule's lower end meets the
    // model's origin. Change both values together, or the feet will float or sink.
    capsule->center = Vector3(0.0f, 0.5f, 0.0f);
    capsule->height = 1.0f;  // feet at the model's origin
    capsule->radius = 0.4f;
    stage->companion = model;
    stage->animateTransform = made.animateTransform;
    stage->celebrate = made.celebrate;
    stage->gradients = FinishSkies::Load();
}

// One container per language: the play-again button and the language's name.
void BuildLanguageContainers(NewActivityLevelCompleted* screen, Transform* languageSet) {
    // The containers are all created inactive, at the same spot and with a provisional size.
    // ShowEnablesLanguages later picks the ones for the user's languages, sizes them, places them
    // and fills their texts. It finds the parts by the names "RepeatButtonContainer",
    // "IconContainer" and "Text", so renaming one here leaves its label empty.
    for (const char* code : LANG_CODES) {
        RectTransform* container =
            Box(std::string(code) + "Container", languageSet, Vector2(0.5f, 0.5f), Vector2(), Vector2(300, 120));
        Decoration(container->gameObject(), CARD);
        Button* repeat = MakeButton("RepeatButtonContainer", container, Vector2(0.5f, 0.0f), Vector2(0, 30),
                                    Vector2(240, 48), "UI/Panels/button_green");
        Label("Text", repeat->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(220, 40), 22);
        // The lambda keeps its own copy of the code, together with a Ref that is tested at the
        // tap, in case the screen has been destroyed by then.
        const std::string lang = code;
        Ref<NewActivityLevelCompleted> target(screen);
        repeat->onClick.AddListener([target, lang] {
            if (target) target->PlayAgain(lang);
        });
        RectTransform* iconContainer =
            Box("IconContainer", container, Vector2(0.5f, 1.0f), Vector2(0, -30), Vector2(240, 48));
        Label("Text", iconContainer, Vector2(0.5f, 0.5f), Vector2(), Vector2(220, 40), 22);
        container->gameObject()->SetActive(false);
        screen->languageContainers.emplace_back(container);
    }
}

// Creates the book with its cover, icon, fade group and three stars, and returns the view that
// drives them. The icon has no sprite yet, and the stars start hidden.
UIPassportBookActivity* BuildPassport(Transform* parent) {
    RectTransform* book = Box("PassportBook", parent, Vector2(0.5f, 0.5f), Vector2(), Vector2(200, 260));
    auto* view = book->gameObject()->AddComponent<UIPassportBookActivity>();
    view->coverBackground = Decoration(book->gameObject(), "Activity/Finish/passport_cover");
    view->icon =
        Box("Icon", book, Vector2(0.5f, 0.5f), Vector2(0, 30), Vector2(120, 120))->gameObject()->AddComponent<Image>();
    view->canvasGroup = book->gameObject()->AddComponent<CanvasGroup>();
    view->starsSound = Clip("star");
    for (int i = 0; i < 3; ++i) {
        // The offsets are -60, 0 and 60 for i = 0, 1 and 2, so the 48-unit stars stand 12 units
        // apart. They enter view->stars from left to right.
        RectTransform* star = Box("Star" + std::to_string(i + 1), book, Vector2(0.5f, 0.0f),
                                  Vector2(-60.0f + 60.0f * i, 40), Vector2(48, 48));
        // Shape fills the star and Filling fills Shape, so both pictures follow the star when it
        // is resized or scaled, and the filling is drawn over the shape.
        RectTransform* shape = RectTransform::CreateFilling("Shape", star, Vector2(0, 0), Vector2(1, 1));
        Decoration(shape->gameObject(), "Activity/Finish/star_shape");
        RectTransform* filling = RectTransform::CreateFilling("Filling", shape, Vector2(0, 0), Vector2(1, 1));
        Decoration(filling->gameObject(), "Activity/Finish/star_fill");
        star->gameObject()->SetActive(false);
        view->stars.emplace_back(star->gameObject());
    }
    return view;
}

// The treasure layer: the chest (tap to open, tap again to close) and its bonus label.
GameObject* BuildTreasure(NewActivityLevelCompleted* screen, RectTransform* canvasRect) {
    // The layer has no parent and a canvas of its own, because the screen's canvas is switched off
    // while the chest is shown. As a child of that canvas it would vanish too.
    RectTransform* root = RectTransform::Create("CanvasTreasure");
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    // This mode needs a camera, which is given to the canvas only when RunActionHaveRecord shows
    // the layer.
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->sortingOrder = 5;
    root->gameObject()->AddComponent<GraphicRaycaster>();
    screen->canvasGroupTreasure = root->gameObject()->AddComponent<CanvasGroup>();

    Button* tap = MakeButton("ChestButton", root, Vector2(0.5f, 0.5f), Vector2(), Vector2(400, 400));
    // With alpha 0 the image is invisible but remains the button's target, so the whole 400 by 400
    // square around the chest reacts to a tap.
    tap->targetGraphic->color = Color(1, 1, 1, 0);
    GameObject* chestObject = tap->gameObject();
    auto* treasure = chestObject->AddComponent<ActivityLevelCompletedTreasure>();
    Ref<ActivityLevelCompletedTreasure> target(treasure);
    tap->onClick.AddListener([target] {
        if (target) target->OpenChest();
    });
    // Each sound has its own source with the clip already set, so one can start without cutting
    // off the other. Neither plays when the layer is activated.
    for (const char* sound : {"chest_open", "chest_coins"}) {
        auto* source = chestObject->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = Clip(sound);
    }
    chestObject->AddComponent<Animator>()->SetController(AnimatorController::Load(CHEST_CONTROLLER));
    GameObject* model = GameObject::Create("Chest", chestObject);
    model->AddComponent<MeshRenderer>();
    treasure->chest = model;
    // Creates an empty, inactive child of the chest and returns a Ref to it, for the effects that
    // must not show before the chest opens.
    auto hidden = [&](const char* name) {
        GameObject* go = GameObject::Create(name, chestObject);
        go->SetActive(false);
        return Ref<GameObject>(go);
    };
    treasure->cubesChest = hidden("CubesChest");
    treasure->particlesOneChest = hidden("ParticlesOne");
    treasure->particlesTwoChest = hidden("ParticlesTwo");
    treasure->particlesThreeChest = hidden("ParticlesThree");
    Text* bonus =
        Label("TextBonusTime", chestObject->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(100, 100), 40);
    bonus->color = Color::yellow();
    bonus->gameObject()->SetActive(false);
    treasure->textBonusTime = bonus->gameObject();
    // This is the rectangle of the main screen's canvas, not of the treasure's own canvas.
    treasure->rectCanvas = canvasRect;
    // Hidden last, once everything is attached; a new record is what brings the layer up.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

}  // namespace

// The order matters in places: the screen and stage components come first because the panels are
// stored in them, the layout needs the finished panels, and the voice search at the end needs the
// companion that BuildStage creates.
void NewActivityCompletedScene::Build(Scene) {
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    RectTransform* canvasRect = parts.canvasRect.get();
    GameObject* canvasObject = canvasRect->gameObject();
    auto* scaler = canvasObject->GetComponent<CanvasScaler>();
    // Sizes in this scene are tied to physical size rather than to pixels, so buttons stay about
    // equally large to the finger on dense and coarse screens. The fallback of 96 dpi applies
    // where the device reports no density.
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
    scaler->defaultSpriteDPI = 96.0f;
    scaler->fallbackScreenDPI = 96.0f;
    auto* screen = canvasObject->AddComponent<NewActivityLevelCompleted>();
    auto* stage = GameObject::Create("ActivityCompletedController")->AddComponent<ActivityCompletedController>();
    // The link goes both ways: the screen hides and shows the companion through the controller,
    // and the controller reaches the screen through mainScript.
    screen->controller = stage;
    stage->mainScript = screen;

    auto* fix = canvasObject->AddComponent<ActivityLevelCompletedResponsiveFix>();
    fix->isIphoneX = ViewManager::iPhoneX;

    // The congratulation panel at the top.
    RectTransform* top = Box("Congratulations", canvasRect, Vector2(0.5f, 1.0f), Vector2(0, -120), Vector2(420, 200));
    screen->congratulationsText =
        Label("TextCongratulations", top, Vector2(0.5f, 1.0f), Vector2(0, -24), Vector2(400, 40), 32);
    screen->activityIcon = Box("ActivityIcon", top, Vector2(0.0f, 0.5f), Vector2(60, 0), Vector2(96, 96))
                               ->gameObject()
                               ->AddComponent<Image>();
    // The time and coin labels share an x offset and lie 40 units apart, at y = 10 and y = -30.
    // SetInitTextValues gives both their first text.
    screen->timeText = Label("TextTime", top, Vector2(0.5f, 0.5f), Vector2(60, 10), Vector2(200, 36), 26);
    screen->coinText = Label("TextCoins", top, Vector2(0.5f, 0.5f), Vector2(60, -30), Vector2(200, 36), 26);

    // The staged panels.
    Animator* progress = Panel("ProgressPanel", canvasRect, Vector2(0, 80), Vector2(320, 320));
    RectTransform* ringHolder =
        Box("RadialProgressContainer", progress->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(240, 240));
    auto* ring = ringHolder->gameObject()->AddComponent<NewRadialLevelBar>();
    Decoration(ringHolder->gameObject(), "Activity/Finish/radial_back");
    auto* fill =
        Decoration(RectTransform::CreateFilling("LoadingBar", ringHolder, Vector2(0, 0), Vector2(1, 1))->gameObject(),
                   "Activity/Finish/radial_fill");
    // A filled image can be drawn in part, which is what lets the ring show progress. The bar
    // component receives both the transform and the image of this one object.
    fill->type = Image::Type::Filled;
    ring->loadingBar = fill->transform();
    ring->imgLoadingBar = fill;
    ring->textIndicator =
        Label("TextIndicator", ringHolder, Vector2(0.5f, 0.5f), Vector2(), Vector2(160, 60), 36)->transform();
    stage->progressAnimator = progress;
    stage->radialProgressContainer = ringHolder;
    stage->radialLevelBar = ring;

    Animator* languages = Panel("LanguagePanel", canvasRect, Vector2(0, -200), Vector2(360, 300));
    stage->languageAnimator = languages;
    // The panel's own transform serves as the language set, so the containers, the language's
    // name, its icon and the checkmarks are all direct children of the panel.
    stage->languageSet = languages->transform();
    screen->languageNameText =
        Label("TextLanguage", languages->transform(), Vector2(0.5f, 1.0f), Vector2(0, -20), Vector2(300, 36), 24);
    screen->languageIcon =
        Box("LanguageIcon", languages->transform(), Vector2(0.0f, 1.0f), Vector2(30, -20), Vector2(40, 40))
            ->gameObject()
            ->AddComponent<Image>();
    // The four checkmarks share one position in the panel's upper right corner, so no more than
    // one may be active at a time. SetCheckmarkCurrentLang keeps to that.
    auto mark = [&](const char* code) {
        GameObject* go = Box(std::string("Checkmark") + code, languages->transform(), Vector2(1.0f, 1.0f),
                             Vector2(-30, -20), Vector2(32, 32))
                             ->gameObject();
        Decoration(go, "Companion/Hints/checkmark");
        go->SetActive(false);
        return Ref<GameObject>(go);
    };
    screen->checkmarkES = mark("ES");
    screen->checkmarkEN = mark("EN");
    screen->checkmarkAR = mark("AR");
    screen->checkmarkPT = mark("PT");
    BuildLanguageContainers(screen, languages->transform());

    Animator* passport = Panel("PassportPanel", canvasRect, Vector2(0, 0), Vector2(260, 320));
    stage->passportAnimator = passport;
    stage->uIPassportBookActivity = BuildPassport(passport->transform());

    // Held to the bottom edge, so its two buttons stay on the screen whatever its shape.
    Animator* stats = Panel("StatsPanel", canvasRect, Vector2(0, 130), Vector2(400, 200), Vector2(0.5f, 0.0f));
    stage->statsAnimator = stats;
    auto* coins = stats->gameObject()->AddComponent<NewUICoinsIndicator>();
    coins->textNumbersCoins =
        Label("TextNumbersCoins", stats->transform(), Vector2(0.5f, 1.0f), Vector2(0, -30), Vector2(200, 40), 30);
    // The counter gets a text at once, so the panel does not appear with an empty number.
    coins->textNumbersCoins->text = "0";
    stage->coinsIndicator = coins;
    // Continue and exit sit at x = -100 and x = 100 and are 180 wide, which leaves 20 units
    // between them.
    Button* cont = MakeButton("ButtonContinue", stats->transform(), Vector2(0.5f, 0.0f), Vector2(-100, 40),
                              Vector2(180, 56), "UI/Panels/button_green");
    screen->continueButtonText = Label("Text", cont->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(170, 48), 24);
    screen->buttonContinue = cont;
    Button* exit = MakeButton("ButtonExit", stats->transform(), Vector2(0.5f, 0.0f), Vector2(100, 40), Vector2(180, 56),
                              "UI/Panels/button_orange");
    screen->exitButtonText = Label("Text", exit->transform(), Vector2(0.5f, 0.5f), Vector2(), Vector2(170, 48), 24);
    Ref<ActivityCompletedController> stageRef(stage);
    Ref<NewActivityLevelCompleted> screenRef(screen);
    // Continue goes to the stage controller, which handles the repeat-or-exit step, while exit
    // below goes straight to the screen and closes the activity.
    cont->onClick.AddListener([stageRef] {
        if (stageRef) stageRef->RepeatOrExitActivityCompanionBanner();
    });
    exit->onClick.AddListener([screenRef] {
        if (screenRef) screenRef->ExitActivity();
    });

    // The layout works on the panels, the header and the two buttons by reference, so a panel that
    // is rebuilt or replaced must be assigned here again.
    auto* layout = canvasObject->AddComponent<FinishPanelsLayout>();
    layout->canvasRect = canvasRect;
    layout->header = top;
    layout->progress = progress;
    layout->language = languages;
    layout->passport = passport;
    layout->stats = stats;
    // transform() yields the base type. The cast succeeds because MakeButton creates its object
    // through Box, which gives it a RectTransform.
    layout->continueButton = dynamic_cast<RectTransform*>(cont->transform());
    layout->exitButton = dynamic_cast<RectTransform*>(exit->transform());

    // The white background of the repeat-or-exit question, behind the language panel.
    RectTransform* white = RectTransform::CreateFilling("WhiteBG", canvasRect, Vector2(0, 0), Vector2(1, 1));
    white->gameObject()->AddComponent<Image>();
    // Siblings are drawn in order, and this one is created after the panels. Without the move to
    // the front of the list it would cover them.
    white->SetAsFirstSibling();
    stage->whiteBG = white->gameObject();

    // The scene's existing audio source is reused for the play-again voice instead of adding
    // another one. The stage picks from the four clips below, one per language.
    AudioSource* voice = parts.audioSource.get();
    voice->gameObject()->name = "PlayAgainVoice";
    stage->audioSource = voice;
    stage->playAgainClipES = Clip("repeat_es");
    stage->playAgainClipEN = Clip("repeat_en");
    stage->playAgainClipAR = Clip("repeat_ar");
    stage->playAgainClipPT = Clip("repeat_pt");

    // BuildTreasure stores the layer's canvas group in the screen itself; only the root object
    // comes back here.
    screen->canvasTreasure = BuildTreasure(screen, canvasRect);
    BuildStage(stage, parts.camera.get());
    // CompanionVoice is found by casting each component, so the search covers the model and its
    // children, inactive ones included, and stops at the first match. A companion without a voice,
    // such as the placeholder, leaves companionBehavior empty, and the screen then simply says
    // nothing.
    for (Component* c : stage->companion->GetComponentsInChildren<Component>(true)) {
        if (dynamic_cast<CompanionVoice*>(c)) {
            screen->companionBehavior = c;
            // The stage's companion speaks for the scene's sound pool too.
            if (auto* voiceBehaviour = dynamic_cast<Behaviour*>(c)) parts.audio->companionBehavior = voiceBehaviour;
            break;
        }
    }
}

// The enum's numeric value is the build index, so reordering SCENE changes the index under which
// this scene is registered.
void NewActivityCompletedScene::Register() {
    SceneRegistry::Register(static_cast<int>(SCENE::NewActivityCompleted), SceneName(SCENE::NewActivityCompleted),
                            Build);
}

}  // namespace vandoria
