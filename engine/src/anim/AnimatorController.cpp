/*
 * Reads an animator controller from JSON text and refuses it whole if any part read is malformed.
 * Load fetches the text and logs problems, FromJson builds parameters and layers, and the Reader
 * helper fills single fields while keeping the first error message. Missing fields keep their
 * defaults, whereas fields of the wrong type or out of range are errors. State names are checked
 * after a layer's lists are read, so transitions may point forward and Animator can rely on their
 * targets being there.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

using nlohmann::json;

// Limits on what a controller file may hold.
constexpr size_t kMaxText = 1 << 20;
// These caps apply to each list on its own: layers per file, states per layer, and kMaxItems for
// the events, transitions or conditions of one owner.
constexpr size_t kMaxLayers = 16, kMaxStates = 512, kMaxItems = 64, kMaxParameters = 256;
// The range for numbers that have no tighter one of their own. Integer also depends on it being
// this small.
constexpr float kMaxMagnitude = 1.0e6f;

// The field readers share one rule: an absent key returns true and leaves `out` at its default,
// while a bad value records an error and returns false. That lets callers chain them with || and
// stop at the first failure.
struct Reader {
    std::string error;

    bool Fail(const std::string& why) {
        // Keeps the first message, which is the one closest to the cause.
        if (error.empty()) error = why;
        return false;
    }
    bool Number(const json& j, const char* key, float& out, float lo = -kMaxMagnitude, float hi = kMaxMagnitude) {
        // This test must come before j[key], because indexing a const JSON object with a missing
        // key is undefined.
        if (!j.contains(key)) return true;
        const json& v = j[key];
        if (!v.is_number()) return Fail(std::string("\"") + key + "\" is not a number");
        // The range is checked on the double, before narrowing, so the cast to float cannot
        // overflow.
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < lo || d > hi) return Fail(std::string("\"") + key + "\" is out of range");
        out = static_cast<float>(d);
        return true;
    }
    // Goes through float, which is exact here because whole numbers up to 1,000,000 lie well below
    // the 16,777,216 where float begins to skip some. A fraction is cut toward zero: 2.7 becomes
    // 2.
    bool Integer(const json& j, const char* key, int& out) {
        float f = static_cast<float>(out);
        if (!Number(j, key, f)) return false;
        out = static_cast<int>(f);
        return true;
    }
    bool Bool(const json& j, const char* key, bool& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_boolean()) return Fail(std::string("\"") + key + "\" is not true or false");
        out = j[key].get<bool>();
        return true;
    }
    bool String(const json& j, const char* key, std::string& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_string()) return Fail(std::string("\"") + key + "\" is not a text");
        out = j[key].get<std::string>();
        return true;
    }
    // An absent list reads as an empty one, so null means failure only. The pointer leads into the
    // document, or to the shared empty list, and must not outlive the document.
    const json* Array(const json& j, const char* key, size_t max) {
        static const json empty = json::array();
        if (!j.contains(key)) return &empty;
        const json& a = j[key];
        if (!a.is_array()) {
            Fail(std::string("\"") + key + "\" is not a list");
            return nullptr;
        }
        if (a.size() > max) {
            Fail(std::string("\"") + key + "\" has too many entries");
            return nullptr;
        }
        return &a;
    }

    // An exit time may exceed 1, which asks for more than one pass through the state, while the
    // offset is a fraction from 0 to 1. Whether the target exists is not checked here, since the
    // layer's states may not be complete yet; FromJson does that.
    bool Transition(const json& j, AnimatorStateTransition& t) {
        if (!j.is_object()) return Fail("a transition is not an object");
        if (!String(j, "to", t.destinationState) || !Bool(j, "hasExitTime", t.hasExitTime) ||
            !Number(j, "exitTime", t.exitTime, 0, kMaxMagnitude) || !Number(j, "duration", t.duration, 0, 3600) ||
            !Bool(j, "fixedDuration", t.hasFixedDuration) || !Number(j, "offset", t.offset, 0, 1) ||
            !Bool(j, "canTransitionToSelf", t.canTransitionToSelf))
            return false;
        const json* conds = Array(j, "conditions", kMaxItems);
        if (!conds) return false;
        for (const json& c : *conds) {
            if (!c.is_object()) return Fail("a condition is not an object");
            AnimatorCondition cond;
            // A condition without a mode tests that its parameter is set, which suits triggers and
            // bools.
            std::string mode = "If";
            if (!String(c, "parameter", cond.parameter) || !String(c, "mode", mode) ||
                !Number(c, "threshold", cond.threshold))
                return false;
            static const std::pair<const char*, AnimatorConditionMode> modes[] = {
                {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
                {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
                {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
            bool known = false;
            for (const auto& [n, m] : modes)
                if (mode == n) {
                    cond.mode = m;
                    known = true;
                }
            // Mode names are matched exactly, including case, so "greater" is refused.
            if (!known) return Fail("unknown condition mode \"" + mode + "\"");
            t.conditions.push_back(std::move(cond));
        }
        return true;
    }

    // A given length must be at least 0.001 seconds: the animator divides by it to get normalized
    // time, and zero would break that.
    bool State(const json& j, AnimatorState& s) {
        if (!j.is_object()) return Fail("a state is not an object");
        if (!String(j, "name", s.name) || !String(j, "tag", s.tag) || !Number(j, "speed", s.speed, -100, 100) ||
            !Number(j, "length", s.length, 1e-3f, 3600) || !Bool(j, "loop", s.loop) || !String(j, "clip", s.clip) || !String(j, "motion", s.motion))
            return false;
        if (s.name.empty()) return Fail("a state has no name");
        // The clip name is a label that falls back to the state's name; the file to play is named
        // by "motion", which may stay empty.
        if (s.clip.empty()) s.clip = s.name;
        const json* events = Array(j, "events", kMaxItems);
        if (!events) return false;
        for (const json& e : *events) {
            if (!e.is_object()) return Fail("an event is not an object");
            AnimationEvent ev;
            // Event times are fractions of the state, so 0.5 in a 3 second state fires at 1.5
            // seconds.
            if (!Number(e, "time", ev.time, 0, 1) || !String(e, "function", ev.functionName) ||
                !String(e, "string", ev.stringParameter) || !Integer(e, "int", ev.intParameter) ||
                !Number(e, "float", ev.floatParameter))
                return false;
            s.events.push_back(std::move(ev));
        }
        const json* ts = Array(j, "transitions", kMaxItems);
        if (!ts) return false;
        for (const json& t : *ts) {
            AnimatorStateTransition tr;
            if (!Transition(t, tr)) return false;
            s.transitions.push_back(std::move(tr));
        }
        return true;
    }
};

}  // namespace

// Returns null on failure and puts the reason in `error` if the caller gave one; on success
// `error` is left untouched.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::shared_ptr<const AnimatorController> {
        if (error) *error = why;
        return nullptr;
    };
    if (text.size() > kMaxText) return fail("controller text too large");
    // The last argument turns exceptions off, so broken text comes back as a discarded value,
    // tested next.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("controller is not a JSON object");
    Reader r;
    auto c = std::make_shared<AnimatorController>();
    if (!r.String(j, "name", c->name)) return fail(r.error);
    const json* params = r.Array(j, "parameters", kMaxParameters);
    if (!params) return fail(r.error);
    for (const json& p : *params) {
        if (!p.is_object()) return fail("a parameter is not an object");
        AnimatorControllerParameter par;
        // The type is read before the default because it decides which kind of default is
        // accepted: true is fine for a Bool but an error for an Int. Without a type the parameter
        // is a Float.
        std::string type = "Float";
        if (!r.String(p, "name", par.name) || !r.String(p, "type", type)) return fail(r.error);
        if (type == "Float") {
            par.type = AnimatorControllerParameterType::Float;
            if (!r.Number(p, "default", par.defaultFloat)) return fail(r.error);
        } else if (type == "Int") {
            par.type = AnimatorControllerParameterType::Int;
            if (!r.Integer(p, "default", par.defaultInt)) return fail(r.error);
        } else if (type == "Bool" || type == "Trigger") {
            par.type =
                type == "Bool" ? AnimatorControllerParameterType::Bool : AnimatorControllerParameterType::Trigger;
            if (!r.Bool(p, "default", par.defaultBool)) return fail(r.error);
        } else {
            return fail("unknown parameter type \"" + type + "\"");
        }
        c->parameters.push_back(std::move(par));
    }
    const json* layers = r.Array(j, "layers", kMaxLayers);
    if (!layers) return fail(r.error);
    for (const json& l : *layers) {
        if (!l.is_object()) return fail("a layer is not an object");
        AnimatorControllerLayer layer;
        if (!r.String(l, "name", layer.name) || !r.String(l, "defaultState", layer.defaultState)) return fail(r.error);
        const json* states = r.Array(l, "states", kMaxStates);
        if (!states) return fail(r.error);
        for (const json& s : *states) {
            AnimatorState st;
            if (!r.State(s, st)) return fail(r.error);
            layer.states.push_back(std::move(st));
        }
        const json* any = r.Array(l, "anyState", kMaxItems);
        if (!any) return fail(r.error);
        for (const json& t : *any) {
            AnimatorStateTransition tr;
            if (!r.Transition(t, tr)) return fail(r.error);
            layer.anyStateTransitions.push_back(std::move(tr));
        }
        // Looks only within this layer, so a transition cannot lead into another one. It refers to
        // `layer` directly and must be used before the layer is moved into the controller below.
        auto exists = [&layer](const std::string& n) {
            for (const auto& s : layer.states)
                if (s.name == n) return true;
            return false;
        };
        // An empty default is allowed and makes the animator begin with the first state.
        if (!layer.defaultState.empty() && !exists(layer.defaultState))
            return fail("default state \"" + layer.defaultState + "\" is missing");
        for (const auto& s : layer.states)
            for (const auto& t : s.transitions)
                if (!exists(t.destinationState))
                    return fail("transition to missing state \"" + t.destinationState + "\"");
        for (const auto& t : layer.anyStateTransitions)
            if (!exists(t.destinationState)) return fail("transition to missing state \"" + t.destinationState + "\"");
        c->layers.push_back(std::move(layer));
    }
    return c;
}

// Both a missing file and an unreadable one give a warning and null, so callers have a single
// failure to handle.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Debug::LogWarning("[Anim] No controller at \"" + path + "\"");
        return nullptr;
    }
    std::string error;
    auto c = FromJson(text->text, &error);
    if (!c) Debug::LogWarning("[Anim] Controller \"" + path + "\" is unreadable: " + error);
    return c;
}

}  // namespace engine
