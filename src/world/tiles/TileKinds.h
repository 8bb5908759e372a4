#pragma once
// The plain tile kinds: ground, stairs, bridges, water, vehicles, houses and earth.
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"

#include "world/tiles/TileLand.h"

namespace vandoria {

// Ground tiles; their coin tests come with the coins in lands.
class TileBasic : public TileLand {
public:
    void Start() override { TakeMaterialAndTint(nullptr); }
};

class TileCorner : public TileLand {
public:
    void Start() override { TakeMaterialAndTint(nullptr); }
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
