/*
 * Builds the game's scene in code: camera, light, sounds, checkmark, position bar, drag hint,
 * highlight and the game object itself. The shared parts come from ActivitySceneBuilder, and the
 * pieces made here are handed to the game as references. The game object stays inactive while they
 * are filled in, and activating it is the last step. The room and its toys are not made here; the
 * game instantiates them in its Start.
 */
#include "games/letters/PK3_LLK_DRP/PK3_LLK_DRPScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/letters/PK3_LLK_DRP/OutlineGlow.h"
#include "games/letters/PK3_LLK_DRP/PK3_LLK_DRP.h"
#include "games/letters/common/LetterRoundUi.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"
#include "util/layout/TransformKeyPoints.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Sound adds a bare file name to this path, with no language folder: these effects are the same in
// every language.
constexpr const char* SOUNDS = "AssetBundle/PK3_LLK_DRP/Sounds/";
constexpr const char* UI = "AssetBundle/PK3_LLK_DRP/UI/";

// The outline's highlight: idle, and "play" once on its trigger.
constexpr const char* HIGHLIGHT = R"({"name": "DRPHighlight",
  "parameters": [{"name": "play", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
    {"name": "idle", "length": 1.0, "loop": true, "transitions": [
      {"to": "play", "conditions": [{"parameter": "play", "mode": "If"}]}]},
    {"name": "play", "length": 1.5, "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1.0}]}]}]})";

// Gives each effect a source of its own, so starting one does not replace the clip of another.
// Nothing sounds until the game calls Play.
engine::AudioSource* Sound(GameObject* owner, const std::string& name) {
    auto* s = owner->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->clip = engine::LoadAudioClip(SOUNDS + name);
    return s;
}

}  // namespace

void PK3_LLK_DRPScene::Build(engine::Scene) {
    PartsTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    // The camera starts on the whole room and flies to the furniture of each round.
    GameObject* main = parts.camera->gameObject();
    main->transform()->SetPosition(Vector3(0.0f, 2.6f, -4.2f));
    // The 22 degree tilt looks down into the room from a height of 2.6.
    main->transform()->SetEulerAngles(Vector3(22.0f, 0.0f, 0.0f));
    parts.camera->backgroundColor = Color(0.99f, 0.93f, 0.86f, 1.0f);
    parts.camera->nearClipPlane = 0.05f;
    // Sits on the camera's own object, so the targets SetNewOption gives it move the view.
    auto* keyPoints = main->AddComponent<TransformKeyPoints>();

    // One light from the upper left.
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(Vector3(50.0f, 30.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 0.9f;

    GameObject* sounds = GameObject::Create("Sounds");
    engine::AudioSource* grab = Sound(sounds, "grab");
    engine::AudioSource* put = Sound(sounds, "put");

    // The checkmark over its circle in the middle of the screen.
    engine::Transform* canvas = parts.canvasRect.get();
    // Made before the check, so that the check comes later under the same canvas and is drawn on
    // top. Both have a canvas group, through which the game's Start hides them.
    engine::RectTransform* circle = CreateCentredRect("CheckmarkCircle", canvas, Vector2(0, 0), Vector2(260, 260));
    LetterRoundUi::Picture(circle, "checkmark_circle", false);
    auto* circleGroup = circle->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* circleAnim = circle->gameObject()->AddComponent<AnimateScaleUpDown>();
    circleAnim->fromZero = true;
    circleAnim->scaleSizeTarget = 1.0f;
    engine::RectTransform* check = CreateCentredRect("Checkmark", canvas, Vector2(0, 0), Vector2(200, 200));
    LetterRoundUi::Picture(check, "checkmark", false);
    auto* checkGroup = check->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* checkAnim = check->gameObject()->AddComponent<AnimateScaleUpDown>();
    checkAnim->scaleSizeTarget = 1.2f;

    // The position bar at the bottom: an arrow up (over) or down (under) and the word.
    engine::RectTransform* bar = CreateAnchoredRect("BarPosition", parts.canvasRect.get(), Vector2(0.5f, 0.0f),
                                                    Vector2(420, 120), Vector2(0.0f, 90.0f));
    AddRoundedPanel(bar, Color::white(), 40.0f);
    auto* barAnim = bar->gameObject()->AddComponent<AnimateScaleUpDown>();
    barAnim->fromZero = true;
    barAnim->scaleSizeTarget = 1.0f;
    engine::RectTransform* arrow = CreateCentredRect("Arrow", bar, Vector2(-140.0f, 0.0f), Vector2(96, 96));
    auto* arrowImage = arrow->gameObject()->AddComponent<engine::Image>();
    // The picture is only for show and must not catch presses.
    arrowImage->raycastTarget = false;
    // Only the starting picture; the game also gets both arrows below, so it can change this image
    // for under.
    BuiltInSprite::Apply(arrowImage, std::string(UI) + "arrow_up");
    engine::Text* word = CreateBoldLabel("TextPosition", bar, Vector2(0.5f, 0.5f), Vector2(50.0f, 0.0f),
                                         Vector2(280, 100), 48, Color(0.2f, 0.2f, 0.2f, 1.0f));

    // The drag hint from the bottom of the screen upward.
    if (parts.handHint) {
        parts.handHint->firstTargetHand = CreateCentredRect("HandFrom", canvas, Vector2(-120, -200), Vector2(10, 10));
        parts.handHint->finalTargetHand = CreateCentredRect("HandTo", canvas, Vector2(-120, 60), Vector2(10, 10));
    }

    // A separate object carries the animator and the glow, so both exist apart from the game
    // object and its activation.
    GameObject* highlight = GameObject::Create("Highlight");
    auto* animator = highlight->AddComponent<engine::Animator>();
    // The "play" state lasts 1.5 seconds and then returns to idle, so the glow reaches its peak
    // after 0.75 seconds. The state and trigger names must match the strings used by OutlineGlow
    // and the game.
    animator->SetController(engine::AnimatorController::FromJson(HIGHLIGHT));

    GameObject* go = GameObject::Create(PK3_LLK_DRP::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<PK3_LLK_DRP>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->banner = parts.banner;
    game->audioSource = parts.audioSource;
    game->correctSound = parts.correctSound;
    game->wrongSound = parts.wrongSound;
    game->grabSound = grab;
    game->putSound = put;
    game->cameraControl = keyPoints;
    game->canvasGroupCheckmark = checkGroup;
    game->canvasGroupCheckmarkCircle = circleGroup;
    game->animCheckmark = checkAnim;
    game->animCheckmarkCircle = circleAnim;
    game->animBarPosition = barAnim;
    game->rectArrow = arrow;
    game->arrowOver = BuiltInSprite::Load(std::string(UI) + "arrow_up");
    game->arrowUnder = BuiltInSprite::Load(std::string(UI) + "arrow_down");
    game->textPosition = word;
    game->highLightAnimator = animator;
    // Only a template: the game's Start copies it for the toys, so it must be assigned before the
    // object is activated.
    auto outline = std::make_shared<engine::Material>("Outline", "Unlit/Transparent");
    outline->renderQueue = 3000;
    outline->SetColor(game->outlineColor);
    game->outlineMaterial = outline;
    auto* glow = highlight->AddComponent<OutlineGlow>();
    glow->animator = animator;
    // OutlineGlow does nothing until both of its references are set.
    glow->game = game;
    // Awake runs from here on and finds the banner already assigned; activated earlier, it would
    // look for one in the view manager.
    go->SetActive(true);
}

}  // namespace vandoria
