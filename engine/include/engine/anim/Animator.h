#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;

// What a layer plays, as Animator::GetCurrentAnimatorStateInfo reports it.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // StringToHash(layer name + "." + state name)
    int shortNameHash = 0;  // StringToHash(state name)
    int tagHash = 0;
    float normalizedTime = 0;  // loops count in the whole part
    float length = 0;
    float speed = 1;
    bool loop = false;
    std::string name;  // the full path, "Base Layer.idle"
    // The state's name or its full path.
    bool IsName(const std::string& nameOrPath) const;
    bool IsTag(const std::string& tag) const;
};

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

// Plays a controller: each layer has a current state whose time runs with the state's and
// the animator's speed; transitions fire on parameter conditions and exit times (any-state
// ones first), cross-fading over their duration; animation events reach the object's
// behaviours as named messages (OnMessage(functionName, AnimationEvent)). A state with a
// "motion" clip moves the object's children along its curves at the state's normalised
// time (looping states wrap), layer over layer by weight, the faded-into state blended in
// over the fade. It advances after Update (Normal, UnscaledTime) or at each fixed step
// (AnimatePhysics).
class Animator : public Behaviour {
public:
    ~Animator() override;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // An object copy takes the speed, update mode and controller; the copy starts in the
    // controller's default states with its default parameter values.
    Animator& operator=(const Animator& o);

    AnimatorControllerPtr runtimeAnimatorController() const { return controller_; }
    // Sets the controller and starts every layer at its default state with default parameters.
    void SetController(AnimatorControllerPtr controller);

    // CRC-32 of the text as a signed integer, the hash of state and parameter names.
    static int StringToHash(const std::string& name);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    // This animator's parameter descriptions (names, types, defaults), copied from the
    // controller when it is set; Rebind starts the values from these defaults.
    std::vector<AnimatorControllerParameter>& parameters() { return parameters_; }
    int parameterCount() const { return static_cast<int>(parameters_.size()); }

    // Switches a layer (-1: the first that has the state) to a state by name or full path
    // at a normalised time (negative keeps 0); false when there is no such state.
    bool Play(const std::string& state, int layer = -1, float normalizedTime = 0.0f);
    // Fades into a state over a fraction of the current state's length.
    bool CrossFade(const std::string& state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    bool CrossFadeInFixedTime(const std::string& state, float fixedTransitionDuration, int layer = -1,
                              float normalizedTimeOffset = 0.0f);
    // Stops time (states hold, no transitions or events) until StartPlayback.
    void StopPlayback() { stopped_ = true; }
    void StartPlayback() { stopped_ = false; }
    bool isStopped() const { return stopped_; }
    // Back to the default states and parameter defaults.
    void Rebind();

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    // How much a layer counts over the ones below it, 0 to 1 (clamped); 1 when the
    // controller is set or rebound; out-of-range layers are ignored (0 is read back).
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The clip the layer's current state plays; empty without a controller or a state.
    std::string GetCurrentAnimatorClipName(int layer) const;
    // The state being faded into; a blank record outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Advances by dt seconds (the service calls it; tests may too).
    void Advance(float dt);

    // Called when enabled on an active object: the service advances it.
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;
        float time = 0;      // seconds into the state
        bool fresh = false;  // just started: events at its start time still fire
    };
    struct Layer {
        Playing current, next;
        bool inTransition = false;
        float transitionTime = 0, transitionDuration = 0;
        float weight = 1.0f;
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    const AnimatorState* StateOf(int layer, int index) const;
    int FindState(int layer, const std::string& nameOrPath) const;
    bool Holds(const AnimatorStateTransition& t) const;
    void Consume(const AnimatorStateTransition& t);
    void Start(int layer, int state, float normalizedTime, float duration);
    void AdvanceLayer(int layer, float dt, std::vector<AnimationEvent>& fired);
    void CollectEvents(const AnimatorState& s, float from, float to, bool fresh,
                       std::vector<AnimationEvent>& fired) const;
    AnimatorStateInfo Info(int layer, const Playing& p) const;
    int ParameterIndex(const std::string& name, AnimatorControllerParameterType type) const;

    void ApplyMotion();
    void Sample(int layer, const Playing& p, float weight);

    AnimatorControllerPtr controller_;
    std::vector<std::vector<std::shared_ptr<AnimationClip>>> motions_;  // per layer and state
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<Layer> layers_;
    std::vector<Value> values_;
    bool stopped_ = false;
    mutable std::vector<std::string> warned_;  // missing parameters, logged once each
};

}  // namespace engine
