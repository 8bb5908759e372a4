/*
 * Records a tile's local pose as it wakes and brightens its material according to the height it
 * stands at. TakeMaterialAndTint has to store a material first, since the tint does nothing
 * without one. Each tint adds to the current colour, so a second call brightens the tile again.
 */
#include "world/tiles/TileLand.h"

#include <array>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(TileLand);

void TileLand::Awake() {
    position = transform()->localPosition;
    rotation = transform()->localEulerAngles();
    scale = transform()->localScale.x;
}

float TileLand::LiftForHeight(float y) {
    static constexpr std::array<float, 6> kLift = {0.11111112f, 0.11764706f, 0.13333334f,
                                                   0.15384616f, 0.16666666f, 0.17391305f};
    // Truncated and range-tested as a double, before the cast to an index: 2.9 gives kLift[2],
    // -0.5 gives kLift[0], and 6 or -1 take the value below.
    const double h = std::trunc(static_cast<double>(y));
    if (h >= 0.0 && h < static_cast<double>(kLift.size())) return kLift[static_cast<size_t>(h)];
    return 0.18181819f;
}

void TileLand::SetChangeColorByYPosition() {
    if (!materialTile) return;
    const float lift = LiftForHeight(transform()->position().y);
    const std::string& n = name();
    for (const char* keep : {"house", "flag", "LTHL1", "LTFI"})
        if (n.find(keep) != std::string::npos) return;
    engine::Color c = materialTile->color();
    c.r += lift;
    c.g += lift;
    c.b += lift;
    materialTile->SetColor(c);
}

void TileLand::TakeMaterialAndTint(engine::Renderer* renderer) {
    if (!renderer) renderer = GetComponent<engine::Renderer>();
    if (renderer) materialTile = renderer->material();
    SetChangeColorByYPosition();
}

}  // namespace vandoria
