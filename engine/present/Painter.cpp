/*
 * Plays a draw list in order onto an SDL renderer, later commands over earlier ones. Each command
 * has its clip settled first, then is drawn by kind, with textures and text lines taken from two
 * caches. The list measures y up from the bottom while SDL measures it down from the top, so each
 * drawing path flips y with the height passed in, which must be that of the target. Call the
 * end-of-frame step after the drawing, as it may free cached textures.
 */
#include "engine/present/Painter.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "engine/core/Utf.h"

namespace engine {

namespace {

// Clamps before scaling, so values outside 0 to 1 can't wrap around: 1.2 gives 255 and 0.5 gives
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer), textures_(renderer), texts_(renderer, fontPath) {}

void Painter::Fill(const DrawCommand& c, const Color& color) {
    SDL_Color k = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    // SDL wants the top edge: on a target 100 high, a rect with y 10 and height 20 starts at 100 -
    // 30 = 70.
    SDL_FRect r{c.rect.x, static_cast<float>(height_) - c.rect.yMax(), c.rect.width, c.rect.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void Painter::Triangles(const DrawCommand& c, SDL_Texture* texture) {
    std::vector<SDL_Vertex> v(c.points.size());
    const SDL_Color k = ToSdl(c.color);
    // Texture coordinates and per-point colours count only when there is one for each point;
    // otherwise the triangles are drawn untextured or in the command's single colour.
    const bool uv = texture && c.uvs.size() == c.points.size();
    const bool each = c.colors.size() == c.points.size();
    for (size_t i = 0; i < v.size(); ++i) {
        v[i].position = {c.points[i].x, static_cast<float>(height_) - c.points[i].y};
        v[i].color = each ? ToSdl(c.colors[i]) : k;
        v[i].tex_coord = uv ? SDL_FPoint{c.uvs[i].x, 1.0f - c.uvs[i].y} : SDL_FPoint{0, 0};
    }
    SDL_RenderGeometry(renderer_, uv ? texture : nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Painter::Glyphs(const DrawCommand& c) {
    // Each character's line texture (its pen box) into its placed cell, a colour per corner.
    const size_t n = std::min({c.glyphs.size(), c.glyphPx.size(), c.cells.size() / 4, c.colors.size() / 4});
    // A glyph needs four cells and four colours, so a list cut short drops the last glyphs instead
    // of being read past its end: 39 cells serve 9 glyphs.
    for (size_t i = 0; i < n; ++i) {
        const char32_t ch = c.glyphs[i];
        std::u16string unit;
        // Characters above 0xFFFF need a surrogate pair in UTF-16: 0x1F600 gives 0xD83D and
        // 0xDE00.
        if (ch > 0xFFFF) {
            unit.push_back(static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10)));
            unit.push_back(static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF)));
        } else {
            unit.push_back(static_cast<char16_t>(ch));
        }
        const std::string utf8 = Utf::ToUtf8(unit);
        TextCache::Line line = texts_.Get(utf8, c.glyphPx[i]);
        if (!line.texture) continue;
        SDL_SetTextureColorMod(line.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(line.texture, 255);
        // The corners run bottom left, top left, top right, bottom right; the cells must use the
        // same order, and the two triangles share the diagonal from 0 to 2.
        const SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        SDL_Vertex v[6];
        int k = 0;
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            const Vector2& p = c.cells[i * 4 + static_cast<size_t>(corner)];
            v[k].position = {p.x, static_cast<float>(height_) - p.y};
            v[k].color = ToSdl(c.colors[i * 4 + static_cast<size_t>(corner)]);
            v[k].tex_coord = uv[corner];
            ++k;
        }
        SDL_RenderGeometry(renderer_, line.texture, v, 6, nullptr, 0);
    }
}

void Painter::Draw(const DrawList& list, int height, const Color& clear) {
    height_ = height;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color k = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, 255);
    SDL_RenderClear(renderer_);
    // Makes the fills and untextured triangles that follow mix by alpha instead of overwriting.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    bool clipping = false;
    for (const DrawCommand& c : list.commands) {
        if (c.clipped) {
            // Rounds outward so that pixels partly inside the clip stay: 10.4 to 20.2 becomes 10
            // to 21, 11 pixels wide.
            const int x0 = static_cast<int>(std::floor(c.clip.xMin()));
            const int x1 = static_cast<int>(std::ceil(c.clip.xMax()));
            const int top = static_cast<int>(std::floor(static_cast<float>(height) - c.clip.yMax()));
            const int bottom = static_cast<int>(std::ceil(static_cast<float>(height) - c.clip.yMin()));
            SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
            // An empty clip skips the command and leaves the previous clip and its flag in place,
            // for a later command to replace or remove.
            if (r.w == 0 || r.h == 0) continue;
            SDL_RenderSetClipRect(renderer_, &r);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping = false;
        }
        switch (c.kind) {
            case DrawCommand::Kind::Fill: Fill(c, c.color); break;
            case DrawCommand::Kind::Triangles: Triangles(c, c.texture ? textures_.Get(c.texture) : nullptr); break;
            case DrawCommand::Kind::Glyphs:
                if (!texts_.fontAvailable()) {
                    Color faint = c.color;
                    faint.a *= 0.35f;
                    Fill(c, faint);
                    break;
                }
                Glyphs(c);
                break;
            case DrawCommand::Kind::Sprite: {
                SDL_Texture* t = textures_.Get(c.texture);
                if (!t) {
                    Fill(c, c.color);
                    break;
                }
                SDL_Color m = ToSdl(c.color);
                SDL_SetTextureColorMod(t, m.r, m.g, m.b);
                SDL_SetTextureAlphaMod(t, m.a);
                const float th = static_cast<float>(c.texture->height());
                // The source rect also counts from the bottom: in a texture 64 high, y 0 and
                // height 16 start at row 48.
                SDL_Rect src{
                    static_cast<int>(std::lround(c.source.x)), static_cast<int>(std::lround(th - c.source.yMax())),
                    static_cast<int>(std::lround(c.source.width)), static_cast<int>(std::lround(c.source.height))};
                SDL_FRect dst{c.rect.x, static_cast<float>(height) - c.rect.yMax(), c.rect.width, c.rect.height};
                SDL_RenderCopyF(renderer_, t, &src, &dst);
                break;
            }
            case DrawCommand::Kind::Text: {
                TextCache::Line line = texts_.Get(c.text, c.fontPx);
                if (!line.texture) {
                    if (!texts_.fontAvailable()) {
                        Color faint = c.color;
                        faint.a *= 0.35f;
                        Fill(c, faint);
                    }
                    break;
                }
                SDL_Color m = ToSdl(c.color);
                SDL_SetTextureColorMod(line.texture, m.r, m.g, m.b);
                SDL_SetTextureAlphaMod(line.texture, m.a);
                // The engine's metric sets the line's box; the glyphs are stretched to it, centred
                // on the line's height.
                const float h = std::min(c.rect.height, static_cast<float>(line.height));
                SDL_FRect dst{c.rect.x, static_cast<float>(height) - c.rect.yMax() + (c.rect.height - h) / 2,
                              c.rect.width, h};
                SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
                break;
            }
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::EndFrame() {
    textures_.Sweep();
    texts_.Sweep();
}

}  // namespace engine
