/*
 * Builds the scene of the claw game in code: camera, light, on-screen controls, play screen,
 * confetti, and the game and arm objects that use them. The helpers each make one piece and return
 * the component that has to be reached later, and Build stores those in the fields of the game and
 * the arm. The game object stays inactive during this wiring and is switched on last, which starts
 * its own set-up.
 */
#include "games/social/S1G7_GME_EPN/S1G7_GME_EPNScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/social/S1G7_GME_EPN/ClawTemplates.h"
#include "games/social/S1G7_GME_EPN/RoboticArmController.h"
#include "games/social/S1G7_GME_EPN/S1G7_GME_EPN.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Splits the colour into bytes and scales each to 0..1: 0x32CBF4 gives 50, 203 and 244, so about
// 0.20, 0.80 and 0.96. The alpha comes separately.
Color Hex(unsigned rgb, float a = 1.0f) {
    return Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a);
}

const Color INTER = Hex(0x32CBF4);
const Color GREY = Hex(0x8B8B8B);

// `touch` decides whether the shape catches the pointer. Decorations pass false so that a press
// reaches the control they lie on. The image is returned so that a caller can add a border or use
// it as a button's graphic.
engine::RoundedImage* Rounded(RectTransform* rt, Color color, bool round, float radius, bool touch) {
    auto* image = rt->gameObject()->AddComponent<engine::RoundedImage>();
    image->color = color;
    image->round = round;
    image->radius = radius;
    image->raycastTarget = touch;
    return image;
}

// `name` serves twice, as the object's name and as the image's name under IMAGES, so renaming the
// object also changes the picture. `min` and `max` are shares of the parent's size.
void Picture(RectTransform* parent, const std::string& name, Vector2 min, Vector2 max) {
    RectTransform* icon = RectTransform::CreateFilling(name, parent, min, max);
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, std::string(S1G7_GME_EPNScene::IMAGES) + name);
    image->preserveAspect = true;
    image->raycastTarget = false;
}

// The two-way switch: a rounded track along the bottom, its handle a white disc with arrows.
engine::Slider* Slider(RectTransform* canvas) {
    RectTransform* rt = CreateAnchoredRect("Slider", canvas, Vector2(0.5f, 0.0f), Vector2(560.0f, 110.0f),
                                           Vector2(-130.0f, 80.0f));
    // An almost clear surface over the full 560 by 110 area that takes the touches. The visible
    // track is only about 40 high (0.36 of 110) and passes them on, so a finger need not hit it
    // exactly.
    Rounded(rt, Color(1, 1, 1, 0.01f), false, 0.0f, true);
    RectTransform* track =
        RectTransform::CreateFilling("Background", rt, Vector2(0.0f, 0.32f), Vector2(1.0f, 0.68f));
    Rounded(track, Hex(0xFFFFFF, 0.9f), true, 0.0f, false);
    RectTransform* ring = RectTransform::CreateFilling("Outline", track, Vector2(0, 0), Vector2(1, 1));
    Rounded(ring, GREY, true, 0.0f, false)->borderWidth = 4.0f;
    // Insets the handle's path by a tenth on each side, 56 of 560. Half the handle is 55 wide, so
    // the disc stays just inside the track at both ends.
    RectTransform* area = RectTransform::CreateFilling("Handle Slide Area", rt, Vector2(0.1f, 0.0f), Vector2(0.9f, 1.0f));
    RectTransform* handle = RectTransform::Create("Handle", area);
    // Pinned to one point across and stretched in height, the handle is 110 wide and as high as
    // the slider, also 110, which makes it a circle.
    handle->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 1.0f));
    handle->SetSizeDelta(Vector2(110.0f, 0.0f));
    Rounded(handle, Color::white(), true, 0.0f, false);
    RectTransform* handleRing = RectTransform::CreateFilling("Outline", handle, Vector2(0, 0), Vector2(1, 1));
    Rounded(handleRing, INTER, true, 0.0f, false)->borderWidth = 6.0f;
    Picture(handle, "arrows", Vector2(0.15f, 0.15f), Vector2(0.85f, 0.85f));
    auto* slider = rt->gameObject()->AddComponent<engine::Slider>();
    slider->handleRect = handle;
    slider->SetMinValue(-1.0f);
    slider->SetMaxValue(1.0f);
    // Zero is the middle of -1..1 and so the rest position. It is set without a notice, so
    // building the slider doesn't count as a move.
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

engine::Button* ActionButton(RectTransform* canvas) {
    RectTransform* rt = CreateAnchoredRect("Action Button", canvas, Vector2(1.0f, 0.0f), Vector2(150.0f, 150.0f),
                                           Vector2(-120.0f, 95.0f));
    // The disc alone takes the touch; the ring and the picture above it let it through.
    auto* disc = Rounded(rt, INTER, true, 0.0f, true);
    RectTransform* ring = RectTransform::CreateFilling("Outline", rt, Vector2(0, 0), Vector2(1, 1));
    Rounded(ring, Hex(0x1E8FB0), true, 0.0f, false)->borderWidth = 7.0f;
    Picture(rt, "claw_down", Vector2(0.16f, 0.16f), Vector2(0.84f, 0.84f));
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = disc;
    return button;
}

// The time left before more shapes fall: a pill at the top right that empties.
engine::Image* TimerBar(RectTransform* canvas) {
    RectTransform* rt = CreateAnchoredRect("Timer", canvas, Vector2(1.0f, 1.0f), Vector2(260.0f, 34.0f),
                                           Vector2(-40.0f, -70.0f), Vector2(1.0f, 0.5f));
    Rounded(rt, Hex(0xFFFFFF, 0.85f), true, 0.0f, false);
    RectTransform* fill = RectTransform::CreateFilling("Fill", rt, Vector2(0.03f, 0.2f), Vector2(0.97f, 0.8f));
    auto* image = fill->gameObject()->AddComponent<engine::Image>();
    image->color = Hex(0xFF9F1C);
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    image->raycastTarget = false;
    // Returns the inner fill, not the pill around it, because the game sets the fill amount of
    // this image each frame while playing.
    return image;
}

// The parts the game needs later: the screen to show and hide, the button to listen to and the
// text to change between play and play again.
struct PlayScreen {
    GameObject* screen;
    engine::Button* button;
    engine::Text* text;
};

PlayScreen MakePlayScreen(RectTransform* canvas) {
    RectTransform* rt = RectTransform::CreateFilling("Play Screen", canvas, Vector2(0, 0), Vector2(1, 1));
    // The dim backdrop covers the whole canvas and takes touches. As it is created after the
    // slider and the action button, it lies over them and keeps presses away from them while it is
    // shown.
    Rounded(rt, Hex(0x0B2A3A, 0.35f), false, 0.0f, true);
    RectTransform* play = CreateCentredRect("Play", rt, Vector2(0.0f, 20.0f), Vector2(220.0f, 220.0f));
    auto* image = play->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, std::string(S1G7_GME_EPNScene::IMAGES) + "button_play");
    image->preserveAspect = true;
    auto* button = play->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    RectTransform* label = CreateCentredRect("Label", rt, Vector2(0.0f, -140.0f), Vector2(420.0f, 70.0f));
    // A radius of 35 is half the label's height of 70, which rounds its ends fully.
    Rounded(label, Color::white(), false, 35.0f, false);
    RectTransform* textRect = RectTransform::CreateFilling("Text", label, Vector2(0, 0), Vector2(1, 1));
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->fontStyle = engine::FontStyle::Bold;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = Hex(0x1E8FB0);
    text->raycastTarget = false;
    // Starts hidden and is shown by the game at the end of its set-up, so play can't be pressed
    // while things are still loading.
    rt->gameObject()->SetActive(false);
    return {rt->gameObject(), button, text};
}

GameObject* Confetti() {
    GameObject* go = GameObject::Create("Confetti");
    go->transform()->SetPosition(Vector3(0.0f, 9.0f, 4.0f));
    go->transform()->SetEulerAngles(Vector3(180.0f, 0.0f, 0.0f));
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    // Plays as soon as the object is activated, which is how the game starts it. It emits for 2 s
    // at 60 a second, about 120 pieces, and the last fade 5 s after the start, within the 5.5 s
    // the game waits before its finish view.
    ps->main.playOnAwake = true;
    ps->main.duration = 2.0f;
    ps->main.startLifetime = 3.0f;
    ps->main.startSpeed = 3.0f;
    ps->main.startSize = 0.3f;
    ps->main.startColor = Hex(0xFF64C2);
    ps->main.gravityModifier = 0.3f;
    ps->emission.rateOverTime = 60.0f;
    ps->shape.angle = 40.0f;
    ps->shape.radius = 5.0f;
    go->SetActive(false);
    return go;
}

}  // namespace

void S1G7_GME_EPNScene::Build(engine::Scene) {
    // Comes before the game is activated, as its set-up asks for templates by name.
    ClawTemplates::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    if (engine::Camera* camera = parts.camera.get()) {
        camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
        camera->backgroundColor = Hex(0xDDF5FD);
        // The starting value; on a TV the game narrows it to 52 when it makes its world.
        camera->fieldOfView = 60.0f;
        // From the front (+z) looking back, so the screen's left is the scene's +x; a tall
        // screen stands further off to see the whole bin across.
        const bool tall = engine::Screen::height() > engine::Screen::width();
        camera->transform()->SetPosition(tall ? Vector3(0.0f, 8.0f, 25.0f) : Vector3(0.0f, 8.0f, 18.0f));
        camera->transform()->LookAt(Vector3(0.0f, 1.0f, 1.5f));
    }
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(45.0f, 150.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    RectTransform* canvas = parts.canvasRect.get();
    GameObject* go = GameObject::Create(S1G7_GME_EPN::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* music = go->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    music->volume = 0.3f;
    auto* game = go->AddComponent<S1G7_GME_EPN>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->audioSource = music;

    // Unlike the game object, the arm is active from its creation. Its Start runs before the first
    // update, not here, so the references set below are in place by then.
    GameObject* arm = GameObject::Create("Robotic Arm");
    auto* motor = arm->AddComponent<engine::AudioSource>();
    motor->playOnAwake = false;
    auto* robot = arm->AddComponent<RoboticArmController>();
    robot->game = game;
    robot->audioSrc = motor;
    GameObject* view = GameObject::Create("Robot Fingers View");
    view->transform()->SetPosition(Vector3(0.0f, 4.0f, 2.0f));
    robot->robotFingersCenter = view->transform();
    robot->slider = Slider(canvas);
    // Letting go of the slider is reported through a separate trigger on the same object, which
    // lets the arm bring the handle back to rest. The checked reference makes a late release
    // harmless once the arm is gone.
    auto* release = robot->slider->gameObject()->AddComponent<engine::EventTrigger>();
    engine::Ref<RoboticArmController> self(robot);
    release->Add(engine::EventTrigger::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
        if (self) self->ReleaseSlider();
    });
    robot->actionButton = ActionButton(canvas);
    game->robot = robot;
    game->timerImage = TimerBar(canvas);
    const PlayScreen screen = MakePlayScreen(canvas);
    game->playButtonScreen = screen.screen;
    game->playButton = screen.button;
    game->playButtonText = screen.text;
    game->confetis = Confetti();
    // The hint is optional. Where it exists, its hand is given the slider's handle first and the
    // action button last, the order in which a player uses them.
    if (parts.handHint) {
        parts.handHint->firstTargetHand = robot->slider->handleRect;
        parts.handHint->finalTargetHand = robot->actionButton->GetComponent<RectTransform>();
    }
    // Has to stay last: activation runs Awake, which already looks for the banner, and then Start,
    // whose routine uses the arm, the play screen and the music assigned above.
    go->SetActive(true);
}

}  // namespace vandoria
