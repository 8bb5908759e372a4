#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenPath.h"

namespace engine {

class Transform;

// Moves a transform along waypoints at an even speed, starting from where it stands when
// the tween starts; optionally turns it to face along the path.
class PathTween : public Tween {
public:
    PathTween(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, bool local);

    // Faces the point `lookAhead` (a fraction of the path) further on; 0 switches it off.
    std::shared_ptr<PathTween> SetLookAhead(float lookAhead, const Vector3& up = Vector3::up());
    // Facing turns about the vertical axis only (the path's climb leaves the pitch alone).
    std::shared_ptr<PathTween> SetYawOnly(bool yawOnly = true);
    // Samples per curved segment (more is closer to the true curve).
    std::shared_ptr<PathTween> SetResolution(int subdivisions);

    const TweenPath& path() const { return path_; }

protected:
    void Startup() override;
    void Evaluate(float e, int cycle) override;
    float ChangeSize() const override { return path_.length(); }

private:
    Vector3 Position() const;
    void Place(const Vector3& p, const Vector3& facing);

    Ref<Transform> transform_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    bool local_;
    int subdivisions_ = 16;
    float lookAhead_ = 0.0f;
    Vector3 up_ = Vector3::up();
    bool yawOnly_ = false;
    TweenPath path_;
};

}  // namespace engine
