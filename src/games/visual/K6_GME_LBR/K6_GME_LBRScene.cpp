/*
 * Assembles the tilt maze's scene in code and supplies the builder that turns template data into
 * maze parts. Build registers that builder first, then takes the shared camera, canvas and voice
 * source and adds the light, board, sounds, lid, play button and hint. The game component sits on
 * an inactive board while its references are filled in, and switching the board on comes last.
 * BuildPart is handed to the template registry and works from a template's name and data alone,
 * sharing no state with Build.
 */
#include "games/visual/K6_GME_LBR/K6_GME_LBRScene.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/visual/K6_GME_LBR/K6_GME_LBR.h"
#include "games/visual/K6_GME_LBR/MazeObstacle.h"
#include "games/visual/K6_GME_LBR/MazeSphere.h"
#include "games/visual/K6_GME_LBR/MazeTouchControl.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* PLAY_PICTURE = "AssetBundle/K6_GME_LBR/images/button_play";
constexpr const char* WIN_SOUND = "AssetBundle/K6_GME_LBR/Sounds/maze_win";
constexpr const char* FAIL_SOUND = "AssetBundle/K6_GME_LBR/Sounds/maze_fail";
constexpr const char* HIT_SOUND = "AssetBundle/K6_GME_LBR/Sounds/ball_hit";
constexpr const char* ROLL_SOUND = "AssetBundle/K6_GME_LBR/Sounds/ball_roll";

// Play on awake is turned off, so a source made here stays silent until Play is called on it. A
// null clip path leaves the source without a clip.
engine::AudioSource* Source(GameObject* go, const char* clip) {
    auto* s = go->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    if (clip) s->clip = engine::LoadAudioClip(clip);
    return s;
}

// Built-in parts, then what the data asks for: "ball" (a physics body and its sounds) or
// "obstacle" (the trigger's action relay).
GameObject* BuildPart(const engine::ObjectTemplate& t) {
    GameObject* go = PartsTemplate::Build(t.name, t.data);
    if (!go) return nullptr;
    // Both flags default to false, so a part whose data names neither stays a plain built-in part.
    if (t.data.value("ball", false)) {
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->mass = 1.0f;
        body->angularDrag = 0.2f;
        // Continuous detection checks the ball's motion between physics steps, so a fast ball is
        // far less apt to pass through a thin wall.
        body->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
        auto* sounds = go->AddComponent<MazeSphere>();
        sounds->hitFx = Source(go, HIT_SOUND);
        sounds->rollFx = Source(go, ROLL_SOUND);
        sounds->rollFx->loop = true;
        sounds->rollFx->volume = 0.0f;
        // The rolling loop starts at once at volume zero: it runs unheard, and raising the volume
        // is enough to make it audible. Without a loaded clip it is not started.
        if (sounds->rollFx->clip) sounds->rollFx->Play();
    }
    if (t.data.value("obstacle", false)) go->AddComponent<MazeObstacle>();
    return go;
}

// A one-shot effect: no steady rate, just 30 particles at time 0, which live 0.8 s and so outlast
// the 0.6 s duration. The object is returned inactive and must be activated before it can show
// anything.
engine::ParticleSystem* Burst() {
    GameObject* go = GameObject::Create("winParticles");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.6f;
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = 2.5f;
    ps->main.startSize = 0.15f;
    ps->main.startColor = Color(1.0f, 0.85f, 0.2f, 1.0f);
    ps->main.gravityModifier = 0.3f;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 30}};
    ps->shape.angle = 50.0f;
    go->SetActive(false);
    return ps;
}

}  // namespace

void K6_GME_LBRScene::RegisterTemplates() {
    PartsTemplate::Register();
    // Build comes through here on every run; the test keeps the name from being registered twice.
    if (!engine::ObjectTemplates::Has(PART_BUILDER)) engine::ObjectTemplates::Register(PART_BUILDER, BuildPart);
}

void K6_GME_LBRScene::Build(engine::Scene) {
    RegisterTemplates();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.7f, 0.9f, 0.95f, 1.0f);
    camera->fieldOfView = 50.0f;
    // From here to the target the view drops 7.6 and goes 3.95 forward, so the camera looks down
    // at roughly 62 degrees.
    camera->transform()->SetPosition(Vector3(0.0f, 7.6f, -3.6f));
    camera->transform()->LookAt(Vector3(0.0f, 0.0f, 0.35f));
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(60.0f, 25.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    // The win and fail sources live apart from the board, so they do not depend on its being
    // active, and each can sound over the voice.
    GameObject* holder = GameObject::Create("Game Sources");
    GameObject* board = GameObject::Create(K6_GME_LBR::CODE);
    board->SetActive(false);  // its references first, then its creation step
    auto* game = board->AddComponent<K6_GME_LBR>();
    board->AddComponent<MazeTouchControl>();
    game->cam = parts.camera;
    game->audioSource = parts.audioSource;
    game->winAudio = Source(holder, WIN_SOUND);
    game->failAudio = Source(holder, FAIL_SOUND);
    game->particles = Burst();

    // The lid over the board: the ball never jumps out of the maze.
    GameObject* lid = GameObject::Create("tapper", board);
    auto* box = lid->AddComponent<engine::BoxCollider>();
    // With S at its default of 5 the lid measures 8 by 8 and is 0.1 thick. S is read once here, so
    // a later change of it does not resize the lid.
    box->size = Vector3(game->S * 1.6f, 0.1f, game->S * 1.6f);
    game->tapper = lid->transform();

    // The play button low in the middle, where it covers none of the board's start.
    RectTransform* rt = RectTransform::Create("Play", parts.canvasRect.get());
    rt->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    rt->SetSizeDelta(Vector2(170.0f, 170.0f));
    rt->SetAnchoredPosition(Vector2(0.0f, 110.0f));
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, PLAY_PICTURE);
    image->preserveAspect = true;
    auto* play = rt->gameObject()->AddComponent<engine::Button>();
    play->targetGraphic = image;
    // The button hangs on the canvas, not on the board, so it may outlive the game. The reference
    // is tested at each click, and a click after the game is gone does nothing.
    engine::Ref<K6_GME_LBR> self(game);
    play->onClick.AddListener([self] {
        if (self) self->StartGame();
    });
    game->buttonPlay = play;

    // The tilt hint: the turning-device picture over the view, letting touches through.
    RectTransform* hintRect = RectTransform::Create("HintVR", parts.canvasRect.get());
    hintRect->SetAnchors(Vector2(0.85f, 0.6f), Vector2(0.85f, 0.6f));
    hintRect->SetSizeDelta(Vector2(140.0f, 140.0f));
    auto* hintGroup = hintRect->gameObject()->AddComponent<engine::CanvasGroup>();
    hintGroup->alpha = 0.0f;
    hintGroup->blocksRaycasts = false;
    auto* hintImage = hintRect->gameObject()->AddComponent<engine::Image>();
    hintImage->raycastTarget = false;
    BuiltInSprite::Apply(hintImage, "UI/Hints/hand_drag");
    auto* hint = hintRect->gameObject()->AddComponent<UIHintVR>();
    hint->canvasGroup = hintGroup;
    hint->imgHint = hintImage;
    game->uiHintVR = hint;

    // Must follow all the assignments above: activation lets the game's Awake and Start run, and
    // they would otherwise meet empty references.
    board->SetActive(true);
}

}  // namespace vandoria
