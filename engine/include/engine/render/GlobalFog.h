#pragma once
#include "engine/math/Math.h"
#include "engine/render/PostEffect.h"

namespace engine {

// Height fog of a camera: a fog lying on the ground up to `height`, thickest at the bottom
// and thinning linearly to nothing at its top, of density `heightDensity`. Kept as state on
// the camera's object; the GL presenter mixes `color` into the meshes it draws by `Amount`.
// Nothing fogs while `height` or `heightDensity` is not positive.
class GlobalFog : public PostEffect {
public:
    ~GlobalFog() override;

    float height = 1.0f;
    float heightDensity = 2.0f;
    Color color = Color(0.72f, 0.8f, 0.74f, 1.0f);

    // Density units per world unit of path at the bottom of the fog.
    static constexpr float kDensityScale = 0.05f;
    // Samples along a view ray that `Amount` (and the presenter's shader) average.
    static constexpr int kSamples = 8;

    // How far below the fog's top the height `y` lies, 0 (at or above the top) to 1.
    float Depth(float y) const;
    // The share of fog colour, 0 to 1, over a point `at` seen from `eye`.
    float Amount(const Vector3& eye, const Vector3& at) const;
};

}  // namespace engine
