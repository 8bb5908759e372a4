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
struct SceneData;
}  // namespace detail

// A light handle to a loaded scene.
class Scene {
public:
    Scene() = default;
    explicit Scene(const detail::SceneData* d) : data_(d) {}
    const std::string& name() const;
    // The scene's place in the build list; -1 for a scene registered by name.
    int buildIndex() const;
    bool IsValid() const { return data_ != nullptr; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return data_ == o.data_; }

private:
    const detail::SceneData* data_ = nullptr;
};

// Builds a scene's objects in code, in place of a scene file.
using SceneBuilder = std::function<void(Scene)>;

// One entry of a registration table: a scene outside the build list, loaded by name.
struct NamedScene {
    std::string name;
    SceneBuilder builder;
};
// A family's scenes, registered in one call.
using SceneTable = std::vector<NamedScene>;

// The scenes the current player can load: the build list (index and name mapped to builders)
// and the scenes registered by name only (each activity, the pet's challenges). The
// registry belongs to the player: a new player starts with none.
class SceneRegistry {
public:
    // Puts a scene in the build list (replacing the one at that index).
    static void Register(int buildIndex, const std::string& name, SceneBuilder builder);
    // Registers a scene by name; false, with an error line, when the name is taken (by the
    // build list or an earlier registration), which keeps the first builder.
    static bool Register(const std::string& name, SceneBuilder builder);
    // Registers every entry of a table; false when some name was taken.
    static bool Register(const SceneTable& table);
    // True for a scene in the build list or registered by name.
    static bool Has(const std::string& name);
    static int IndexOf(const std::string& name);  // -1 when not in the build list
    static std::string NameOf(int buildIndex);    // empty when unknown
    static int sceneCountInBuildSettings();
    static void Clear();
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // The change happens at the end of the current frame: objects that are not kept across
    // scenes are destroyed, the new scene is built, then scene-loaded callbacks run. A name
    // finds the build list first, then the scenes registered by name; an unknown name logs
    // an error and changes nothing.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Progress rises to 0.9 over a few frames, waits there while allowSceneActivation is
    // false, then the scene changes at the end of a frame and the operation is done. Null
    // for an unknown name.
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
