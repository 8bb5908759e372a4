/*
 * Assembles object trees in code instead of loading them: the activity host with its canvas, bar,
 * exit button and audio sources, and a separate audio pool for a scene. In each case the child
 * objects are made first, then the managing component is added and its references are filled in
 * from them. The host is built only when no ActivityManager instance exists, and it is returned
 * with its bar and exit button hidden. The pool has no such test, so each call makes a new one.
 */
#include "activity/host/ActivityHostBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "backend/endpoints/API_Concept.h"
#include "ui/buttons/UIButtonExitActivity.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

namespace {
// Resource paths of the bar's animator controller and of the four effect clips, the first two for
// the host and the last two for the scene pool.
const char* const BAR_CONTROLLER = "Activity/ActivityBarController";
const char* const EFFECT_LEVEL_COMPLETED = "Companion/Sounds/Effects/level_completed";
const char* const EFFECT_ACTIVITY_COMPLETED = "Companion/Sounds/Effects/activity_completed";
const char* const EFFECT_SUCCESS = "Companion/Sounds/Effects/success";
const char* const EFFECT_WRONG = "Companion/Sounds/Effects/wrong";

// Equal anchors tie the box to one point of its parent, while different ones stretch it: (0, 0) to
// (1, 1) covers the parent, (0, 0) to (0, 1) only follows its height.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                           engine::Vector2 anchorMax) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    return rt;
}

// The bar at the top of the canvas: its frame, the fill stretched over the frame's height
// from its left edge, the parent of the rings and the end mark "Final".
ActivityBar* BuildBar(engine::Transform* parent) {
    engine::RectTransform* root = Box("ActivityBar", parent, {0.5f, 1.0f}, {0.5f, 1.0f});
    engine::RectTransform* range = Box("BarRange", root, {0.5f, 0.5f}, {0.5f, 0.5f});
    BuiltInSprite::Apply(range->gameObject()->AddComponent<engine::Image>(), "Activity/Bar/bar_range");
    engine::RectTransform* filled = Box("BarFilled", range, {0.0f, 0.0f}, {0.0f, 1.0f});
    // With the pivot on the left edge, added width grows to the right only.
    filled->SetPivot({0.0f, 0.5f});
    // The height follows the frame through the anchors, so a zero size delta means full height and
    // no width: the bar starts empty.
    filled->SetSizeDelta({0.0f, 0.0f});
    auto* fillImage = filled->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(fillImage, "Activity/Bar/bar_fill");
    engine::RectTransform* rings = Box("Rings", range, {0.5f, 0.5f}, {0.5f, 0.5f});
    Box("Final", range, {1.0f, 0.5f}, {1.0f, 0.5f});  // the bar's end mark, hidden by games with stars there

    auto* animator = root->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(BAR_CONTROLLER));
    // ActivityBar finds none of its parts by itself here; every reference it is given below has to
    // be set before it is used.
    auto* bar = root->gameObject()->AddComponent<ActivityBar>();
    bar->rectBarRange = engine::Ref<engine::RectTransform>(range);
    bar->rectBarFilled = engine::Ref<engine::RectTransform>(filled);
    bar->rectBarFilledProceduralImage = engine::Ref<engine::Image>(fillImage);
    bar->animator = engine::Ref<engine::Animator>(animator);
    bar->ringsParent = engine::Ref<engine::Transform>(rings);
    // The template holds the look and timing of a ring: a lifetime of 1 and a size increase of 2.
    bar->ringTemplate.sprite = BuiltInSprite::Load("Activity/Bar/ring");
    bar->ringTemplate.lifeTime = 1.0f;
    bar->ringTemplate.sizeInc = 2.0f;
    return bar;
}
}  // namespace

ActivityManager* ActivityHostBuilder::CreateHost() {
    // Makes repeated calls harmless: a second call hands back the live host and builds nothing.
    if (ActivityManager::instance) return ActivityManager::instance;
    engine::RectTransform* root = engine::RectTransform::Create("ActivityManager");
    root->gameObject()->AddComponent<engine::Canvas>();
    root->gameObject()->AddComponent<engine::GraphicRaycaster>();  // the exit button takes taps

    // This group covers the whole canvas and carries the bar. The exit button is made under the
    // root instead, with a group of its own, so the two can be shown, hidden and faded separately.
    engine::RectTransform* general = Box("CanvasGeneralElements", root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* generalGroup = general->gameObject()->AddComponent<engine::CanvasGroup>();
    ActivityBar* bar = BuildBar(general);

    // Held inside the top-left corner by its own corner, a small margin from both edges, at
    // the smallest size a finger is sure to hit (it must not cover what a game draws near
    // the corner of a phone's screen).
    engine::RectTransform* exit = Box("ButtonExit", root, {0.0f, 1.0f}, {0.0f, 1.0f});
    exit->SetPivot({0.0f, 1.0f});
    exit->SetSizeDelta({UIButtonExitActivity::SIZE, UIButtonExitActivity::SIZE});
    // The y offset is negative because the anchor is the top edge and y grows upwards, so the
    // button moves down into the canvas.
    exit->SetAnchoredPosition({UIButtonExitActivity::MARGIN, -UIButtonExitActivity::MARGIN});
    auto* exitGroup = exit->gameObject()->AddComponent<engine::CanvasGroup>();
    BuiltInSprite::Apply(exit->gameObject()->AddComponent<engine::Image>(), "Activity/Bar/button_exit");
    auto* exitButton = exit->gameObject()->AddComponent<engine::Button>();
    exit->gameObject()->AddComponent<UIButtonExitActivity>();  // smaller on a narrow canvas

    // Two sources, so that a companion line and an effect can sound together without one replacing
    // the other's clip.
    auto* voice = engine::GameObject::Create("AudioCompanion", root)->AddComponent<engine::AudioSource>();
    auto* effect = engine::GameObject::Create("AudioEffect", root)->AddComponent<engine::AudioSource>();

    auto* coins = root->gameObject()->AddComponent<Coins>();
    auto* host = root->gameObject()->AddComponent<ActivityManager>();
    // The request component the finished attempts are sent through (without it every attempt
    // waited in the queue for the world's next replay).
    root->gameObject()->AddComponent<API_Concept>();
    // From here the host is wired to the parts built above. The clips come from resources, not
    // from the tree.
    host->coins = engine::Ref<Coins>(coins);
    host->bar = engine::Ref<ActivityBar>(bar);
    host->canvasGeneralElements = engine::Ref<engine::CanvasGroup>(generalGroup);
    host->canvasGroupButtonExit = engine::Ref<engine::CanvasGroup>(exitGroup);
    host->audioCompanion = engine::Ref<engine::AudioSource>(voice);
    host->audioEffect = engine::Ref<engine::AudioSource>(effect);
    host->effectLevelCompleted = engine::LoadAudioClip(EFFECT_LEVEL_COMPLETED);
    host->effectActivityCompleted = engine::LoadAudioClip(EFFECT_ACTIVITY_COMPLETED);
    // The listener looks the instance up at the time of the tap and captures no pointer, so a tap
    // does nothing when there is no host.
    exitButton->onClick.AddListener([] {
        if (ActivityManager::instance) ActivityManager::instance->CloseCurrentActivity();
    });
    // Both groups start hidden; ActivityManager::DisplayButtonExitFirst shows them together.
    host->ShowButtonExit(false);
    host->ShowCanvasActivityManager(false);
    return host;
}

// Unlike CreateHost this keeps no instance check, so the caller decides how many pools a scene
// gets.
AudioManager* ActivityHostBuilder::CreateSceneAudio(int sources) {
    engine::GameObject* root = engine::GameObject::Create("AudioManager");
    // The default of 4 makes Source0 to Source3 as children of the root; 0 or less makes none.
    // They exist before AudioManager is added.
    for (int i = 0; i < sources; ++i) {
        engine::GameObject::Create("Source" + std::to_string(i), root)->AddComponent<engine::AudioSource>();
    }
    // Created without the root as parent, so it does not count among the pool's children.
    auto* discrete = engine::GameObject::Create("DiscreteSource")->AddComponent<engine::AudioSource>();
    auto* audio = root->AddComponent<AudioManager>();
    audio->discreteAudioSource = engine::Ref<engine::AudioSource>(discrete);
    audio->successClip = engine::LoadAudioClip(EFFECT_SUCCESS);
    audio->wrongClip = engine::LoadAudioClip(EFFECT_WRONG);
    return audio;
}

}  // namespace vandoria
