/*
 * Plays a controller's states on a game object: it keeps a clock per layer, moves between states
 * on conditions or on request, poses the transform from clips and sends timed events.
 * SetController takes in the parameters, loads the clips and calls Rebind, which rebuilds the
 * layers and parameter values that the other methods index. Advance, called by AnimatorService
 * while the component is enabled, moves the layers first, then samples the poses, then delivers
 * the events gathered on the way. Layers, values and motions line up by index with the controller,
 * so a new controller has to go through SetController.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Hash128.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "anim/AnimatorService.h"
namespace engine {

ENGINE_COPYABLE(Animator);

// Each class's table of virtual functions lives here, so using the class links this declaration.
Animator::~Animator() = default;

// The copy starts over: SetController ends in Rebind, so the states being played, the layer
// weights and the parameter values are set up afresh and do not follow the source.
Animator& Animator::operator=(const Animator& o) {
    Behaviour::operator=(o);
    speed = o.speed;
    updateMode = o.updateMode;
    SetController(o.controller_);
    return *this;
}

// Info hashes both the state's own name and "Layer.State", so either form matches here.
bool AnimatorStateInfo::IsName(const std::string& nameOrPath) const {
    const int h = Animator::StringToHash(nameOrPath);
    return h == fullPathHash || h == shortNameHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const { return Animator::StringToHash(tag) == tagHash; }

// The CRC is turned into a signed int, so a hash can be negative; it is meant for equality tests,
// and both sides must come from this function.
int Animator::StringToHash(const std::string& name) { return static_cast<int>(Crc32(std::string_view(name))); }

void Animator::OnEnable() { AnimatorService::Get().Add(this); }

void Animator::OnDisable() {
    // TryGet gives null when there is no player, so an animator can still be disabled while the
    // player is going away.
    if (AnimatorService* s = AnimatorService::TryGet()) s->Remove(this);
}

// Setting a controller always restarts playback, even when it is the one already in use. A null
// controller is allowed and leaves the animator without parameters, layers or motions.
void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    parameters_ = controller_ ? controller_->parameters : std::vector<AnimatorControllerParameter>{};
    motions_.clear();
    if (controller_) {
        // Each clip file is read once per controller set (a missing one is logged by the loader).
        std::map<std::string, std::shared_ptr<AnimationClip>> read;
        for (const AnimatorControllerLayer& layer : controller_->layers) {
            auto& clips = motions_.emplace_back();
            for (const AnimatorState& state : layer.states) {
                std::shared_ptr<AnimationClip> clip;
                if (!state.motion.empty()) {
                    auto it = read.find(state.motion);
                    // A failed load is kept in the map too, so a missing file shared by ten states
                    // is looked for once, not ten times.
                    if (it == read.end()) it = read.emplace(state.motion, AnimationClip::Load(state.motion)).first;
                    clip = it->second;
                }
                // States without a motion get a null entry, which keeps motions_[layer][state] in
                // step with the controller's own state indices; Sample skips the nulls.
                clips.push_back(std::move(clip));
            }
        }
    }
    // Rebind comes last because it builds values_ from the parameters_ set above.
    Rebind();
}

void Animator::SetLayerWeight(int layer, float weight) {
    // A NaN weight has to be turned away here, since clamp would let it through.
    if (layer < 0 || layer >= layerCount() || !std::isfinite(weight)) return;
    layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    return layer < 0 || layer >= layerCount() ? 0.0f : layers_[layer].weight;
}

// Puts the animator back to the controller's starting point: default parameter values, fresh
// layers and default states from time zero. Clearing warned_ lets a missing parameter be reported
// once more.
void Animator::Rebind() {
    layers_.clear();
    values_.clear();
    warned_.clear();
    if (!controller_) return;
    // One value per parameter in the same order, so an index from ParameterIndex is also an index
    // into values_.
    for (const auto& p : parameters_) values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    for (int l = 0; l < static_cast<int>(controller_->layers.size()); ++l) {
        // The layer must exist before Start runs, because Start writes to layers_[l].
        layers_.emplace_back();
        const auto& layer = controller_->layers[l];
        // With no default named, the first state is taken. A layer without states gets -1, is
        // never started, and AdvanceLayer then passes over it.
        int first = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0) : FindState(l, layer.defaultState);
        if (first >= 0) Start(l, first, 0, 0);
    }
}

// Both name and type must match, so asking for a Bool parameter as a Trigger counts as missing.
// The setters ignore a -1, and the getters answer it with false or zero.
int Animator::ParameterIndex(const std::string& name, AnimatorControllerParameterType type) const {
    if (controller_)
        for (size_t i = 0; i < controller_->parameters.size(); ++i)
            if (controller_->parameters[i].name == name && controller_->parameters[i].type == type)
                return static_cast<int>(i);
    // The warning comes once per name until the next Rebind, so a call made on every frame does
    // not flood the log.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        Debug::LogWarning("[Anim] Parameter '" + name + "' does not exist.");
    }
    return -1;
}

bool Animator::HasParameter(const std::string& name) const {
    if (!controller_) return false;
    for (const auto& p : controller_->parameters)
        if (p.name == name) return true;
    return false;
}

// The trigger stays set until a transition that names it is taken, or until ResetTrigger; time
// alone does not clear it.
void Animator::SetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger); i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger); i >= 0) values_[i].b = false;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (int i = ParameterIndex(name, AnimatorControllerParameterType::Bool); i >= 0) values_[i].b = value;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = ParameterIndex(name, AnimatorControllerParameterType::Float); i >= 0) values_[i].f = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = ParameterIndex(name, AnimatorControllerParameterType::Int); i >= 0) values_[i].i = value;
}
bool Animator::GetBool(const std::string& name) const {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Bool);
    return i >= 0 && values_[i].b;
}
float Animator::GetFloat(const std::string& name) const {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}

const AnimatorState* Animator::StateOf(int layer, int index) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return nullptr;
    const auto& states = controller_->layers[layer].states;
    return index >= 0 && index < static_cast<int>(states.size()) ? &states[index] : nullptr;
}

// Takes "Run" or "Base.Run" and returns the first match in the layer, or -1.
int Animator::FindState(int layer, const std::string& nameOrPath) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return -1;
    const auto& l = controller_->layers[layer];
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == nameOrPath || l.name + "." + l.states[i].name == nameOrPath) return static_cast<int>(i);
    return -1;
}

// Puts a state into a layer, at once or as a fade. The state index must be valid, since its length
// is read without a check; callers pass only an index that FindState found or that Rebind chose.
void Animator::Start(int layer, int state, float normalizedTime, float duration) {
    Layer& L = layers_[layer];
    const AnimatorState* s = StateOf(layer, state);
    // Time is kept in seconds: a normalized start of 0.5 in a 3 second state gives 1.5. The last
    // field marks the state as fresh, so that an event at the very start still fires.
    Playing p{state, std::max(0.0f, normalizedTime) * s->length, true};
    // With no current state there is nothing to fade from, so the new one starts directly whatever
    // the duration.
    if (duration <= 0 || L.current.state < 0) {
        L.current = p;
        L.inTransition = false;
        L.next = {};
        return;
    }
    // A fade requested during another replaces the incoming state and begins again from zero,
    // while the outgoing state keeps playing.
    L.next = p;
    L.inTransition = true;
    L.transitionTime = 0;
    L.transitionDuration = duration;
}

// A negative layer means the first layer that has the state. Playing the state that is already
// current restarts it.
bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int s = FindState(l, state);
        if (s < 0) continue;
        Start(l, s, normalizedTime, 0);
        return true;
    }
    Debug::LogWarning("[Anim] Animator.Play: state \"" + state + "\" could not be found.");
    return false;
}

bool Animator::CrossFade(const std::string& state, float normalizedTransitionDuration, int layer, float offset) {
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int s = FindState(l, state);
        if (s < 0) continue;
        const AnimatorState* from = StateOf(l, layers_[l].current.state);
        // The duration is a fraction of the outgoing state's length: 0.25 of a 2 second state
        // fades for 0.5 seconds. Without an outgoing state it becomes 0 and the change is
        // immediate.
        Start(l, s, offset, std::max(0.0f, normalizedTransitionDuration) * (from ? from->length : 0.0f));
        return true;
    }
    Debug::LogWarning("[Anim] Animator.CrossFade: state \"" + state + "\" could not be found.");
    return false;
}

// Only the fade duration is in seconds here; the offset is still a fraction of the target state's
// length, as Start expects.
bool Animator::CrossFadeInFixedTime(const std::string& state, float fixedTransitionDuration, int layer, float offset) {
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int s = FindState(l, state);
        if (s < 0) continue;
        Start(l, s, offset, std::max(0.0f, fixedTransitionDuration));
        return true;
    }
    Debug::LogWarning("[Anim] Animator.CrossFade: state \"" + state + "\" could not be found.");
    return false;
}

std::string Animator::GetLayerName(int layer) const {
    return controller_ && layer >= 0 && layer < static_cast<int>(controller_->layers.size())
               ? controller_->layers[layer].name
               : std::string();
}

AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateOf(layer, p.state);
    if (!s) return info;
    info.name = controller_->layers[layer].name + "." + s->name;
    info.fullPathHash = StringToHash(info.name);
    info.shortNameHash = StringToHash(s->name);
    info.tagHash = StringToHash(s->tag);
    info.length = s->length;
    // Not wrapped for looping states: 3 seconds into a 2 second state reads 1.5, that is, one full
    // loop and a half.
    info.normalizedTime = p.time / s->length;
    info.speed = s->speed;
    info.loop = s->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, layers_[layer].current);
}

std::string Animator::GetCurrentAnimatorClipName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const AnimatorState* s = StateOf(layer, layers_[layer].current.state);
    return s ? s->clip : std::string();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[layer].inTransition) return {};
    return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].inTransition;
}

// The conditions are joined by "and", and an empty list holds. A condition on an unknown parameter
// fails, which blocks its transition.
bool Animator::Holds(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        int index = -1;
        for (size_t i = 0; i < controller_->parameters.size(); ++i)
            if (controller_->parameters[i].name == c.parameter) index = static_cast<int>(i);
        if (index < 0) return false;
        const Value& v = values_[index];
        const auto type = controller_->parameters[index].type;
        // Int parameters are compared as floats because the threshold is a float.
        const float number = type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears the triggers named by the transition that was taken, so one SetTrigger causes one change.
// Bool parameters keep their value.
void Animator::Consume(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions)
        for (size_t i = 0; i < controller_->parameters.size(); ++i)
            if (controller_->parameters[i].name == c.parameter &&
                controller_->parameters[i].type == AnimatorControllerParameterType::Trigger)
                values_[i].b = false;
}

namespace {

// Whether normalised time passed `mark` (or, below 1, mark plus a whole number of loops)
// while it went from `from` to `to`.
bool Passed(float from, float to, float mark, bool fresh) {
    // A mark of 1 or more is an absolute point: 2.5 holds from the middle of the third loop
    // onward, on every later step as well.
    if (mark >= 1.0f) return to >= mark;
    // Finds the last time the mark came round up to `to`. From 0.8 to 1.3 with mark 0.25, k is
    // floor(1.05) = 1 and the point is 1.25, which lies in the step. From 1.3 to 1.6 it is 1.25
    // again, now behind `from`, so it is not counted twice.
    const float k = std::floor(to - mark);
    if (k < 0) return false;
    const float at = k + mark;
    // The start of a step is excluded because the previous step included it as its end. A fresh
    // state has no previous step, so there the start counts.
    return (fresh ? from <= at : from < at) && at <= to;
}

}  // namespace

// Moves one layer by dt, already scaled by the animator's speed, and then either carries on a
// running fade or looks for a transition to take. At most one transition starts per call.
void Animator::AdvanceLayer(int layer, float dt, std::vector<AnimationEvent>& fired) {
    Layer& L = layers_[layer];
    const AnimatorState* cur = StateOf(layer, L.current.state);
    if (!cur) return;
    const float from = L.current.time / cur->length;
    L.current.time += dt * cur->speed;
    const float to = L.current.time / cur->length;
    const bool fresh = L.current.fresh;
    L.current.fresh = false;
    CollectEvents(*cur, from, to, fresh, fired);
    if (L.inTransition) {
        const AnimatorState* next = StateOf(layer, L.next.state);
        const float nf = L.next.time / next->length;
        L.next.time += dt * next->speed;
        CollectEvents(*next, nf, L.next.time / next->length, L.next.fresh, fired);
        L.next.fresh = false;
        L.transitionTime += dt;
        if (L.transitionTime >= L.transitionDuration) {
            // The incoming state keeps the time it gathered during the fade, so its motion goes on
            // without a jump.
            L.current = L.next;
            L.next = {};
            L.inTransition = false;
        }
        return;  // a fade is not interrupted
    }
    const auto& l = controller_->layers[layer];
    auto fires = [&](const AnimatorStateTransition& t) {
        if (t.hasExitTime && !Passed(from, to, t.exitTime, fresh)) return false;
        // A transition with neither an exit time nor conditions would fire on every step, so it
        // never fires.
        if (!t.hasExitTime && t.conditions.empty()) return false;
        return Holds(t);
    };
    const AnimatorStateTransition* chosen = nullptr;
    // Any-state transitions come before the state's own, and within each list the first that fires
    // wins.
    for (const auto& t : l.anyStateTransitions) {
        const int dest = FindState(layer, t.destinationState);
        if (dest == L.current.state && !t.canTransitionToSelf) continue;
        if (fires(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen)
        for (const auto& t : cur->transitions)
            if (fires(t)) {
                chosen = &t;
                break;
            }
    if (!chosen) return;
    Consume(*chosen);
    const int dest = FindState(layer, chosen->destinationState);
    // A duration that is not fixed is a fraction of the state being left: 0.1 of a 2 second state
    // is 0.2 seconds.
    const float duration = chosen->hasFixedDuration ? chosen->duration : chosen->duration * cur->length;
    Start(layer, dest, chosen->offset, duration);
}

void Animator::CollectEvents(const AnimatorState& s, float from, float to, bool fresh,
                             std::vector<AnimationEvent>& fired) const {
    if (to <= from && !fresh) return;
    for (const auto& e : s.events) {
        if (s.loop) {
            // An event at exactly 1 is pulled just below it. Otherwise Passed would treat it as an
            // absolute point and fire it on every step after the first loop.
            if (Passed(from, to, std::min(e.time, 0.9999999f), fresh)) fired.push_back(e);
        } else if ((fresh ? from <= e.time : from < e.time) && e.time <= to) {
            fired.push_back(e);
        }
    }
}

// The order matters: layers move, the pose is applied, then events go out, so handlers see the
// pose of this step. An event is delivered as a copy, so a handler may change the controller
// during the loop.
void Animator::Advance(float dt) {
    if (!controller_ || stopped_ || dt <= 0) return;
    std::vector<AnimationEvent> fired;
    for (int l = 0; l < layerCount(); ++l) AdvanceLayer(l, dt * speed, fired);
    ApplyMotion();
    // Handlers run after every layer moved: they may play, stop or destroy.
    if (fired.empty()) return;
    Ref<GameObject> self(gameObject());
    for (const auto& e : fired) {
        if (!self) return;
        self->SendMessage(e.functionName, e);
    }
}

// Progress is mapped by fraction, not by seconds: 1 second into a 2 second state is 0.5, which
// reads a 1 second clip at 0.5 seconds. Looping states wrap the fraction, others hold their last
// pose.
void Animator::Sample(int layer, const Playing& p, float weight) {
    if (layer >= static_cast<int>(motions_.size()) || p.state < 0 ||
        p.state >= static_cast<int>(motions_[layer].size()))
        return;
    const std::shared_ptr<AnimationClip>& clip = motions_[layer][p.state];
    const AnimatorState* state = StateOf(layer, p.state);
    if (!clip || !state) return;
    float n = state->length > 0 ? p.time / state->length : 0.0f;
    n = state->loop ? n - std::floor(n) : std::clamp(n, 0.0f, 1.0f);
    clip->Sample(*transform(), n * clip->length, weight);
}

void Animator::ApplyMotion() {
    if (motions_.empty()) return;
    for (int l = 0; l < layerCount(); ++l) {
        const Layer& layer = layers_[l];
        if (!(layer.weight > 0)) continue;
        Sample(l, layer.current, layer.weight);
        // The incoming state is sampled after the outgoing one with a growing weight: 0.1 seconds
        // into a 0.4 second fade on a layer of weight 0.8 gives 0.2.
        if (layer.inTransition && layer.transitionDuration > 0)
            Sample(l, layer.next, layer.weight * std::clamp(layer.transitionTime / layer.transitionDuration, 0.0f, 1.0f));
    }
}

}  // namespace engine
