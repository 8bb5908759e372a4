/*
 * Turns a list of triangles into a Detour mesh of a single tile. PlainGeometry gathers the
 * vertices and index triples, and PlainBake takes them through voxels, regions, contours and
 * polygons, each stage reading what an earlier one left. The order of the stages is therefore
 * fixed, and an intermediate is freed only after the last stage that reads it. Detour packs the
 * polygons into one data block, which the returned mesh then owns.
 */
#pragma once
// A navigation mesh made the plain way, for baselines: Recast over triangles in one tile,
// then Detour, with nothing of the engine around it.
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

struct PlainGeometry {
    std::vector<float> vertices;
    std::vector<int> triangles;

    // An axis-aligned box by its corners.
    void AddBox(float x0, float y0, float z0, float x1, float y1, float z1) {
        // Taken before the corners go in, so a second box gets base 8 and its corner 3 becomes
        // index 11.
        const int base = static_cast<int>(vertices.size() / 3);
        // The bits of i pick the corner: bit 0 for x, bit 1 for y, bit 2 for z, so corner 6 is
        // (x0, y1, z1). The face table depends on this numbering, and its winding on x0 < x1, y0 <
        // y1 and z0 < z1.
        for (int i = 0; i < 8; ++i)
            vertices.insert(vertices.end(), {(i & 1) ? x1 : x0, (i & 2) ? y1 : y0, (i & 4) ? z1 : z0});
        // Faces wound so that their normals point out (the top one up).
        const int faces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 4, 6}, {0, 6, 2},
                                  {1, 3, 7}, {1, 7, 5}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
        for (const auto& f : faces)
            for (int k : f) triangles.push_back(base + k);
    }
};

// Null when nothing walkable comes out. The caller frees it with dtFreeNavMesh.
inline dtNavMesh* PlainBake(const PlainGeometry& g, float cs, float radius = 0.5f, float height = 2.0f,
                            float climb = 0.4f) {
    rcContext ctx(false);
    const int nv = static_cast<int>(g.vertices.size() / 3), nt = static_cast<int>(g.triangles.size() / 3);
    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = cs * 0.5f;
    cfg.walkableSlopeAngle = 45;
    // From here sizes are whole voxels. Height and radius round up and climb rounds down, so the
    // grid never grants more room than asked. With cs 0.25, ch is 0.125: height 2 gives 16, climb
    // 0.4 gives 3 and radius 0.5 gives 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(height / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(climb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(radius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 4;
    // Region areas count cells: with cs 0.25, 400 cells are 25 square units.
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(g.vertices.data(), nv, cfg.bmin, cfg.bmax);
    // Adds headroom above the highest vertex. The grid size comes from x and z alone, so it does
    // not grow.
    cfg.bmax[1] += height;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    rcHeightfield* solid = rcAllocHeightfield();
    rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    // Zero is Recast's unwalkable area. The marking below only sets triangles that are flat
    // enough, so the rest must start at zero.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nv, g.triangles.data(), nt, areas.data());
    rcRasterizeTriangles(&ctx, g.vertices.data(), nv, g.triangles.data(), areas.data(), nt, *solid, cfg.walkableClimb);
    // The filters change only the areas of spans, and the compact field keeps walkable spans
    // alone, so they have to run before it is built.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf);
    rcFreeHeightField(solid);
    // Shrinks the floor by the agent's radius before regions are formed, so that paths can treat
    // the agent as a point.
    rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
    rcBuildDistanceField(&ctx, *chf);
    rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
    rcContourSet* cset = rcAllocContourSet();
    rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset);
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh);
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    // Detour's default filter passes a polygon only if it has some flag set, so zero here would
    // make the mesh impassable.
    std::vector<unsigned short> flags(static_cast<size_t>(pmesh->npolys), 1);
    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = flags.data();
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    // Detour takes these in world units, not in the voxel counts of cfg.
    p.walkableHeight = height;
    p.walkableRadius = radius;
    p.walkableClimb = climb;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // With no polygons the second call is skipped and data stays null.
    const bool made = pmesh->npolys > 0 && dtCreateNavMeshData(&p, &data, &size);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
    if (!made) return nullptr;
    dtNavMesh* mesh = dtAllocNavMesh();
    // The flag makes the mesh free the block with its tile. A failed init has not taken it over,
    // so that branch frees both.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return mesh;
}

}  // namespace bench
