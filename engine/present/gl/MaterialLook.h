#pragma once
#include <compare>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {

class GlProgram;
class GlTextures;

// What of a material the lit shader takes as uniforms and textures: everything but its main
// and emission colours, which go with each instance. Meshes whose materials have equal looks
// draw in one instanced call, though each object has a material of its own.
struct MaterialLook {
    int queue = Material::SHADER_QUEUE;
    bool lit = true;
    bool premultiply = false;
    bool grayscale = false;
    bool stem = false;
    float cutoff = -1.0f;  // alpha test off
    float siz = 0.0f, pos = 0.0f;
    float textureST[4] = {1, 1, 0, 0};
    std::shared_ptr<Texture2D> texture, overlay;

    static MaterialLook Of(const Material& m);
    // The colour and emission an instance of `m` carries.
    static Color Tint(const Material& m);
    static Color Emission(const Material& m);
    // Sets the look's uniforms on `lit` (in use) and binds its textures.
    void Apply(const GlProgram& lit, GlTextures& textures) const;

    // By queue first; floats compared by their bits, so any value orders.
    std::strong_ordering operator<=>(const MaterialLook& o) const;
    bool operator==(const MaterialLook& o) const { return (*this <=> o) == 0; }
};

}  // namespace engine
