/*
 * Renders each text and pixel size once into a white texture and reuses it until it goes unused.
 * Get looks up or makes a line and stamps it with frame_; Sweep advances frame_ and frees old
 * lines, so it belongs once at the end of a frame. The cache owns the textures and fonts, so the
 * renderer and SDL_ttf must outlive it.
 */
#include "engine/present/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {}

TextCache::~TextCache() {
    for (auto& [key, e] : lines_) SDL_DestroyTexture(e.line.texture);
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(int px) {
    // One failed open, at whatever size, ends all later tries and keeps the error from repeating.
    if (fontMissing_) return nullptr;
    if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
    if (!f) {
        fontMissing_ = true;
        Debug::LogError("[present] font missing: \"" + fontPath_ + "\" (" + TTF_GetError() +
                        "); install fonts-dejavu-core. Texts are drawn as boxes");
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[px] = f;
    return f;
}

bool TextCache::fontAvailable() { return Font(16) != nullptr; }

TextCache::Line TextCache::Get(const std::string& text, int px) {
    if (text.empty()) return {};
    // Clamped before the key is made, so sizes 600 and 512 share one entry.
    px = std::clamp(px, kMinPx, kMaxPx);
    auto key = std::make_pair(px, text);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.line;
    }
    TTF_Font* font = Font(px);
    if (!font) return {};
    std::string shown = text;
    if (shown.size() > kMaxLineBytes) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If byte 4096 is the second of a
        // pair, the cut moves to 4095 and drops the whole character.
        size_t cut = kMaxLineBytes;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown.resize(cut);
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, shown.c_str(), SDL_Color{255, 255, 255, 255});
    Entry e;
    e.lastUsed = frame_;
    if (s) {
        e.line.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.line.width = s->w;
        e.line.height = s->h;
        SDL_FreeSurface(s);
        if (e.line.texture) SDL_SetTextureBlendMode(e.line.texture, SDL_BLENDMODE_BLEND);
    }
    if (!e.line.texture) e.line = {};  // remembered as empty: not retried every frame
    lines_[key] = e;
    // The texture stays the cache's: callers must not destroy it or keep it past a Sweep that may
    // free it.
    return e.line;
}

void TextCache::Sweep() {
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last used at frame 10 survives frame 130 and is freed at 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
