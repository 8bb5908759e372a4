/*
 * Builds the pet scenes in code and enters them in the scene registry. BuildPetView makes the
 * world first, then the manager object, the balloon and the screen, and for AR the tap placement
 * and the anchor stage. The ar flag passes through BuildWorld and BuildScreen and picks the camera
 * settings, the floor model, the background, the walking camera and the joystick. The parts are
 * tied together by plain field assignments, so an object has to exist before the step that reads
 * it. The manager object is inactive during this work and is switched on at the end.
 */
#include "pet/scene/PetScenes.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "pet/bars/UIPetItemOption.h"
#include "pet/behaviour/PetHint.h"
#include "pet/cameras/ARDeployManager.h"
#include "pet/cameras/CopyCameraAR.h"
#include "pet/cameras/PetARCameraSim.h"
#include "pet/cameras/PetCameraJoy.h"
#include "pet/cameras/PetCameraWalker.h"
#include "pet/cameras/PetSpawnerARFake.h"
#include "pet/items/PetPoo.h"
#include "pet/scene/PetHandler.h"
#include "pet/scene/PetTemplates.h"
#include "pet/scene/PetsManager.h"
#include "pet/store/PetStoreBuilder.h"
#include "pet/view/AlkaSeltzer.h"
#include "pet/view/UIPetOptionBar.h"
#include "pet/view/UIPetSelectorOption.h"
#include "pet/view/UIPetValueIndicator.h"
#include "pet/view/UIPetView.h"
#include "ui/helpers/ScreenCanvas.h"
#include "ui/hud/NuvixCameraDevice.h"
#include "util/orientation/OrientationMan.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {
// The pet ground's layer, named for every player that opens a pet scene.
constexpr int GROUND_LAYER_INDEX = 8;
// Under the top bar (6): its back button stays on top.
constexpr int PET_CANVAS_ORDER = 5;
const Color SKY(0.72f, 0.89f, 1.0f, 1.0f);

// Both anchors sit on one point, so size is the real size and at is the offset of the centre from
// that point. Anchor (1, 1) with at (-90, -70) and size 160 by 60 ends 10 units from the right
// edge and 40 from the top.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

Image* Picture(const std::string& name, Transform* parent, const std::string& sprite, Vector2 size,
               Vector2 anchor = Vector2(0.5f, 0.5f), Vector2 at = Vector2()) {
    auto* image = Box(name, parent, anchor, at, size)->gameObject()->AddComponent<Image>();
    // Pictures are decoration: if they took raycasts, they would catch the taps meant for the
    // button they lie on.
    image->raycastTarget = false;
    BuiltInSprite::Apply(image, sprite);
    return image;
}

// A child of `parent` that stretches over it.
RectTransform* Fill(const std::string& name, Transform* parent, float inset = 0.0f) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    // With stretched anchors the size is added to the parent's, so a negative one shrinks it. An
    // inset of 6 in a 60 by 60 box gives -12, a 48 by 48 picture with 6 free on each side.
    rt->SetSizeDelta(Vector2(-2.0f * inset, -2.0f * inset));
    rt->SetAnchoredPosition(Vector2());
    return rt;
}

// The image given here has to keep its raycast target on, as it is the surface that receives the
// tap.
Button* ButtonOn(GameObject* g, Image* image) {
    auto* button = g->AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

GameObject* ModelObject(const std::string& name, const std::string& path, Vector3 at, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->localPosition = at;
    // A model that cannot be loaded leaves an empty object, which is still returned, so the
    // callers need no null check.
    if (auto model = LoadModel(path)) model->Instantiate(g->transform());
    return g;
}

void BuildWorld(bool ar, Transform*& cameraOut, GameObject*& groundOut) {
    // Named before anything looks it up: GroundDepth and PetPoo::MakePoo find the ground by this
    // name, and treat an empty mask as no ground at all.
    LayerMask::SetLayerName(GROUND_LAYER_INDEX, PetsManager::GROUND_LAYER);
    // The rig carries the movement, the camera its own height and pitch. BuildPetView finds the
    // rig again as the camera's parent, so no object may come between them.
    GameObject* rig = GameObject::Create("GyroRig");
    GameObject* camObject = GameObject::Create("Main Camera", rig->transform());
    camObject->tag = "MainCamera";
    auto* camera = camObject->AddComponent<Camera>();
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = ar ? Color(0.85f, 0.85f, 0.82f, 1.0f) : SKY;
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = ar ? 0.05f : 0.03f;
    camera->farClipPlane = ar ? 2000.0f : 1000.0f;
    camera->allowHDR = !ar;
    // The plain view looks down on the garden; the AR stand-in on the floor before it.
    // A child's eye height: the pet appears 1.2 m before the camera, on the ground below.
    camObject->transform()->localPosition = ar ? Vector3(0.0f, 1.1f, -0.4f) : Vector3(0.0f, 0.9f, -2.6f);
    // A positive pitch looks down. From 0.9 up at 28 degrees the middle of the picture meets the
    // ground about 1.7 ahead, near z -0.9; from 1.1 up at 40 degrees about 1.3 ahead, near z 0.9.
    camObject->transform()->SetLocalEulerAngles(ar ? Vector3(40.0f, 0.0f, 0.0f) : Vector3(28.0f, 0.0f, 0.0f));
    camObject->AddComponent<AudioSource>();
    cameraOut = camObject->transform();
    if (ar) {
        // No AR device: a simulated tracking pose that the view's camera follows, over the
        // camera image's stand-in.
        GameObject* session = GameObject::Create("ARSession");
        GameObject* arCamObject = GameObject::Create("AR Camera", session->transform());
        arCamObject->transform()->localPosition = camObject->transform()->localPosition;
        auto* arCam = arCamObject->AddComponent<Camera>();
        arCam->fieldOfView = camera->fieldOfView;
        // This camera only serves as the source that CopyCameraAR reads; switched on, it would
        // draw the scene a second time.
        arCam->SetEnabled(false);
        arCamObject->AddComponent<PetARCameraSim>();
        camObject->AddComponent<CopyCameraAR>()->arCam = arCam;
        RectTransform* back = CreateScreenCanvas("CanvasCameraDevice", 0);
        auto* backCanvas = back->GetComponent<Canvas>();
        backCanvas->renderMode = RenderMode::ScreenSpaceCamera;
        backCanvas->worldCamera = camera;
        // Nine tenths of the far plane: 1800 of 2000. Everything nearer is drawn in front of the
        // backdrop, and the backdrop still lies inside the visible range.
        backCanvas->planeDistance = 0.9f * camera->farClipPlane;
        auto* image = Fill("CameraImage", back)->gameObject()->AddComponent<Image>();
        image->raycastTarget = false;
        image->color = Color(0.85f, 0.85f, 0.82f, 1.0f);
        auto* device = back->gameObject()->AddComponent<NuvixCameraDevice>();
        device->background = image;
        device->a = device->b = image->color;
        back->gameObject()->SetActive(true);
    } else {
        // A double tap on the ground walks the rig forward; taps on the pet and items do not.
        auto* walker = rig->AddComponent<PetCameraWalker>();
        // Bit 0 is layer 0. The ground is moved to layer 8 below and so stays out of this mask,
        // which leaves it open to the walking taps.
        walker->ignoredLayers = 1 << 0;
    }

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(Vector3(50.0f, -30.0f, 0.0f));
    sun->AddComponent<Light>()->intensity = 1.0f;

    GameObject* ground = ModelObject(ar ? "ARFloor" : "Ground", ar ? "Pets/Models/ar_floor" : "Pets/Models/garden_floor",
                                     Vector3());
    // Set on the same object as the collider, since a masked ray checks the layer of the object it
    // hits.
    ground->layer = GROUND_LAYER_INDEX;
    groundOut = ground;
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->size = Vector3(24.0f, 0.2f, 24.0f);
    // The box is 0.2 thick and centred 0.1 down, so its top lies at exactly 0. A new thickness
    // needs half of it here, or things would rest above or below that height.
    floor->center = Vector3(0.0f, -0.1f, 0.0f);
    if (!ar) {
        // A fence behind the pet and two trees: the pet strolls among them.
        ModelObject("Fence", "Pets/Models/garden_fence", Vector3(0.0f, 0.0f, 4.0f));
        ModelObject("land_tree_basic", "World/Models/tile_tree_big", Vector3(-3.0f, 0.0f, 3.0f));
        ModelObject("land_tree_basic", "World/Models/tile_tree_pine", Vector3(3.2f, 0.0f, 2.4f));
    }
}

// One need bar: a white rounded square with the need's icon, a fill along its bottom and a
// warning mark.
UIPetValueIndicator* NeedBar(const std::string& name, Transform* bar, UIPetValueIndicator::INDICATOR which,
                             const std::string& icon, const Color& fillColour, UIPetView* view,
                             Ref<GameObject>& warningOut, Ref<AlkaSeltzer>& fizzOut) {
    RectTransform* rt = Box(name, bar, Vector2(0.5f, 0.5f), Vector2(), Vector2(60, 60));
    auto* back = rt->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(back, "Pets/UI/need_back");
    auto* fill = Fill("Fill", rt, 6.0f)->gameObject()->AddComponent<Image>();
    fill->raycastTarget = false;
    BuiltInSprite::Apply(fill, "Pets/UI/need_fill");
    fill->color = fillColour;
    // A filled image shows a part of itself, so the level can change without resizing the picture.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Vertical;
    // The inset of 12 leaves a 36 by 36 icon, with 6 units of the fill showing around it.
    auto* iconImage = Fill("Icon", rt, 12.0f)->gameObject()->AddComponent<Image>();
    iconImage->raycastTarget = false;
    BuiltInSprite::Apply(iconImage, icon);
    auto* option = rt->gameObject()->AddComponent<UIPetOptionBar>();
    option->mainScript = view;
    auto* indicator = rt->gameObject()->AddComponent<UIPetValueIndicator>();
    indicator->valueIndicator = which;
    indicator->imgFill = fill;
    indicator->imgIconItem = iconImage;
    indicator->petView = view;
    // Its centre is 4 units in from the top right corner and its half size is 13, so the mark
    // sticks out 9 units past the top and right edges.
    Image* warning = Picture("Warning", rt, "Pets/UI/warning", Vector2(26, 26), Vector2(1, 1), Vector2(-4, -4));
    warningOut = warning->gameObject();
    RectTransform* fizz = Box("Fizz", rt, Vector2(0.5f, 1.0f), Vector2(), Vector2(50, 50));
    fizzOut = fizz->gameObject()->AddComponent<AlkaSeltzer>();
    // The listener holds Ref handles and tests them, so that a tap after a component is gone does
    // nothing.
    Ref<UIPetOptionBar> optionRef(option);
    Ref<UIPetValueIndicator> indicatorRef(indicator);
    ButtonOn(rt->gameObject(), back)->onClick.AddListener([optionRef, indicatorRef] {
        if (optionRef) optionRef->TouchOption();
        if (indicatorRef) indicatorRef->Touch();
    });
    view->optionsBar.emplace_back(option);
    return indicator;
}

UIPetSelectorOption* PetEntry(Transform* parent, UIPetView* view) {
    RectTransform* rt = Box("PetEntry", parent, Vector2(0.5f, 0.5f), Vector2(), Vector2(40, 40));
    auto* back = rt->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(back, "Pets/UI/need_back");
    auto* portrait = Fill("Portrait", rt, 3.0f)->gameObject()->AddComponent<Image>();
    portrait->raycastTarget = false;
    Image* check = Picture("Checkmark", rt, "Pets/UI/checkmark", Vector2(18, 18), Vector2(1, 0), Vector2(-2, 2));
    // The parent flag and the list are left alone here: an entry is one choice, while the switcher
    // made in BuildScreen is the one that sets them.
    auto* entry = rt->gameObject()->AddComponent<UIPetSelectorOption>();
    entry->checkmark = check->gameObject();
    entry->imgAvatar = portrait;
    entry->petView = view;
    Ref<UIPetSelectorOption> entryRef(entry);
    ButtonOn(rt->gameObject(), back)->onClick.AddListener([entryRef] {
        if (entryRef) entryRef->Touch();
    });
    return entry;
}

void BuildScreen(PetsManager* manager, bool ar) {
    RectTransform* root = CreateScreenCanvas("CanvasPetView", PET_CANVAS_ORDER);
    GameObject* canvasObject = root->gameObject();
    auto* view = canvasObject->AddComponent<UIPetView>();
    view->petsManager = manager;
    manager->petView = view;

    // Top right: the coins and the view-mode button.
    RectTransform* topRight = Box("ContTopRight", root, Vector2(1, 1), Vector2(-90, -70), Vector2(160, 60));
    view->contTopRight = topRight;
    view->cgContTopRight = topRight->gameObject()->AddComponent<CanvasGroup>();
    view->cgContTopRight->alpha = 0.0f;
    RectTransform* coins = Box("BannerCoin", topRight, Vector2(0.5f, 0.5f), Vector2(-30, 0), Vector2(60, 30));
    auto* coinBack = coins->gameObject()->AddComponent<Image>();
    coinBack->raycastTarget = false;
    BuiltInSprite::Apply(coinBack, "UI/TopBar/coin_counter");
    Picture("IconCoin", coins, "UI/TopBar/icon_coin", Vector2(26, 26), Vector2(0, 0.5f), Vector2(4, 0));
    auto* coinText = Fill("TextCoin", coins, 2.0f)->gameObject()->AddComponent<Text>();
    coinText->raycastTarget = false;
    coinText->resizeTextForBestFit = true;
    coinText->alignment = TextAnchor::MiddleRight;
    view->textCoin = coinText;
    view->bannerCoin = coins;
    RectTransform* mode = Box("ButtonModeView", topRight, Vector2(1, 0.5f), Vector2(-30, 0), Vector2(48, 48));
    auto* modeBack = mode->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(modeBack, "UI/TopBar/button_round");
    view->imgModeView = Picture("ImageMode", mode, "Pets/UI/mode_ar", Vector2(36, 36));
    // The order matters to code that indexes the list: AR is 0 and VR is 1. The button starts with
    // the AR picture.
    view->iconsModeView = {BuiltInSprite::Load("Pets/UI/mode_ar"), BuiltInSprite::Load("Pets/UI/mode_vr")};
    Ref<UIPetView> viewRef(view);
    ButtonOn(mode->gameObject(), modeBack)->onClick.AddListener([viewRef] {
        if (viewRef) viewRef->ChangeModeView();
    });

    // The bottom bar: play, food and sleep (made last, it is the bars' instance), the switcher.
    RectTransform* bar = Box("BarBottom", root, Vector2(0.5f, 0.0f), Vector2(0, 40), Vector2(300, 86));
    // Box centres the pivot; moved to the bottom edge, the 40 now measures from there. The bar
    // covers heights 40 to 126, and the options banner, 60 high around 160, starts just above at
    // 130.
    bar->SetPivot(Vector2(0.5f, 0.0f));
    view->barBottom = bar;
    // PLAY goes with the view's health pair: whatever the view shows through its health warning
    // and effect appears on this bar.
    NeedBar("BarPlay", bar, UIPetValueIndicator::INDICATOR::PLAY, "Pets/UI/icon_play", Color::FromBytes(255, 100, 194),
            view, view->healthWarning, view->healthEffect);
    NeedBar("BarFood", bar, UIPetValueIndicator::INDICATOR::HUNGRY, "Pets/UI/icon_food", Color::FromBytes(255, 170, 40),
            view, view->hungryWarning, view->hungryEffect);
    NeedBar("BarSleep", bar, UIPetValueIndicator::INDICATOR::SLEEP, "Pets/UI/icon_sleep",
            Color::FromBytes(108, 126, 255), view, view->sleepWarning, view->sleepEffect);
    RectTransform* switcher = Box("PetSwitcher", bar, Vector2(0.5f, 0.5f), Vector2(), Vector2(60, 60));
    auto* switcherBack = switcher->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(switcherBack, "Pets/UI/need_back");
    auto* switcherPortrait = Fill("Portrait", switcher, 5.0f)->gameObject()->AddComponent<Image>();
    switcherPortrait->raycastTarget = false;
    auto* switcherOption = switcher->gameObject()->AddComponent<UIPetOptionBar>();
    switcherOption->mainScript = view;
    auto* selector = switcher->gameObject()->AddComponent<UIPetSelectorOption>();
    selector->parent = true;
    selector->imgAvatar = switcherPortrait;
    selector->uIPetOptionBar = switcherOption;
    selector->petView = view;
    RectTransform* list = Box("PetsEnables", switcher, Vector2(0.5f, 0.5f), Vector2(), Vector2(60, 60));
    selector->petsEnables = list->gameObject();
    list->gameObject()->SetActive(false);
    Ref<UIPetSelectorOption> selectorRef(selector);
    ButtonOn(switcher->gameObject(), switcherBack)->onClick.AddListener([selectorRef] {
        if (selectorRef) selectorRef->Touch();
    });
    view->optionsBar.emplace_back(switcherOption);
    view->avatarSelector = selector;
    // The view keeps this as its way to make entries; the list starts empty and hidden. It returns
    // null once the view is gone, so a caller must check the result.
    view->uiPetAvatar = [viewRef](Transform* parent) -> UIPetSelectorOption* {
        return viewRef ? PetEntry(parent, viewRef.get()) : nullptr;
    };
    view->imagesAvatar = {BuiltInSprite::Load("Pets/UI/pet_dog_1_portrait"),
                          BuiltInSprite::Load("Pets/UI/pet_cat_1_portrait")};

    RectTransform* banner = Box("BannerItemsOptions", root, Vector2(0.5f, 0.0f), Vector2(0, 160), Vector2(300, 60));
    view->cgBannerItemsOptions = banner->gameObject()->AddComponent<CanvasGroup>();
    view->cgBannerItemsOptions->alpha = 0.0f;
    // Zero alpha only makes the banner invisible. It would still catch taps meant for the scene
    // behind, so raycasts and interaction are switched off too.
    view->cgBannerItemsOptions->blocksRaycasts = view->cgBannerItemsOptions->interactable = false;
    view->contItemsOptions = banner;
    RectTransform* options = Box("ListPetItemOptions", banner, Vector2(0.5f, 0.5f), Vector2(), Vector2(300, 60));
    view->listPetItemOptions = options;
    view->objUIPetItemOption = [viewRef](Transform* parent) -> UIPetItemOption* {
        if (!viewRef) return nullptr;
        // Anchored to the left middle of its parent, with its centre on that edge until something
        // moves it.
        RectTransform* rt = Box("ItemOption", parent, Vector2(0.0f, 0.5f), Vector2(), Vector2(56, 56));
        auto* back = rt->gameObject()->AddComponent<Image>();
        BuiltInSprite::Apply(back, "Pets/UI/need_back");
        auto* option = rt->gameObject()->AddComponent<UIPetItemOption>();
        option->petView = viewRef;
        option->imageItem = Fill("ImageItem", rt, 5.0f)->gameObject()->AddComponent<Image>();
        option->imageItem->raycastTarget = false;
        option->imageItem->preserveAspect = true;
        Ref<UIPetItemOption> ref(option);
        ButtonOn(rt->gameObject(), back)->onClick.AddListener([ref] {
            if (ref) ref->TouchItemOption();
        });
        return option;
    };
    // Needs the AudioSource that BuildPetView adds to the manager object before this function
    // runs.
    view->audioSource = manager->GetComponent<AudioSource>();
    if (!ar) {
        // The stick, bottom left: it walks the rig about the garden.
        RectTransform* joy = Box("Joystick", root, Vector2(0.0f, 0.0f), Vector2(110, 110), Vector2(150, 150));
        auto* joyBack = joy->gameObject()->AddComponent<Image>();
        joyBack->raycastTarget = false;
        // Fully transparent and closed to raycasts: this area only frames the stick, and the knob
        // is what a finger can hit.
        joyBack->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
        RectTransform* knob = Box("Knob", joy, Vector2(0.5f, 0.5f), Vector2(), Vector2(96, 96));
        auto* knobImage = knob->gameObject()->AddComponent<Image>();
        BuiltInSprite::Apply(knobImage, "UI/icon_arrow_4axis");
        if (PetCameraJoy::sources().attach) PetCameraJoy::sources().attach(knob);
        auto* joyCamera = joy->gameObject()->AddComponent<PetCameraJoy>();
        joyCamera->uiPetView = view;
        joyCamera->rectJoy = joy;
        // Has to match the position given to Box above, or the stick would have two resting
        // places. bannerOpenPos is the same spot raised by 120.
        joyCamera->normalPos = Vector2(110, 110);
        joyCamera->bannerOpenPos = Vector2(110, 230);
        joyCamera->joyIcon = knobImage;
        if (manager->gyroTransform) {
            // The stick gets one of two targets: the rig's OrientationMan if there is one,
            // otherwise the rig's transform itself. gyroTransform must already be set, which
            // BuildPetView does before calling.
            auto* orientation = manager->gyroTransform->gameObject()->GetComponent<OrientationMan>();
            joyCamera->orientationMan = orientation;
            if (!orientation) joyCamera->cam = manager->gyroTransform;
        }
    }
    PetStoreBuilder::Build(view, root);
    canvasObject->SetActive(true);
}

void BuildBalloon(PetsManager* manager) {
    GameObject* hintObject = GameObject::Create("PetHint");
    GameObject* balloon = ModelObject("Balloon", "Pets/Models/balloon", Vector3(), hintObject->transform());
    balloon->SetActive(true);
    auto* hint = hintObject->AddComponent<PetHint>();
    hint->balloonParent = balloon->transform();
    // The first child is the root of the drawn model; without a loaded model there is none, and
    // the child and icon fields stay unset. The icon is found by the part name Heart, looked for
    // only among the direct children.
    if (Transform* drawn = balloon->transform()->childCount() > 0 ? balloon->transform()->GetChild(0) : nullptr) {
        hint->balloonChild = drawn;
        for (Transform* part : drawn->children())
            if (part->gameObject()->name == "Heart") hint->balloonIcon = part->GetComponent<Renderer>();
    }
    manager->petHint = hint;
}
}  // namespace

void PetScenes::BuildPetView(bool ar) {
    Transform* camera = nullptr;
    GameObject* ground = nullptr;
    BuildWorld(ar, camera, ground);
    GameObject* managerObject = GameObject::Create("PetsManager");
    // While the object is inactive, its components are added without being started. Switched on
    // too early, PetsManager would start with petView, petHint or inARMode still unset.
    managerObject->SetActive(false);
    managerObject->AddComponent<AudioSource>();
    managerObject->AddComponent<PetPoo>();
    auto* manager = managerObject->AddComponent<PetsManager>();
    manager->gyroTransform = camera ? camera->parent() : nullptr;
    manager->petLayer = ~0;
    manager->yAR = 0.0f;
    // The mode is settled before the manager starts: a desktop player is always plain.
    manager->inARMode = ar && !ViewManager::IsDesktop();
    BuildBalloon(manager);
    BuildScreen(manager, ar);
    if (ar) {
        // The first tap places the pet before the camera; touches on AR objects are followed.
        GameObject* placer = GameObject::Create("PetSpawnerARFake");
        auto* spawner = placer->AddComponent<PetSpawnerARFake>();
        spawner->cam = camera;
        spawner->ARFloor = ground;
        GameObject* deploy = GameObject::Create("ARDeployManager");
        GameObject* anchor = GameObject::Create("AnchorStage", deploy->transform());
        auto* deployer = deploy->AddComponent<ARDeployManager>();
        deployer->AnchorStage = anchor;
        deployer->petsManager = manager;
    }
    managerObject->SetActive(true);
}

// This scene holds one object, whose Start reads the stored mode and loads the real pet scene.
void PetScenes::BuildPetHandlerScene() { GameObject::Create("PetHandler")->AddComponent<PetHandler>(); }

void PetScenes::Register() {
    SceneRegistry::Register(static_cast<int>(SCENE::PetView), SceneName(SCENE::PetView),
                            [](Scene) { BuildPetHandlerScene(); });
    SceneRegistry::Register(static_cast<int>(SCENE::PetViewVR), SceneName(SCENE::PetViewVR),
                            [](Scene) { BuildPetView(false); });
    // The AR scene is registered by name only, without a number, and an earlier registration under
    // that name is kept, so calling Register again does not replace it.
    if (!SceneRegistry::Has(PetTemplates::PET_VIEW_AR))
        SceneRegistry::Register(PetTemplates::PET_VIEW_AR, [](Scene) { BuildPetView(true); });
}

}  // namespace vandoria
