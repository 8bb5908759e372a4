#pragma once
#include "engine/render/Material.h"

namespace vandoria {

// Switches a material of the standard lit shader between its blend modes: the blend
// factors and depth writes, the alpha keywords, then the render queue.
class StandardShaderUtils {
public:
    enum class BlendMode : int { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    // Any other mode value changes nothing.
    static void ChangeRenderMode(engine::Material& standardShaderMaterial, BlendMode blendMode);
};

}  // namespace vandoria
