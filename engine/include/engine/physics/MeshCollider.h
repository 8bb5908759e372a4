#pragma once
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// The convex hull of a mesh's vertices; without a mesh of its own it takes the
// MeshFilter's mesh on the same object when it joins the world.
class MeshCollider : public Collider {
public:
    MeshPtr sharedMesh;
    bool convex = true;
    ColliderShape shape() const override;
};

}  // namespace engine
