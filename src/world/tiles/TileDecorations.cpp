/*
 * Gives two kinds of decoration tile their own behaviour: one recovers from a fall, the other
 * detaches a single named object from its parent at start.
 */
#include "world/tiles/TileDecorations.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(TileDecorationInterpersonal);
ENGINE_COPYABLE(TileDecorationIntrapersonal);
ENGINE_COPYABLE(TileDecorationKinesthetic);
ENGINE_COPYABLE(TileDecorationLinguistic);
ENGINE_COPYABLE(TileDecorationLogic);
ENGINE_COPYABLE(TileDecorationMusical);
ENGINE_COPYABLE(TileDecorationNaturalist);
ENGINE_COPYABLE(TileDecorationVisual);

namespace {
constexpr float kFloor = -10.0f;
}

void TileDecorationKinesthetic::Start() { loadPosition = transform()->position(); }

void TileDecorationKinesthetic::FixedUpdate() {
    // The second test leaves alone a tile whose saved height is not above the floor, since
    // restoring it would not bring it back up.
    if (transform()->position().y < kFloor && loadPosition.y > kFloor) {
        transform()->SetPosition(loadPosition);
        // Raised after the move: a tile that started at y = 0 returns to 0 first, then to 1.
        loadPosition.y += 1.0f;
    }
}

void TileDecorationInterpersonal::Start() {
    if (name() == "LTINTSIGNAGE0") transform()->SetParent(nullptr, true);
}

}  // namespace vandoria
