#include "engine/render/GlobalFog.h"

#include <cmath>

#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(GlobalFog);

GlobalFog::~GlobalFog() = default;

float GlobalFog::Depth(float y) const {
    if (!(height > 0.0f)) return 0.0f;
    return Mathf::Clamp01((height - y) / height);
}

float GlobalFog::Amount(const Vector3& eye, const Vector3& at) const {
    if (!(height > 0.0f) || !(heightDensity > 0.0f)) return 0.0f;
    // The fog's depth averaged at the middles of equal steps from the eye to the point.
    float sum = 0.0f;
    for (int i = 0; i < kSamples; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / kSamples;
        sum += Depth(eye.y + (at.y - eye.y) * t);
    }
    const float path = Vector3::Distance(at, eye);
    return 1.0f - std::exp(-heightDensity * kDensityScale * path * sum / kSamples);
}

}  // namespace engine
