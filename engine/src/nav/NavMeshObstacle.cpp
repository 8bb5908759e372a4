#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "nav/NavWorld.h"
namespace engine {

ENGINE_COPYABLE(NavMeshObstacle);

// Each class's table of virtual functions lives here, so using the class links this declaration.
NavMeshObstacle::~NavMeshObstacle() = default;

Bounds NavMeshObstacle::carvedBounds() const {
    const Vector3 local = shape == NavMeshObstacleShape::Box ? size : Vector3(2 * radius, height, 2 * radius);
    // The world box around the turned box: its centre moved, each half size the sum of the
    // axes' reach along it.
    const glm::mat4 m = transform()->localToWorldMatrix();
    const glm::vec4 c = m * glm::vec4(center.x, center.y, center.z, 1.0f);
    const Vector3 e = local * 0.5f;
    Bounds b;
    b.center = Vector3(c.x, c.y, c.z);
    for (int i = 0; i < 3; ++i)
        b.extents[i] = std::abs(m[0][i] * e.x) + std::abs(m[1][i] * e.y) + std::abs(m[2][i] * e.z);
    return b;
}

void NavMeshObstacle::OnEnable() { NavWorld::Get().Add(this); }

void NavMeshObstacle::OnDisable() {
    if (NavWorld* w = NavWorld::TryGet()) w->Remove(this);
}

}  // namespace engine
