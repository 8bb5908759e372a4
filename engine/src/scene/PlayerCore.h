#pragma once
// The player's object store and lifecycle, private to the engine: object creation and
// destruction queues, scene membership, awake batching, scene changes and the scenes a
// player can load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/Scene.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {

// A loaded scene: its objects without a parent, in creation order.
struct SceneData {
    std::string name;
    int buildIndex = -1;
    uint64_t handle = 0;
    bool persistent = false;
    double loadedAt = 0;  // scaled game time when it was built
    std::vector<GameObject*> roots;
    size_t detachedRoots = 0;  // destroyed roots still listed while a teardown runs
};

// The scenes a player can load: the build list by index, the others by name.
struct SceneTable {
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, Entry> byIndex;
    std::map<std::string, SceneBuilder> byName;

    int IndexOf(const std::string& name) const;  // -1 when not in the build list
    const SceneBuilder* BuilderOf(int buildIndex, const std::string& name) const;
};

class PlayerCore {
public:
    explicit PlayerCore(Player& player);
    ~PlayerCore();
    PlayerCore(const PlayerCore&) = delete;
    PlayerCore& operator=(const PlayerCore&) = delete;

    static PlayerCore& Of(Player& player) { return *player.core_; }
    // The current player's core; aborts with a log line when no player exists.
    static PlayerCore& Current() { return Of(Player::Current()); }
    // Null when no player exists.
    static PlayerCore* TryCurrent();

    // Objects. Called by GameObject, Transform, Destroy and DontDestroyOnLoad.
    GameObject* NewObject(const std::string& name, Transform* parent);
    void QueueDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void OnComponentAdded(Component* c);
    void OnActiveChanged(GameObject* root, bool nowActive);
    void OnBehaviourEnabledChanged(Behaviour* b, bool nowEnabled);
    // Destroys every object of every loaded scene (the player ending).
    void DestroyAll();
    void ReleaseObjects() { objects_.clear(); }
    // False for a destroyed root that a teardown still lists in its scene.
    static bool Listed(const GameObject* root) { return !root->detached_; }
    // Recomputes the cached activeInHierarchy of g and, where it changed, of its descendants.
    void RefreshActive(GameObject* g);
    // Takes a behaviour freed outside a destroy out of the update lists.
    void ForgetBehaviour(Behaviour* b);

    // Scene membership.
    void MoveToScene(GameObject* root, SceneData* scene);
    void SetRootMembership(GameObject* obj, bool isRoot);
    SceneData* activeScene() { return activeScene_; }
    SceneData* persistentScene() { return persistentScene_.get(); }
    std::vector<SceneData*> loadedScenes() { return {activeScene_, persistentScene_.get()}; }

    // Awake/OnEnable of components added while a batch is open wait until it closes.
    void BeginAwakeBatch() { ++awakeBatchDepth_; }
    void EndAwakeBatch();

    // Frame steps, in the order Player::Tick calls them.
    void RunStarts();
    void RunFixedUpdate() { RunUpdateList(fixedList_, &Behaviour::FixedUpdate); }
    void RunUpdate() { RunUpdateList(updateList_, &Behaviour::Update); }
    void RunLateUpdate() { RunUpdateList(lateList_, &Behaviour::LateUpdate); }
    void RunOnGUI() { RunUpdateList(guiList_, &Behaviour::OnGUI); }
    void ProcessDestroys();
    void ProcessSceneChange();
    void CompactLists();
    void ForEachBehaviour(const std::function<void(Behaviour*)>& fn);

    // Scene changes: by build index, or by name for a scene outside the build list (index -1).
    void RequestSceneChange(int buildIndex, const std::string& name, std::shared_ptr<AsyncOperation> op, bool async);
    int AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb);
    void RemoveSceneLoaded(int id);
    void SetAsyncLoadFrames(int frames) { asyncLoadFrames_ = frames; }

    SceneTable scenes;

    // Transforms moved since the last TransformChanges::Take (each once, at its changeSlot_);
    // kept only once a system follows them.
    std::vector<Transform*> movedTransforms;
    bool followsTransforms = false;
    void TakeMovedTransforms(std::vector<Transform*>& out);

private:
    struct PendingDestroy {
        std::shared_ptr<ObjectHandle> handle;
        double due;
    };
    struct PendingScene {
        int buildIndex = -1;
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        bool async = false;
        int framesLeft = 0;
    };

    // While a teardown is open, destroyed roots stay listed (marked) and destroyed trees stay
    // allocated (their Refs already read null); closing it drops them in one pass each, so
    // destroying n roots costs O(n) and callbacks never meet freed objects.
    void BeginTeardown() { ++teardownDepth_; }
    void EndTeardown();
    void DestroyRoots(SceneData* scene);
    void RunUpdateList(std::vector<Behaviour*>& list, void (Behaviour::*hook)());
    void AddToList(std::vector<Behaviour*>& list, int which, Behaviour* b);
    void RemoveFromLists(Behaviour* b);
    void ApplySceneChange(int buildIndex, const std::string& name);
    void AwakeAndEnable(Component* c);
    void ActivateTree(GameObject* g);
    void DeactivateTree(GameObject* g);
    void DestroyObjectTree(GameObject* g);
    void DestroyComponent(Component* c, bool removeFromOwner);
    void RemoveFromStore(GameObject* g);
    void FreeTree(GameObject* root);

    Player& player_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    SceneData* activeScene_ = nullptr;
    std::unique_ptr<SceneData> persistentScene_;
    uint64_t nextSceneHandle_ = 1;

    std::vector<Behaviour*> updateList_, fixedList_, lateList_, guiList_;  // a destroyed behaviour's entry is null
    std::vector<Ref<Behaviour>> pendingStart_;
    bool listsDirty_ = false;
    int awakeBatchDepth_ = 0;
    int teardownDepth_ = 0;
    std::vector<GameObject*> doomed_;         // destroyed trees to free when the teardown closes
    std::vector<SceneData*> detachedScenes_;  // scenes whose roots list has marked entries
    std::vector<GameObject*> activeStack_;
    std::vector<std::shared_ptr<ObjectHandle>> pendingAwake_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingScene> pendingScenes_;
    int asyncLoadFrames_ = 3;
    std::vector<std::pair<int, std::function<void(Scene, LoadSceneMode)>>> sceneLoaded_;
    int nextCallbackId_ = 1;
};

}  // namespace detail
}  // namespace engine
