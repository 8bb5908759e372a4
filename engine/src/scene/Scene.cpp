/*
 * Gives game code its access to scenes: lookups on a loaded scene, the current player's table of
 * loadable scenes, and requests to change scene. Registration and queries go through Table and
 * cope with no player existing. SceneManager's calls need one, since PlayerCore::Current aborts
 * otherwise. Loading checks a name against the table, then passes the request to PlayerCore; no
 * scene is built here.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Debug.h"
#include "engine/scene/Player.h"

#include "scene/PlayerCore.h"

namespace engine {

namespace {
// Scene::name returns a reference, so a scene without data needs a string that outlives the call.
const std::string kEmpty;

// The current player's scenes; null (with an error line) when no player exists.
detail::SceneTable* Table(const char* what) {
    // Callers that pass null get no error line: queries then answer as if nothing were registered,
    // and Clear does nothing.
    if (auto* core = detail::PlayerCore::TryCurrent()) return &core->scenes;
    if (what) Debug::LogError(std::string("No Player exists to ") + what);
    return nullptr;
}

void NotFound(const std::string& name) {
    Debug::LogError("Scene '" + name +
                    "' couldn't be loaded because it has not been added to the build list or registered by name");
}
}  // namespace

const std::string& Scene::name() const { return data_ ? data_->name : kEmpty; }

int Scene::buildIndex() const { return data_ ? data_->buildIndex : -1; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (!data_) return out;
    // During a teardown, destroyed roots are still listed: 5 entries with 2 detached yield 3
    // objects. The result is a copy, so later changes to the scene's roots don't disturb a
    // caller's loop.
    out.reserve(data_->roots.size() - data_->detachedRoots);
    for (GameObject* r : data_->roots)
        if (detail::PlayerCore::Listed(r)) out.push_back(r);
    return out;
}

void SceneRegistry::Register(int buildIndex, const std::string& name, SceneBuilder builder) {
    // Registering an index again replaces its entry, whereas a taken name is refused by the
    // overload below.
    if (auto* t = Table("register a scene")) t->byIndex[buildIndex] = {name, std::move(builder)};
}

bool SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
    auto* t = Table("register a scene");
    if (!t) return false;
    if (name.empty()) {
        Debug::LogError("A scene registered by name needs a name");
        return false;
    }
    // The name must be new to the build list as well, because loading looks there first and would
    // hide this entry.
    if (t->IndexOf(name) >= 0 || t->byName.count(name)) {
        Debug::LogError("Scene '" + name + "' is already registered; the first registration stays");
        return false;
    }
    t->byName.emplace(name, std::move(builder));
    return true;
}

bool SceneRegistry::Register(const SceneTable& table) {
    bool all = true;
    // The call stands before && so that one refused entry doesn't keep the following ones from
    // being registered.
    for (const auto& entry : table) all = Register(entry.name, entry.builder) && all;
    return all;
}

bool SceneRegistry::Has(const std::string& name) {
    auto* t = Table(nullptr);
    return t && (t->IndexOf(name) >= 0 || t->byName.count(name));
}

int SceneRegistry::IndexOf(const std::string& name) {
    auto* t = Table(nullptr);
    return t ? t->IndexOf(name) : -1;
}

std::string SceneRegistry::NameOf(int buildIndex) {
    auto* t = Table(nullptr);
    if (!t) return {};
    auto it = t->byIndex.find(buildIndex);
    return it == t->byIndex.end() ? std::string() : it->second.name;
}

int SceneRegistry::sceneCountInBuildSettings() {
    auto* t = Table(nullptr);
    // Counts the registered indices, not the highest one: indices 0 and 5 give 2.
    return t ? static_cast<int>(t->byIndex.size()) : 0;
}

void SceneRegistry::Clear() {
    if (auto* t = Table(nullptr)) *t = {};
}

void SceneManager::LoadScene(const std::string& name) {
    auto& core = detail::PlayerCore::Current();
    // The build list wins over scenes registered by name; index -1 tells PlayerCore to go by the
    // name.
    int index = core.scenes.IndexOf(name);
    if (index < 0 && !core.scenes.byName.count(name)) return NotFound(name);
    core.RequestSceneChange(index, name, nullptr, false);
}

void SceneManager::LoadScene(int buildIndex) {
    detail::PlayerCore::Current().RequestSceneChange(buildIndex, {}, nullptr, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto& core = detail::PlayerCore::Current();
    int index = core.scenes.IndexOf(name);
    if (index < 0 && !core.scenes.byName.count(name)) {
        NotFound(name);
        // Callers must expect null for an unknown name. A routine that awaits a null operation
        // simply goes on in the next frame.
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    core.RequestSceneChange(index, name, op, true);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    detail::PlayerCore::Current().RequestSceneChange(buildIndex, {}, op, true);
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene(detail::PlayerCore::Current().activeScene()); }

Scene SceneManager::GetSceneByName(const std::string& name) {
    // Looks through the active scene first, then the persistent one. A scene that is registered
    // but not loaded is not found.
    for (auto* s : detail::PlayerCore::Current().loadedScenes())
        if (s->name == name) return Scene(s);
    return Scene();
}

int SceneManager::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb) {
    return detail::PlayerCore::Current().AddSceneLoaded(std::move(cb));
}

void SceneManager::RemoveSceneLoaded(int id) { detail::PlayerCore::Current().RemoveSceneLoaded(id); }

void SceneManager::SetAsyncLoadFrames(int frames) { detail::PlayerCore::Current().SetAsyncLoadFrames(frames); }

}  // namespace engine
