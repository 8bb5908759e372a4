/*
 * Assembles a game scene's shared objects in one pass and hands them back as references in an
 * ActivityScene. The canvas comes first because the hint hand is parented to it, and the sound
 * pool comes before the two answer sources because they take their clips from it. The voice is
 * settled once the audio source exists, since the fallback voice is placed on that source's
 * object. Attach then copies two of the parts into a game.
 */
#include "activity/base/ActivitySceneBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

#include "activity/base/LearningActivity.h"
#include "activity/base/SourceVoice.h"
#include "activity/host/ActivityHostBuilder.h"
#include "activity/host/AudioManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(SourceVoice);

using namespace engine;

namespace {

// playOnAwake is turned off so that creating the source makes no sound; a null clip leaves it
// empty until something such as SourceVoice::Say assigns one.
AudioSource* Source(const std::string& name, const AudioClipPtr& clip) {
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    return source;
}

// The hand rests hidden over the whole canvas; each game gives it its targets.
UIHandMove* HandHint(RectTransform* canvas) {
    // The area spans the canvas and carries UIHandMove, while the picture and its animator sit on
    // the 96 x 96 child that it is given to move.
    RectTransform* area = RectTransform::CreateFilling("HandHint", canvas, Vector2(0, 0), Vector2(1, 1));
    RectTransform* hand = RectTransform::Create("Hand", area);
    hand->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    hand->SetSizeDelta(Vector2(96, 96));
    auto* image = hand->gameObject()->AddComponent<Image>();
    // The hand must not catch touches, or it would block whatever lies under it.
    image->raycastTarget = false;
    auto* animator = hand->gameObject()->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load(UIHandMove::HAND_CONTROLLER));
    auto* move = area->gameObject()->AddComponent<UIHandMove>();
    move->startHidden = true;
    move->handToMove = hand;
    move->handImage = image;
    move->handAnimator = animator;
    return move;
}

}  // namespace

ActivityScene ActivitySceneBuilder::Build(const Options& options) {
    ActivityScene parts;
    RectTransform* canvasRect = RectTransform::Create(options.canvasName);
    GameObject* canvasObject = canvasRect->gameObject();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = options.referenceResolution;
    // Halfway between matching the width and matching the height, so a screen of another shape
    // than the reference is fitted as a compromise between the two.
    scaler->matchWidthOrHeight = 0.5f;
    parts.canvas = canvas;
    parts.canvasRect = canvasRect;
    parts.canvasRaycaster = canvasObject->AddComponent<GraphicRaycaster>();

    if (options.withCamera) {
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->tag = "MainCamera";
        camObject->transform()->SetPosition(Vector3(0.0f, 1.0f, -10.0f));
        parts.camera = camObject->AddComponent<Camera>();
        camObject->AddComponent<AudioListener>();
    }

    AudioManager* audio = ActivityHostBuilder::CreateSceneAudio(options.poolSources);
    parts.audio = audio;
    parts.audioSource = Source("AudioSource", nullptr);
    parts.correctSound = Source("CorrectSound", audio->successClip);
    parts.wrongSound = Source("WrongSound", audio->wrongClip);

    Behaviour* voice = options.companionVoice;
    if (!voice) {
        auto* own = parts.audioSource->gameObject()->AddComponent<SourceVoice>();
        own->source = parts.audioSource;
        voice = own;
    }
    // The returned parts and the sound pool share this one voice, whichever way it was chosen.
    parts.companionVoice = voice;
    audio->companionBehavior = voice;

    if (options.withHandHint) parts.handHint = HandHint(canvasRect);
    // The banner is borrowed from the ViewManager, not made here; it stays null without a manager
    // or when the view held there is of another type.
    if (ViewManager::instance)
        parts.banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    return parts;
}

// Call this after Build; with withHandHint off, the game's handHint becomes null.
void ActivitySceneBuilder::Attach(LearningActivity& game, const ActivityScene& parts) {
    game.canvasRaycaster = parts.canvasRaycaster;
    game.handHint = parts.handHint;
}

}  // namespace vandoria
