#pragma once
#include <memory>
#include <string>

#include "nav/NavGeometry.h"

class dtNavMesh;

namespace engine {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshData = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Runs Recast over geometry and makes a Detour mesh of one tile; null (with the reason in
// `error`) when nothing walkable comes out.
NavMeshData BakeNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings, std::string* error);

}  // namespace engine
