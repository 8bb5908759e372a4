/*
 * Reads keyframe clips from JSON and plays them on a transform hierarchy. FromJson checks a clip's
 * limits and key order, which Curve::Evaluate then relies on. Animation keeps named states; Play
 * enables one of them, Update moves the enabled ones forward through Advance, and Apply maps a
 * state's time into the clip by its wrap mode before AnimationClip::Sample writes the pose.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_COPYABLE(Animation);

namespace {

using nlohmann::json;
constexpr size_t kMaxText = 1 << 20;
constexpr size_t kMaxCurves = 64;
constexpr size_t kMaxKeys = 1024;
constexpr float kMaxLength = 3600.0f;
constexpr float kMaxValue = 1e5f;

// Also refuses numbers that overflow to infinity as a float. out may be written even when the
// result is false, so callers must drop it then.
bool Finite(const json& v, float& out, float bound) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return std::isfinite(out) && std::fabs(out) <= bound;
}

}  // namespace

// Holds the first and last values outside the keys and blends linearly between them: with keys at
// 0 and 2, t = 0.5 gives a quarter of the way. Keys must be sorted by time.
Vector3 AnimationClip::Curve::Evaluate(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. The checks above guarantee that it exists and has a
    // predecessor. Where two keys share a time, the later one wins at that time, which makes a
    // jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0 ? Vector3::Lerp(a.value, b.value, (t - a.time) / span) : b.value;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::shared_ptr<AnimationClip> {
        if (error) *error = why;
        return nullptr;
    };
    if (text.size() > kMaxText) return fail("clip text too large");
    // With exceptions turned off, malformed text yields a discarded value, tested next.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("clip is not a JSON object");
    auto c = std::make_shared<AnimationClip>();
    if (auto n = j.find("name"); n != j.end() && n->is_string()) c->name = n->get<std::string>();
    // A missing length means 1 second. Zero is refused, so looping always has a span to wrap in.
    if (!Finite(j.value("length", json(1.0)), c->length, kMaxLength) || c->length <= 0)
        return fail("clip length must be a number above 0");
    const std::string wrap = j.value("wrapMode", std::string("Default"));
    if (wrap == "Once")
        c->wrapMode = WrapMode::Once;
    else if (wrap == "Loop")
        c->wrapMode = WrapMode::Loop;
    else if (wrap == "PingPong")
        c->wrapMode = WrapMode::PingPong;
    else if (wrap == "ClampForever")
        c->wrapMode = WrapMode::ClampForever;
    else if (wrap != "Default")
        return fail("unknown wrap mode \"" + wrap + "\"");
    const json curves = j.value("curves", json::array());
    if (!curves.is_array() || curves.size() > kMaxCurves) return fail("curves must be a list of at most 64");
    for (const json& cj : curves) {
        if (!cj.is_object()) return fail("a curve is not an object");
        Curve curve;
        curve.path = cj.value("path", std::string());
        const std::string prop = cj.value("property", std::string("localPosition"));
        const std::string shapePrefix = "blendShape.";
        // The text after the prefix names the shape: "blendShape.Smile" gives "Smile". A bare
        // prefix falls through and is refused as unknown.
        if (prop.rfind(shapePrefix, 0) == 0 && prop.size() > shapePrefix.size()) {
            curve.property = Property::BlendShape;
            curve.shape = prop.substr(shapePrefix.size());
        } else if (prop == "localPosition")
            curve.property = Property::LocalPosition;
        else if (prop == "localEulerAngles")
            curve.property = Property::LocalEulerAngles;
        else if (prop == "localScale")
            curve.property = Property::LocalScale;
        else
            return fail("unknown property \"" + prop + "\"");
        const json keys = cj.value("keys", json::array());
        if (!keys.is_array() || keys.empty() || keys.size() > kMaxKeys) return fail("a curve needs 1 to 1024 keys");
        for (const json& k : keys) {
            Key key;
            if (curve.property == Property::BlendShape) {
                // The weight goes into value.x alone; Sample reads only x for this property.
                if (!k.is_array() || k.size() != 2 || !Finite(k[0], key.time, kMaxLength) ||
                    !Finite(k[1], key.value.x, 100.0f) || key.value.x < 0)
                    return fail("a blend-shape key must be [time, weight] with a weight of 0 to 100");
            } else if (!k.is_array() || k.size() != 4 || !Finite(k[0], key.time, kMaxLength) ||
                !Finite(k[1], key.value.x, kMaxValue) || !Finite(k[2], key.value.y, kMaxValue) ||
                !Finite(k[3], key.value.z, kMaxValue))
                return fail("a key must be [time, x, y, z] with bounded numbers");
            // Equal times are allowed, but going backwards would break the binary search in
            // Evaluate.
            if (!curve.keys.empty() && key.time < curve.keys.back().time) return fail("keys must be in time order");
            curve.keys.push_back(key);
        }
        c->curves.push_back(std::move(curve));
    }
    return c;
}

// Blends each target from its current pose towards the clip by weight, so the result depends on
// what was written before. At weight 0.25, a position of 0 and a curve value of 4 give 1.
void AnimationClip::Sample(Transform& root, float t, float weight) const {
    // Written this way round so that NaN is refused too.
    if (!(weight > 0)) return;
    const float w = std::min(weight, 1.0f);
    t = Mathf::Clamp(t, 0.0f, length);
    for (const auto& curve : curves) {
        Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
        // Curves whose path isn't found under root are skipped, so a clip can play on a hierarchy
        // that lacks some parts.
        if (!target) continue;
        const Vector3 v = curve.Evaluate(t);
        switch (curve.property) {
            case Property::LocalPosition: target->localPosition = Vector3::Lerp(target->localPosition, v, w); break;
            case Property::LocalEulerAngles:
                target->localRotation = w >= 1.0f ? Quaternion::Euler(v)
                                                  : Quaternion::Slerp(target->localRotation, Quaternion::Euler(v), w);
                break;
            case Property::LocalScale: target->localScale = Vector3::Lerp(target->localScale, v, w); break;
            case Property::BlendShape: {
                auto* skin = target->gameObject()->GetComponent<SkinnedMeshRenderer>();
                // A missing renderer, mesh or shape all end up as -1 and leave the curve without
                // effect.
                const int index = skin && skin->sharedMesh ? skin->sharedMesh->GetBlendShapeIndex(curve.shape) : -1;
                if (index < 0) break;
                const float now = skin->GetBlendShapeWeight(index);
                // With a current weight of 20, a target of 100 and w = 0.5, the new weight is 60.
                skin->SetBlendShapeWeight(index, now + (v.x - now) * w);
                break;
            }
        }
    }
}

// Returns null, with a warning logged, both when the text is missing and when it can't be parsed.
std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Debug::LogWarning("[Anim] No clip at \"" + path + "\"");
        return nullptr;
    }
    std::string error;
    auto c = FromJson(text->text, &error);
    if (!c) Debug::LogWarning("[Anim] Clip \"" + path + "\" is unreadable: " + error);
    return c;
}

// Reusing a name swaps the clip but keeps that state's time, speed and enabled flag. The first
// clip added becomes the default if none is set.
void Animation::AddClip(const AnimationClipPtr& c, const std::string& name) {
    if (!c) return;
    AnimationState& s = states_[name];
    s.name = name;
    s.clip = c;
    if (!clip) clip = c;
}

void Animation::RemoveClip(const std::string& name) { states_.erase(name); }

AnimationState* Animation::GetState(const std::string& name) {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

// Looks for the state holding the very same clip object, whatever name it was added under; if
// there is none, the clip is registered under its own name.
bool Animation::Play() {
    if (!clip) return false;
    for (auto& [name, s] : states_)
        if (s.clip == clip) return Play(name);
    AddClip(clip, clip->name);
    return Play(clip->name);
}

// An unknown name returns false before other states are touched. Otherwise the rest are disabled
// without rewinding, and the first pose is written at once, not at the next Update.
bool Animation::Play(const std::string& name) {
    AnimationState* target = GetState(name);
    if (!target) return false;
    for (auto& [n, s] : states_) s.enabled = false;
    target->enabled = true;
    target->time = 0;
    Apply(*target);
    return true;
}

void Animation::Stop() {
    for (auto& [n, s] : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& p) { return p.second.enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    auto it = states_.find(name);
    return it != states_.end() && it->second.enabled;
}

// The state's own mode comes first, then the clip's, then the component's; if all are Default, the
// clip plays once.
WrapMode Animation::Resolve(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (s.clip && s.clip->wrapMode != WrapMode::Default) return s.clip->wrapMode;
    return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

// Wraps a copy of the time and leaves the state's own untouched. With length 2 and time 2.5, Loop
// samples at 0.5, PingPong at 1.5 and the other modes at 2.
void Animation::Apply(const AnimationState& s) {
    if (!s.clip) return;
    const float len = s.length();
    float t = s.time;
    switch (Resolve(s)) {
        case WrapMode::Loop: t = Mathf::Repeat(t, len); break;
        case WrapMode::PingPong: t = Mathf::PingPong(t, len); break;
        default: t = Mathf::Clamp(t, 0.0f, len); break;
    }
    s.clip->Sample(*transform(), t);
}

// Writes the pose of the enabled states without moving their time, for code that has set the time
// itself.
void Animation::Sample() {
    for (auto& [n, s] : states_)
        if (s.enabled) Apply(s);
}

void Animation::Start() {
    // Leaves alone a state that was already started before Start ran.
    if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::Update() { Advance(Time::deltaTime()); }

void Animation::Advance(float dt) {
    for (auto& [n, s] : states_) {
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        const WrapMode mode = Resolve(s);
        // Only Once ends by itself; ClampForever stays enabled and keeps writing its end pose. The
        // test below 0 catches clips played backwards.
        if (mode == WrapMode::Once && (s.time >= s.length() || s.time < 0)) {
            // A clip played once ends on its last pose and rewinds.
            s.time = s.speed >= 0 ? s.length() : 0.0f;
            // The end pose must be written before the rewind. With length 1, time 0.9 and a step
            // of 0.2, time reaches 1.1, the pose at 1 is applied, and the state is then disabled
            // at 0.
            Apply(s);
            s.enabled = false;
            s.time = 0;
            continue;
        }
        Apply(s);
    }
}

}  // namespace engine
