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

    RectTransform* frame =
        RectTransform::CreateFilling("BarRange", canvasRect, Vector2(0.15f, 0.45f), Vector2(0.85f, 0.5f));
    frame->gameObject()->AddComponent<Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.3f);
    RectTransform* fill = RectTransform::CreateFilling("BarFill", frame, Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
    fill->SetPivot(Vector2(0.0f, 0.5f));
    fill->gameObject()->AddComponent<Image>()->color = Color::FromBytes(82, 151, 253);
    auto* bar = frame->gameObject()->AddComponent<BarSynchronization>();
    bar->rectBarRange = frame;
    bar->rectBarToFill = fill;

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
