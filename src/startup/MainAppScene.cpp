#include "startup/MainAppScene.h"

#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "core/ViewManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace vandoria {

namespace {
void BuildMainApp(engine::Scene) {
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
}
}  // namespace

void RegisterMainAppScene() {
    engine::SceneRegistry::Register(static_cast<int>(SCENE::MainApp), SceneName(SCENE::MainApp), BuildMainApp);
}

}  // namespace vandoria
