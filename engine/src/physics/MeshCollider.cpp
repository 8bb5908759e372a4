#include "engine/physics/MeshCollider.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
namespace engine {

ENGINE_COPYABLE(MeshCollider);

// Each class's table of virtual functions lives here, so using the class links this declaration.
MeshCollider::~MeshCollider() = default;

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = sharedMesh;
    s.convex = convex;
    if (!s.mesh)
        if (auto* filter = GetComponent<MeshFilter>()) s.mesh = filter->sharedMesh;
    return s;
}

}  // namespace engine
