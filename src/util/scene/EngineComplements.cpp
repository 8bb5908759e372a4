#include "util/scene/EngineComplements.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/core/StaticReset.h"
#include "engine/scene/Time.h"

namespace vandoria {

using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Ref;
using engine::Routine;
using engine::Transform;
using engine::Vector3;

namespace {

enum class Kind { Scale, Position, Rotation, Alpha, Color };

// Which routine currently owns a property of an object. The routine holds a claim for
// as long as it runs; a newer claim on the same key makes the older routine stop.
struct Key {
    std::uintptr_t target;
    Kind kind;
    std::string property;
    bool operator<(const Key& o) const {
        return std::tie(target, kind, property) < std::tie(o.target, o.kind, o.property);
    }
};

// The claims of the process and the last claim id, reset together (engine::StaticReset).
struct ClaimState {
    std::map<Key, std::uint64_t> owners;
    std::uint64_t next = 0;
};

std::map<Key, std::uint64_t>& Owners() { return engine::StaticReset::Of<ClaimState>().owners; }

class Claim {
public:
    Claim(std::uintptr_t target, Kind kind, std::string property = {}) : key_{target, kind, std::move(property)} {
        id_ = ++engine::StaticReset::Of<ClaimState>().next;
        Owners()[key_] = id_;
    }
    ~Claim() {
        if (Held()) Owners().erase(key_);
    }
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    bool Held() const {
        auto it = Owners().find(key_);
        return it != Owners().end() && it->second == id_;
    }

private:
    Key key_;
    std::uint64_t id_ = 0;
};

// The object identity stays unique while a Ref to it is held (the Ref keeps its handle).
std::uintptr_t IdOf(const engine::Object* o) { return static_cast<std::uintptr_t>(o->GetInstanceID()); }

Vector3 Blend(const Vector3& s, const Vector3& target, float e) { return s + (target - s) * Mathf::Clamp01(e); }

float Step(float i, float duration) { return i + engine::Time::deltaTime() / duration; }

// One timed change of a property of `object`: steps once per frame along the curve from the
// value at start to `target`, and ends quietly when the object is destroyed or a newer
// routine claims the same property. With snapAtEnd the last frame writes `target` exactly.
template <class T, class V, class Get, class Set, class Mix>
Routine Animate(T* object, Kind kind, V target, float duration, LERP_TYPE lerpType, bool snapAtEnd, Get get, Set set,
                Mix mix) {
    Ref<T> o(object);
    if (!o) co_return;
    Claim claim(IdOf(o.get()), kind);
    if (!(duration > 0.0f)) {  // no time to spend: jump
        set(*o, target);
        co_return;
    }
    float i = 0.0f;
    const V s = get(*o);
    for (;;) {
        if (!o || !claim.Held()) co_return;
        if (i >= 1.0f) {
            if (snapAtEnd) set(*o, target);
            co_return;
        }
        i = Step(i, duration);
        set(*o, mix(s, target, LerpUtils::Lerp(i, lerpType)));
        co_await engine::Wait::Frame();
    }
}

Quaternion Turn(const Quaternion& s, const Quaternion& target, float e) { return Quaternion::Slerp(s, target, e); }

float Fade(float s, float target, float e) { return s + (target - s) * Mathf::Clamp01(e); }

}  // namespace

Routine EngineComplements::ScaleAnim(Transform* transform, Vector3 target, float duration, LERP_TYPE lerpType) {
    return Animate(
        transform, Kind::Scale, target, duration, lerpType, false, [](Transform& t) { return t.localScale; },
        [](Transform& t, const Vector3& v) { t.localScale = v; }, Blend);
}

Routine EngineComplements::WorldPositionAnim(Transform* transform, Vector3 target, float duration, LERP_TYPE lerpType) {
    return Animate(
        transform, Kind::Position, target, duration, lerpType, true, [](Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); }, Blend);
}

Routine EngineComplements::LocalPositionAnim(Transform* transform, Vector3 target, float duration, LERP_TYPE lerpType) {
    return Animate(
        transform, Kind::Position, target, duration, lerpType, false, [](Transform& t) { return t.localPosition; },
        [](Transform& t, const Vector3& v) { t.localPosition = v; }, Blend);
}

Routine EngineComplements::WorldRotationAnim(Transform* transform, Quaternion target, float duration,
                                             LERP_TYPE lerpType) {
    return Animate(
        transform, Kind::Rotation, target, duration, lerpType, false, [](Transform& t) { return t.rotation(); },
        [](Transform& t, const Quaternion& q) { t.SetRotation(q); }, Turn);
}

Routine EngineComplements::LocalRotationAnim(Transform* transform, Quaternion target, float duration,
                                             LERP_TYPE lerpType) {
    return Animate(
        transform, Kind::Rotation, target, duration, lerpType, false, [](Transform& t) { return t.localRotation; },
        [](Transform& t, const Quaternion& q) { t.localRotation = q; }, Turn);
}

Routine EngineComplements::CanvasGroupAlphaAnim(engine::CanvasGroup* canvasGroup, float target, float duration,
                                                LERP_TYPE lerpType) {
    return Animate(
        canvasGroup, Kind::Alpha, target, duration, lerpType, false, [](engine::CanvasGroup& g) { return g.alpha; },
        [](engine::CanvasGroup& g, float a) { g.alpha = a; }, Fade);
}

Routine EngineComplements::MaterialColorAnim(engine::MaterialPtr material, Color target, std::string colorName,
                                             float duration, LERP_TYPE lerpType) {
    // Held weakly: a material dropped by its renderers meanwhile ends the routine.
    std::weak_ptr<engine::Material> weak = material;
    material.reset();
    auto m = weak.lock();
    if (!m) co_return;
    Claim claim(reinterpret_cast<std::uintptr_t>(m.get()), Kind::Color, colorName);
    if (!(duration > 0.0f)) {  // no time to spend: jump
        m->SetColor(colorName, target);
        co_return;
    }
    float i = 0.0f;
    const Color s = m->GetColor(colorName);
    m.reset();
    while (i < 1.0f) {
        auto mat = weak.lock();
        if (!mat || !claim.Held()) co_return;
        i = Step(i, duration);
        const float e = Mathf::Clamp01(LerpUtils::Lerp(i, lerpType));
        mat->SetColor(colorName, Color(s.r + (target.r - s.r) * e, s.g + (target.g - s.g) * e,
                                       s.b + (target.b - s.b) * e, s.a + (target.a - s.a) * e));
        mat.reset();
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
