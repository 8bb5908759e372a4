/*
 * Gathers the triangles a navigation surface bakes from and hands them to NavWorld. BuildNavMesh
 * picks root objects, walks their colliders or renderers, gives each an area and appends it to one
 * world-space NavGeometry through the Add helpers, then fills the bake settings from the surface's
 * own fields. NavWorld gets the surface's pointer with the bake, and RemoveData, which OnDisable
 * calls, takes the data out by the same pointer.
 */
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "nav/NavWorld.h"
namespace engine {

ENGINE_COPYABLE(NavMeshSurface);
ENGINE_COPYABLE(NavMeshModifier);

// Each class's table of virtual functions lives here, so using the class links this declaration.
NavMeshSurface::~NavMeshSurface() = default;

NavMeshModifier::~NavMeshModifier() = default;

// Only the settings are copied. hasData_ and warned_ are left alone, since a bake belongs to the
// surface whose pointer NavWorld was given. A new setting has to be added here or copies lose it.
NavMeshSurface& NavMeshSurface::operator=(const NavMeshSurface& o) {
    Behaviour::operator=(o);
    defaultArea = o.defaultArea;
    layerMask = o.layerMask;
    collectObjects = o.collectObjects;
    useGeometry = o.useGeometry;
    agentRadius = o.agentRadius;
    agentHeight = o.agentHeight;
    agentClimb = o.agentClimb;
    agentSlope = o.agentSlope;
    voxelSize = o.voxelSize;
    return *this;
}

namespace {

// Appends the triangles of a mesh carried through a matrix; a mesh without triangles
// gives its bounding box.
void AddMesh(NavGeometry& g, const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
             const glm::mat4& m, uint8_t area) {
    // The vertex list is flat, three floats to a vertex, so 24 floats already in it make base 8
    // and a mesh's index 2 becomes 10.
    const int base = static_cast<int>(g.vertices.size() / 3);
    for (const Vector3& v : vertices) {
        const glm::vec4 w = m * glm::vec4(v.x, v.y, v.z, 1.0f);
        g.vertices.insert(g.vertices.end(), {w.x, w.y, w.z});
    }
    const int n = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Adding base to an index outside this mesh could reach another mesh's vertices, so the
        // triangle is skipped whole, before its area is pushed: areas keeps one entry per
        // triangle.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        g.triangles.insert(g.triangles.end(), {base + a, base + b, base + c});
        g.areas.push_back(area);
    }
}

void AddBox(NavGeometry& g, const Bounds& local, const glm::mat4& m, uint8_t area) {
    std::vector<Vector3> corners;
    const Vector3 mn = local.min(), mx = local.max();
    // Bits 0, 1 and 2 of i choose the far side in x, y and z, so corner 5 is (max x, min y, max
    // z). The indices of Mesh::BoxTriangles depend on this order.
    for (int i = 0; i < 8; ++i)
        corners.emplace_back((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
    AddMesh(g, corners, Mesh::BoxTriangles(), m, area);
}

void AddCollider(NavGeometry& g, const Collider& c, uint8_t area) {
    const glm::mat4 m = c.transform()->localToWorldMatrix();
    const ColliderShape s = c.shape();
    if (s.kind == ColliderShape::Kind::Mesh && s.mesh && !s.mesh->triangles.empty()) {
        glm::mat4 shifted = m * glm::translate(glm::mat4(1.0f), glm::vec3(c.center));
        AddMesh(g, s.mesh->vertices, s.mesh->triangles, shifted, area);
        return;
    }
    // Round shapes bake as their boxes: tiles and walls are boxes, and the cells are coarse.
    const Bounds world = c.bounds();
    // The bounds are in world space already, so passing m here would move them twice.
    AddBox(g, world, glm::mat4(1.0f), area);
}

bool InLayers(const GameObject* g, int mask) { return (mask & (1 << std::clamp(g->layer, 0, 31))) != 0; }

}  // namespace

bool NavMeshSurface::BuildNavMesh() {
    NavGeometry g;
    std::vector<GameObject*> roots;
    if (collectObjects == CollectObjects::Children) {
        roots.push_back(gameObject());
    } else {
        // Only objects without a parent become roots: the search below goes down through children,
        // so a nested object listed as well would be baked twice.
        for (GameObject* o : detail::AllObjects())
            if (!o->transform()->parent()) roots.push_back(o);
    }
    // A result of -1 leaves the object out, as both loops skip negative areas. A modifier that
    // isn't active counts as none, which leaves defaultArea.
    auto areaFor = [this](const GameObject* o) -> int {
        const NavMeshModifier* mod = o->GetComponentInParent<NavMeshModifier>();
        if (mod && !mod->isActiveAndEnabled()) mod = nullptr;
        if (mod && mod->ignoreFromBuild) return -1;
        return mod && mod->overrideArea ? mod->area : defaultArea;
    };
    // Area 1 only blocks; others bake as Recast area + 1.
    auto recastArea = [](int area) -> uint8_t {
        // Recast takes area 0 as unwalkable and has 63 as its highest, hence the shift by one: 0
        // becomes 1, 2 becomes 3, and 62 or more becomes 63.
        return area == 1 ? 0 : static_cast<uint8_t>(std::clamp(area, 0, 62) + 1);
    };
    for (GameObject* root : roots) {
        if (useGeometry == NavMeshCollectGeometry::PhysicsColliders) {
            for (Collider* c : root->GetComponentsInChildren<Collider>()) {
                if (!c->enabled() || c->isTrigger || !InLayers(c->gameObject(), layerMask)) continue;
                if (c->GetComponentInParent<NavMeshAgent>()) continue;  // agents are not ground
                const int area = areaFor(c->gameObject());
                if (area < 0) continue;
                AddCollider(g, *c, recastArea(area));
            }
        } else {
            for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) {
                if (!r->enabled || !InLayers(r->gameObject(), layerMask)) continue;
                if (r->GetComponentInParent<NavMeshAgent>()) continue;
                const int area = areaFor(r->gameObject());
                if (area < 0) continue;
                const MeshFilter* filter = r->GetComponent<MeshFilter>();
                if (!filter || !filter->sharedMesh) continue;
                const Mesh& mesh = *filter->sharedMesh;
                const glm::mat4 m = r->transform()->localToWorldMatrix();
                if (mesh.triangles.empty())
                    AddBox(g, mesh.bounds, m, recastArea(area));
                else
                    AddMesh(g, mesh.vertices, mesh.triangles, m, recastArea(area));
            }
        }
    }
    NavBakeSettings settings;
    settings.radius = agentRadius;
    settings.height = agentHeight;
    settings.climb = agentClimb;
    settings.slope = agentSlope;
    // Without a voxel size a cell is a third of the agent's radius: 0.5 gives about 0.167, while
    // 0.03 would give 0.01 and is raised to 0.02.
    settings.cellSize = voxelSize > 0 ? voxelSize : std::max(agentRadius / 3.0f, 0.02f);
    NavWorld& w = NavWorld::Get();
    hasData_ = w.Build(this, std::move(g), settings);
    // warned_ keeps a surface that is baked again and again from repeating the message.
    if (!hasData_ && !warned_) {
        Debug::LogWarning("[Nav] Surface \"" + name() + "\" has nothing walkable to bake");
        warned_ = true;
    }
    return hasData_;
}

void NavMeshSurface::RemoveData() {
    if (NavWorld* w = NavWorld::TryGet()) w->RemoveData(this);
    hasData_ = false;
}

void NavMeshSurface::OnDisable() { RemoveData(); }

}  // namespace engine
