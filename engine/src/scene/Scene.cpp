#include "engine/scene/Scene.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/scene/Player.h"

namespace engine {

namespace {
struct Entry {
    std::string name;
    SceneBuilder builder;
};
std::map<int, Entry>& Registry() {
    static std::map<int, Entry> r;
    return r;
}
const std::string kEmpty;
}  // namespace

const std::string& Scene::name() const { return data_ ? data_->name : kEmpty; }

std::vector<GameObject*> Scene::GetRootGameObjects() const { return data_ ? data_->roots : std::vector<GameObject*>{}; }

void SceneRegistry::Register(int buildIndex, const std::string& name, SceneBuilder builder) {
    Registry()[buildIndex] = {name, std::move(builder)};
}

bool SceneRegistry::Has(const std::string& name) { return IndexOf(name) >= 0; }

int SceneRegistry::IndexOf(const std::string& name) {
    for (auto& [i, e] : Registry())
        if (e.name == name) return i;
    return -1;
}

std::string SceneRegistry::NameOf(int buildIndex) {
    auto it = Registry().find(buildIndex);
    return it == Registry().end() ? std::string() : it->second.name;
}

int SceneRegistry::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

void SceneRegistry::Clear() { Registry().clear(); }

void SceneRegistry::Build(int buildIndex, Scene scene) {
    auto it = Registry().find(buildIndex);
    if (it != Registry().end() && it->second.builder) it->second.builder(scene);
}

void SceneManager::LoadScene(const std::string& name) {
    int index = SceneRegistry::IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return;
    }
    LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) { Player::Current().RequestSceneChange(buildIndex, nullptr, false); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int index = SceneRegistry::IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    Player::Current().RequestSceneChange(buildIndex, op, true);
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene(Player::Current().activeScene()); }

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto* s : Player::Current().loadedScenes())
        if (s->name == name) return Scene(s);
    return Scene();
}

int SceneManager::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb) {
    return Player::Current().AddSceneLoaded(std::move(cb));
}

void SceneManager::RemoveSceneLoaded(int id) { Player::Current().RemoveSceneLoaded(id); }

void SceneManager::SetAsyncLoadFrames(int frames) { Player::Current().SetAsyncLoadFrames(frames); }

}  // namespace engine
