#include "engine/render/DepthOfField.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(DepthOfField);

DepthOfField::~DepthOfField() = default;

float DepthOfField::BlurRadius(float depth) const {
    if (!(aperture > 0.0f) || !(maxBlurPixels > 0.0f) || !(depth > 0.0f)) return 0.0f;
    const float a = std::min(aperture, 1.0f);
    // The circle of confusion of a thin lens focused at the focal distance, relative to it.
    const float focus = std::max(focalDistance, 1e-3f);
    const float coc = a * std::fabs(depth - focus) / depth;
    return std::min(coc, 1.0f) * maxBlurPixels;
}

}  // namespace engine
