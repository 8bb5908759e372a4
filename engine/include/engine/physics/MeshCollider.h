#pragma once
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// A mesh's shape: the convex hull of its vertices, or with `convex` off and triangles in
// the mesh, the triangles themselves (for static colliders; on a body it stays the hull).
// Without a mesh of its own it takes the MeshFilter's mesh on the same object.
class MeshCollider : public Collider {
public:
    ~MeshCollider() override;
    MeshPtr sharedMesh;
    bool convex = true;
    ColliderShape shape() const override;
};

}  // namespace engine
