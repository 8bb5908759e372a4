#include "startup/MainAppScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "startup/intro/MainApp.h"
#include "startup/intro/VideoIntro.h"
#include "startup/loading/LoadingCompanionManager.h"
#include "ui/SharedUI.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {
Text* AddText(const std::string& name, Transform* parent, Vector2 min, Vector2 max, int size) {
    Text* text = RectTransform::CreateFilling(name, parent, min, max)->gameObject()->AddComponent<Text>();
    text->alignment = TextAnchor::MiddleCenter;
    text->fontSize = size;
    text->raycastTarget = false;
    return text;
}

// The canvas of the intro: the video picture, the caption line, the skip button and the
// synchronisation advice, with MainApp and VideoIntro on it.
void BuildIntroCanvas() {
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<CanvasScaler>();
    canvas->gameObject()->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->gameObject()->AddComponent<GraphicRaycaster>();  // the skip button takes taps

    RectTransform* video = RectTransform::Create("Video", canvas);
    Image* picture = video->gameObject()->AddComponent<Image>();
    picture->color = Color::black();
    picture->raycastTarget = false;

    Text* caption = AddText("FeatureInfo", canvas, {0.05f, 0.08f}, {0.95f, 0.2f}, 28);
    Text* advice = AddText("AdviceProcess", canvas, {0.05f, 0.02f}, {0.95f, 0.08f}, 20);

    // Held to the top-right corner by its own corner: the features clip sizes it by its size
    // delta alone, which on stretched anchors would add to the anchored size.
    RectTransform* skip = RectTransform::Create("SkipVideo", canvas);
    skip->SetAnchorMin({1, 1});
    skip->SetAnchorMax({1, 1});
    skip->SetPivot({1, 1});
    skip->SetAnchoredPosition({-16, -16});
    skip->SetSizeDelta({160, 64});
    BuiltInSprite::Apply(skip->gameObject()->AddComponent<Image>(), "UI/Panels/pill_white");
    Button* skipButton = skip->gameObject()->AddComponent<Button>();
    AddText("Label", skip, {0, 0}, {1, 1}, 20)->text = "Skip";
    skip->gameObject()->SetActive(false);  // shown with the features clip, once it can skip

    auto* mainApp = canvas->gameObject()->AddComponent<MainApp>();
    mainApp->textAdviceProcess = advice;
    auto* intro = canvas->gameObject()->AddComponent<VideoIntro>();
    intro->mainApp = mainApp;
    intro->videoPlayer = video->gameObject()->AddComponent<VideoPlayer>();
    intro->rawImage = picture;
    intro->rectVideo = video;
    intro->skipVideoButton = skipButton;
    intro->textFeatureInfo = caption;
}

void BuildMainApp(Scene) {
    AwakeBatch batch;  // the fields are set before the components wake
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    GameObject* view = GameObject::Create("ViewManager");
    view->AddComponent<ViewManager>();
    view->AddComponent<SharedUI>();  // its banners and the maintenance window
    GameObject::Create("ChildrenManager")->AddComponent<ChildrenManager>();
    GameObject::Create("LoadingCompanionManager")->AddComponent<LoadingCompanionManager>();
    BuildIntroCanvas();
}
}  // namespace

void RegisterMainAppScene() {
    SceneRegistry::Register(static_cast<int>(SCENE::MainApp), SceneName(SCENE::MainApp), BuildMainApp);
}

}  // namespace vandoria
