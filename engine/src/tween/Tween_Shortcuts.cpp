// The transform factories of Tween: move, rotate, scale and path tweens.
#include <memory>

#include "engine/scene/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenBase.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {
// Builds a tween from a getter and a setter on a transform. Both closures ask the Ref for the
// transform on every call, so when it comes back null the getter yields T{} and the setter does
// nothing. Callers must name T, since it cannot be deduced from a lambda passed as std::function.
template <class T>
TweenPtr Bind(Transform* t, std::function<T(Transform&)> get, std::function<void(Transform&, const T&)> set, T end,
              float duration) {
    Ref<Transform> r(t);
    auto tw = Tween::To<T>(
        [r, get] {
            Transform* p = r.get();
            return p ? get(*p) : T{};
        },
        [r, set](const T& v) {
            if (Transform* p = r.get()) set(*p, v);
        },
        end, duration);
    tw->SetTarget(static_cast<const Object*>(t));
    // A null transform still gives the caller a tween object to chain calls on, but one that is
    // already killed.
    if (!t) tw->Kill();
    return tw;
}

// Tweens one coordinate, with axis 0, 1 or 2 for x, y or z. Each write reads the whole vector
// again and replaces one component, so MoveX and MoveY can run on one transform together without
// undoing each other: at (1, 2, 3), axis 1 with value 5 writes (1, 5, 3).
TweenPtr Axis(Transform* t, int axis, bool local, float end, float duration) {
    return Bind<float>(
        t, [axis, local](Transform& tr) { return (local ? tr.localPosition : tr.position())[axis]; },
        [axis, local](Transform& tr, const float& v) {
            if (local) {
                Vector3 p = tr.localPosition;
                p[axis] = v;
                tr.localPosition = p;
            } else {
                Vector3 p = tr.position();
                p[axis] = v;
                tr.SetPosition(p);
            }
        },
        end, duration);
}

// This pair is the one place where the local flag picks between localRotation and the world
// rotation, so the modes of RotateEuler need no separate local versions.
Quaternion ReadRotation(Transform& tr, bool local) { return local ? tr.localRotation : tr.rotation(); }
void WriteRotation(Transform& tr, bool local, const Quaternion& q) {
    if (local)
        tr.localRotation = q;
    else
        tr.SetRotation(q);
}

// The modes differ in what is interpolated: Fast runs between two quaternions, the others run over
// Euler angles and turn them into a rotation at each write.
TweenPtr RotateEuler(Transform* t, const Vector3& end, float duration, RotateMode mode, bool local) {
    switch (mode) {
        // The end angles become an orientation first, so whole turns are lost: an end of (0, 360,
        // 0) is the same orientation as no rotation at all.
        case RotateMode::Fast:
            return Bind<Quaternion>(
                t, [local](Transform& tr) { return ReadRotation(tr, local); },
                [local](Transform& tr, const Quaternion& q) { WriteRotation(tr, local, q); }, Quaternion::Euler(end),
                duration);
        // The angles themselves are tweened, so going from 0 to 720 about y passes through 360 and
        // makes two full turns. The start is read back from the rotation and may be a different
        // triple of angles than the one last assigned.
        case RotateMode::FastBeyond360:
            return Bind<Vector3>(
                t, [local](Transform& tr) { return ReadRotation(tr, local).eulerAngles(); },
                [local](Transform& tr, const Vector3& e) { WriteRotation(tr, local, Quaternion::Euler(e)); }, end,
                duration);
        // The getter has a side effect: it stores the starting rotation in base, which the setter
        // shares through the pointer. It must therefore run before the first write. Each write
        // builds on base and not on the current rotation, so rounding errors do not pile up over
        // the frames.
        case RotateMode::LocalAxisAdd:
        case RotateMode::WorldAxisAdd: {
            // The added angles run from zero; the rotation they add to is read at the start.
            auto base = std::make_shared<Quaternion>();
            bool own = mode == RotateMode::LocalAxisAdd;
            auto tw = Bind<Vector3>(
                t,
                [base, local](Transform& tr) {
                    *base = ReadRotation(tr, local);
                    return Vector3::zero();
                },
                [base, local, own](Transform& tr, const Vector3& e) {
                    glm::quat add = Quaternion::Euler(e);
                    // The order of the product picks the axes. base * add turns about the object's
                    // own axes; add * base turns about the fixed axes of the space the rotation is
                    // read in, which is the parent's space when local is set.
                    WriteRotation(tr, local, own ? glm::quat(*base) * add : add * glm::quat(*base));
                },
                end, duration);
            return tw;
        }
    }
    // Reached only by a value outside the enum cases above, since each of them returns inside the
    // switch.
    return nullptr;
}
}  // namespace

TweenPtr Tween::Move(Transform* t, const Vector3& end, float duration) {
    return Bind<Vector3>(
        t, [](Transform& tr) { return tr.position(); }, [](Transform& tr, const Vector3& v) { tr.SetPosition(v); }, end,
        duration);
}
TweenPtr Tween::MoveX(Transform* t, float end, float duration) { return Axis(t, 0, false, end, duration); }
TweenPtr Tween::MoveY(Transform* t, float end, float duration) { return Axis(t, 1, false, end, duration); }
TweenPtr Tween::MoveZ(Transform* t, float end, float duration) { return Axis(t, 2, false, end, duration); }

// The end is in the parent's space and is written straight to the field, while Move goes through
// SetPosition with a world position.
TweenPtr Tween::LocalMove(Transform* t, const Vector3& end, float duration) {
    return Bind<Vector3>(
        t, [](Transform& tr) { return tr.localPosition; },
        [](Transform& tr, const Vector3& v) { tr.localPosition = v; }, end, duration);
}
TweenPtr Tween::LocalMoveX(Transform* t, float end, float duration) { return Axis(t, 0, true, end, duration); }
TweenPtr Tween::LocalMoveY(Transform* t, float end, float duration) { return Axis(t, 1, true, end, duration); }
TweenPtr Tween::LocalMoveZ(Transform* t, float end, float duration) { return Axis(t, 2, true, end, duration); }

TweenPtr Tween::Rotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    return RotateEuler(t, endEuler, duration, mode, false);
}
// With the end given as a quaternion there are no angles to count turns from, so this overload
// takes no RotateMode.
TweenPtr Tween::Rotate(Transform* t, const Quaternion& end, float duration) {
    return Bind<Quaternion>(
        t, [](Transform& tr) { return tr.rotation(); }, [](Transform& tr, const Quaternion& q) { tr.SetRotation(q); },
        end, duration);
}
TweenPtr Tween::LocalRotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    return RotateEuler(t, endEuler, duration, mode, true);
}
TweenPtr Tween::LocalRotate(Transform* t, const Quaternion& end, float duration) {
    return Bind<Quaternion>(
        t, [](Transform& tr) { return tr.localRotation; },
        [](Transform& tr, const Quaternion& q) { tr.localRotation = q; }, end, duration);
}

// Works on localScale, so the scale of any parent still multiplies the result.
TweenPtr Tween::Scale(Transform* t, const Vector3& end, float duration) {
    return Bind<Vector3>(
        t, [](Transform& tr) { return tr.localScale; }, [](Transform& tr, const Vector3& v) { tr.localScale = v; }, end,
        duration);
}
TweenPtr Tween::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }

// Builds its PathTween directly and not through Bind, so it must register the tween itself. With a
// null transform the tween is ended and left unregistered, yet the caller still gets a valid
// pointer. LocalPath differs just in the last constructor argument.
std::shared_ptr<PathTween> Tween::Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type) {
    auto tw = std::make_shared<PathTween>(t, std::move(waypoints), duration, type, false);
    if (t)
        Register(tw);
    else
        tw->EndQuietly();
    return tw;
}
std::shared_ptr<PathTween> Tween::LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                                            PathType type) {
    auto tw = std::make_shared<PathTween>(t, std::move(waypoints), duration, type, true);
    if (t)
        Register(tw);
    else
        tw->EndQuietly();
    return tw;
}

}  // namespace engine
