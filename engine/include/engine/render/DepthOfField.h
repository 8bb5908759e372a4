#pragma once
#include "engine/render/PostEffect.h"

namespace engine {

// Depth of field of a camera: what lies away from `focalDistance` (world units along the
// view) is blurred, the more the wider the `aperture` (0 sharp, 1 the widest). Kept as state
// on the camera's object; the GL presenter draws it as a pass after the camera's scene when
// the camera's PostProcessLayer is enabled.
class DepthOfField : public PostEffect {
public:
    ~DepthOfField() override;

    float aperture = 0.0f;
    float focalDistance = 2.5f;
    float maxBlurPixels = 8.0f;

    // The blur radius in pixels of what lies `depth` world units ahead of the camera.
    float BlurRadius(float depth) const;
    // Whether a pass is needed at all.
    bool Active() const { return enabled() && aperture > 0.0f && maxBlurPixels > 0.0f; }
};

}  // namespace engine
