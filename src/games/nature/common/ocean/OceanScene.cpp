/*
 * Assembles the ocean scene in code from coloured primitives, empty anchor points and components,
 * and returns the game component wired to them. The companion is made first because its voice goes
 * into the options for the standard activity parts; those parts then supply the camera and canvas
 * that the anchors, arrow, hint and dial hang on. The game object stays inactive while its
 * references are filled in and is switched on last. The night flag darkens the scene, holds back
 * the camera turn, and adds an oxygen dial and a button that calls StartMiniGame.
 */
#include "games/nature/common/ocean/OceanScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/base/SourceVoice.h"
#include "games/nature/common/ocean/K6_LNK_RCA.h"
#include "games/nature/common/ocean/OceanTemplates.h"
#include "games/nature/common/ocean/ViewPointsAnchor.h"
#include "util/behaviours/RandomMovement.h"
#include "util/behaviours/RotateTowards.h"
#include "util/images/BuiltInSprite.h"
#include "util/orientation/OrientationMan.h"
#include "widgets/camera/AnimateCamera.h"
#include "widgets/camera/CameraPositions.h"
#include "widgets/scene/AnimateInitRotation.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Makes one coloured primitive under a parent, with position and size in the parent's space. Each
// solid gets a material of its own, so recolouring one leaves the others as they are.
GameObject* Solid(const std::string& name, GameObject* parent, engine::PrimitiveMeshes::Kind kind, Vector3 at,
                  Vector3 size, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = size;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Make(kind);
    auto m = std::make_shared<engine::Material>(name);
    m->SetColor(color);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {m};
    return go;
}

// Makes an empty marker whose pose is relative to its parent. Markers under the camera therefore
// travel with the view, and leaving out the angles makes a marker face the way its parent does.
engine::Transform* Point(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 euler = Vector3()) {
    GameObject* go = GameObject::Create(name, parent->gameObject());
    go->transform()->localPosition = at;
    go->transform()->SetLocalEulerAngles(euler);
    return go->transform();
}

}  // namespace

K6_LNK_RCA* OceanScene::Build(bool night) {
    // Registration comes before any game object is activated, so the ocean builder is known by
    // then. Building the scene again is fine, as the builder is registered only when it is not
    // there yet.
    OceanTemplates::Register();
    using K = engine::PrimitiveMeshes::Kind;

    // The companion first: the scene's sound pool speaks through it.
    GameObject* companion = GameObject::Create("Companion");
    // This start lies inside the wander box given to the mover below: 1.2 is within -2.5 to 2.5,
    // 2.6 within 1.6 to 3.4, and 5.0 within 3.0 to 6.0.
    companion->transform()->localPosition = Vector3(1.2f, 2.6f, 5.0f);
    // The visible parts sit on a child instead of the companion itself. The game gets both: the
    // outer object is what moves, turns and animates, while a replay hangs the basket on the body.
    GameObject* body = GameObject::Create("body", companion);
    const Color green(0.0f, 0.835f, 0.576f, 1.0f);
    Solid("shape", body, K::Sphere, Vector3(0, 0, 0), Vector3(0.6f, 0.65f, 0.6f), green);
    Solid("eye_left", body, K::Sphere, Vector3(-0.13f, 0.12f, 0.25f), Vector3(0.18f, 0.2f, 0.1f), Color::white());
    Solid("eye_right", body, K::Sphere, Vector3(0.13f, 0.12f, 0.25f), Vector3(0.18f, 0.2f, 0.1f), Color::white());
    // The face looks along +z: the pupils lie at 0.3, ahead of the whites at 0.25, so they are not
    // buried inside them, and the tank sits behind at -0.3.
    Solid("pupil_left", body, K::Sphere, Vector3(-0.13f, 0.12f, 0.3f), Vector3(0.08f, 0.09f, 0.04f),
          Color(0.1f, 0.1f, 0.15f, 1.0f));
    Solid("pupil_right", body, K::Sphere, Vector3(0.13f, 0.12f, 0.3f), Vector3(0.08f, 0.09f, 0.04f),
          Color(0.1f, 0.1f, 0.15f, 1.0f));
    Solid("diving_mask", body, K::Cube, Vector3(0, 0.12f, 0.27f), Vector3(0.42f, 0.24f, 0.04f),
          Color(0.55f, 0.85f, 1.0f, 0.5f));
    Solid("tank", body, K::Capsule, Vector3(0, 0.05f, -0.3f), Vector3(0.16f, 0.2f, 0.16f),
          Color(1.0f, 0.78f, 0.18f, 1));
    // Marks where the basket is carried, below and in front of the body. RestartMiniGame reads its
    // world position after making the basket a child of the body, so the marker must stay under
    // the body too.
    GameObject* basketPoint = GameObject::Create("basket_point", body);
    basketPoint->transform()->localPosition = Vector3(0.0f, -0.38f, 0.32f);
    auto* animator = companion->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(COMPANION_CONTROLLER));
    auto* voiceSource = companion->AddComponent<engine::AudioSource>();
    voiceSource->playOnAwake = false;
    auto* voice = companion->AddComponent<SourceVoice>();
    voice->source = voiceSource;
    auto* turner = companion->AddComponent<RotateTowards>();
    turner->speed = 3.0f;
    auto* mover = companion->AddComponent<RandomMovement>();
    mover->minRange = Vector3(-2.5f, 1.6f, 3.0f);
    mover->maxRange = Vector3(2.5f, 3.4f, 6.0f);
    mover->minDuration = 3.0f;
    mover->maxDuration = 6.0f;
    mover->movementType = LERP_TYPE::SMOOTHSTEP;
    mover->rotates = true;
    // Wandering starts switched off, so nothing moves the companion before the game takes charge
    // of it.
    mover->SetEnabled(false);

    ActivitySceneBuilder::Options options;
    options.companionVoice = voice;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);

    // The camera: a diver's eye over the sea floor, turned down a little at the start.
    GameObject* main = parts.camera->gameObject();
    engine::Transform* cam = main->transform();
    // The camera starts on preset0, which is also entry 0 of the preset list, so the zoom at a
    // replay leads back to this very spot. preset1 is 0.8 lower and 2 further forward.
    const Vector3 preset0(0.0f, 3.4f, -2.0f), preset1(0.0f, 2.6f, 0.0f);
    cam->SetPosition(preset0);
    cam->SetEulerAngles(Vector3(24.0f, 0.0f, 0.0f));
    parts.camera->backgroundColor = night ? Color(0.02f, 0.05f, 0.16f, 1.0f) : Color(0.09f, 0.45f, 0.68f, 1.0f);
    parts.camera->nearClipPlane = 0.05f;
    parts.camera->farClipPlane = 200.0f;
    auto* look = main->AddComponent<OrientationMan>();
    look->LimitAngleX = Vector2(-30.0f, 75.0f);
    auto* zoom = main->AddComponent<AnimateCamera>();
    auto* presets = main->AddComponent<CameraPositions>();
    presets->positions = {preset0, preset1, preset0, preset0, preset0};
    auto* turn = main->AddComponent<AnimateInitRotation>();
    turn->rotation = Vector3(12.0f, 0.0f, 0.0f);
    turn->rotationType = LERP_TYPE::EASE_OUT;
    // The free game turns the camera only once Play is pressed.
    if (night) turn->SetEnabled(false);

    GameObject* light = GameObject::Create("Light");
    light->transform()->SetEulerAngles(Vector3(50.0f, -30.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = night ? 0.45f : 0.8f;

    // A plain root at the origin. The basket is parked under it at a replay, so that it follows
    // neither the camera nor the companion.
    GameObject* world = GameObject::Create("World");

    // Anchors in front of the camera.
    engine::Transform* frontAway = Point("CompanionFrontCameraAway", cam, Vector3(0.0f, 0.0f, 3.5f));
    engine::Transform* withBasket = Point("CompanionOnCameraWithBasket", cam, Vector3(0.0f, -0.05f, 1.35f));
    engine::Transform* toEmpty = Point("CompanionToEmptyBasket", cam, Vector3(5.0f, 1.5f, 7.0f));
    engine::Transform* basketOnCamera = Point("BasketOnCamera", cam, Vector3(0.0f, -0.36f, 1.05f));
    // Where each littered animal waits: across the view, a little ahead (the crab off to the
    // side, clear of the basket), on an anchor that turns with the view but hardly tilts, so
    // a look down at the sand keeps them above it.
    GameObject* anchor = GameObject::Create("AnimalPoints");
    anchor->AddComponent<ViewPointsAnchor>()->view = cam;
    // Copies the camera's pose, so this must come after the camera has been placed and tilted. The
    // points below are relative to the anchor and need no correction of their own.
    anchor->transform()->SetPosition(cam->position());
    anchor->transform()->SetRotation(cam->rotation());
    engine::Transform* points = anchor->transform();
    // A yaw of -90 turns the point's forward axis a quarter round, across the line of sight; the
    // octopus gets 180, which turns it back towards the viewer.
    engine::Transform* crabPoint = Point("CrabCameraPosition", points, Vector3(1.4f, -1.0f, 5.0f), Vector3(0, -90, 0));
    engine::Transform* sharkPoint = Point("SharkCameraPosition", points, Vector3(0.4f, 0.1f, 5.5f), Vector3(0, -90, 0));
    engine::Transform* turtlePoint = Point("TurtleCameraPosition", points, Vector3(0.4f, 0.0f, 3.2f), Vector3(0, -90, 0));
    engine::Transform* fishPoint = Point("FishCameraPosition", points, Vector3(0.4f, 0.05f, 2.6f), Vector3(0, -90, 0));
    engine::Transform* octopusPoint =
        Point("OctopusCameraPosition", points, Vector3(0.4f, 0.0f, 3.0f), Vector3(0, 180, 0));

    // The hint arrow: a yellow dart above the basket that points at the animal.
    GameObject* arrow = GameObject::Create("HintArrow", main);
    // The arrow is a child of the camera, a little left of and below the middle of the view, so it
    // stays in sight wherever the player looks.
    arrow->transform()->localPosition = Vector3(-0.25f, -0.12f, 1.2f);
    const Color yellow(1.0f, 0.78f, 0.18f, 1.0f);
    // The cylinder is longest along y, at 0.06 against 0.025. The 90 degree turn about x lays it
    // along z, in line with the head at z 0.07, so the dart as a whole points forward.
    Solid("shaft", arrow, K::Cylinder, Vector3(0, 0, 0.0f), Vector3(0.025f, 0.06f, 0.025f), yellow)
        ->transform()
        ->SetLocalEulerAngles(Vector3(90, 0, 0));
    Solid("head", arrow, K::Sphere, Vector3(0, 0, 0.07f), Vector3(0.07f, 0.07f, 0.07f), yellow);
    auto* arrowTurner = arrow->AddComponent<RotateTowards>();
    arrowTurner->speed = 8.0f;
    arrow->SetActive(false);

    // The look-around hint: a drag picture that lets touches through.
    RectTransform* hintRect = RectTransform::Create("HintVR", parts.canvasRect.get());
    // Both anchors are the same point, so the rectangle does not stretch with the canvas and the
    // size below is its real size, 160 by 160.
    hintRect->SetAnchors(Vector2(0.5f, 0.75f), Vector2(0.5f, 0.75f));
    hintRect->SetSizeDelta(Vector2(160.0f, 160.0f));
    auto* hintGroup = hintRect->gameObject()->AddComponent<engine::CanvasGroup>();
    // Starts fully transparent; the group and the image are both handed to the hint component,
    // which can fade it in.
    hintGroup->alpha = 0.0f;
    hintGroup->blocksRaycasts = false;
    auto* hintImage = hintRect->gameObject()->AddComponent<engine::Image>();
    hintImage->raycastTarget = false;
    BuiltInSprite::Apply(hintImage, "UI/Hints/hand_drag");
    auto* hint = hintRect->gameObject()->AddComponent<UIHintVR>();
    hint->canvasGroup = hintGroup;
    hint->imgHint = hintImage;

    GameObject* go = GameObject::Create(night ? K6_LNK_RCA::GAME_CODE : K6_LNK_RCA::CODE);
    go->SetActive(false);  // its references first, then its creation step
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* game = go->AddComponent<K6_LNK_RCA>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->animateCamera = zoom;
    game->cameraPositions = presets;
    // Two fields hold the same component, so switching it on or off through one is seen through
    // the other.
    game->cameraInitRotation = turn;
    game->cameraInitialRotationAnimation = turn;
    game->gyroscopeScr = look;
    game->world = world;
    game->companion = companion;
    game->companionBody = body;
    game->companionAnimator = animator;
    game->companionMovement = mover;
    game->companionRotationScr = turner;
    game->companionPositionFrontCameraAway = frontAway;
    game->companionPositionOnCameraWithBasket = withBasket;
    game->companionPositionToEmptyBasket = toEmpty;
    game->basketOnCameraPosition = basketOnCamera;
    game->basketPositionOnCompanion = basketPoint->transform();
    game->basketNormalColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    game->basketHighlightColor = Color(0.0f, 0.835f, 0.576f, 1.0f);
    // Both corners have y 0, so the range is flat: x runs from 1.0 to 3.5 and z from 2.5 to 6.0,
    // with no spread in height.
    game->minPositionRange = Vector3(1.0f, 0.0f, 2.5f);
    game->maxPositionRange = Vector3(3.5f, 0.0f, 6.0f);
    game->uiHintVR = hint;
    game->crabCameraPosition = crabPoint;
    game->sharkCameraPosition = sharkPoint;
    game->turtleCameraPosition = turtlePoint;
    game->fishCameraPosition = fishPoint;
    game->octopusCameraPosition = octopusPoint;
    game->hintArrow = arrowTurner;
    // Set while the object is still inactive, so the creation step already sees which of the two
    // games it is running.
    game->isMiniGame = night;

    if (night) {
        // At this length the dial's hand turns 360 / 150 = 2.4 degrees a second.
        game->timerDuration = 150.0f;  // five littered animals can take two minutes
        game->basketBorderNormalColor = Color(0.55f, 0.9f, 1.0f, 1.0f);
        // The oxygen clock: a round dial at the top left with a hand that turns back to 0.
        RectTransform* dial = RectTransform::Create("OxygenClock", parts.canvasRect.get());
        dial->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        // The offset is counted from the canvas's top left corner, so the negative y moves the
        // dial down into view.
        dial->SetAnchoredPosition(Vector2(90.0f, -150.0f));
        dial->SetSizeDelta(Vector2(120.0f, 120.0f));
        auto* face = dial->gameObject()->AddComponent<engine::Image>();
        BuiltInSprite::Apply(face, "Images/circle");
        face->color = Color(0.55f, 0.9f, 1.0f, 1.0f);
        face->raycastTarget = false;
        RectTransform* hand = RectTransform::Create("Hand", dial);
        hand->SetSizeDelta(Vector2(10.0f, 52.0f));
        // The pivot is at the middle of the lower edge, so turning the hand swings it about its
        // foot as on a clock. Its length of 52 stays within the dial's radius of 60.
        hand->SetPivot(Vector2(0.5f, 0.0f));
        auto* handImage = hand->gameObject()->AddComponent<engine::Image>();
        handImage->color = Color(0.1f, 0.2f, 0.45f, 1.0f);
        handImage->raycastTarget = false;
        game->timerIndicator = hand;
        // The Play button: a wide green panel in the middle.
        RectTransform* play = RectTransform::Create("PlayButton", parts.canvasRect.get());
        play->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        play->SetSizeDelta(Vector2(320.0f, 120.0f));
        auto* panel = play->gameObject()->AddComponent<engine::Image>();
        // The channels are bytes scaled to the 0 to 1 range: 0x16 is 22, giving about 0.09, 0xCC
        // gives 0.8 and 0x90 about 0.56.
        panel->color = Color(0x16 / 255.0f, 0xCC / 255.0f, 0x90 / 255.0f, 1.0f);
        RectTransform* label = RectTransform::CreateFilling("Text", play, Vector2(0, 0), Vector2(1, 1));
        auto* text = label->gameObject()->AddComponent<engine::Text>();
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->fontSize = 44;
        text->color = Color::white();
        // The label covers the whole panel, so it must let touches through for them to land on the
        // button's own graphic.
        text->raycastTarget = false;
        auto* button = play->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = panel;
        // The listener keeps a checked reference, not the bare pointer, so a press that arrives
        // after the game has been destroyed does nothing.
        engine::Ref<K6_LNK_RCA> self(game);
        button->onClick.AddListener([self] {
            if (self) self->StartMiniGame();
        });
        // Hidden until ShowPlayMiniGameButton sets its label and brings it up.
        play->gameObject()->SetActive(false);
        game->playButton = play->gameObject();
        game->playButtonText = text;
    }
    // Must stay after the last assignment, the night block included: this is what lets the
    // creation step run, and a reference set later would be missed by it.
    go->SetActive(true);
    return game;
}

}  // namespace vandoria
