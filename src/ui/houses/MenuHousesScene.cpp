/*
 * Builds the whole houses menu in code and registers that builder for its scene. The carousel on
 * the camera rig comes first, because the ten houses take their spacing, depth and colours from
 * it. The canvas follows, with the menu component that the cloud, texts, buttons and hint hands
 * are plugged into. Menu, carousel and play button hold references to each other, so each link is
 * set once both ends exist. The two optional hooks for the daily rewards and the parents' section
 * run near the end, when the menu fields they may need are filled.
 */
#include "ui/houses/MenuHousesScene.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/SpriteRenderer.h"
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
#include "ui/helpers/ScreenCanvas.h"
#include "ui/houses/HousesSwipeGestures.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/houses/UIMenuHousesAboveText.h"
#include "ui/houses/UIMenuHousesButtonPlay.h"
#include "ui/houses/UIMenuHousesCircle.h"
#include "ui/houses/UIMenuHousesContainer.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "ui/houses/playWorldScene.h"
#include "ui/seasons/SeasonDecorations.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {

// Over the top bar (6); the language pop-up swaps the two.
constexpr int MENU_SORTING_ORDER = 7;
const Vector3 HOUSE_SIZE{1.6f, 1.8f, 1.3f};
const Vector3 HOUSE_CENTRE{0.0f, 0.95f, 0.0f};
// The models' front is +z: turned round to the camera, and a little more to show a side.
constexpr float HOUSE_TURN_DEGREES = 200.0f;
// The white disc on the model's gable that carries the house's emblem (front-facing, +z).
const Vector3 EMBLEM_AT{0.0f, 1.42f, 0.64f};
// A picture 256 pixels wide becomes one world unit wide; raising this number shrinks the emblem.
constexpr float EMBLEM_PIXELS_PER_UNIT = 256.0f;

// Both anchors sit on one point, so the size delta is the real size and `at` is the offset of the
// box's centre from that point. Giving two different anchors later changes the meaning of both
// values.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// The text shrinks or grows to fit its box, so translations of different length need no sizes of
// their own. It takes no raycasts, which lets a touch on a label reach the button under it.
Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    Text* t = Box(name, parent, anchor, at, size)->gameObject()->AddComponent<Text>();
    t->resizeTextForBestFit = true;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// The background colour of each house: its intelligence's colour; the companion's and the
// pet's houses have their own.
std::array<Color, HouseKeys::COUNT> HouseColors() {
    ViewManager::SetColorsIntelligences();
    std::array<Color, HouseKeys::COUNT> colors{};
    for (int i = 0; i < HouseKeys::COUNT; ++i) colors[i] = ViewManager::GetColorIntelligences(HouseKeys::keys[i]);
    // The loop has looked up all ten keys, these two included; the fixed colours replace what it
    // stored for them and so must come after it.
    colors[HouseKeys::COMPANION] = Color::FromBytes(186, 222, 255);
    colors[HouseKeys::PET] = Color::FromBytes(255, 205, 232);
    return colors;
}

// The house's model with its emblem on the gable; its flat picture where the model is missing.
void AddHouseLook(GameObject* house, const std::string& key, const Color& colour) {
    if (auto model = LoadModel("UI/Houses/Models/house_" + key)) {
        GameObject* drawn = model->Instantiate(house->transform());
        drawn->name = "Model";
        drawn->transform()->localRotation = Quaternion::Euler(0.0f, HOUSE_TURN_DEGREES, 0.0f);
        // A child of the turned model, so the emblem follows HOUSE_TURN_DEGREES and its position
        // is given in the model's space.
        GameObject* emblem = GameObject::Create("Emblem", drawn->transform());
        emblem->transform()->localPosition = EMBLEM_AT;
        // A sprite shows its face to -z: turned to the model's front.
        emblem->transform()->localRotation = Quaternion::Euler(0.0f, 180.0f, 0.0f);
        auto* emblemRenderer = emblem->AddComponent<SpriteRenderer>();
        emblemRenderer->sprite = BuiltInSprite::Load("UI/Houses/emblem_" + key);
        // The load may give no sprite; the house then keeps its model with an empty emblem
        // renderer.
        if (emblemRenderer->sprite) emblemRenderer->sprite->pixelsPerUnit = EMBLEM_PIXELS_PER_UNIT;
        return;
    }
    GameObject* picture = GameObject::Create("Picture", house->transform());
    picture->transform()->localPosition = {0.0f, 1.0f, 0.0f};
    auto* pictureRenderer = picture->AddComponent<SpriteRenderer>();
    pictureRenderer->sprite = BuiltInSprite::Load("UI/Houses/house_" + key);
    if (pictureRenderer->sprite) pictureRenderer->sprite->pixelsPerUnit = 128.0f;
    // Each house gets a material of its own, so tinting one flat picture leaves the others alone.
    // Houses drawn from a model do not take this colour.
    auto look = std::make_shared<Material>("house_" + key);
    look->SetColor(colour);
    pictureRenderer->SetSharedMaterial(look);
}

// Makes a 400 by 300 area in the middle of the canvas with the 48 by 48 hand inside it. The
// movement component sits on the area and moves the child. The hand starts hidden and waits for
// UIMenuHouses::ReviewHintTouch to start its routine.
UIHandMove* Hand(const std::string& name, Transform* canvas, UIHandMove::MODE_INTERACTION mode, Transform* target) {
    RectTransform* area = Box(name, canvas, Vector2(0.5f, 0.5f), Vector2(), Vector2(400, 300));
    RectTransform* hand = Box("Hand", area, Vector2(0.5f, 0.5f), Vector2(), Vector2(48, 48));
    auto* image = hand->gameObject()->AddComponent<Image>();
    image->raycastTarget = false;
    auto* move = area->gameObject()->AddComponent<UIHandMove>();
    move->interaction = mode;
    move->startHidden = true;
    move->showOnlyFirstTime = true;
    move->handToMove = hand;
    move->handImage = image;
    // The cast gives null for a plain Transform; both callers pass a RectTransform, so the targets
    // are set.
    move->finalTargetHand = dynamic_cast<RectTransform*>(target);
    move->firstTargetHand = dynamic_cast<RectTransform*>(target);
    return move;
}

void BuildMenuHouses(Scene) {
    // The rig the carousel moves, with the camera on it.
    GameObject* rig = GameObject::Create("CameraRig");
    // The camera is a child of the rig, so moving the rig moves the view while the houses stay
    // where they are.
    GameObject* camObject = GameObject::Create("Main Camera", rig->transform());
    camObject->tag = "MainCamera";
    auto* camera = camObject->AddComponent<Camera>();
    auto* swipe = rig->AddComponent<UIMenuHousesSwipe>();
    swipe->camera = camera;
    // Must be filled before the house loop, which reads the colours back by index.
    swipe->intelligencesColor = HouseColors();
    rig->AddComponent<HousesSwipeGestures>()->carousel = swipe;

    GameObject* houses = GameObject::Create("Houses");
    for (int i = 0; i < HouseKeys::COUNT; ++i) {
        GameObject* house = GameObject::Create("House_" + HouseKeys::keys[i], houses->transform());
        // The houses stand in a row along x: house 0 at 0, house 3 at three times
        // spaceBetweenHouses, all at the same depth.
        house->transform()->localPosition = {static_cast<float>(i) * swipe->spaceBetweenHouses, 0.0f, swipe->housePosZ};
        auto* container = house->AddComponent<UIMenuHousesContainer>();
        AddHouseLook(house, HouseKeys::keys[i], swipe->intelligencesColor[i]);
        auto* circle = GameObject::Create("Circle", house->transform())->AddComponent<UIMenuHousesCircle>();
        auto* ring = circle->gameObject()->AddComponent<SpriteRenderer>();
        ring->sprite = BuiltInSprite::Load("UI/Houses/ring");
        if (ring->sprite) ring->sprite->pixelsPerUnit = 128.0f;
        // A sprite stands upright by default; a quarter turn about x lays the ring flat under the
        // house.
        circle->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        circle->circleCenter = ring;
        container->circle = circle;
        // What a tap on the house hits: the model's size, standing on the ring.
        auto* box = house->AddComponent<BoxCollider>();
        box->size = HOUSE_SIZE;
        box->center = HOUSE_CENTRE;
        auto* touch = house->AddComponent<playWorldScene>();
        touch->uIMenuHousesSwipe = swipe;
        // The same index is used for the key, the colour, the position and the place in
        // housesContainer, so these must stay in step if houses are added or reordered.
        touch->houseIndex = i;
        house->SetActive(false);  // the carousel shows the ones around the centre
        swipe->housesContainer.push_back(house);
    }
    // Index 9 is valid only because the loop above has pushed all ten houses.
    GameObject* pets = GameObject::Create("ContainerPets", swipe->housesContainer[HouseKeys::PET]->transform());
    swipe->containerPets = pets;

    // The menu's canvas.
    RectTransform* root = CreateScreenCanvas("Canvas", MENU_SORTING_ORDER);
    GameObject* canvasObject = root->gameObject();
    auto* canvas = canvasObject->GetComponent<Canvas>();
    auto* menu = canvasObject->AddComponent<UIMenuHouses>();
    menu->canvasUIMenuHouses = canvas;
    menu->camera = camera;
    // The link goes both ways: the menu asks the carousel for the current house, and the carousel
    // holds the menu in turn.
    menu->uIMenuHousesSwipe = swipe;
    swipe->uIMenuHouses = menu;

    RectTransform* cloud = Box("Cloud", root, Vector2(0.5f, 0.75f), Vector2(), Vector2(120, 40));
    auto* cloudImage = cloud->gameObject()->AddComponent<Image>();
    cloudImage->raycastTarget = false;
    BuiltInSprite::Apply(cloudImage, "UI/Panels/cloud");
    // The 120 by 40 above is only a starting size; UIMenuHouses::SizeCloud replaces it to suit the
    // text.
    menu->rectCloud = cloud;
    // The name spans the cloud, which is sized to it, above the cloud's tail.
    menu->textCloud = Label("TextCloud", cloud, Vector2(0.5f, 0.5f), Vector2(), Vector2());
    // With a size delta of zero the text fills the span between the anchors, 80% of the cloud's
    // width and 55% of its height. A cloud of 120 by 40 gives it 96 by 22, and it follows each
    // resize.
    menu->textCloud->rectTransform()->SetAnchors(Vector2(0.1f, 0.25f), Vector2(0.9f, 0.8f));

    RectTransform* panel = Box("AboveText", root, Vector2(0.5f, 0.85f), Vector2(), Vector2(400, 60));
    auto* above = panel->gameObject()->AddComponent<UIMenuHousesAboveText>();
    above->canvasGroup = panel->gameObject()->AddComponent<CanvasGroup>();
    // The advice covers -24 to 0 in the panel and the percentage 2 to 26, so the two lines stay 2
    // units apart inside the panel's half height of 30.
    menu->textAdvices = Label("TextAdvices", panel, Vector2(0.5f, 0.5f), Vector2(0, -12), Vector2(380, 24));
    RectTransform* percent = Box("Percentage", panel, Vector2(0.5f, 0.5f), Vector2(0, 14), Vector2(80, 24));
    // A group of its own lets the percentage be hidden for the companion and the pet without
    // touching the advice beside it.
    menu->percentageGroup = percent->gameObject()->AddComponent<CanvasGroup>();
    menu->textPercentage = Label("TextPercentage", percent, Vector2(0.5f, 0.5f), Vector2(), Vector2(80, 24));
    swipe->aboveText = above;

    // Anchored to the bottom right corner: the centre is 70 in and 30 up, which leaves a margin of
    // 10 on the right and 15 below. Inside, the lock covers 5 to 27 of the 120 units and the label
    // 32 to 110.
    RectTransform* parentArea = Box("ButtonParentArea", root, Vector2(1.0f, 0.0f), Vector2(-70, 30), Vector2(120, 30));
    auto* parentAreaButton = parentArea->gameObject()->AddComponent<Button>();
    auto* parentAreaImage = parentArea->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(parentAreaImage, "UI/Panels/pill_white");
    parentAreaButton->targetGraphic = parentAreaImage;
    Ref<UIMenuHouses> menuRef(menu);
    // Captures a Ref instead of the raw pointer, so that the listener can test whether the menu is
    // still there before calling it.
    parentAreaButton->onClick.AddListener([menuRef] {
        if (menuRef) menuRef->ShowAccessParent();
    });
    // The parents' area is a lock, for those who cannot read the label beside it.
    auto* lock = Box("IconLock", parentArea, Vector2(0.0f, 0.5f), Vector2(16, 0), Vector2(22, 22))
                     ->gameObject()
                     ->AddComponent<Image>();
    lock->raycastTarget = false;
    BuiltInSprite::Apply(lock, "UI/TopBar/icon_parents");
    // The label between the lock and the pill's round right end.
    menu->textButtonParentArea = Label("Text", parentArea, Vector2(0.5f, 0.5f), Vector2(11, 0), Vector2(78, 18));

    // The play button and the white wash over everything.
    RectTransform* playRect = Box("ButtonPlay", root, Vector2(0.5f, 0.15f), Vector2(), Vector2(140, 48));
    auto* playImage = playRect->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(playImage, "UI/Panels/button_green");
    auto* playButton = playRect->gameObject()->AddComponent<Button>();
    playButton->targetGraphic = playImage;
    auto* play = playRect->gameObject()->AddComponent<UIMenuHousesButtonPlay>();
    play->uIMenuHouses = menu;
    // The label left of the arrow, a margin inside the pill's height.
    play->textButton = Label("Text", playRect, Vector2(0.5f, 0.5f), Vector2(-12, 0), Vector2(88, 30));
    // The arrow covers 112 to 132 of the button's 140 units and the label ends at 102, so there is
    // a gap of 10. Widening the label or moving the arrow has to respect that.
    play->arrow = Box("Arrow", playRect, Vector2(1.0f, 0.5f), Vector2(-18, 0), Vector2(20, 20))->gameObject();
    auto* arrowImage = play->arrow->AddComponent<Image>();
    arrowImage->raycastTarget = false;
    BuiltInSprite::Apply(arrowImage, "UI/Houses/arrow_play");
    Ref<UIMenuHousesButtonPlay> playRef(play);
    playButton->onClick.AddListener([playRef] {
        if (playRef) playRef->Touch();
    });
    menu->uIMenuHousesButtonPlay = play;
    swipe->uIMenuHousesButtonPlay = play;

    // The touch hand points at the play button and the drag hand at the cloud; the menu decides
    // which of them to show.
    menu->handTouchHub = Hand("HandTouchHub", root, UIHandMove::MODE_INTERACTION::TOUCH, playRect);
    menu->handDragHub = Hand("HandDragHub", root, UIHandMove::MODE_INTERACTION::DRAG, cloud);
    // The swipe hint under the cloud: houses turn with a finger.
    RectTransform* swipeHint = Box("SwipeHint", root, Vector2(0.5f, 0.3f), Vector2(), Vector2(80, 32));
    auto* swipeImage = swipeHint->gameObject()->AddComponent<Image>();
    swipeImage->raycastTarget = false;
    BuiltInSprite::Apply(swipeImage, "UI/Houses/swipe_hint");

    // In season, eggs turning slowly in the corners (they go by themselves off season).
    SeasonDecorations::AddElements(root, {{0.05f, 0.1f}, {0.12f, 0.05f}, {0.95f, 0.24f}}, 56.0f);

    RectTransform* white = Box("WhitePanel", root, Vector2(0.5f, 0.5f), Vector2(), Vector2(4000, 4000));
    auto* whiteImage = white->gameObject()->AddComponent<Image>();
    // The wash is far larger than the controls and lies over those made before it; as a raycast
    // target it would swallow their touches.
    whiteImage->raycastTarget = false;
    whiteImage->color = play->panelColor2;
    play->whitePanel = whiteImage;

    GameObject* daily =
        Box("CanvasDailyRewards", root, Vector2(0.5f, 0.5f), Vector2(), Vector2(300, 300))->gameObject();
    // Stays hidden until UIMenuHouses::ShowDailyReward activates it. It is made before the hook
    // below, which fills it.
    daily->SetActive(false);
    menu->canvasDailyRewards = daily;
    // Calling an empty std::function throws, so each hook is tested first; without a hook the menu
    // is still built, just without that content.
    if (MenuHousesSources::buildDailyRewards) MenuHousesSources::buildDailyRewards(*menu);

    if (MenuHousesSources::buildParentsSection) MenuHousesSources::buildParentsSection(*menu);

    // Comes after the wiring and both hooks, so this builder adds nothing to the canvas once it
    // has been activated.
    canvasObject->SetActive(true);
}

}  // namespace

void RegisterMenuHousesScene() {
    // Number and name both come from the same SCENE value, so the two ways of naming the scene
    // cannot drift apart here.
    SceneRegistry::Register(static_cast<int>(SCENE::MenuHouses), SceneName(SCENE::MenuHouses), BuildMenuHouses);
}

}  // namespace vandoria
