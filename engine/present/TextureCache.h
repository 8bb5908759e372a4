#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture2D.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The GPU copies of the engine's textures (sprites, raw images): uploaded on first use and
// again after each Apply, freed once the engine's texture is gone (its asset unloaded).
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture on the renderer, or null when it cannot be made (logged once per texture).
    SDL_Texture* Get(const std::shared_ptr<Texture2D>& texture);
    // Frees the copies of textures that no longer exist. Called once per frame.
    void Sweep();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture2D> owner;
        SDL_Texture* texture = nullptr;
        int applyCount = -1;
        int width = 0, height = 0;
        bool failed = false;
    };
    static void Free(Entry& e);
    bool Upload(Entry& e, const Texture2D& t);

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture2D*, Entry> entries_;
};

}  // namespace engine
