#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CollectObjects { All, Children };
enum class NavMeshCollectGeometry { RenderMeshes, PhysicsColliders };

// A walkable surface baked at run time from the colliders (or rendered meshes) in the
// scene or under its object, on the layers of `layerMask`. Triangles take the surface's
// `defaultArea` unless a NavMeshModifier above them says otherwise. Every baked surface
// joins one navigation mesh, so neighbouring surfaces connect; baking again (after a land
// is built) replaces this surface's share.
class NavMeshSurface : public Behaviour {
public:
    ~NavMeshSurface() override;
    int defaultArea = 0;
    int layerMask = ~0;
    CollectObjects collectObjects = CollectObjects::All;
    NavMeshCollectGeometry useGeometry = NavMeshCollectGeometry::PhysicsColliders;
    // Agent the mesh is baked for.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    // Size of a voxel; 0 means a third of the agent radius.
    float voxelSize = 0.0f;

    // Gathers this surface's geometry now; the mesh is baked again at its next use (a
    // query, an agent's step), so surfaces built one after another bake once. False
    // (logged once per surface) when nothing in it can be walked on.
    // An object copy takes the settings; the copy holds no baked data until it is built.
    NavMeshSurface& operator=(const NavMeshSurface& o);

    bool BuildNavMesh();
    // Takes this surface's share out of the mesh.
    void RemoveData();
    bool hasData() const { return hasData_; }

    // Called when it is disabled or destroyed: its share leaves the mesh.
    void OnDisable() override;

private:
    friend class NavWorld;
    bool hasData_ = false;
    bool warned_ = false;
};

}  // namespace engine
