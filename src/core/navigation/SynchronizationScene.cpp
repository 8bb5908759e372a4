/*
 * Registers a builder under the number and name of SCENE::Synchronization; when it runs, the
 * builder makes an overlay canvas, puts the bar and the message on it, and hands both to a
 * Synchronization component on an object of its own. The batch opened first holds back the waking
 * of the components until the function returns, because Awake hides the message and bar through
 * fields that are only filled in the last lines.
 */
#include "core/navigation/SynchronizationScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/navigation/BarSynchronization.h"
#include "core/navigation/SceneNames.h"
#include "core/navigation/Synchronization.h"

namespace vandoria {

using namespace engine;

void BuildSynchronizationScene(Scene) {
    AwakeBatch batch(Player::Current());  // the fields are set before the components wake
    RectTransform* canvasRect = RectTransform::Create("Canvas");
    canvasRect->gameObject()->AddComponent<CanvasScaler>();
    canvasRect->gameObject()->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;

    auto* bar = BarSynchronization::Build(canvasRect);

    // Anchored to the canvas by fractions: from 10% to 90% of its width and from 30% to 40% of its
    // height.
    Text* message = RectTransform::CreateFilling("Message", canvasRect, Vector2(0.1f, 0.3f), Vector2(0.9f, 0.4f))
                        ->gameObject()
                        ->AddComponent<Text>();
    message->alignment = TextAnchor::MiddleCenter;
    message->fontSize = 24;
    message->raycastTarget = false;

    auto* sync = GameObject::Create("Synchronization")->AddComponent<Synchronization>();
    sync->barProgress = bar;
    sync->message = message;
}

void RegisterSynchronizationScene() {
    SceneRegistry::Register(static_cast<int>(SCENE::Synchronization), SceneName(SCENE::Synchronization),
                            BuildSynchronizationScene);
}

}  // namespace vandoria
