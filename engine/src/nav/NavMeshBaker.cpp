/*
 * Turns triangles into a tiled Detour mesh and takes in rebuilt tiles later. BakeNavMesh
 * rasterizes each tile with Recast, keeps its layers in a tile cache, then passes them through
 * Job, BuildNavTile and Insert. Two meshes are kept: Insert changes `shadow` and logs copies of
 * the tiles in `sinceSwap`, Swap exchanges the meshes and turns that log into `replay`, and
 * replaying it brings the other mesh level. Stamps remember what each tile last took, so an
 * identical build changes nothing. Jobs point into the bake's layers, so the bake has to outlive
 * them.
 */
#include "nav/NavMeshBaker.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavTileBlob& NavTileBlob::operator=(NavTileBlob&& o) noexcept {
    if (this != &o) {
        dtFree(data);
        layer = o.layer;
        data = o.data;
        size = o.size;
        // Left null so that the source's destructor does not free the buffer that now belongs
        // here.
        o.data = nullptr;
    }
    return *this;
}

NavTileBlob::~NavTileBlob() { dtFree(data); }

namespace {

// Layers a tile may stack (floors above floors); more are left out.
constexpr int kMaxLayers = 4;
// Cells across a tile when the world is small enough.
constexpr int kTileCells = 64;
// At most this many tiles along a side; wider worlds get wider tiles.
constexpr int kMaxTilesPerSide = 64;

struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayersFree {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Recast wants a context; it logs nothing here.
class QuietContext : public rcContext {
public:
    QuietContext() : rcContext(false) {}
};

// Layers are kept as they are: they are small, and copying them for a build is the cost
// that matters.
struct CopyCompressor : dtTileCacheCompressor {
    // A plain copy never grows, so the input size is the upper bound.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// The smallest number of bits n with 2^n >= v: 1 gives 0, 5 gives 3 and 16384 gives 14.
int Bits(unsigned v) {
    int bits = 0;
    unsigned p = 1;
    while (p < v) {
        p <<= 1;
        ++bits;
    }
    return bits;
}

// Stores the reason if the caller gave a place for it. BakeNavMesh ignores the result and returns
// nullptr itself.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// FNV-1a over the bytes, eight at a time, the high bits folded down after each word.
uint64_t Hash(const unsigned char* data, int size) {
    uint64_t h = 14695981039346656037ull;
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        // Copied instead of read through a cast pointer, as the data need not be aligned for a
        // 64-bit read.
        std::memcpy(&w, data + i, 8);
        h = (h ^ w) * 1099511628211ull;
        // Multiplying carries bits only upwards, so without this the high bytes of a word would
        // never reach the low bits of the hash.
        h ^= h >> 32;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return (h ^ static_cast<uint64_t>(size)) * 1099511628211ull;
}

// Compares x and z only, so a box at any height counts. Boxes that just touch the tile count too,
// which matches TileRange, where a box ending exactly on a tile border reaches the next tile.
bool Overlaps(const NavCarveBox& b, const float* mn, const float* mx) {
    return b[0] <= mx[0] && b[3] >= mn[0] && b[2] <= mx[2] && b[5] >= mn[2];
}

}  // namespace

// The tile cache keeps pointers to both members, so they sit in one heap block that stays put for
// as long as the cache lives.
struct NavBake::Parts {
    dtTileCacheAlloc alloc;
    CopyCompressor compressor;
};

NavBake::NavBake() : parts(std::make_unique<Parts>()) {}

NavBake::~NavBake() {
    cache.reset();  // before the allocator and compressor it uses
}

// Gives the tiles a box meets as inclusive indices {x0, z0, x1, z1}, clamped to the grid, or false
// when it misses the grid. With tiles 10 wide and the origin at 0, a box from x = -3 to 12 gives
// -1 and 1, clamped to 0 and 1. Height is not looked at.
bool NavBake::TileRange(const NavCarveBox& box, int out[4]) const {
    if (tilesX <= 0 || tilesZ <= 0) return false;
    const int x0 = static_cast<int>(std::floor((box[0] - orig[0]) / tileWorld));
    const int z0 = static_cast<int>(std::floor((box[2] - orig[2]) / tileWorld));
    const int x1 = static_cast<int>(std::floor((box[3] - orig[0]) / tileWorld));
    const int z1 = static_cast<int>(std::floor((box[5] - orig[2]) / tileWorld));
    if (x1 < 0 || z1 < 0 || x0 >= tilesX || z0 >= tilesZ) return false;
    out[0] = std::max(x0, 0);
    out[1] = std::max(z0, 0);
    out[2] = std::min(x1, tilesX - 1);
    out[3] = std::min(z1, tilesZ - 1);
    return true;
}

// Describes one tile build without copying its layers: the job points into `layers`, which must
// stay in place until the build is done. A place outside the grid leaves job.layers null, and
// BuildNavTile then returns no layers. Only x and z of the area are set, the two axes Overlaps
// reads.
NavTileJob NavBake::Job(int tx, int tz, std::shared_ptr<const std::vector<NavCarveBox>> boxes) const {
    NavTileJob job;
    job.tx = tx;
    job.tz = tz;
    if (tx >= 0 && tz >= 0 && tx < tilesX && tz < tilesZ) job.layers = &layers[static_cast<size_t>(tz * tilesX + tx)];
    job.areaMin[0] = orig[0] + tx * tileWorld;
    job.areaMin[2] = orig[2] + tz * tileWorld;
    job.areaMax[0] = job.areaMin[0] + tileWorld;
    job.areaMax[2] = job.areaMin[2] + tileWorld;
    job.boxes = std::move(boxes);
    return job;
}

namespace {

// Every old tile at the places goes before the new ones come, so two neighbours replaced
// together are linked to each other once. The mesh takes the data it adds.
void Replace(dtNavMesh& m, const std::vector<NavTileBuilt*>& tiles) {
    // addTile refuses a place that is still taken, so the old tiles have to be gone first.
    // Removing a tile also makes references to its polygons invalid, which is how holders of old
    // paths can tell.
    for (const NavTileBuilt* t : tiles) {
        const dtMeshTile* old[kMaxLayers * 2];
        const int n = static_cast<const dtNavMesh&>(m).getTilesAt(t->tx, t->tz, old, kMaxLayers * 2);
        dtTileRef refs[kMaxLayers * 2];
        for (int i = 0; i < n; ++i) refs[i] = m.getTileRef(old[i]);
        for (int i = 0; i < n; ++i) m.removeTile(refs[i], nullptr, nullptr);
    }
    // A tile that was added belongs to the mesh, so its pointer is cleared here. One that was
    // refused keeps its data, which the blob then frees, and Insert reads this difference to tell
    // which layers went in.
    for (NavTileBuilt* t : tiles)
        for (NavTileBlob& b : t->layers)
            if (b.data && dtStatusSucceed(m.addTile(b.data, b.size, DT_TILE_FREE_DATA, 0, nullptr))) b.data = nullptr;
}

NavTileBuilt Copy(const NavTileBuilt& t) {
    NavTileBuilt c;
    c.tx = t.tx;
    c.tz = t.tz;
    for (const NavTileBlob& b : t.layers) {
        NavTileBlob k;
        k.layer = b.layer;
        k.size = b.size;
        k.hash = b.hash;
        if (b.data) {
            // The buffer has to come from dtAlloc, because the mesh that takes it, or the blob's
            // destructor, releases it with dtFree.
            k.data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(b.size), DT_ALLOC_PERM));
            if (k.data) std::memcpy(k.data, b.data, static_cast<size_t>(b.size));
        }
        // Layers without data are copied as well, so that index k means the same layer in the copy
        // and in the source; Insert relies on this.
        c.layers.push_back(std::move(k));
    }
    return c;
}

// Batches are applied one by one in the order they were inserted, so where a tile occurs in
// several the last one stays. The list is then emptied, and a second call does nothing.
void ReplayInto(dtNavMesh& m, std::vector<NavBake::Batch>& batches) {
    for (NavBake::Batch& b : batches) {
        std::vector<NavTileBuilt*> tiles;
        for (NavTileBuilt& t : b.tiles) tiles.push_back(&t);
        Replace(m, tiles);
    }
    batches.clear();
}

}  // namespace

// Puts built tiles into the shadow and returns whether anything changed; the frame's mesh is not
// touched until Swap. Data the shadow accepts is taken out of `built`.
bool NavBake::Insert(std::vector<NavTileBuilt>& built) {
    // The shadow first takes what the frame's mesh got before it became the shadow.
    ReplayInto(*shadow, replay);
    // The last build of each tile counts; tiles built the same as what the copy has stay,
    // and paths through them stay valid.
    std::vector<NavTileBuilt*> changed;
    std::vector<int> seen;  // tile indices
    // Runs from the back so that the first time an index turns up is its latest build; earlier
    // builds of that tile are then skipped through `seen`.
    for (size_t i = built.size(); i-- > 0;) {
        NavTileBuilt& t = built[i];
        if (t.tx < 0 || t.tz < 0 || t.tx >= tilesX || t.tz >= tilesZ) continue;
        const int index = t.tz * tilesX + t.tx;
        if (std::find(seen.begin(), seen.end(), index) != seen.end()) continue;
        seen.push_back(index);
        // A tile with nothing walkable left gives an empty list. That still differs from the
        // stamps of a tile that had polygons, so the old polygons are removed.
        std::vector<Stamp> now;
        for (const NavTileBlob& b : t.layers)
            if (b.data) now.push_back(Stamp{b.layer, b.size, b.hash});
        if (now != stamps[static_cast<size_t>(index)]) changed.push_back(&t);
    }
    if (changed.empty()) return false;
    Batch batch;
    for (const NavTileBuilt* t : changed) {
        // The copy has to be made before Replace, which hands the original data over to the
        // shadow. The other mesh gets this copy after the next Swap.
        batch.tiles.push_back(Copy(*t));
        // Its places as the frame's mesh has them (the shadow took the same tiles first).
        const dtMeshTile* was[kMaxLayers * 2];
        const int n = static_cast<const dtNavMesh&>(*shadow).getTilesAt(t->tx, t->tz, was, kMaxLayers * 2);
        for (int k = 0; k < n; ++k) {
            const unsigned slot = shadow->decodePolyIdTile(shadow->getTileRef(was[k]));
            // Marks the slots whose polygons are about to go. `cut` answers whether a slot is
            // marked, and `cutList` holds each marked slot once so that ClearCut need not walk the
            // whole array.
            if (slot < cut.size() && !cut[slot]) {
                cut[slot] = 1;
                cutList.push_back(slot);
            }
        }
    }
    Replace(*shadow, changed);
    for (size_t i = 0; i < changed.size(); ++i) {
        const NavTileBuilt& t = *changed[i];
        std::vector<Stamp>& was = stamps[static_cast<size_t>(t.tz * tilesX + t.tx)];
        was.clear();
        // The layers the copy took (their data is the mesh's now).
        for (size_t k = 0; k < t.layers.size(); ++k)
            if (batch.tiles[i].layers[k].data && !t.layers[k].data)
                was.push_back(Stamp{t.layers[k].layer, t.layers[k].size, t.layers[k].hash});
    }
    sinceSwap.push_back(std::move(batch));
    ++inserts;
    return true;
}

// Insert does the same before it changes anything, so calling this first only moves the work to an
// earlier moment.
void NavBake::CatchUpShadow() { ReplayInto(*shadow, replay); }

void NavBake::ClearCut() {
    for (unsigned slot : cutList) cut[slot] = 0;
    cutList.clear();
}

// Makes the shadow the frame's mesh, or returns false when nothing was inserted since the last
// swap. Overwriting `replay` loses nothing: a batch in `sinceSwap` means Insert ran, and Insert
// empties `replay` before adding one.
bool NavBake::Swap() {
    if (sinceSwap.empty()) return false;
    std::swap(mesh, shadow);
    replay = std::move(sinceSwap);
    sinceSwap.clear();
    return true;
}

// Builds the mesh data of one tile from its stored layers, with the job's boxes cut out. It only
// reads the job and uses an allocator and compressor of its own, not the bake's. A layer that
// cannot be unpacked is skipped, and one that yields no polygons comes back without data.
NavTileBuilt BuildNavTile(const NavTileJob& job, const NavTileParams& p) {
    NavTileBuilt out;
    out.tx = job.tx;
    out.tz = job.tz;
    dtTileCacheAlloc alloc;
    CopyCompressor compressor;
    if (!job.layers) return out;
    for (const NavLayerData& bytes : *job.layers) {
        dtTileCacheLayer* layer = nullptr;
        // The decompressor takes a mutable buffer; ours only reads it.
        if (dtStatusFailed(dtDecompressTileCacheLayer(&alloc, &compressor, const_cast<unsigned char*>(bytes.data),
                                                      bytes.size, &layer)))
            continue;
        // The header lies inside the layer's own allocation, so every read of it has to come
        // before the layer is freed below.
        const dtTileCacheLayerHeader* header = layer->header;
        // Boxes are cut into the cells before regions are built, so the polygons already go around
        // them. The stored layer bytes stay as they were, and a later build with other boxes
        // starts from the uncut floor.
        if (job.boxes)
            for (const NavCarveBox& b : *job.boxes)
                if (Overlaps(b, job.areaMin, job.areaMax))
                    dtMarkBoxArea(*layer, header->bmin, p.cs, p.ch, &b[0], &b[3], DT_TILECACHE_NULL_AREA);
        NavTileBlob blob;
        blob.layer = header->tlayer;
        dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&alloc);
        dtTileCachePolyMesh* polys = dtAllocTileCachePolyMesh(&alloc);
        // Each step reads what the one before it wrote: regions, then contours, then polygons. The
        // first failure stops the chain and leaves the blob empty.
        const bool built =
            contours && polys && dtStatusSucceed(dtBuildTileCacheRegions(&alloc, *layer, p.walkableClimb)) &&
            dtStatusSucceed(dtBuildTileCacheContours(&alloc, *layer, p.walkableClimb, p.maxError, *contours)) &&
            dtStatusSucceed(dtBuildTileCachePolyMesh(&alloc, *contours, *polys));
        if (built && polys->npolys > 0) {
            // Polygon flags carry the area bit, so area masks filter them.
            for (int i = 0; i < polys->npolys; ++i)
                polys->flags[i] = static_cast<unsigned short>(1u << std::clamp(polys->areas[i] - 1, 0, 15));
            dtNavMeshCreateParams params{};
            params.verts = polys->verts;
            params.vertCount = polys->nverts;
            params.polys = polys->polys;
            params.polyAreas = polys->areas;
            params.polyFlags = polys->flags;
            params.polyCount = polys->npolys;
            params.nvp = DT_VERTS_PER_POLYGON;
            // These three are in world units, while p.walkableClimb, used for the regions and
            // contours above, counts cells.
            params.walkableHeight = p.height;
            params.walkableRadius = p.radius;
            params.walkableClimb = p.climb;
            params.tileX = header->tx;
            params.tileY = header->ty;
            params.tileLayer = header->tlayer;
            params.cs = p.cs;
            params.ch = p.ch;
            params.buildBvTree = false;
            dtVcopy(params.bmin, header->bmin);
            dtVcopy(params.bmax, header->bmax);
            if (!dtCreateNavMeshData(&params, &blob.data, &blob.size)) blob.data = nullptr;
            if (blob.data) blob.hash = Hash(blob.data, blob.size);
        }
        // Reached on failure as well; both mesh frees accept the null pointer of an allocation
        // that did not succeed.
        dtFreeTileCachePolyMesh(&alloc, polys);
        dtFreeTileCacheContourSet(&alloc, contours);
        dtFreeTileCacheLayer(&alloc, layer);
        out.layers.push_back(std::move(blob));
    }
    return out;
}

// Bakes the whole world, or returns nullptr with a reason in `error`. It fixes the grid, sets up
// both meshes and the tile cache, sorts the triangles into tiles, then builds and inserts tile by
// tile.
std::unique_ptr<NavBake> BakeNavMesh(const NavGeometry& g, const NavBakeSettings& s,
                                     const std::vector<NavCarveBox>& boxes, std::string* error) {
    if (g.empty()) {
        Fail(error, "no geometry");
        return nullptr;
    }
    const int nv = static_cast<int>(g.vertices.size() / 3);
    const int nt = static_cast<int>(g.triangles.size() / 3);
    QuietContext ctx;

    rcConfig cfg{};
    cfg.cs = std::max(s.cellSize, 0.01f);
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = std::clamp(s.slope, 0.0f, 89.0f);
    // Height and radius round up and climb rounds down, so rounding errs on the strict side. The
    // default settings give cells 0.1667 wide and 0.08335 high: a height of 24 cells, a climb of 4
    // and a radius of 3.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.height / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(s.climb / cfg.ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.radius / cfg.cs)));
    // Each tile is rasterized with a rim of its neighbours' ground. The rim is wider than the
    // radius, so erosion near a tile's edge sees the same walls as the tile next to it and the two
    // sides meet.
    cfg.borderSize = cfg.walkableRadius + 3;
    rcCalcBounds(g.vertices.data(), nv, cfg.bmin, cfg.bmax);
    // Room above the highest floor for the agent.
    cfg.bmax[1] += s.height;
    // For example, 5000 cells along x need tiles (5000 + 63) / 64 = 79 cells wide, and (5000 + 78)
    // / 79 = 64 tiles cover them. A world of 120 by 60 cells keeps 64-cell tiles and gets 2 by 1.
    int cellsX = 0, cellsZ = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cellsX, &cellsZ);
    if (cellsX <= 0 || cellsZ <= 0) {
        Fail(error, "empty area");
        return nullptr;
    }
    // Tiles of 64 cells, wider where the world needs more than 64 along a side; a layer
    // addresses at most 255 cells across, border included.
    int tileSize = std::max({kTileCells, (cellsX + kMaxTilesPerSide - 1) / kMaxTilesPerSide,
                             (cellsZ + kMaxTilesPerSide - 1) / kMaxTilesPerSide});
    if (tileSize + 2 * cfg.borderSize > 255) {
        Fail(error, "area too large for its cell size");
        return nullptr;
    }
    cfg.tileSize = tileSize;
    cfg.width = cfg.height = tileSize + 2 * cfg.borderSize;

    auto bake = std::make_unique<NavBake>();
    bake->tilesX = (cellsX + tileSize - 1) / tileSize;
    bake->tilesZ = (cellsZ + tileSize - 1) / tileSize;
    bake->tileWorld = tileSize * cfg.cs;
    bake->stamps.resize(static_cast<size_t>(bake->tilesX * bake->tilesZ));
    bake->layers.resize(bake->stamps.size());
    dtVcopy(bake->orig, cfg.bmin);
    NavTileParams& tp = bake->params;
    tp.cs = cfg.cs;
    tp.ch = cfg.ch;
    tp.radius = s.radius;
    tp.height = s.height;
    tp.climb = s.climb;
    tp.walkableClimb = cfg.walkableClimb;
    tp.maxError = 1.3f;

    const int maxTiles = bake->tilesX * bake->tilesZ * kMaxLayers;
    const int tileBits = Bits(static_cast<unsigned>(maxTiles));
    // Tile and polygon indices share 22 bits of a 32-bit reference, since Detour's init wants at
    // least 10 left for the salt. The largest grid, 64 * 64 * 4 = 16384 tiles, takes 14 bits and
    // leaves 8, or 256 polygons a tile; 2 * 1 * 4 = 8 tiles take 3, and the cap of 16 bits
    // applies.
    const int polyBits = std::min(22 - tileBits, 16);
    dtNavMeshParams mp{};
    dtVcopy(mp.orig, cfg.bmin);
    mp.tileWidth = mp.tileHeight = bake->tileWorld;
    mp.maxTiles = maxTiles;
    mp.maxPolys = 1 << polyBits;
    bake->mesh.reset(dtAllocNavMesh());
    bake->shadow.reset(dtAllocNavMesh());
    // Both meshes get the same parameters, so tiles built for one fit the other.
    if (!bake->mesh || !bake->shadow || dtStatusFailed(bake->mesh->init(&mp)) ||
        dtStatusFailed(bake->shadow->init(&mp))) {
        Fail(error, "mesh init");
        return nullptr;
    }
    bake->cut.assign(static_cast<size_t>(bake->mesh->getMaxTiles()), 0);
    dtTileCacheParams cp{};
    dtVcopy(cp.orig, cfg.bmin);
    cp.cs = cfg.cs;
    cp.ch = cfg.ch;
    cp.width = cp.height = tileSize;
    cp.walkableHeight = s.height;
    cp.walkableRadius = s.radius;
    cp.walkableClimb = s.climb;
    cp.maxSimplificationError = tp.maxError;
    cp.maxTiles = maxTiles;
    cp.maxObstacles = 1;  // carving is done per build, from the world's own list
    bake->cache = std::make_unique<dtTileCache>();
    if (dtStatusFailed(bake->cache->init(&cp, &bake->parts->alloc, &bake->parts->compressor, nullptr))) {
        Fail(error, "tile cache init");
        return nullptr;
    }

    // Walkable slopes take their triangle's area; steep ones only block.
    std::vector<unsigned char> slopeOk(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nv, g.triangles.data(), nt,
                            slopeOk.data());
    // Each triangle goes to the tiles its box meets (with their borders).
    std::vector<std::vector<int>> bins(static_cast<size_t>(bake->tilesX * bake->tilesZ));
    const float border = cfg.borderSize * cfg.cs;
    for (int t = 0; t < nt; ++t) {
        float mn[3] = {1e30f, 1e30f, 1e30f}, mx[3] = {-1e30f, -1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &g.vertices[static_cast<size_t>(g.triangles[t * 3 + k]) * 3];
            dtVmin(mn, v);
            dtVmax(mx, v);
        }
        // Widened by the border because a tile also rasterizes ground beyond its edge. Without
        // this, a wall just across the edge would be left out and the floor beside it would not be
        // eroded.
        NavCarveBox box{mn[0] - border, mn[1], mn[2] - border, mx[0] + border, mx[1], mx[2] + border};
        int r[4];
        if (!bake->TileRange(box, r)) continue;
        for (int z = r[1]; z <= r[3]; ++z)
            for (int x = r[0]; x <= r[2]; ++x) bins[static_cast<size_t>(z * bake->tilesX + x)].push_back(t);
    }

    const auto shared = std::make_shared<const std::vector<NavCarveBox>>(boxes);
    bool any = false;
    for (int tz = 0; tz < bake->tilesZ; ++tz)
        for (int tx = 0; tx < bake->tilesX; ++tx) {
            const std::vector<int>& tris = bins[static_cast<size_t>(tz * bake->tilesX + tx)];
            // A tile that no triangle reaches stays without layers, so a later job for it builds
            // nothing.
            if (tris.empty()) continue;
            float tmin[3] = {cfg.bmin[0] + tx * bake->tileWorld - border, cfg.bmin[1],
                             cfg.bmin[2] + tz * bake->tileWorld - border};
            float tmax[3] = {cfg.bmin[0] + (tx + 1) * bake->tileWorld + border, cfg.bmax[1],
                             cfg.bmin[2] + (tz + 1) * bake->tileWorld + border};
            std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
            if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, tmin, tmax, cfg.cs, cfg.ch)) {
                Fail(error, "heightfield");
                return nullptr;
            }
            for (int t : tris) {
                const float* a = &g.vertices[static_cast<size_t>(g.triangles[t * 3]) * 3];
                const float* b = &g.vertices[static_cast<size_t>(g.triangles[t * 3 + 1]) * 3];
                const float* c = &g.vertices[static_cast<size_t>(g.triangles[t * 3 + 2]) * 3];
                const unsigned char area = slopeOk[t] == RC_WALKABLE_AREA ? g.areas[t] : RC_NULL_AREA;
                rcRasterizeTriangle(&ctx, a, b, c, area, *solid, cfg.walkableClimb);
            }
            // Low obstacles come first: this pass makes steps within the climb height walkable,
            // and run after the ledge pass it could undo what that one ruled out.
            rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
            rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
            std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
            std::unique_ptr<rcHeightfieldLayerSet, LayersFree> layers(rcAllocHeightfieldLayerSet());
            if (!chf || !layers ||
                !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
                !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
                !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *layers)) {
                Fail(error, "layers");
                return nullptr;
            }
            for (int i = 0; i < std::min(layers->nlayers, kMaxLayers); ++i) {
                const rcHeightfieldLayer& l = layers->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                // Detour calls the second grid axis y; here it is the world's z.
                header.ty = tz;
                header.tlayer = i;
                dtVcopy(header.bmin, l.bmin);
                dtVcopy(header.bmax, l.bmax);
                header.width = static_cast<unsigned char>(l.width);
                header.height = static_cast<unsigned char>(l.height);
                header.minx = static_cast<unsigned char>(l.minx);
                header.maxx = static_cast<unsigned char>(l.maxx);
                header.miny = static_cast<unsigned char>(l.miny);
                header.maxy = static_cast<unsigned char>(l.maxy);
                header.hmin = static_cast<unsigned short>(l.hmin);
                header.hmax = static_cast<unsigned short>(l.hmax);
                unsigned char* data = nullptr;
                int size = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&bake->parts->compressor, &header, l.heights, l.areas, l.cons,
                                                         &data, &size)))
                    continue;
                // The cache frees the data once it has accepted it; a refused layer is freed here.
                if (dtStatusFailed(bake->cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                    dtFree(data);
            }
            dtCompressedTileRef refs[kMaxLayers];
            const int n = bake->cache->getTilesAt(tx, tz, refs, kMaxLayers);
            for (int i = 0; i < n; ++i) {
                // The layer bytes remain in the cache and only their address and size are noted,
                // so these entries hold only while the cache keeps its tiles.
                const dtCompressedTile* tile = bake->cache->getTileByRef(refs[i]);
                if (tile && tile->data)
                    bake->layers[static_cast<size_t>(tz * bake->tilesX + tx)].push_back(
                        NavLayerData{tile->data, tile->dataSize});
            }
            std::vector<NavTileBuilt> built;
            built.push_back(BuildNavTile(bake->Job(tx, tz, shared), tp));
            // Has to run before Insert, which clears the data pointers of the layers the mesh
            // takes.
            for (const NavTileBlob& b : built[0].layers) any = any || b.data;
            bake->Insert(built);
        }
    if (!any) {
        Fail(error, "nothing walkable");
        return nullptr;
    }
    // Both copies hold every tile.
    bake->Swap();
    // Every tile went into the shadow, which Swap has just made the frame's mesh. The other mesh
    // is still empty and is filled here from the logged copies.
    ReplayInto(*bake->shadow, bake->replay);
    bake->ClearCut();
    return bake;
}

}  // namespace engine
