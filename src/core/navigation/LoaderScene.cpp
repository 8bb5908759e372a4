/*
 * Builds the loading screen in code and wires it to the Loader component. The bar, labels and exit
 * button are made first, because their pointers are then handed to the Loader's fields, which its
 * Start reads. The exit button's click leads back into Loader::CancelDownload. Registration ties
 * this builder to the scene's index and name, so the objects are made when that scene is loaded.
 */
#include "core/navigation/LoaderScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/bundles/ABManager.h"
#include "core/navigation/BarSynchronization.h"
#include "core/navigation/Loader.h"
#include "core/navigation/SceneNames.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {

Text* Label(const std::string& name, Transform* parent, const Vector2& min, const Vector2& max, int size) {
    Text* t = RectTransform::CreateFilling(name, parent, min, max)->gameObject()->AddComponent<Text>();
    t->alignment = TextAnchor::MiddleCenter;
    t->fontSize = size;
    // Text takes no pointer hits, so a label never blocks a click meant for the button.
    t->raycastTarget = false;
    return t;
}

}  // namespace

void BuildLoaderScene(Scene) {
    GameObject::Create("ABManager")->AddComponent<ABManager>();

    RectTransform* canvasRect = RectTransform::Create("Canvas");
    GameObject* canvasObject = canvasRect->gameObject();
    canvasObject->AddComponent<CanvasScaler>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvasObject->AddComponent<GraphicRaycaster>();

    auto* bar = BarSynchronization::Build(canvasRect);
    // The height range 1 to 2 places this label directly above the bar range, as tall as the range
    // itself.
    bar->textIndicator = Label("BarText", bar->rectBarRange.get(), Vector2(0.0f, 1.0f), Vector2(1.0f, 2.0f), 18);

    Text* percentage = Label("Percentage", canvasRect, Vector2(0.3f, 0.52f), Vector2(0.7f, 0.62f), 36);
    Text* message = Label("Message", canvasRect, Vector2(0.1f, 0.3f), Vector2(0.9f, 0.4f), 24);

    RectTransform* exitRect = RectTransform::Create("ExitButton", canvasRect);
    // Both anchors sit on the top left corner, so the size delta is the button's full size, 90 by
    // 90, and the position counts from that corner, with negative y going down.
    exitRect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    exitRect->SetSizeDelta(Vector2(90.0f, 90.0f));
    exitRect->SetAnchoredPosition(Vector2(70.0f, -70.0f));
    Image* exitImage = exitRect->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(exitImage, "Activity/Bar/button_exit");
    auto* exit = exitRect->gameObject()->AddComponent<Button>();
    exit->targetGraphic = exitImage;

    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    loader->percentageText = percentage;
    loader->percentajeText50Plus = Color::white();
    // Keys are fractions of the whole: the Loader divides its percentage by 100, so 50% shows
    // exactly the middle colour.
    loader->percentageGradient.keys = {{0.0f, Color::FromBytes(249, 47, 74)},
                                       {0.5f, Color::FromBytes(247, 206, 13)},
                                       {1.0f, Color::FromBytes(22, 204, 144)}};
    loader->barProgress = bar;
    loader->message = message;
    loader->exitButton = exitRect->gameObject();
    // The listener holds a Ref and tests it at the click, so a press after the Loader is gone does
    // nothing.
    Ref<Loader> target(loader);
    exit->onClick.AddListener([target] {
        if (target) target.get()->CancelDownload();
    });
}

void RegisterLoaderScene() {
    SceneRegistry::Register(static_cast<int>(SCENE::Loader), SceneName(SCENE::Loader), BuildLoaderScene);
}

}  // namespace vandoria
