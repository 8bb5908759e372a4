/*
 * Coroutines that move a transform, canvas group or material colour from its present value to a
 * target over a given time. Each one claims its object and property in a shared table, reads the
 * start value, then writes a blended value once per frame. After every wait it checks that the
 * object still exists and that the claim is still its own, so the newest animation of a property
 * wins and older ones end quietly.
 */
#include "util/EngineComplements.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/Time.h"

namespace vandoria {

using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Ref;
using engine::Routine;
using engine::Transform;
using engine::Vector3;

namespace {

// World and local variants share Position and Rotation, since both write the same underlying
// placement and must stop each other. Different kinds do not collide, so an object can move and
// scale at once.
enum class Kind { Scale, Position, Rotation, Alpha, Color };

// Which routine currently owns a property of an object. The routine holds a claim for
// as long as it runs; a newer claim on the same key makes the older routine stop.
struct Key {
    std::uintptr_t target;
    Kind kind;
    // Filled only for material colours, so two named colours of one material can be animated side
    // by side.
    std::string property;
    bool operator<(const Key& o) const {
        return std::tie(target, kind, property) < std::tie(o.target, o.kind, o.property);
    }
};

std::map<Key, std::uint64_t>& Owners() {
    static std::map<Key, std::uint64_t> owners;
    return owners;
}

// Ownership by number: if routine A holds id 1 on a key and B then claims it with id 2, the table
// says 2, and A finds on its next check that 1 no longer matches and returns.
class Claim {
public:
    Claim(std::uintptr_t target, Kind kind, std::string property = {}) : key_{target, kind, std::move(property)} {
        static std::uint64_t next = 0;
        id_ = ++next;
        Owners()[key_] = id_;
    }
    ~Claim() {
        // Erases only its own entry. An overtaken routine that erased the newer one's entry would
        // make that routine stop as well.
        if (Held()) Owners().erase(key_);
    }
    // A copy would carry the same id, and its destructor would release the claim while the first
    // holder still runs.
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    bool Held() const {
        auto it = Owners().find(key_);
        // A missing entry counts as lost too: an animation that jumps claims the key and releases
        // it at once, and the older routine still stops.
        return it != Owners().end() && it->second == id_;
    }

private:
    Key key_;
    std::uint64_t id_ = 0;
};

// The object identity stays unique while a Ref to it is held (the Ref keeps its handle).
std::uintptr_t IdOf(const engine::Object* o) { return static_cast<std::uintptr_t>(o->GetInstanceID()); }

// The clamp keeps the result between start and target even when the last step takes the progress
// past 1.
Vector3 Blend(const Vector3& s, const Vector3& target, float e) { return s + (target - s) * Mathf::Clamp01(e); }

// Progress is a fraction of the duration: a frame of 0.02 s in a 0.5 s animation adds 0.04, so 25
// such frames complete it. The duration must be above 0, which callers check first.
float Step(float i, float duration) { return i + engine::Time::deltaTime() / duration; }

}  // namespace

Routine EngineComplements::ScaleAnim(Transform* transform, Vector3 target, float duration, LERP_TYPE lerpType) {
    Ref<Transform> t(transform);
    // Must precede the claim, because IdOf reads the object.
    if (!t) co_return;
    Claim claim(IdOf(t.get()), Kind::Scale);
    // Written as a negation so that a NaN duration also jumps instead of entering a loop that
    // would never reach 1.
    if (!(duration > 0.0f)) {  // no time to spend: jump
        t->localScale = target;
        co_return;
    }
    float i = 0.0f;
    const Vector3 s = t->localScale;
    while (i < 1.0f) {
        // Tested on each pass because the object can be destroyed, or the property claimed anew,
        // while the routine waits for the next frame.
        if (!t || !claim.Held()) co_return;
        i = Step(i, duration);
        t->localScale = Blend(s, target, LerpUtils::Lerp(i, lerpType));
        co_await engine::Wait::Frame();
    }
}

Routine EngineComplements::WorldPositionAnim(Transform* transform, Vector3 target, float duration, LERP_TYPE lerpType) {
    Ref<Transform> t(transform);
    if (!t) co_return;
    Claim claim(IdOf(t.get()), Kind::Position);
    if (!(duration > 0.0f)) {  // no time to spend: jump
        t->SetPosition(target);
        co_return;
    }
    float i = 0.0f;
    const Vector3 s = t->position();
    for (;;) {
        if (!t || !claim.Held()) co_return;
        // Reached one frame after the progress hits 1. It sets the exact target whatever the curve
        // returned last, and the claim stays held until then.
        if (i >= 1.0f) {
            t->SetPosition(target);
            co_return;
        }
        i = Step(i, duration);
        t->SetPosition(Blend(s, target, LerpUtils::Lerp(i, lerpType)));
        co_await engine::Wait::Frame();
    }
}

Routine EngineComplements::LocalPositionAnim(Transform* transform, Vector3 target, float duration, LERP_TYPE lerpType) {
    Ref<Transform> t(transform);
    if (!t) co_return;
    // The same kind as the world variant, so starting either one ends the other on this transform.
    Claim claim(IdOf(t.get()), Kind::Position);
    if (!(duration > 0.0f)) {  // no time to spend: jump
        t->localPosition = target;
        co_return;
    }
    float i = 0.0f;
    const Vector3 s = t->localPosition;
    while (i < 1.0f) {
        if (!t || !claim.Held()) co_return;
        i = Step(i, duration);
        t->localPosition = Blend(s, target, LerpUtils::Lerp(i, lerpType));
        co_await engine::Wait::Frame();
    }
}

Routine EngineComplements::WorldRotationAnim(Transform* transform, Quaternion target, float duration, LERP_TYPE lerpType) {
    Ref<Transform> t(transform);
    if (!t) co_return;
    Claim claim(IdOf(t.get()), Kind::Rotation);
    if (!(duration > 0.0f)) {  // no time to spend: jump
        t->SetRotation(target);
        co_return;
    }
    float i = 0.0f;
    const Quaternion s = t->rotation();
    while (i < 1.0f) {
        if (!t || !claim.Held()) co_return;
        i = Step(i, duration);
        // Rotations are interpolated along the arc by Slerp, as blending the components the way
        // Blend does would not turn evenly.
        t->SetRotation(Quaternion::Slerp(s, target, LerpUtils::Lerp(i, lerpType)));
        co_await engine::Wait::Frame();
    }
}

Routine EngineComplements::LocalRotationAnim(Transform* transform, Quaternion target, float duration, LERP_TYPE lerpType) {
    Ref<Transform> t(transform);
    if (!t) co_return;
    Claim claim(IdOf(t.get()), Kind::Rotation);
    if (!(duration > 0.0f)) {  // no time to spend: jump
        t->localRotation = target;
        co_return;
    }
    float i = 0.0f;
    const Quaternion s = t->localRotation;
    while (i < 1.0f) {
        if (!t || !claim.Held()) co_return;
        i = Step(i, duration);
        t->localRotation = Quaternion::Slerp(s, target, LerpUtils::Lerp(i, lerpType));
        co_await engine::Wait::Frame();
    }
}

Routine EngineComplements::CanvasGroupAlphaAnim(engine::CanvasGroup* canvasGroup, float target, float duration,
                                                LERP_TYPE lerpType) {
    Ref<engine::CanvasGroup> g(canvasGroup);
    if (!g) co_return;
    Claim claim(IdOf(g.get()), Kind::Alpha);
    if (!(duration > 0.0f)) {  // no time to spend: jump
        g->alpha = target;
        co_return;
    }
    float i = 0.0f;
    const float s = g->alpha;
    // The start alpha is read once, so a fade begun halfway through another continues from the
    // value then shown, without a jump.
    while (i < 1.0f) {
        if (!g || !claim.Held()) co_return;
        i = Step(i, duration);
        g->alpha = s + (target - s) * Mathf::Clamp01(LerpUtils::Lerp(i, lerpType));
        co_await engine::Wait::Frame();
    }
}

Routine EngineComplements::MaterialColorAnim(engine::MaterialPtr material, Color target, std::string colorName,
                                             float duration, LERP_TYPE lerpType) {
    // Held weakly: a material dropped by its renderers meanwhile ends the routine.
    std::weak_ptr<engine::Material> weak = material;
    // The parameter lives as long as the coroutine does, so keeping it would hold the material
    // alive for the whole animation.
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
    // The strong pointer was needed only to read the start colour; it is let go before the first
    // wait.
    m.reset();
    while (i < 1.0f) {
        auto mat = weak.lock();
        if (!mat || !claim.Held()) co_return;
        i = Step(i, duration);
        const float e = Mathf::Clamp01(LerpUtils::Lerp(i, lerpType));
        mat->SetColor(colorName, Color(s.r + (target.r - s.r) * e, s.g + (target.g - s.g) * e,
                                       s.b + (target.b - s.b) * e, s.a + (target.a - s.a) * e));
        // Released before the wait, since mat is still in scope there and would otherwise keep the
        // material alive between frames.
        mat.reset();
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
