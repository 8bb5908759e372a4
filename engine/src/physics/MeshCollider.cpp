#include "engine/physics/MeshCollider.h"

#include "engine/scene/GameObject.h"

namespace engine {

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
