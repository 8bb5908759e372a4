/*
 * Searches, measures and animates transform trees. The lookups walk a hierarchy and return the
 * first match or null. The timed routines share one pattern: hold the object by Ref, read the
 * start value, write a blended value each frame, wait for the end of the frame, and stop if the
 * object is gone. They finish by writing the end value exactly, since the last step in the loop
 * falls short of it. A duration of zero or less skips the loop, and with it the division by the
 * duration.
 */
#include "util/scene/SceneUtils.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace vandoria {

using engine::Bounds;
using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Ref;
using engine::Renderer;
using engine::Routine;
using engine::Transform;
using engine::Vector3;

namespace {

const char* const EMISSION = "_EmissionColor";

// Kept as Refs because the emission routines hold the list across frames, during which a renderer
// may be destroyed; SetEmission skips those.
std::vector<Ref<Renderer>> GatherRenderers(Transform* ob) {
    std::vector<Ref<Renderer>> out;
    for (Renderer* r : ob->GetComponentsInChildren<Renderer>(false)) out.emplace_back(r);
    return out;
}

void SetEmission(std::vector<Ref<Renderer>>& renderers, const Color& c) {
    for (auto& r : renderers)
        if (r)
            if (auto m = r->material()) m->SetColor(EMISSION, c);
}

// Transforms all eight corners, since a rotated box reaches further than its two extreme corners
// show: a unit cube turned 45 degrees about y spans about 1.41 in x. The bits of i choose the
// signs, so i = 5 is +x, -y, +z.
void Grow(Bounds& box, bool& empty, const Bounds& local, const glm::mat4& toWorld) {
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner = local.center + Vector3((i & 1) ? local.extents.x : -local.extents.x,
                                                      (i & 2) ? local.extents.y : -local.extents.y,
                                                      (i & 4) ? local.extents.z : -local.extents.z);
        const Vector3 world(glm::vec3(toWorld * glm::vec4(glm::vec3(corner), 1.0f)));
        // The first corner replaces the box instead of growing it, so the placeholder position
        // from ComputeBounds does not stretch the result.
        if (empty) {
            box = Bounds(world, Vector3::zero());
            empty = false;
        } else {
            box.Encapsulate(world);
        }
    }
}

}  // namespace

// Depth first, the parent itself before its children, by exact name; with duplicates the first one
// met wins.
Transform* SceneUtils::GetObject(Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    if (parent->gameObject()->name == name) return parent;
    for (Transform* child : parent->children())
        if (Transform* found = GetObject(child, name)) return found;
    return nullptr;
}

Transform* SceneUtils::Find2(Transform* t, const std::string& name) { return GetObject(t, name); }

void SceneUtils::DestroyChildren(Transform* t) {
    if (!t) return;
    // Works on a copy, so the walk does not depend on the child list staying unchanged while
    // objects are destroyed.
    const std::vector<Transform*> children = t->children();
    for (Transform* child : children) engine::Destroy(child->gameObject());
}

// Matches part of the name, so "Glass" also finds "Glass (Instance)"; the first hit in renderer
// order is returned.
engine::MaterialPtr SceneUtils::FindMaterial(Transform* root, const std::string& name) {
    if (!root) return nullptr;
    for (Renderer* r : root->GetComponentsInChildren<Renderer>(false))
        for (const auto& m : r->materials())
            if (m && m->name.find(name) != std::string::npos) return m;
    return nullptr;
}

// World-space box around the meshes at and below `transform`, which must not be null. Without any
// mesh it is a box of zero size at the transform's position. Skinned meshes count with their
// mesh's stored bounds, so the current pose does not enter.
Bounds SceneUtils::ComputeBounds(Transform* transform) {
    Bounds box(transform->position(), Vector3::zero());
    bool empty = true;
    for (engine::MeshFilter* f : transform->GetComponentsInChildren<engine::MeshFilter>(false))
        if (f->sharedMesh) Grow(box, empty, f->sharedMesh->bounds, f->transform()->localToWorldMatrix());
    for (engine::SkinnedMeshRenderer* s : transform->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false))
        if (s->sharedMesh) Grow(box, empty, s->sharedMesh->bounds, s->transform()->localToWorldMatrix());
    return box;
}

// Turns `t` so that its local `axis` points along the world direction `target`. The axis is
// normalised here but `target` is not, so it must have unit length for the dot product to be the
// cosine. Local up (0, 1, 0) on an unrotated object with target (1, 0, 0) gives n = (0, 0, -1) and
// a turn of 90 degrees.
void SceneUtils::AlignAxis(Transform* t, Vector3 axis, Vector3 target) {
    if (!t) return;
    Vector3 v = t->TransformDirection(axis);
    v = v.magnitude() > 0.00001f ? Vector3(v / v.magnitude()) : Vector3::zero();
    Vector3 n = Vector3::Cross(v, target);
    n = n.magnitude() > 0.00001f ? Vector3(n / n.magnitude()) : Vector3::zero();
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float d = Mathf::Clamp(Vector3::Dot(v, target), -0.999999f, 0.999999f);
    t->Rotate(n, std::acos(d) * 180.0f / Mathf::PI, Transform::Space::World);
}

Routine SceneUtils::ExecDelayed(std::function<void()> fr, float delay) {
    co_await engine::Wait::Seconds(delay);
    if (fr) fr();
}

// Runs on `o`; with no owner nothing is started and `fr` is never called.
engine::Coroutine SceneUtils::ExecDelayed(engine::Behaviour* o, std::function<void()> fr, float delay) {
    if (!o) return {};
    return o->StartCoroutine(ExecDelayed(std::move(fr), delay));
}

// Blends world rotation from the value read at the first step.
Routine SceneUtils::RotateObject(Transform* ob, Quaternion target, float dur) {
    Ref<Transform> t(ob);
    if (!t) co_return;
    const Quaternion s = t->rotation();
    float time = 0.0f;
    while (time < dur) {
        t->SetRotation(Quaternion::Lerp(s, target, time / dur));
        time += engine::Time::deltaTime();
        co_await engine::Wait::EndOfFrame();
        if (!t) co_return;
    }
    t->SetRotation(target);
}

// A quadratic Bezier curve built from two nested blends. Halfway, the point is a quarter of the
// start, half of `control` and a quarter of the target, so the path bends toward `control` without
// touching it in general.
Routine SceneUtils::MoveObjectQuadratic(Transform* ob, Vector3 control, Vector3 target, float gotoDuration) {
    Ref<Transform> t(ob);
    if (!t) co_return;
    const Vector3 p0 = t->position();
    float time = 0.0f;
    while (time < gotoDuration) {
        const float u = Mathf::Clamp01(time / gotoDuration);
        const Vector3 a = p0 + (control - p0) * u;
        const Vector3 b = control + (target - control) * u;
        t->SetPosition(a + (b - a) * u);
        time += engine::Time::deltaTime();
        co_await engine::Wait::EndOfFrame();
        if (!t) co_return;
    }
    t->SetPosition(target);
}

Routine SceneUtils::ScaleUpDownObject(Transform* ob, float scale, float duration) {
    Ref<Transform> t(ob);
    if (!t) co_return;
    const Vector3 s = t->localScale;
    float time = 0.0f;
    while (time < duration) {
        // Maps time to -1..1, so c is a parabola: 0 at both ends and 1 in the middle. With scale
        // 1.2, a quarter of the way gives x = -0.5, c = 0.75 and 1.15 times the start size.
        const float x = 2.0f * time / duration - 1.0f;
        const float c = Mathf::Clamp01(1.0f - x * x);
        t->localScale = s + (s * scale - s) * c;
        time += engine::Time::deltaTime();
        co_await engine::Wait::EndOfFrame();
        if (!t) co_return;
    }
    // Restores the starting scale exactly, as the last frame may have stopped slightly above or
    // below it.
    t->localScale = s;
}

Routine SceneUtils::MoveObjectLog(Transform* ob, Transform* target, float gotoDuration, std::function<void()> onEnd) {
    Ref<Transform> t(ob);
    Ref<Transform> goal(target);
    if (!t || !goal) co_return;
    float time = 0.0f;
    while (time < gotoDuration) {
        time += engine::Time::deltaTime();
        // A first frame with zero delta time still moves the clock on.
        if (time < 0.000001f) time += 0.0001f;
        // The factor is 0 up to half the duration and reaches 1 at the end; at three quarters it
        // is about 0.38. It applies to the distance still left from the current position, not from
        // the start.
        const float a = Mathf::Clamp01((std::exp(2.0f * time / gotoDuration) - 2.7182817f) / 4.6707745f);
        const Vector3 p = t->position();
        t->SetPosition(p + (goal->position() - p) * a);
        co_await engine::Wait::EndOfFrame();
        if (!t || !goal) co_return;
    }
    t->SetPosition(goal->position());
    if (onEnd) onEnd();
}

// Both ends are read anew each frame, so the path follows them if they move. If any of the three
// is destroyed, the routine ends without calling `onEnd`.
Routine SceneUtils::MoveObject(Transform* ob, Transform* A, Transform* target, float gotoDuration,
                               std::function<void()> onEnd) {
    Ref<Transform> t(ob);
    Ref<Transform> from(A);
    Ref<Transform> goal(target);
    if (!t || !from || !goal) co_return;
    t->SetPosition(from->position());
    float time = 0.0f;
    while (time < gotoDuration) {
        t->SetPosition(Vector3::LerpUnclamped(from->position(), goal->position(), Mathf::Clamp01(time / gotoDuration)));
        time += engine::Time::deltaTime();
        co_await engine::Wait::EndOfFrame();
        if (!t || !from || !goal) co_return;
    }
    t->SetPosition(goal->position());
    if (onEnd) onEnd();
}

// The start is fixed when the routine first runs. `onEnd` is called only on arrival, not when the
// object is destroyed on the way.
Routine SceneUtils::MoveObject(Transform* ob, Vector3 target, float gotoDuration, std::function<void()> onEnd) {
    Ref<Transform> t(ob);
    if (!t) co_return;
    const Vector3 s = t->position();
    float time = 0.0f;
    while (time < gotoDuration) {
        t->SetPosition(Vector3::LerpUnclamped(s, target, Mathf::Clamp01(time / gotoDuration)));
        time += engine::Time::deltaTime();
        co_await engine::Wait::EndOfFrame();
        if (!t) co_return;
    }
    t->SetPosition(target);
    if (onEnd) onEnd();
}

Routine SceneUtils::MoveObjectLocal(Transform* ob, Vector3 target, float gotoDuration) {
    Ref<Transform> t(ob);
    if (!t) co_return;
    const Vector3 s = t->localPosition;
    float time = 0.0f;
    while (time < gotoDuration) {
        t->localPosition = Vector3::LerpUnclamped(s, target, Mathf::Clamp01(time / gotoDuration));
        time += engine::Time::deltaTime();
        co_await engine::Wait::EndOfFrame();
        if (!t) co_return;
    }
    t->localPosition = target;
}

// Fades emission up over `tblend`, holds it for `duration`, then fades it out, so the whole takes
// about duration + 2 * tblend. With `tblend` 0 both fades are skipped and the colour switches on
// and off.
Routine SceneUtils::EmissiveHighlight(Transform* ob, Color color, float duration, float tblend) {
    Ref<Transform> t(ob);
    if (!t) co_return;
    std::vector<Ref<Renderer>> renderers = GatherRenderers(t.get());
    float time = 0.0f;
    while (time < tblend) {
        SetEmission(renderers, color * (time / tblend));
        time += engine::Time::deltaTime();
        co_await engine::Wait::EndOfFrame();
        if (!t) co_return;
    }
    SetEmission(renderers, color);
    co_await engine::Wait::Seconds(duration);
    if (!t) co_return;
    // Counts the same clock back down, so the fade out takes as long as the fade in did.
    while (time > 0.0f) {
        SetEmission(renderers, color * (time / tblend));
        time -= engine::Time::deltaTime();
        co_await engine::Wait::EndOfFrame();
        if (!t) co_return;
    }
    SetEmission(renderers, color * 0.0f);
}

// Starts from zero times the colour, whatever the emission was before, and leaves the full colour
// set.
Routine SceneUtils::EmissiveTo(Transform* ob, Color color, float duration) {
    Ref<Transform> t(ob);
    if (!t) co_return;
    std::vector<Ref<Renderer>> renderers = GatherRenderers(t.get());
    float time = 0.0f;
    while (time < duration) {
        SetEmission(renderers, color * (time / duration));
        time += engine::Time::deltaTime();
        co_await engine::Wait::EndOfFrame();
        if (!t) co_return;
    }
    SetEmission(renderers, color);
}

}  // namespace vandoria
