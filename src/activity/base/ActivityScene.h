#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include "ui/banner/UICompanionMessage.h"
#include "ui/hints/UIHandMove.h"

namespace vandoria {

class AudioManager;

// The standard parts of a game scene, as ActivitySceneBuilder made them.
struct ActivityScene {
    engine::Ref<engine::Canvas> canvas;  // "Canvas"
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::GraphicRaycaster> canvasRaycaster;
    engine::Ref<engine::Camera> camera;             // "Main Camera"
    engine::Ref<engine::AudioSource> audioSource;   // the game's voice
    engine::Ref<engine::AudioSource> correctSound;  // holds the right-answer clip
    engine::Ref<engine::AudioSource> wrongSound;    // holds the wrong-answer clip
    engine::Ref<UIHandMove> handHint;               // hidden until a game shows it
    engine::Ref<UICompanionMessage> banner;         // the shared banner; null without views
    engine::Ref<engine::Behaviour> companionVoice;  // a CompanionVoice
    engine::Ref<AudioManager> audio;                // the scene's sound pool
};

}  // namespace vandoria
