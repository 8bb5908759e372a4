#pragma once
#include <string>

#include "engine/math/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// The nearest point of the navigation mesh to a query point.
struct NavMeshHit {
    Vector3 position;
    Vector3 normal = Vector3::up();
    float distance = Mathf::Infinity;
    int mask = 0;  // the area bit of the polygon found
    bool hit = false;
};

// Queries on the current player's navigation mesh (every baked surface together) and the
// costs of its areas. Areas: 0 "Walkable", 1 "Not Walkable" (never part of the mesh),
// 2 "Jump", 3 and up as the game names them. Area masks select areas 0-15 by bit.
struct NavMesh {
    static constexpr int AllAreas = -1;

    // The nearest mesh point within maxDistance of `source`; false (and no hit) otherwise.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    // A path over the mesh: complete, partial (to the reachable point nearest the target)
    // or invalid (either end away from the mesh, then false).
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // The cost per unit of length of walking an area (default 1).
    static void SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);
    // Bit of the area called "Walkable", "Not Walkable" or "Jump"; -1 for other names.
    static int GetAreaFromName(const std::string& name);
    // Whether any surface is baked.
    static bool hasData();
    // Carving obstacles rebuild the tiles they touch on a worker thread; the mesh takes the
    // new tiles at the start of a later frame (two at most). This waits for every rebuild
    // asked for so far and puts it in now.
    static void WaitForPendingUpdates();
};

}  // namespace engine
