/*
 * Forwards navigation queries to the single NavWorld and keeps area indices within its 32 costs:
 * an index outside 0..31 is ignored when set and reads as 1.
 */
#include "engine/nav/NavMesh.h"

#include "nav/NavWorld.h"

namespace engine {

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return NavWorld::Get().Sample(source, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    return NavWorld::Get().Path(source, target, areaMask, path);
}

void NavMesh::SetAreaCost(int area, float cost) {
    if (area >= 0 && area < 32) NavWorld::Get().areaCost[area] = cost;
}

float NavMesh::GetAreaCost(int area) { return area >= 0 && area < 32 ? NavWorld::Get().areaCost[area] : 1.0f; }

int NavMesh::GetAreaFromName(const std::string& name) {
    // Names match exactly, case included, and give fixed indices; an unknown name gives -1, which
    // SetAreaCost ignores.
    if (name == "Walkable") return 0;
    if (name == "Not Walkable") return 1;
    if (name == "Jump") return 2;
    return -1;
}

bool NavMesh::hasData() { return NavWorld::Get().hasMesh(); }

void NavMesh::WaitForPendingUpdates() { NavWorld::Get().CompletePending(); }

}  // namespace engine
