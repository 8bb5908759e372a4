#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Laid-out lines of text rendered once per pixel size into white textures (tinted when
// drawn), with the font opened once per size. Lines not drawn for a while are freed.
// Without the font every call returns null and the reason is logged once.
class TextCache {
public:
    // Lines unused for this many frames are freed.
    static constexpr int kKeepFrames = 120;
    // Pixel sizes are clamped to this range.
    static constexpr int kMinPx = 1;
    static constexpr int kMaxPx = 512;
    // Longer lines are rendered up to this many bytes (at a character boundary).
    static constexpr std::size_t kMaxLineBytes = 4096;

    TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // The line at `px` pixels, or an empty Line (no font, or nothing to draw).
    Line Get(const std::string& text, int px);
    bool fontAvailable();
    // Ends a frame: frees lines not drawn in the last kKeepFrames frames.
    void Sweep();
    std::size_t size() const { return lines_.size(); }

private:
    TTF_Font* Font(int px);
    struct Entry {
        Line line;
        std::int64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool fontMissing_ = false;
    std::int64_t frame_ = 0;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::map<std::pair<int, std::string>, Entry> lines_;
};

}  // namespace engine
