/*
 * Moves a transform along a path in local or world space and can turn it towards its direction of
 * travel. Startup builds the path from the place where the transform stands when the tween starts.
 * After that, Evaluate samples the path at the eased progress and Place writes the position and
 * rotation.
 */
#include "engine/tween/PathTween.h"

#include "engine/scene/Transform.h"

namespace engine {

PathTween::PathTween(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, bool local)
    : transform_(t), waypoints_(std::move(waypoints)), type_(type), local_(local) {
    duration_ = duration > 0.0f ? duration : 0.0f;
    // Binding the transform lets the base class end the tween once the target is gone.
    BindTarget(t);
}

std::shared_ptr<PathTween> PathTween::SetLookAhead(float lookAhead, const Vector3& up) {
    lookAhead_ = lookAhead > 0.0f ? lookAhead : 0.0f;
    up_ = up;
    return std::static_pointer_cast<PathTween>(shared_from_this());
}

std::shared_ptr<PathTween> PathTween::SetYawOnly(bool yawOnly) {
    yawOnly_ = yawOnly;
    return std::static_pointer_cast<PathTween>(shared_from_this());
}

std::shared_ptr<PathTween> PathTween::SetResolution(int subdivisions) {
    // At least one subdivision is kept. Startup reads the value when it builds the path, so a
    // later change has no effect on that path.
    subdivisions_ = subdivisions > 0 ? subdivisions : 1;
    return std::static_pointer_cast<PathTween>(shared_from_this());
}

Vector3 PathTween::Position() const {
    Transform* t = transform_.get();
    if (!t) return Vector3::zero();
    if (local_) return t->localPosition;
    return t->position();
}

void PathTween::Startup() {
    std::vector<Vector3> points;
    points.reserve(waypoints_.size() + 1);
    Vector3 start = Position();
    points.push_back(start);
    // Relative waypoints are offsets from the start and not from each other: start (1, 0, 0) with
    // waypoint (2, 0, 0) gives (3, 0, 0).
    for (const Vector3& w : waypoints_) points.push_back(relative() ? Vector3(start + w) : w);
    path_ = TweenPath(std::move(points), type_, subdivisions_);
}

void PathTween::Place(const Vector3& p, const Vector3& facing) {
    Transform* t = transform_.get();
    if (!t) return;
    if (local_)
        t->localPosition = p;
    else
        t->SetPosition(p);
    const Vector3 toward = yawOnly_ ? Vector3(facing.x, 0.0f, facing.z) : facing;
    // Without look-ahead, or with almost no direction, the rotation stays. In yaw-only mode the
    // height is dropped first, so a purely vertical move does not turn the transform.
    if (lookAhead_ <= 0.0f || toward.sqrMagnitude() < 1e-10f) return;
    Quaternion q = Quaternion::LookRotation(toward.normalized(), yawOnly_ ? Vector3::up() : up_);
    if (local_)
        t->localRotation = q;
    else
        t->SetRotation(q);
}

void PathTween::Evaluate(float e, int cycle) {
    const auto& pts = path_.points();
    Vector3 shift = Vector3::zero();
    // The base class passes a cycle other than 0 only for incremental loops. Each loop then begins
    // where the one before ended: a path from x = 0 to 10 is shifted by 20 in cycle 2.
    if (cycle != 0 && pts.size() > 1) shift = (pts.back() - pts.front()) * static_cast<float>(cycle);
    Vector3 here = path_.PointAt(e);
    Vector3 facing;
    if (lookAhead_ > 0.0f) {
        // With a look-ahead of 0.1, progress 0.95 would look at 1.05, past the end, so the stretch
        // from 0.9 to 1 gives the direction.
        float ahead = e + lookAhead_;
        if (ahead <= 1.0f)
            facing = path_.PointAt(ahead) - here;
        else  // near the end: keep the direction of the last stretch
            facing = path_.PointAt(1.0f) - path_.PointAt(1.0f - lookAhead_);
    }
    Place(here + shift, facing);
}

}  // namespace engine
