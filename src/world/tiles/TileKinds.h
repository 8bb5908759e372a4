#pragma once
// The plain tile kinds: ground, stairs, bridges, water, vehicles, houses and earth.
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"

#include "world/tiles/TileLand.h"

namespace vandoria {

// The layer of objects a row of coins must not run onto.
inline constexpr const char* TILE_NOT_WALK = "Tile_Not_Walk";

// Ground tiles. Once, a tenth of a second after starting, each tests whether it takes a coin
// (nothing stands on it) and whether a row of coins may run across it (walkable neighbours
// forward and back, or left and right).
class TileBasic : public TileLand {
public:
    static constexpr float RAY = 0.6f;  // up from the top, and beyond the tile's edge sideways
    engine::Ref<engine::Renderer> rendererTile;
    bool launchRay = true;  // the test is still to run
    bool canDisplayForward = false, canDisplayBack = false, canDisplayLeft = false, canDisplayRight = false;

    void Start() override;
    void LaunchRays();

private:
    bool Walkable(const engine::Vector3& direction) const;
};

// Corner tiles take a coin when nothing stands on them; they never start rows.
class TileCorner : public TileLand {
public:
    float rayDistance = 1.0f;
    void Start() override;
    void FixedUpdate() override;

private:
    bool tested_ = false;
};

class TileStaircase : public TileLand {
public:
    engine::Ref<engine::Renderer> rendererTile;
    void Start() override { TakeMaterialAndTint(rendererTile.get()); }
};

class TileBridge : public TileLand {
public:
    engine::Ref<engine::Renderer> rendererTile;
    void Start() override { TakeMaterialAndTint(rendererTile.get()); }
    // Writes the tag of what keeps touching it to the development log.
    void OnCollisionStay(const engine::Collision& collision) override;
};

class TileWater : public TileLand {
public:
    bool playSoundEffect = false;  // set from the record's "play"
    void Start() override {}
    bool GetPlaySound() const { return playSoundEffect; }
};

class TileVehicle : public TileLand {};
class TileHouse : public TileLand {};
class TileEarth : public TileLand {};

}  // namespace vandoria
