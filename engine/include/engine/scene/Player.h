#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

class GameObject;
class Behaviour;
class Component;
class RoutineScheduler;

// Phases of one frame, in order. Systems (input, physics, tweens, downloads) hook in by phase.
enum class FramePhase {
    Input,       // before the fixed steps
    FixedStep,   // inside each fixed step, before FixedUpdate (physics)
    AfterFixed,  // inside each fixed step, after FixedUpdate (contacts)
    Update,      // after Update, before routines (web requests complete last)
    LateUpdate,  // after LateUpdate (tweens)
    Web,         // transfers move on, then downloads
    EndOfFrame,  // after end-of-frame routines, before destroys
};

// Where a hook runs inside its phase: lower orders first; hooks of one order run in the
// order they were added.
namespace HookOrder {
inline constexpr int First = -1000;  // the phase's source: devices apply input, transfers complete
inline constexpr int Layout = -200;  // canvases and layouts are current
inline constexpr int Default = 0;    // the UI's pointer handling, gestures, tweens, audio
inline constexpr int World = 100;    // world objects' pointer handling, after the UI took its share
inline constexpr int Last = 1000;    // the phase's sink: web requests complete just before the routines
}  // namespace HookOrder

// Per-player state of an engine facility; created on first use, destroyed with the player.
class PlayerService {
public:
    virtual ~PlayerService() = default;
    // Called when the player ends, after its objects are destroyed and before any service
    // is: the place to finish pending work (abort transfers, complete their operations).
    virtual void OnPlayerEnd() {}
};

namespace detail {
class PlayerCore;
}

// Owns the objects, scenes, routines and services, and runs the frame loop:
// input; fixed steps (physics, FixedUpdate); Start; Update; web requests complete; routines;
// LateUpdate; tweens; OnGUI; transfers move on; end-of-frame routines; destroys; a pending scene change.
// One player exists at a time; tests make one per test. Everything the engine keeps lives
// in the player (its services, its scenes), so a new player is a fresh engine.
class Player {
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The player in use; aborts with a log line when there is none.
    static Player& Current() {
        if (!current_) NoPlayer();
        return *current_;
    }
    static Player* TryCurrent() { return current_; }

    // One frame of dt seconds of unscaled time.
    void Tick(float dt);
    // Frames of dt until `seconds` have passed.
    void RunFor(float seconds, float dt = 1.0f / 64.0f);
    // Frames of dt until pred holds (true) or timeout seconds pass (false).
    bool RunUntil(const std::function<bool()>& pred, float timeout, float dt = 1.0f / 64.0f);
    // Real time drives realtimeSinceStartup and RealSeconds waits instead of the sum of dt.
    void UseRealClock(bool real);
    bool usesRealClock() const { return realClock_; }

    // Hooks a system into a phase at an order (HookOrder); returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn, int order = HookOrder::Default);
    void RemoveHook(int id);

    // The player's instance of a service, made on first use.
    template <class S>
    S& Service() {
        if (S* existing = TryService<S>()) return *existing;
        auto owned = std::make_unique<S>();
        S* raw = owned.get();
        services_[std::type_index(typeid(S))] = raw;
        serviceOrder_.push_back(std::move(owned));
        return *raw;
    }
    // The service when it was made, else null.
    template <class S>
    S* TryService() {
        auto it = services_.find(std::type_index(typeid(S)));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second);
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

private:
    friend class detail::PlayerCore;
    struct Hook {
        int id;
        int order;
        std::function<void()> fn;
        bool removed = false;  // dropped once no phase is running
    };
    static constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::EndOfFrame) + 1;

    [[noreturn]] static void NoPlayer();
    void RunHooks(FramePhase phase);
    void DropRemovedHooks();
    void RunFixedSteps();

    static inline Player* current_ = nullptr;
    Clock clock_;
    double accumulator_ = 0;
    bool realClock_ = false;
    double realStart_ = 0;

    std::vector<std::unique_ptr<Hook>> hooks_[kPhaseCount];  // per phase, by order then age
    std::vector<Hook*> hookRun_;                             // the phase's hooks as a run starts
    int hookDepth_ = 0;
    bool hooksRemoved_ = false;
    int nextHookId_ = 1;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unordered_map<std::type_index, PlayerService*> services_;
    std::vector<std::unique_ptr<PlayerService>> serviceOrder_;
    std::unique_ptr<detail::PlayerCore> core_;
};

// While a batch is open, Awake and OnEnable of components added to active objects wait; they
// run when the outermost batch closes, as when a scene loads, so a builder can set fields
// first. Scene builders run inside one.
class AwakeBatch {
public:
    explicit AwakeBatch(Player& player = Player::Current());
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;

private:
    Player& player_;
};

}  // namespace engine
