/*
 * Keeps SDL copies of engine textures, keyed by the engine texture's address. Get finds or makes
 * the entry, and when the texture's apply count differs from the stored one it has Upload flip the
 * rows and send the pixels. Sweep later destroys the copies whose owner has expired. The SDL
 * textures are raw pointers, so an entry has to pass through Free before it is reset or erased.
 */
#include "engine/present/TextureCache.h"

#include <SDL.h>

#include "engine/core/Debug.h"

namespace engine {

TextureCache::~TextureCache() {
    // The renderer must still exist here, as SDL destroys a renderer's textures along with it.
    for (auto& [key, e] : entries_) Free(e);
}

void TextureCache::Free(Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
}

bool TextureCache::Upload(Entry& e, const Texture2D& t) {
    const int w = t.width(), h = t.height();
    if (!e.texture || e.width != w || e.height != h) {
        Free(e);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.texture) return false;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.width = w;
        e.height = h;
    }
    // The engine keeps the bottom row first; the renderer wants the top row first.
    const auto& raw = t.GetRawTextureData();
    const size_t pitch = static_cast<size_t>(w) * 4;
    std::vector<std::uint8_t> flipped(raw.size());
    // Row y lands at h - 1 - y: with h = 3, row 0 goes to row 2 and row 1 stays.
    for (int y = 0; y < h; ++y)
        std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(y * pitch), pitch,
                    flipped.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * pitch));
    return SDL_UpdateTexture(e.texture, nullptr, flipped.data(), static_cast<int>(pitch)) == 0;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    Entry& e = entries_[texture.get()];
    if (e.owner.lock() != texture) {  // new, or an old texture's address reused
        Free(e);
        e = Entry{};
        e.owner = texture;
    }
    if (e.failed) return nullptr;
    if (e.applyCount != texture->applyCount()) {
        if (!Upload(e, *texture)) {
            Debug::LogWarning("[present] cannot upload texture \"" + texture->name + "\" (" +
                              std::to_string(texture->width()) + "x" + std::to_string(texture->height()) +
                              "): " + SDL_GetError() + "; drawn as a box");
            Free(e);
            // Stops further attempts, so a texture that failed doesn't retry and log on every
            // call.
            e.failed = true;
            return nullptr;
        }
        e.applyCount = texture->applyCount();
    }
    return e.texture;
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
