#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// From a state (or any state) to another: when every condition holds and, with exit time,
// once the state's normalised time passes `exitTime`. `duration` is seconds with
// `hasFixedDuration`, else a fraction of the source state's length; `offset` is the
// destination's starting normalised time.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool hasFixedDuration = true;
    float offset = 0.0f;
    bool canTransitionToSelf = false;  // any-state transitions only
};

// A named call at a normalised time of a state's clip (0 to 1, once per loop).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float speed = 1.0f;
    float length = 1.0f;  // seconds of its clip
    std::string clip;     // the clip it plays; read from JSON, the state's name when absent
    std::string motion;   // the resource path of the clip's curves (an AnimationClip); none: no motion
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

// An animator's states and parameters as data. Read from JSON:
// {"name", "parameters": [{"name", "type": "Float"|"Int"|"Bool"|"Trigger", "default"}],
//  "layers": [{"name", "defaultState", "anyState": [transition...],
//              "states": [{"name", "tag", "clip", "motion", "speed", "length", "loop",
//                          "events": [{"time", "function", "string", "int", "float"}],
//                          "transitions": [{"to", "conditions": [{"parameter",
//                              "mode": "If"|"IfNot"|"Greater"|"Less"|"Equals"|"NotEqual",
//                              "threshold"}], "hasExitTime", "exitTime", "duration",
//                              "fixedDuration", "offset", "canTransitionToSelf"}]}]}]}
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Null with the reason in `error` when the text is not a sound controller (bad JSON,
    // unknown types, a transition to a missing state, sizes or numbers out of range).
    static std::shared_ptr<const AnimatorController> FromJson(const std::string& text, std::string* error = nullptr);
    // A built-in controller by resource path (a JSON file); null (logged) when missing or bad.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
