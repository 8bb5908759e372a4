/*
 * Builds the game's scene in code and supplies the builder of its overlay canvas. Build registers
 * the template builders, takes the standard activity parts, puts their camera at the origin, adds
 * the lights and the look-around hint, and last creates the game with its references. BuildCanvas
 * is not called here but registered under CANVAS_BUILDER, so the canvas comes into being when a
 * template with that builder is instantiated. Its child names and card order are shared with the
 * game's ShowIcons, which must change with them.
 */
#include "games/visual/K5_MVL_VFR/K5_MVL_VFRScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/visual/K5_MVL_VFR/AimIndicator.h"
#include "games/visual/K5_MVL_VFR/K5_MVL_VFR.h"
#include "games/visual/K5_MVL_VFR/WaterCubeModel.h"
#include "util/images/BuiltInSprite.h"
#include "util/orientation/OrientationMan.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* UI = "AssetBundle/K5_MVL_VFR/UI/";
constexpr const char* INDICATOR_CONTROLLER = "AssetBundle/K5_MVL_VFR/Animators/Indicator";
constexpr const char* POP = "AssetBundle/K5_MVL_VFR/Sounds/pop";
constexpr const char* SPLASH_1 = "AssetBundle/K5_MVL_VFR/Sounds/water_splash_1";
constexpr const char* SPLASH_2 = "AssetBundle/K5_MVL_VFR/Sounds/water_splash_2";

// Adds a picture that ignores raycasts, so the indicator and the cards never take a touch meant
// for the view beneath them.
engine::Image* Picture(RectTransform* r, const std::string& sprite, Color color) {
    auto* image = r->gameObject()->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->color = color;
    BuiltInSprite::Apply(image, std::string(UI) + sprite);
    return image;
}

// The asset "Canvas": the aiming indicator in the middle and the row of criteria icons
// (shape, colour, pattern) along the bottom, each a white card with its picture, a check
// mark and a sound player.
GameObject* BuildCanvas(const engine::ObjectTemplate& t) {
    RectTransform* root = RectTransform::Create(t.name);
    GameObject* go = root->gameObject();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 1;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1280.0f, 800.0f);
    // Halfway between matching width and matching height, so neither side of the 1280 by 800
    // reference alone decides the scale.
    scaler->matchWidthOrHeight = 0.5f;

    RectTransform* indicator = RectTransform::Create("Indicator", root);
    indicator->SetSizeDelta(Vector2(120.0f, 120.0f));
    RectTransform* ringRect = RectTransform::Create("ring", indicator);
    ringRect->SetSizeDelta(Vector2(120.0f, 120.0f));
    engine::Image* ring = Picture(ringRect, "indicator_ring", Color::white());
    // A radial fill lets the ring be drawn partly, so it can show progress round the circle.
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    ring->fillOrigin = 2;  // from the top
    auto* animator = indicator->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(INDICATOR_CONTROLLER));
    auto* look = indicator->gameObject()->AddComponent<AimIndicator>();
    look->animator = animator;
    look->ring = ring;
    // The indicator gets the game's own DWELL constant, so a change to the two seconds reaches
    // both.
    look->dwell = K5_MVL_VFR::DWELL;

    RectTransform* row = RectTransform::Create("icons", root);
    row->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    // The row has no size of its own: it is just a point 110 units above the bottom edge from
    // which the cards are offset. ShowIcons sets their x positions, since how many are shown
    // differs by stage.
    row->SetSizeDelta(Vector2(0.0f, 0.0f));
    row->SetAnchoredPosition(Vector2(0.0f, 110.0f));
    // ShowIcons reads the icons by position as shape, colour and pattern, and finds the children
    // by the names "icon" and "checkmark". Reordering or renaming here must be matched there.
    for (const char* name : {"shape", "colour", "pattern"}) {
        RectTransform* card = RectTransform::Create(name, row);
        card->SetSizeDelta(Vector2(150.0f, 150.0f));
        Picture(card, "icon_card", Color::white());
        RectTransform* icon = RectTransform::Create("icon", card);
        icon->SetSizeDelta(Vector2(112.0f, 112.0f));
        // The shape's picture is drawn in this grey; the colour's blob takes the colour.
        Picture(icon, std::string(name) == "colour" ? "colour_blob" : "icon_blank", Color::FromBytes(85, 85, 85));
        RectTransform* mark = RectTransform::Create("checkmark", card);
        mark->SetSizeDelta(Vector2(64.0f, 64.0f));
        // The mark sits over the card's upper right corner: 58 plus half of its 64 is 90, which is
        // 15 beyond the card's half-width of 75.
        mark->SetAnchoredPosition(Vector2(58.0f, 58.0f));
        Picture(mark, "checkmark", Color::white());
        mark->gameObject()->SetActive(false);
        card->gameObject()->AddComponent<engine::AudioSource>()->playOnAwake = false;
        // Cards start hidden; ShowIcons activates those the stage needs.
        card->gameObject()->SetActive(false);
    }
    return go;
}

}  // namespace

void K5_MVL_VFRScene::RegisterTemplates() {
    PartsTemplate::Register();
    // Build calls this each time the scene is built, so the check keeps the canvas builder from
    // being registered twice.
    if (!engine::ObjectTemplates::Has(CANVAS_BUILDER)) engine::ObjectTemplates::Register(CANVAS_BUILDER, BuildCanvas);
}

void K5_MVL_VFRScene::Build(engine::Scene) {
    RegisterTemplates();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    // The camera at the centre of the objects, turned by the device (or by a finger).
    GameObject* main = parts.camera->gameObject();
    // The generator places objects 1.8 to 2.0 units from the world origin, not from the camera, so
    // the camera has to stand exactly there to be at their centre.
    main->transform()->SetPosition(Vector3::zero());
    main->transform()->SetEulerAngles(Vector3::zero());
    parts.camera->backgroundColor = Color::FromBytes(255, 236, 214);
    parts.camera->nearClipPlane = 0.05f;
    auto* look = main->AddComponent<OrientationMan>();
    // Pitch stops two degrees short of straight up and straight down, where the heading would
    // become undefined.
    look->LimitAngleX = Vector2(-88.0f, 88.0f);
    // A soft light from the upper left and one that turns with the view, so every object
    // shows its colour true from wherever it is looked at.
    GameObject* sun = GameObject::Create("Light");
    sun->transform()->SetEulerAngles(Vector3(50.0f, -30.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 0.55f;
    GameObject* viewLight = GameObject::Create("View Light", main);
    // A local rotation under the camera, so the light keeps its slight offset from the view
    // direction however the device turns.
    viewLight->transform()->localRotation = engine::Quaternion::Euler(25.0f, 10.0f, 0.0f);
    viewLight->AddComponent<engine::Light>()->intensity = 0.6f;

    // The look-around hint: a drag picture over the view that lets touches through.
    RectTransform* hintRect = RectTransform::Create("HintVR", parts.canvasRect.get());
    hintRect->SetAnchors(Vector2(0.5f, 0.7f), Vector2(0.5f, 0.7f));
    hintRect->SetSizeDelta(Vector2(160.0f, 160.0f));
    auto* hintGroup = hintRect->gameObject()->AddComponent<engine::CanvasGroup>();
    // The hint starts invisible; its component gets the group and can fade it through alpha.
    hintGroup->alpha = 0.0f;
    hintGroup->blocksRaycasts = false;
    auto* hintImage = hintRect->gameObject()->AddComponent<engine::Image>();
    hintImage->raycastTarget = false;
    BuiltInSprite::Apply(hintImage, "UI/Hints/hand_drag");
    auto* hint = hintRect->gameObject()->AddComponent<UIHintVR>();
    hint->canvasGroup = hintGroup;
    hint->imgHint = hintImage;

    GameObject* go = GameObject::Create(K5_MVL_VFR::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K5_MVL_VFR>();
    game->cam = parts.camera;
    game->audioSource = parts.audioSource;
    game->correctAudio = parts.correctSound;
    game->wrongAudio = parts.wrongSound;
    game->uiHintVR = hint;
    game->bubbleAudioClip = engine::LoadAudioClip(POP);
    // The order matters: WaterCubeModel::Attach gives these two clips to its second and third
    // audio sources and leaves the first without one.
    game->waterSplashClips = {engine::LoadAudioClip(SPLASH_1), engine::LoadAudioClip(SPLASH_2)};
    // One splash template is made here and handed to every water cube the generator builds.
    game->waterSplash = WaterCubeModel::MakeSplash();
    go->SetActive(true);
}

}  // namespace vandoria
