/*
 * Assembles the game's scene in code and hands its parts to the K6_LNL_AEC component. The shared
 * activity parts come first, because the camera and the canvas that later objects hang on are
 * taken from them. The camera then gets a parent rig and its effects, the floor and the light are
 * added, and the answer area and the Next button go on the canvas. The game object comes last and
 * stays inactive until its references are set. Fog and blur start at zero, for the game to raise
 * where an ecosystem needs them.
 */
#include "games/nature/K6_LNL_AEC/K6_LNL_AECScene.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/GlobalFog.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/nature/K6_LNL_AEC/EcosystemTemplates.h"
#include "games/nature/K6_LNL_AEC/K6_LNL_AEC.h"
#include "games/nature/K6_LNL_AEC/UnderwaterDive.h"
#include "ui/buttons/SimpleButtonTemplate.h"
#include "ui/effects/FadingUI.h"
#include "util/images/BuiltInSprite.h"
#include "widgets/camera/AnimateCamera.h"
#include "widgets/camera/CameraGradientUtils.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The game sets underwater_in, underwater_out and preview_nature by name on the animator that
// loads this controller, so the parameter names have to match in both places.
constexpr const char* CAMERA_CONTROLLER = "AssetBundle/K6_LNL_AEC/Animators/EcosystemCamera";

engine::ColorGradient Sky(Color bottom, Color top) {
    engine::ColorGradient g;
    g.keys = {{0.0f, bottom}, {1.0f, top}};
    return g;
}

Color Hex(unsigned rgb) {
    return Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
}

}  // namespace

void K6_LNL_AECScene::Build(engine::Scene) {
    EcosystemTemplates::Register();
    SimpleButtonTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    // The camera on its rig: the flight moves the camera, the dive the rig.
    GameObject* rig = GameObject::Create("Camera Rig");
    auto* animator = rig->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(CAMERA_CONTROLLER));
    auto* dive = rig->AddComponent<UnderwaterDive>();
    dive->animator = animator;
    engine::Camera& camera = *parts.camera;
    // Camera positions are local to the rig, so the flight's writes to localPosition and the rig's
    // dive add up instead of overwriting each other.
    camera.transform()->SetParent(rig->transform(), false);
    camera.transform()->localPosition = K6_LNL_AEC::CAMERA_POS_1;
    // The half turn makes the camera look towards negative z, where the next landscape appears at
    // z -200 before it flies in.
    camera.transform()->SetLocalEulerAngles(Vector3(14.0f, 180.0f, 0.0f));
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 300.0f;
    GameObject* camObject = camera.gameObject();
    auto* gradient = camObject->AddComponent<CameraGradientUtils>();
    auto* mover = camObject->AddComponent<AnimateCamera>();
    auto* fog = camObject->AddComponent<engine::GlobalFog>();
    // With height and density at zero there is no fog until ShowFogEffect raises both; the colour
    // stays as set here.
    fog->height = 0.0f;
    fog->heightDensity = 0.0f;
    fog->color = Hex(0xC9DCCB);
    auto* focus = camObject->AddComponent<engine::DepthOfField>();
    // Zero means no blur. The travel code fades the aperture alone and leaves the focal distance
    // as it is.
    focus->aperture = 0.0f;
    focus->focalDistance = 4.6f;  // the sea animals from the dived camera
    camObject->AddComponent<engine::PostProcessLayer>();

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(Vector3(50.0f, 150.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 0.9f;

    // The floor, far ahead and a little behind the camera.
    GameObject* floor = GameObject::Create("Floor");
    // The travel code keeps this x and z and changes only y, to the floor height of the current
    // ecosystem.
    floor->transform()->localPosition = Vector3(0.0f, 0.0f, -40.0f);
    floor->transform()->localScale = Vector3(20.0f, 1.0f, 20.0f);
    floor->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Plane();
    // This plain material shows until SetPlaneMaterial swaps in an ecosystem's own, and remains if
    // that one is null.
    auto floorMaterial = std::make_shared<engine::Material>("floor", "Standard");
    floorMaterial->SetColor(Hex(0xD9C27A));
    floor->AddComponent<engine::MeshRenderer>()->sharedMaterials = {floorMaterial};

    // The answers' container low on the screen, under where the animals stand, and the Next
    // button right of it.
    RectTransform* container = RectTransform::CreateFilling("Options Buttons", parts.canvasRect.get(),
                                                            Vector2(0.12f, 0.02f), Vector2(0.88f, 0.38f));
    SimpleButton* reference = SimpleButtonTemplate::Create(parts.canvasRect.get());
    RectTransform* next = RectTransform::Create("Next", parts.canvasRect.get());
    // Equal anchors pin the button to one point, so the size delta is its real size. At 0.92 it is
    // centred beyond the container's right edge at 0.88.
    next->SetAnchors(Vector2(0.92f, 0.14f), Vector2(0.92f, 0.14f));
    next->SetSizeDelta(Vector2(150.0f, 150.0f));
    auto* nextImage = next->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(nextImage, "UI/Panels/button_green");
    nextImage->type = engine::Image::Type::Sliced;
    auto* nextButton = next->gameObject()->AddComponent<engine::Button>();
    nextButton->targetGraphic = nextImage;
    next->gameObject()->AddComponent<engine::CanvasGroup>();
    {
        RectTransform* arrow = RectTransform::CreateFilling("Symbol", next, Vector2(0, 0), Vector2(1, 1));
        auto* text = arrow->gameObject()->AddComponent<engine::Text>();
        text->text = ">>";
        text->fontSize = 64;
        text->fontStyle = engine::FontStyle::Bold;
        text->color = Color::white();
        text->alignment = engine::TextAnchor::MiddleCenter;
        // The symbol covers the whole button, so it is left out of hit testing and presses land on
        // the image beneath it.
        text->raycastTarget = false;
    }
    auto* nextFade = next->gameObject()->AddComponent<FadingUI>();
    nextFade->initAlpha = 0.0f;
    nextFade->milliseconds = 250.0f;
    // Later siblings are drawn over earlier ones, so the hand goes to the end to stay above the
    // controls just added.
    if (parts.handHint) parts.handHint->transform()->SetAsLastSibling();

    GameObject* go = GameObject::Create(K6_LNL_AEC::CODE);
    // Inactive while its references are filled in, so that the game's start-up code finds the
    // camera, buttons and skies in place.
    go->SetActive(false);
    auto* ambient = go->AddComponent<engine::AudioSource>();
    // There is no clip yet: PlayEcosystemSound sets and starts one on arrival, and looping carries
    // it on through the next flight.
    ambient->playOnAwake = false;
    ambient->loop = true;
    ambient->volume = 0.6f;
    auto* game = go->AddComponent<K6_LNL_AEC>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->audioSource = ambient;
    game->buttonNext = nextButton;
    game->nextButtonFading = nextFade;
    game->optionsButtonsContainer = container->gameObject();
    game->optionButtonReference = reference ? reference->gameObject() : nullptr;
    game->cameraTransform = camera.transform();
    game->animateCamera = mover;
    game->gradientUtils = gradient;
    game->cameraAnimator = animator;
    game->globalFog = fog;
    game->depthOfField = focus;
    game->plane = floor->transform();
    game->DESERT_SKY_GRADIENT = Sky(Hex(0xFFE3B0), Hex(0x7CC8F2));
    game->JUNGLE_SKY_GRADIENT = Sky(Hex(0xCDEBC8), Hex(0x5FB0A0));
    game->UNDERWATER_SKY_GRADIENT = Sky(Hex(0x0B4F7A), Hex(0x2FA3D6));
    game->BEACH_SKY_GRADIENT = Sky(Hex(0xBFEFFF), Hex(0x32A0F4));
    game->SABANNA_SKY_GRADIENT = Sky(Hex(0xFFD9A0), Hex(0x6DB8F0));
    game->TUNDRA_SKY_GRADIENT = Sky(Hex(0xEAF4FF), Hex(0x8CB8E8));
    // The value must equal an EcosystemName exactly, capitals included. An unset, empty or unknown
    // value leaves the field at -1, meaning any ecosystem. The loop ends at DESERT, so an
    // ecosystem numbered after it would not be found.
    if (const char* first = std::getenv("VANDORIA_AEC_FIRST"); first && *first)
        for (int e = 0; e <= static_cast<int>(Ecosystem::DESERT); ++e)
            if (EcosystemName(static_cast<Ecosystem>(e)) == first) game->debugFirstEcosystem = e;
    go->SetActive(true);
}

}  // namespace vandoria
