/*
 * Caches one GL texture per engine texture, keyed by address, with a weak pointer to tell whether
 * the address still means the same object. Get compares apply counts to decide on an upload; Sweep
 * drops entries whose texture has expired.
 */
#include "engine/present/gl/GlTextures.h"

#include <epoxy/gl.h>

namespace engine {

namespace {

// Only level 0 is uploaded, and GL's default minifying filter wants mipmaps, without which the
// texture would be incomplete. Acts on the bound texture.
void Parameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

GlTextures::GlTextures() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const unsigned char px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    Parameters();
}

GlTextures::~GlTextures() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

unsigned GlTextures::Get(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_;
    Entry& e = entries_[texture.get()];
    if (e.texture.lock() != texture) {
        // A new texture at the address of a freed one: its own upload.
        if (e.id) glDeleteTextures(1, &e.id);
        // Id 0 makes the next lines generate a name, and -1 differs from the apply count, forcing
        // an upload.
        e = Entry{texture, 0, -1};
    }
    if (!e.id) glGenTextures(1, &e.id);
    // Bound even when nothing is uploaded, so Get changes the active unit's binding.
    glBindTexture(GL_TEXTURE_2D, e.id);
    if (e.applied != texture->applyCount()) {
        // Rows bottom first, as GL's texture coordinates.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->GetRawTextureData().data());
        Parameters();
        e.applied = texture->applyCount();
        ++uploads_;
    }
    return e.id;
}

void GlTextures::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Only the weak pointer is asked; the key may dangle and is not dereferenced.
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
