/*
 * Assembles the runner's scene in code and hands its parts to the game. Build takes the camera,
 * canvas and hand hint from the shared activity builder, creates the game object inactive, fills
 * its public fields and activates it last. Two local helpers make the picture buttons and the
 * letter sparkles. Clicks lead back into the game through a Ref, and the camera gets the component
 * that can later parent it to a target.
 */
#include "games/letters/PK3_GME_SPI/PK3_GME_SPIScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/letters/PK3_GME_SPI/PK3_GME_SPI.h"
#include "games/letters/PK3_GME_SPI/SPI_Camera.h"
#include "ui/helpers/CentredRect.h"
#include "ui/hints/UIHandMove.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* PLAY_PICTURE = "AssetBundle/PK3_GME_SPI/images/button_play";
constexpr const char* CONTINUE_PICTURE = "AssetBundle/PK3_GME_SPI/images/button_continue";
const Color INK(0.16f, 0.20f, 0.36f, 1.0f);
// Used for both the camera's first pose and the game's startPosition, so a change moves the two
// together: x = 5.5 with z = 0 lies 5.5 from the y axis.
constexpr float ROAD_RADIUS = 5.5f;  // the centre lane's distance from the axis

// A round picture button with its caption under it.
GameObject* PictureButton(const std::string& name, RectTransform* canvas, const char* picture, Vector2 at,
                          std::function<void()> onClick, engine::Text** caption) {
    RectTransform* rt = RectTransform::Create(name, canvas);
    // Both anchors meet at the canvas centre, so the size delta is the full size and `at` counts
    // from the centre: (520, -250) lies to the right and below it.
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(Vector2(190.0f, 190.0f));
    rt->SetAnchoredPosition(at);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, picture);
    image->preserveAspect = true;
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.AddListener(std::move(onClick));
    *caption =
        CreateBoldLabel(name + "Text", rt, Vector2(0.5f, 0.0f), Vector2(0.0f, -36.0f), Vector2(420.0f, 60.0f), 40, INK);
    // The caption is a child of the picture, so hiding the returned object hides both.
    return rt->gameObject();
}

// Parented to the camera, so the sparkles travel with it. With looping and play on awake off, they
// wait for an explicit play.
engine::ParticleSystem* LetterSparkles(engine::Transform* parent) {
    GameObject* go = GameObject::Create("LetterFX", parent);
    go->transform()->localPosition = Vector3(0.0f, -0.6f, -2.6f);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.4f;
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = 2.5f;
    ps->main.startSize = 0.12f;
    ps->main.startColor = Color(1.0f, 0.84f, 0.2f, 1.0f);
    ps->main.maxParticles = 40;
    // No steady flow: a play emits one burst of 30 at time 0, which fits under the cap of 40.
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 30}};
    ps->shape.angle = 60.0f;
    ps->shape.radius = 0.2f;
    return ps;
}

}  // namespace

void PK3_GME_SPIScene::Build(engine::Scene) {
    PartsTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.62f, 0.84f, 0.98f, 1.0f);
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 200.0f;
    // A first pose only; SPI_Camera::Initialize replaces it with a local offset once it gets a
    // target.
    camera->transform()->SetPosition(Vector3(ROAD_RADIUS, 2.0f, 4.0f));
    camera->transform()->SetEulerAngles(Vector3(18.0f, 190.0f, 0.0f));
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(55.0f, 40.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    GameObject* go = GameObject::Create(PK3_GME_SPI::CODE);
    go->SetActive(false);  // its references first, then its creation step
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* game = go->AddComponent<PK3_GME_SPI>();
    ActivitySceneBuilder::Attach(*game, parts);
    // Music has its own source on a child object, so its volume of 0.4 leaves the game's other
    // source alone.
    GameObject* music = GameObject::Create("BGM", go);
    auto* bgm = music->AddComponent<engine::AudioSource>();
    bgm->playOnAwake = false;
    bgm->volume = 0.4f;
    game->BGM = bgm;
    game->spiCamera = camera->gameObject()->AddComponent<SPI_Camera>();
    game->startPosition = Vector3(ROAD_RADIUS, 0.6f, 0.0f);
    game->offsetPosition = Vector3(0.0f, 1.9f, 3.4f);
    game->offsetRotation = Vector3(22.0f, 198.0f, 0.0f);
    game->boardType = 1;
    game->particleEffectLetter = LetterSparkles(camera->transform());

    // Each click tests this Ref before the call, so an empty one makes the click do nothing.
    engine::Ref<PK3_GME_SPI> self(game);
    engine::Text* caption = nullptr;
    game->buttonPlay = PictureButton(
        "Play", parts.canvasRect.get(), PLAY_PICTURE, Vector2(0.0f, -10.0f),
        [self] {
            if (self) self->BeginGame();
        },
        &caption);
    // The second button writes to the same `caption`, so this one must be stored first.
    game->playText = caption;
    game->buttonContinue = PictureButton(
        "Continue", parts.canvasRect.get(), CONTINUE_PICTURE, Vector2(520.0f, -250.0f),
        [self] {
            if (self) self->ShowCongratsView();
        },
        &caption);
    game->continueText = caption;
    game->buttonContinue->SetActive(false);
    // Anchored to the top right corner, so negative offsets go inward: 110 left and 150 down.
    game->scoreText = CreateBoldLabel("Score", parts.canvasRect.get(), Vector2(1.0f, 1.0f), Vector2(-110.0f, -150.0f),
                                      Vector2(160.0f, 90.0f), 72, INK);
    if (parts.handHint) {
        parts.handHint->interaction = UIHandMove::MODE_INTERACTION::TOUCH;
        parts.handHint->finalTargetHand = parts.canvasRect;
    }
    // Stays last, so that the buttons and the score are in place when the game wakes.
    go->SetActive(true);
}

}  // namespace vandoria
