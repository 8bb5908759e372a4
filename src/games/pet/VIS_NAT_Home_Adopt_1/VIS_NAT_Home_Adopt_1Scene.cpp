/*
 * Builds the whole scene of the search in code: the walker's camera and body, the rain, the
 * overhead map camera, the sounds and the screen controls. Small helpers make the repeated pieces,
 * and Build wires each piece into the challenge component, which then owns the play. That
 * component sits on an object kept inactive while its fields are filled, so its activation has to
 * stay the last step. Two cameras share the world, and the marker discs have a layer of their own
 * that the walker's camera skips.
 */
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_1Scene.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/audio/AudioPlayer.h"
#include "core/data/DataManager.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/Challenge_VIS_NAT_Home_Adopt_1.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_Answer.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_Camera.h"
#include "util/images/BuiltInSprite.h"
#include "util/orientation/Joystick.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color INK(0.23f, 0.23f, 0.29f, 1.0f);
const Color NATURE(0.0f, 0.72f, 0.49f, 1.0f);
// Used both for the camera's first background and for the challenge's skyNormal, so the opening
// sky and the one kept for dry weather match.
const Color SKY(0.62f, 0.85f, 1.0f, 1.0f);
const Color RAINY(0.5f, 0.56f, 0.66f, 1.0f);
constexpr const char* CIRCLE = "Images/circle";
constexpr const char* CHECK = "Images/Cards/NumberCards/checkmark";

// Both anchors are the same point, so the size delta is the real size and does not stretch with
// the parent.
RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(Vector2(0, 0));  // on its anchor, whatever the parent's pivot
    return rt;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size, int fontSize) {
    auto* text = Rect(name, parent, anchor, size)->gameObject()->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->fontStyle = engine::FontStyle::Bold;
    text->fontSize = fontSize;
    text->color = INK;
    // Captions lie on top of buttons; if they took touches, a press on the words could miss the
    // button beneath.
    text->raycastTarget = false;
    return text;
}

// Starts a panel hidden. Alpha alone would only make it invisible, so interaction and raycasts go
// off too; whoever shows the panel has to turn all three back on.
engine::CanvasGroup* Group(GameObject* go) {
    auto* g = go->AddComponent<engine::CanvasGroup>();
    g->alpha = 0.0f;
    g->interactable = false;
    g->blocksRaycasts = false;
    return g;
}

// A white card with a ring around it: the ring is laid out with the block size.
engine::RoundedImage* Card(RectTransform* rt, std::vector<engine::Ref<engine::RoundedImage>>& rings, const Color& fill) {
    // This fill is what Card returns, because it is the graphic a button needs as its target. The
    // ring goes only into the caller's list, for later resizing.
    auto* bg = rt->gameObject()->AddComponent<engine::RoundedImage>();
    bg->color = fill;
    bg->round = false;
    bg->radius = 20.0f;
    // Anchored from corner to corner, so the ring follows the card when its size changes; it
    // ignores touches so that they reach the fill.
    RectTransform* ringRect = RectTransform::CreateFilling("Ring", rt, Vector2(0, 0), Vector2(1, 1));
    auto* ring = ringRect->gameObject()->AddComponent<engine::RoundedImage>();
    ring->color = NATURE;
    ring->round = false;
    ring->borderWidth = 6.0f;
    ring->radius = 20.0f;
    ring->raycastTarget = false;
    rings.emplace_back(ring);
    return bg;
}

VIS_NAT_Home_Adopt_Answer* MakeOption(engine::Transform* parent) {
    RectTransform* rt = RectTransform::Create("Option", parent);
    // Card needs a list for the ring, but this one ends with the function: option rings do not
    // join the challenge's roundedImages and start with the fixed width and radius from Card.
    std::vector<engine::Ref<engine::RoundedImage>> rings;
    engine::RoundedImage* bg = Card(rt, rings, Color::white());
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = bg;
    RectTransform* iconRect = RectTransform::CreateFilling("Icon", rt, Vector2(0.12f, 0.12f), Vector2(0.88f, 0.88f));
    auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    // The anchors run past 1, so the mark hangs over the card's upper right corner: on a card 200
    // wide it spans 120 to 210, 10 beyond the edge.
    RectTransform* check = RectTransform::CreateFilling("CheckMark", rt, Vector2(0.6f, 0.6f), Vector2(1.05f, 1.05f));
    auto* checkImage = check->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(checkImage, CHECK);
    checkImage->raycastTarget = false;
    RectTransform* badge = RectTransform::Create("Special", rt);
    badge->SetAnchors(Vector2(0.1f, 0.9f), Vector2(0.1f, 0.9f));
    auto* star = badge->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(star, CIRCLE);
    star->color = Color(1.0f, 0.78f, 0.18f, 1.0f);
    star->raycastTarget = false;
    // The answer component is handed its parts here, so it need not search for them by name. The
    // caller still has to supply the picture and the question's data.
    auto* answer = rt->gameObject()->AddComponent<VIS_NAT_Home_Adopt_Answer>();
    answer->icon = icon;
    answer->checkMark = check->gameObject();
    answer->special = badge->gameObject();
    answer->button = button;
    return answer;
}

// Describes a flat disc as a template for the parts builder, so PartsTemplate::Register has to run
// before one is instantiated. The colour's alpha is ignored and set to 1.
engine::ObjectTemplatePtr Marker(const char* name, const Color& c) {
    nlohmann::json part = {{"name", "disc"},
                           {"mesh", "cylinder"},
                           {"scale", {2.2, 0.05, 2.2}},
                           {"color", {c.r, c.g, c.b, 1.0}},
                           {"layer", VIS_NAT_Home_Adopt_1Scene::MAP_LAYER}};
    return std::make_shared<engine::ObjectTemplate>(
        engine::ObjectTemplate{name, nlohmann::json{{"prefab", PartsTemplate::BUILDER}, {"parts", {part}}}});
}

}  // namespace

void VIS_NAT_Home_Adopt_1Scene::Build(engine::Scene) {
    PartsTemplate::Register();
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    engine::Transform* canvas = parts.canvasRect.get();

    // The walker's eyes, a child's height above its feet.
    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = SKY;
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 120.0f;
    // Every layer except the markers' one: the shift makes a mask with that single bit and the
    // complement clears it. Without this the child would see the discs floating in the city.
    camera->cullingMask = ~(1 << MAP_LAYER);
    GameObject* eyes = camera->gameObject();
    auto* controller = eyes->AddComponent<engine::CharacterController>();
    controller->radius = 0.35f;
    controller->height = 1.4f;
    // The camera object itself is the body, so the capsule hangs below it: 1.4 high around -0.55,
    // it reaches from 0.15 above the eyes to 1.25 below them. Change height and centre together or
    // the eye height shifts.
    controller->center = Vector3(0.0f, -0.55f, 0.0f);
    auto* walker = eyes->AddComponent<VIS_NAT_Home_Adopt_Camera>();
    walker->characterController = controller;
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(50.0f, -30.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    // Rain falls before the camera while a rainy pet is questioned.
    GameObject* rain = GameObject::Create("WeatherRain", eyes);
    // As a child of the eyes the rain travels and turns with the walker, so a small emitter is
    // enough for the whole city.
    rain->transform()->localPosition = Vector3(0.0f, 3.0f, 3.0f);
    auto* ps = rain->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = true;
    // At speed 6 for 1.2 seconds a drop travels 7.2 units, enough to fall from 3 above the eyes
    // past the feet. With 220 drops a second, about 264 are in the air at once.
    ps->main.startLifetime = 1.2f;
    ps->main.startSpeed = 6.0f;
    ps->main.startSize = 0.04f;
    ps->main.startColor = Color(0.75f, 0.85f, 1.0f, 0.9f);
    ps->emission.rateOverTime = 220.0f;
    ps->shape.angle = 30.0f;
    // Tips the emitter's forward direction to point straight down; the 30 degree cone then spreads
    // the drops around that line.
    rain->transform()->localRotation = engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);

    // The map camera films the city from above into the map panel's picture.
    GameObject* mapObject = GameObject::Create("MapCamera");
    mapObject->transform()->SetPosition(Vector3(0.0f, 40.0f, 0.0f));
    mapObject->transform()->SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    auto* mapCam = mapObject->AddComponent<engine::Camera>();
    // Without perspective a marker keeps its size on the map wherever it stands and however high
    // it floats.
    mapCam->orthographic = true;
    mapCam->orthographicSize = 17.0f;
    mapCam->clearFlags = engine::Camera::ClearFlags::SolidColor;
    mapCam->backgroundColor = Color(0.55f, 0.78f, 0.5f, 1.0f);
    mapCam->depth = camera->depth + 5;
    // Off until the map is opened, so the city is not drawn a second time for nothing.
    mapCam->SetEnabled(false);
    // Hangs from the eyes, so the player's disc follows the walk with no code to update it.
    GameObject* playerMarker = GameObject::Create("MapIconPlayer", eyes);
    playerMarker->transform()->localPosition = Vector3(0.0f, 3.0f, 0.0f);
    // This template is needed once and may vanish after the call; the pets' one below is kept,
    // since the challenge places a disc for each pet. The position is reset so that the disc sits
    // exactly on its parent.
    if (GameObject* disc = engine::ObjectTemplates::Instantiate(*Marker("mapIcon", Color(0.42f, 0.49f, 1.0f, 1.0f)),
                                                                 playerMarker->transform()))
        disc->transform()->localPosition = Vector3::zero();

    GameObject* go = GameObject::Create(Challenge_VIS_NAT_Home_Adopt_1::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<Challenge_VIS_NAT_Home_Adopt_1>();
    go->AddComponent<AudioPlayer>();
    game->cameraPet = walker;
    game->camera3D = eyes;
    game->mapCam = mapCam;
    game->mapIndicatorPlayer = playerMarker;
    game->mapIndicatorPetLocation = Marker("mapIconPet", Color(1.0f, 0.35f, 0.3f, 1.0f));
    game->skyNormal = SKY;
    game->skyRainy = RAINY;
    game->weatherRain = ps;
    game->aEnv = go->AddComponent<engine::AudioSource>();
    // The order matters: the challenge reaches these sources by index, 0 for the voice up to 3 for
    // the steps. Add new ones at the end.
    for (const char* name : {"Voice", "MapAndRain", "SadMusic", "Steps"}) {
        auto* s = GameObject::Create(name, go)->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        game->sounds.emplace_back(s);
    }

    // The stick at the lower left.
    RectTransform* joyGroup = RectTransform::CreateFilling("Joystick", canvas, Vector2(0, 0), Vector2(1, 1));
    game->cgJoy = Group(joyGroup->gameObject());
    RectTransform* base = Rect("Stick", joyGroup, Vector2(0.14f, 0.2f), Vector2(300, 300));
    auto* baseImage = base->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(baseImage, CIRCLE);
    baseImage->color = Color(1.0f, 1.0f, 1.0f, 0.45f);
    RectTransform* knob = Rect("Knob", base, Vector2(0.5f, 0.5f), Vector2(100, 100));
    auto* knobImage = knob->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(knobImage, CIRCLE);
    knobImage->color = NATURE;
    auto* stick = base->gameObject()->AddComponent<Joystick>();
    stick->ball = knob;
    // The handler outlives this function, so it holds a checked reference and does nothing once
    // the stick is gone. The press is caught on the knob, while the Joystick sits on the base.
    engine::Ref<Joystick> held(stick);
    knob->gameObject()->AddComponent<engine::EventTrigger>()->Add(engine::EventTrigger::EventTriggerType::PointerDown,
                                                                  [held](engine::PointerEventData&) {
                                                                      if (held) held->StartDrag();
                                                                  });
    walker->joystick = stick;
    game->joyRect = base;
    game->joyKnob = knob;

    // The status (pets found), the clock and the map button down the top right; the
    // challenge sizes and places them by its block.
    auto topRight = [](RectTransform* rt) {
        rt->SetAnchors(Vector2(1, 1), Vector2(1, 1));
        rt->SetPivot(Vector2(1, 1));
    };
    RectTransform* status = Rect("Status", canvas, Vector2(1, 1), Vector2(500, 200));
    topRight(status);
    // A display only, so its fill gives up touches. The map button's card further down keeps them,
    // as its button depends on them.
    Card(status, game->roundedImages, Color(1.0f, 1.0f, 1.0f, 0.9f))->raycastTarget = false;
    RectTransform* pawIcon = Rect("StatusIcon", status, Vector2(0, 0.5f), Vector2(200, 200));
    pawIcon->SetPivot(Vector2(0, 0.5f));
    // Set again after the pivot moved to the left edge, so that this edge, not the icon's middle,
    // rests on the card's side.
    pawIcon->SetAnchoredPosition(Vector2(0, 0));
    auto* paw = pawIcon->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(paw, "AssetBundle/Icons/Outline/icon_outline_cat_paw_up");
    paw->preserveAspect = true;
    paw->raycastTarget = false;
    game->petLeftStatusIcon = pawIcon;
    game->statusPanel = status;
    engine::Text* left = Label("PetsLeft", status, Vector2(0.5f, 0.5f), Vector2(0, 0), 40);
    RectTransform* leftRect = left->GetComponent<RectTransform>();
    // Replaces the point anchor by a stretch; with both offsets at zero the text fills that share
    // of the card. On a width of 500 it starts at 210, just clear of the 200 wide icon.
    leftRect->SetAnchors(Vector2(0.42f, 0), Vector2(1, 1));
    leftRect->SetOffsetMin(Vector2(0, 0));
    leftRect->SetOffsetMax(Vector2(0, 0));
    game->petLeftStatusText = left;
    game->countDownText = Label("CountDown", canvas, Vector2(1, 1), Vector2(500, 120), 60);
    topRight(game->countDownText->GetComponent<RectTransform>());
    game->countDownText->color = Color::white();
    game->countDownText->alignment = engine::TextAnchor::MiddleRight;

    RectTransform* mapButton = Rect("BtnMap", canvas, Vector2(1, 1), Vector2(200, 200));
    topRight(mapButton);
    auto* mapButtonImage = Card(mapButton, game->roundedImages, Color(1.0f, 1.0f, 1.0f, 0.9f));
    Label("Caption", mapButton, Vector2(0.5f, 0.5f), Vector2(200, 80), 36)->text = DataManager::GetTextUI("ui_map");
    auto* mapBtn = mapButton->gameObject()->AddComponent<engine::Button>();
    mapBtn->targetGraphic = mapButtonImage;
    game->btnMap = mapBtn;
    RectTransform* mapPanel = Rect("Map", canvas, Vector2(0.5f, 0.48f), Vector2(800, 800));
    auto* frame = mapPanel->gameObject()->AddComponent<engine::RoundedImage>();
    frame->color = NATURE;
    frame->round = false;  // a rounded square around the square picture, not a ring
    frame->borderWidth = 16.0f;
    frame->radius = 24.0f;
    frame->raycastTarget = false;
    // The map camera's picture just inside the frame's edge.
    auto* mapRaw = RectTransform::CreateFilling("MapRaw", mapPanel, Vector2(0.02f, 0.02f), Vector2(0.98f, 0.98f))
                       ->gameObject()
                       ->AddComponent<engine::RawImage>();
    mapRaw->raycastTarget = false;
    game->mapRaw = mapRaw;
    game->cgMap = Group(mapPanel->gameObject());
    game->mapPanel = mapPanel;

    // The question panel: the heading above three option cards.
    RectTransform* question = RectTransform::CreateFilling("Questions", canvas, Vector2(0.03f, 0.03f), Vector2(0.76f, 0.64f));
    Card(question, game->roundedImages, Color(1.0f, 1.0f, 1.0f, 0.92f));
    game->cgQuestions = Group(question->gameObject());
    game->questionText = Label("Question", question, Vector2(0.5f, 0.82f), Vector2(900, 150), 40);
    RectTransform* grid = Rect("Options", question, Vector2(0.5f, 0.36f), Vector2(900, 280));
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // One fixed row keeps the three options side by side however wide the cards become.
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    layout->constraintCount = 1;
    game->optionsContainer = grid;
    // A plain function that captures nothing, so the challenge can call it for new cards long
    // after this builder has returned.
    game->optionPrefab = MakeOption;

    // The retry button, shown when the time is up.
    RectTransform* again = Rect("TryAgain", canvas, Vector2(0.5f, 0.4f), Vector2(400, 200));
    auto* againImage = again->gameObject()->AddComponent<engine::RoundedImage>();
    againImage->color = NATURE;
    againImage->radius = 24.0f;
    auto* againButton = again->gameObject()->AddComponent<engine::Button>();
    againButton->targetGraphic = againImage;
    game->btnTryAgain = againButton;
    game->tryAgainText = Label("Caption", again, Vector2(0.5f, 0.5f), Vector2(380, 160), 50);
    game->tryAgainText->color = Color::white();
    game->tryAgainText->text = DataManager::GetTextUI("ui_play_again");

    // Lets the challenge wake with its references in place. Anything it reads on waking has to be
    // assigned above this line.
    go->SetActive(true);
}

}  // namespace vandoria
