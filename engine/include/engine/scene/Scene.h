#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class GameObject;

namespace detail {
struct SceneData {
    std::string name;
    int buildIndex = -1;
    uint64_t handle = 0;
    bool persistent = false;
    std::vector<GameObject*> roots;
};
}  // namespace detail

// A light handle to a loaded scene.
class Scene {
public:
    Scene() = default;
    explicit Scene(const detail::SceneData* d) : data_(d) {}
    const std::string& name() const;
    int buildIndex() const { return data_ ? data_->buildIndex : -1; }
    bool IsValid() const { return data_ != nullptr; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return data_ == o.data_; }

private:
    const detail::SceneData* data_ = nullptr;
};

// Builds a scene's objects in code, in place of a scene file.
using SceneBuilder = std::function<void(Scene)>;

// The build list: scene index and name mapped to builders.
class SceneRegistry {
public:
    static void Register(int buildIndex, const std::string& name, SceneBuilder builder);
    static bool Has(const std::string& name);
    static int IndexOf(const std::string& name);  // -1 when unknown
    static std::string NameOf(int buildIndex);    // empty when unknown
    static int sceneCountInBuildSettings();
    static void Clear();
    // Runs the builder of a registered scene (the player calls it during a scene change).
    static void Build(int buildIndex, Scene scene);
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // The change happens at the end of the current frame: objects that are not kept across
    // scenes are destroyed, the new scene is built, then scene-loaded callbacks run.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Progress rises to 0.9 over a few frames, waits there while allowSceneActivation is
    // false, then the scene changes at the end of a frame and the operation is done.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();
    static Scene GetSceneByName(const std::string& name);
    // Registers a callback for every finished scene change; returns an id for removal.
    static int AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback);
    static void RemoveSceneLoaded(int id);
    // Frames an asynchronous load takes to reach 0.9 (default 3).
    static void SetAsyncLoadFrames(int frames);
};

}  // namespace engine
