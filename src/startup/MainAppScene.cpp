#include "startup/MainAppScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "ui/SharedUI.h"

namespace vandoria {

namespace {
void BuildMainApp(engine::Scene) {
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    engine::GameObject* view = engine::GameObject::Create("ViewManager");
    view->AddComponent<ViewManager>();
    view->AddComponent<SharedUI>();  // its banners and the maintenance window
    engine::GameObject::Create("ChildrenManager")->AddComponent<ChildrenManager>();
}
}  // namespace

void RegisterMainAppScene() {
    engine::SceneRegistry::Register(static_cast<int>(SCENE::MainApp), SceneName(SCENE::MainApp), BuildMainApp);
}

}  // namespace vandoria
