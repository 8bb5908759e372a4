#include "world/tiles/TileDecorations.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace vandoria {

namespace {
constexpr float kFloor = -10.0f;
}

void TileDecorationKinesthetic::Start() { loadPosition = transform()->position(); }

void TileDecorationKinesthetic::FixedUpdate() {
    if (transform()->position().y < kFloor && loadPosition.y > kFloor) {
        transform()->SetPosition(loadPosition);
        loadPosition.y += 1.0f;
    }
}

void TileDecorationInterpersonal::Start() {
    if (name() == "LTINTSIGNAGE0") transform()->SetParent(nullptr, true);
}

}  // namespace vandoria
