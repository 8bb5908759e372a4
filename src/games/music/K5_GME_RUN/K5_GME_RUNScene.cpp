/*
 * Builds the runner's scene in code, with one routine serving both modes. The game object is made
 * inactive, given its components, colours, songs and references, and activated at the very end, so
 * that its creation step finds them in place. The canvas parts are created in between and handed
 * to the game as references. Nothing here starts the round: the play button's callback does that
 * through StartGame.
 */
#include "games/music/K5_GME_RUN/K5_GME_RUNScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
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
#include "companion/game/Companion_System_Common.h"
#include "core/view/ViewManager.h"
#include "games/music/K5_GME_RUN/K5_GME_RUN.h"
#include "games/music/K5_GME_RUN/RUN_Notes.h"
#include "games/music/K5_GME_RUN/RUN_Obstacles.h"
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

constexpr const char* PLAY_PICTURE = "AssetBundle/K5_GME_RUN/images/button_play";
// Each song that loads joins the playlist, from which RUN_Notes draws one at random; a song that
// fails to load is left out.
constexpr const char* SONGS[] = {"AssetBundle/K5_GME_RUN/songs/twinkle", "AssetBundle/K5_GME_RUN/songs/brother_john",
                                 "AssetBundle/K5_GME_RUN/songs/joy"};
const Color INK(0.23f, 0.23f, 0.29f, 1.0f);

// The swipe hint: a hand over the road drawn from one lane to the other.
UIHandMove* SwipeHand(RectTransform* canvas) {
    RectTransform* area = RectTransform::CreateFilling("SwipeHint", canvas, Vector2(0, 0), Vector2(1, 1));
    RectTransform* hand = RectTransform::Create("Hand", area);
    hand->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    hand->SetSizeDelta(Vector2(96, 96));
    auto* image = hand->gameObject()->AddComponent<engine::Image>();
    // The hand rests over the middle of the canvas, where the play button is, and must not catch
    // its presses.
    image->raycastTarget = false;
    auto* animator = hand->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(UIHandMove::HAND_CONTROLLER));
    auto* move = area->gameObject()->AddComponent<UIHandMove>();
    // Stays hidden until the game's HintLater shows it, shortly after play is pressed.
    move->startHidden = true;
    move->handToMove = hand;
    move->handImage = image;
    move->handAnimator = animator;
    move->interaction = UIHandMove::MODE_INTERACTION::DRAG;
    // Equal minimum and maximum anchors pin each point to a fraction of the canvas. On a canvas
    // 1000 wide the hand goes from 350 to 650, at 30% of the height, whatever the screen shape.
    auto point = [&](const char* name, float x) {
        RectTransform* p = RectTransform::Create(name, canvas);
        p->SetAnchors(Vector2(x, 0.3f), Vector2(x, 0.3f));
        p->SetSizeDelta(Vector2(10, 10));
        return p;
    };
    move->firstTargetHand = point("SwipeFrom", 0.35f);
    move->finalTargetHand = point("SwipeTo", 0.65f);
    return move;
}

engine::ParticleSystem* MusicSparkles() {
    GameObject* go = GameObject::Create("MusicFX");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = true;
    // The game plays the effect when the road starts moving, so it must not start by itself.
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 1.0f;
    ps->main.startSpeed = 1.2f;
    ps->main.startSize = 0.15f;
    ps->main.startColor = Color(0xE8 / 255.0f, 0x3E / 255.0f, 0xFD / 255.0f, 1.0f);
    ps->main.maxParticles = 40;
    // Twelve particles a second living one second each keep about twelve alive, well under the
    // limit of 40.
    ps->emission.rateOverTime = 12.0f;
    ps->shape.angle = 35.0f;
    ps->shape.radius = 0.3f;
    return ps;
}

}  // namespace

void K5_GME_RUNScene::Build(engine::Scene) { Make(false); }
void K5_GME_RUNScene::BuildVariant(engine::Scene) { Make(true); }

void K5_GME_RUNScene::Make(bool variant) {
    PartsTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.93f, 0.87f, 1.0f, 1.0f);
    camera->fieldOfView = 55.0f;
    // The farthest piece starts at z 180, which is 185 from the camera along the road, so the
    // whole road is inside the view depth.
    camera->farClipPlane = 250.0f;
    camera->transform()->SetPosition(Vector3(0.0f, 3.0f, -5.0f));
    camera->transform()->LookAt(Vector3(0.0f, 0.2f, 12.0f));
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(50.0f, 30.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    GameObject* go = GameObject::Create(K5_GME_RUN::CODE);
    go->SetActive(false);  // its references first, then its creation step
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    go->AddComponent<Companion_System_Common>();
    auto* notes = go->AddComponent<RUN_Notes>();
    go->AddComponent<RUN_Obstacles>();
    auto* game = go->AddComponent<K5_GME_RUN>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->variant = variant;
    // At speed 1 a piece 20 long takes twenty seconds to pass, against about 1.4 at the default
    // 14.
    if (variant) game->speed = 1.0f;
    game->chunkColors = {Color(0.80f, 0.70f, 0.98f, 1.0f), Color(0.88f, 0.80f, 1.0f, 1.0f)};
    // Without a ViewManager a single colour is used; BorderColorHandler copes with a list of one
    // and the borders keep a steady tint.
    game->borderColors = ViewManager::instance ? ViewManager::instance->GetStrongColors()
                                               : std::vector<Color>{Color(0.91f, 0.24f, 0.99f, 1.0f)};
    // Notes get a source of their own on a child. PlayNote seeks in it and schedules its end,
    // which must not cut the beats played by the source on the game object.
    GameObject* player = GameObject::Create("MusicPlayer", go);
    auto* music = player->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    notes->musicPlayer = music;
    notes->emissionColor = Color(0.25f, 0.2f, 0.3f, 1.0f);
    for (const char* song : SONGS)
        if (auto text = engine::Resources::LoadText(song)) notes->playlist.push_back(text);
    engine::ParticleSystem* fx = MusicSparkles();
    game->particleMusicFX = fx;
    game->transformMusicFX = fx->transform();

    // The play button in the middle with its label under it; the score at the upper right.
    RectTransform* rt = RectTransform::Create("Play", parts.canvasRect.get());
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(Vector2(200.0f, 200.0f));
    rt->SetAnchoredPosition(Vector2(0.0f, -20.0f));
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, PLAY_PICTURE);
    image->preserveAspect = true;
    auto* play = rt->gameObject()->AddComponent<engine::Button>();
    play->targetGraphic = image;
    // The callback holds a Ref and tests it, so a press after the game object is gone does
    // nothing.
    engine::Ref<K5_GME_RUN> self(game);
    play->onClick.AddListener([self] {
        if (self) self->StartGame();
    });
    game->buttonPlay = play;
    // As a child of the button, the label is hidden and shown along with it. GameOver writes the
    // text for playing again.
    game->playText =
        CreateBoldLabel("PlayText", rt, Vector2(0.5f, 0.0f), Vector2(0.0f, -40.0f), Vector2(400.0f, 60.0f), 40, INK);
    game->scoreText = CreateBoldLabel("Score", parts.canvasRect.get(), Vector2(1.0f, 1.0f), Vector2(-110.0f, -150.0f),
                                      Vector2(160.0f, 90.0f), 72, INK);
    game->secondHandHint = SwipeHand(parts.canvasRect.get());
    // The shared hand points at the play button, and Start shows it outside the variant only.
    if (parts.handHint) {
        parts.handHint->interaction = UIHandMove::MODE_INTERACTION::TOUCH;
        parts.handHint->finalTargetHand = rt;
    }
    // Activation comes last because Awake reads variant and Start looks up the sibling components
    // added above.
    go->SetActive(true);
}

}  // namespace vandoria
