#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nav/NavGeometry.h"

class dtNavMesh;
class dtTileCache;

namespace engine {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshData = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// A box cut out of the mesh (world space: min x, y, z, max x, y, z).
using NavCarveBox = std::array<float, 6>;

// What a tile is built with, in cells and world units.
struct NavTileParams {
    float cs = 0, ch = 0;
    float radius = 0, height = 0, climb = 0;
    int walkableClimb = 0;  // in cells of height
    float maxError = 1.3f;
};

// A layer of a tile as the tile cache keeps it.
struct NavLayerData {
    const unsigned char* data = nullptr;
    int size = 0;
};

// A tile to build off the main thread: its layers in the tile cache (which only a new bake
// replaces, after the worker is done) and the boxes that carve the mesh (shared by the
// tiles asked for together; each tile takes those over it). Nothing in it points into the
// Detour mesh.
struct NavTileJob {
    int tx = 0, tz = 0;
    float areaMin[3] = {0, 0, 0}, areaMax[3] = {0, 0, 0};  // the tile's own area (y unused)
    const std::vector<NavLayerData>* layers = nullptr;
    std::shared_ptr<const std::vector<NavCarveBox>> boxes;
};

// Detour tile data for one layer (owned, freed with dtFree unless handed to the mesh).
struct NavTileBlob {
    int layer = 0;
    unsigned char* data = nullptr;  // null: the layer has no polygons
    int size = 0;
    uint64_t hash = 0;  // of the data as built (the mesh writes its links into it)
    NavTileBlob() = default;
    NavTileBlob(NavTileBlob&& o) noexcept : layer(o.layer), data(o.data), size(o.size), hash(o.hash) {
        o.data = nullptr;
    }
    NavTileBlob& operator=(NavTileBlob&& o) noexcept;
    ~NavTileBlob();
};

struct NavTileBuilt {
    int tx = 0, tz = 0;
    std::vector<NavTileBlob> layers;
};

// The baked navigation of every surface: the tile cache holding each tile's compressed
// layers (the floor before carving) and two copies of the Detour mesh built from them. The
// frame's queries read `mesh`; rebuilt tiles go into `shadow` off the main thread, and
// `Swap` makes it the frame's mesh, the other copy taking the same tiles before the next
// ones. Both copies go through the same additions and removals in the same order, so a
// polygon has the same reference in both. Tiles are square, `tileSize` cells across.
struct NavBake {
    NavBake();
    ~NavBake();
    NavMeshData mesh, shadow;
    std::unique_ptr<dtTileCache> cache;
    NavTileParams params;
    float orig[3] = {0, 0, 0};
    float tileWorld = 0;  // width of a tile in world units
    int tilesX = 0, tilesZ = 0;

    // Tiles whose area meets the box (clamped to the grid): x0, z0, x1, z1 inclusive.
    bool TileRange(const NavCarveBox& box, int out[4]) const;
    NavTileJob Job(int tx, int tz, std::shared_ptr<const std::vector<NavCarveBox>> boxes) const;
    // Puts tiles built one after another (a tile's last build counts) into the shadow
    // copy, leaving out those built the same as it has; true when some tile changed. One
    // thread at a time, never while `Swap` runs.
    bool Insert(std::vector<NavTileBuilt>& built);
    // Gives the shadow copy the tiles the frame's mesh took before it became the shadow, so
    // it holds the mesh of the next frame (under the same rules as `Insert`).
    void CatchUpShadow();
    // Makes the shadow copy the frame's mesh when it took tiles since the last swap; true
    // then. Never while `Insert` runs.
    bool Swap();

    // What each tile's layers in the shadow copy were built as: layer, size and hash.
    struct Stamp {
        int layer = 0, size = 0;
        uint64_t hash = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::vector<std::vector<Stamp>> stamps;  // by tile, z * tilesX + x
    // The places (slots, which polygon references carry) of the tiles `Insert` took out
    // since `ClearCut`, each once: corridors through them are cut. Worker side only.
    std::vector<char> cut;  // by place
    std::vector<unsigned> cutList;
    void ClearCut();
    // Each tile's layers in the cache, as the bake left them (only a new bake changes them).
    std::vector<std::vector<NavLayerData>> layers;

    // Tiles replaced together, kept as built so the other copy can take them too.
    struct Batch {
        std::vector<NavTileBuilt> tiles;
    };
    std::vector<Batch> sinceSwap;  // put into the shadow since the last swap
    uint64_t inserts = 0;          // batches put into the shadow, ever
    std::vector<Batch> replay;     // the shadow still lacks these (it was the frame's mesh)

    struct Parts;
    std::unique_ptr<Parts> parts;  // the cache's allocator and compressor
};

// Runs Recast over the geometry tile by tile and makes the tiled Detour mesh, carving the
// boxes; null (with the reason in `error`) when nothing walkable comes out.
std::unique_ptr<NavBake> BakeNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings,
                                     const std::vector<NavCarveBox>& boxes, std::string* error);

// Builds a tile's layers with its carving boxes. Safe on any thread.
NavTileBuilt BuildNavTile(const NavTileJob& job, const NavTileParams& params);

}  // namespace engine
