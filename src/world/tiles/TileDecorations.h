#pragma once
// The decoration tiles of the eight catalogues.
#include "engine/math/Math.h"

#include "world/tiles/TileLand.h"

namespace vandoria {

class TileDecorationLinguistic : public TileLand {
public:
    void Start() override {}
};
class TileDecorationLogic : public TileLand {
public:
    void Start() override {}
};
class TileDecorationMusical : public TileLand {
public:
    void Start() override {}
};
class TileDecorationIntrapersonal : public TileLand {
public:
    void Start() override {}
};
class TileDecorationNaturalist : public TileLand {};
class TileDecorationVisual : public TileLand {};

// Put back where it started whenever it falls through the ground, one unit higher each time.
class TileDecorationKinesthetic : public TileLand {
public:
    engine::Vector3 loadPosition;
    void Start() override;
    void FixedUpdate() override;
};

// The signage "LTINTSIGNAGE0" leaves its land, so culling never hides it.
class TileDecorationInterpersonal : public TileLand {
public:
    void Start() override;
};

}  // namespace vandoria
