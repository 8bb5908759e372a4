#pragma once
#include <map>
#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

// GL copies of the engine's textures, uploaded on first use and again after Apply; a copy
// whose texture is gone is freed by Sweep. White() is a 1 x 1 white texture for untextured
// drawing. Needs a current GL context for its life.
class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // The GL name of `texture` (White() for null or an empty texture).
    unsigned Get(const std::shared_ptr<Texture2D>& texture);
    unsigned White() const { return white_; }
    void Sweep();
    int uploads() const { return uploads_; }

private:
    struct Entry {
        std::weak_ptr<Texture2D> texture;
        unsigned id = 0;
        int applied = -1;
    };
    std::map<const Texture2D*, Entry> entries_;
    unsigned white_ = 0;
    int uploads_ = 0;
};

}  // namespace engine
