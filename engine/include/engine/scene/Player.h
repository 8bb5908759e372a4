#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

class GameObject;
class Behaviour;
class Component;
class RoutineScheduler;

// Phases of one frame, in order. Systems (input, physics, tweens, downloads) hook in by phase.
enum class FramePhase {
    Input,        // before the fixed steps
    FixedStep,    // inside each fixed step, before FixedUpdate (physics)
    AfterFixed,   // inside each fixed step, after FixedUpdate (contacts)
    Update,       // after Update, before routines
    LateUpdate,   // after LateUpdate (tweens)
    Web,          // downloads and web requests
    EndOfFrame,   // after end-of-frame routines, before destroys
};

// Per-player state of an engine facility; created on first use, destroyed with the player.
class PlayerService {
public:
    virtual ~PlayerService() = default;
};

// Owns the objects, scenes, routines and services, and runs the frame loop:
// input; fixed steps (physics, FixedUpdate); Start; Update; routines; LateUpdate; tweens;
// web requests; end-of-frame routines; destroys; a pending scene change.
// One player exists at a time; tests make one per test.
class Player {
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    static Player& Current();
    static Player* TryCurrent();

    // One frame of dt seconds of unscaled time.
    void Tick(float dt);
    // Frames of dt until `seconds` have passed.
    void RunFor(float seconds, float dt = 1.0f / 64.0f);
    // Frames of dt until pred holds (true) or timeout seconds pass (false).
    bool RunUntil(const std::function<bool()>& pred, float timeout, float dt = 1.0f / 64.0f);
    // Real time drives realtimeSinceStartup and RealSeconds waits instead of the sum of dt.
    void UseRealClock(bool real);
    bool usesRealClock() const { return realClock_; }

    // Hooks a system into a phase; returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    template <class S>
    S& Service() {
        auto it = services_.find(std::type_index(typeid(S)));
        if (it != services_.end()) return *static_cast<S*>(it->second);
        auto owned = std::make_unique<S>();
        S* raw = owned.get();
        services_[std::type_index(typeid(S))] = raw;
        serviceOrder_.push_back(std::move(owned));
        return *raw;
    }

    RoutineScheduler& routines() { return *routines_; }

    // Sends OnApplicationPause / OnApplicationFocus / OnApplicationQuit to every behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Clock state, read through engine::Time.
    struct Clock {
        double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
        int64_t frameCount = 0;
        uint64_t fixedCount = 0;
        bool inFixedStep = false;
        FramePhase phase = FramePhase::Input;
    };
    const Clock& clock() const { return clock_; }
    Clock& clock() { return clock_; }

    // Internal: object store and lifecycle, used by GameObject, SceneManager and Destroy.
    GameObject* NewObject(const std::string& name, class Transform* parent);
    void QueueDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void OnComponentAdded(Component* c);
    void OnActiveChanged(GameObject* root, bool nowActive);
    void OnBehaviourEnabledChanged(Behaviour* b, bool nowEnabled);
    void MoveToScene(GameObject* root, detail::SceneData* scene);
    void SetRootMembership(GameObject* obj, bool isRoot);
    detail::SceneData* activeScene() { return activeScene_; }
    detail::SceneData* persistentScene() { return persistentScene_.get(); }
    std::vector<detail::SceneData*> loadedScenes();
    // Awake/OnEnable of components added while a batch is open wait until it closes.
    void BeginAwakeBatch();
    void EndAwakeBatch();
    // Scene changes.
    void RequestSceneChange(int buildIndex, std::shared_ptr<AsyncOperation> op, bool async);
    int AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb);
    void RemoveSceneLoaded(int id);
    void SetAsyncLoadFrames(int frames) { asyncLoadFrames_ = frames; }

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct PendingDestroy {
        std::shared_ptr<ObjectHandle> handle;
        double due;
    };
    struct PendingScene {
        int buildIndex = -1;
        std::shared_ptr<AsyncOperation> op;
        bool async = false;
        int framesLeft = 0;
    };

    void RunHooks(FramePhase phase);
    void RunFixedSteps();
    void RunStarts();
    void RunUpdateList(std::vector<Ref<Behaviour>>& list, void (Behaviour::*hook)());
    void ProcessDestroys();
    void ProcessSceneChange();
    void ApplySceneChange(int buildIndex);
    void AwakeAndEnable(Component* c);
    void ActivateTree(GameObject* g);
    void DeactivateTree(GameObject* g);
    void DestroyObjectTree(GameObject* g);
    void DestroyComponent(Component* c, bool removeFromOwner);
    void RemoveFromStore(GameObject* g);
    void CompactLists();
    void ForEachBehaviour(const std::function<void(Behaviour*)>& fn);

    Clock clock_;
    double accumulator_ = 0;
    bool realClock_ = false;
    double realStart_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<detail::SceneData>> scenes_;
    detail::SceneData* activeScene_ = nullptr;
    std::unique_ptr<detail::SceneData> persistentScene_;
    uint64_t nextSceneHandle_ = 1;

    std::vector<Ref<Behaviour>> updateList_, fixedList_, lateList_, pendingStart_;
    bool listsDirty_ = false;
    int awakeBatchDepth_ = 0;
    std::vector<std::shared_ptr<ObjectHandle>> pendingAwake_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingScene> pendingScenes_;
    int asyncLoadFrames_ = 3;
    std::vector<std::pair<int, std::function<void(Scene, LoadSceneMode)>>> sceneLoaded_;
    int nextCallbackId_ = 1;

    std::vector<Hook> hooks_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unordered_map<std::type_index, PlayerService*> services_;
    std::vector<std::unique_ptr<PlayerService>> serviceOrder_;
    bool tearingDown_ = false;
};

}  // namespace engine
