#include "engine/nav/NavMeshObstacle.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "nav/NavWorld.h"
namespace engine {

ENGINE_COPYABLE(NavMeshObstacle);

// Each class's table of virtual functions lives here, so using the class links this declaration.
NavMeshObstacle::~NavMeshObstacle() = default;

Bounds NavMeshObstacle::carvedBounds() const {
    const Vector3 local = shape == NavMeshObstacleShape::Box ? size : Vector3(2 * radius, height, 2 * radius);
    return Renderer::TransformBounds(Bounds(center, local), transform()->localToWorldMatrix());
}

void NavMeshObstacle::OnEnable() { NavWorld::Get().Add(this); }

void NavMeshObstacle::OnDisable() {
    if (NavWorld* w = NavWorld::TryGet()) w->Remove(this);
}

}  // namespace engine
