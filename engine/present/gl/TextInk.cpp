/*
 * Turns text into textured quads in a FlatBatch, with glyph bitmaps taken from a shared GlyphAtlas
 * and one GL texture that mirrors it. Line lays out a string with kerning and advances, while
 * Glyphs fills corners the caller has already placed. Both first ask the atlas for the glyphs they
 * need, restarting it if one can't be had, and only then queue geometry. Without an atlas no
 * texture is made and the drawing calls do nothing.
 */
#include "engine/present/gl/TextInk.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/present/gl/FlatBatch.h"

namespace engine {

namespace {

// The characters of a UTF-16 line (surrogate pairs joined).
std::u32string Characters(const std::u16string& line) {
    // A lone surrogate is passed through as it is. For a pair such as D83D DE00, 0x10000 + (0x3D
    // << 10) + 0x200 gives 0x1F600, and the ++i skips the second half.
    std::u32string out;
    for (size_t i = 0; i < line.size(); ++i) {
        char32_t c = line[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < line.size() && line[i + 1] >= 0xDC00 && line[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (line[++i] - 0xDC00);
        out.push_back(c);
    }
    return out;
}

}  // namespace

TextInk::TextInk(std::shared_ptr<GlyphAtlas> atlas) : atlas_(std::move(atlas)) {
    // Tests the member, since the parameter has been moved from by now.
    if (!atlas_) return;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The texture has a single level, and GL's default minifying filter expects mipmaps; without
    // this line it would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

TextInk::~TextInk() {
    // Needs the GL context that made the texture to be current.
    if (texture_) glDeleteTextures(1, &texture_);
}

// Callers check atlas_ first, as it is dereferenced here. The whole atlas is uploaded again
// whenever its revision differs from the last one sent; the texture's name stays the same, so
// quads already queued with it remain valid.
unsigned TextInk::Texture() {
    if (uploaded_ != atlas_->revision()) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Rows are tightly packed single bytes; GL's default alignment of 4 would expect padding
        // if kSize were not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas_->pixels().data());
        uploaded_ = atlas_->revision();
    }
    return texture_;
}

// Adds up the same kerning and advances as Line, but asks for no glyph bitmaps.
float TextInk::Width(const std::u16string& line, int px) const {
    if (!atlas_) return 0;
    float w = 0;
    char32_t prev = 0;
    for (char32_t c : Characters(line)) {
        if (prev) w += atlas_->Kerning(prev, c, static_cast<float>(px));
        w += atlas_->Advance(c, static_cast<float>(px));
        prev = c;
    }
    return w;
}

void TextInk::Line(FlatBatch& batch, const std::u16string& line, int px, const Vector3& origin, const Vector3& right,
                   const Vector3& up, const Color& color) {
    if (!atlas_) return;
    const std::u32string chars = Characters(line);
    // Render every glyph first: the atlas only grows within a line, so one upload covers it.
    // A full atlas starts again (what is already queued is sent first).
    for (char32_t c : chars)
        if (!atlas_->Get(c, px)) {
            // Queued quads hold texture coordinates into the present atlas layout, so they must be
            // drawn before Reset gives those places to other glyphs.
            batch.Flush();
            atlas_->Reset();
            break;
        }
    float pen = 0;
    char32_t prev = 0;
    const float k = 1.0f / static_cast<float>(GlyphAtlas::kSize);
    for (char32_t c : chars) {
        if (prev) pen += atlas_->Kerning(prev, c, static_cast<float>(px));
        prev = c;
        const GlyphAtlas::Glyph* g = atlas_->Get(c, px);
        // A glyph that still can't be had is left out and adds no advance, though it remains the
        // left neighbour for the next kerning.
        if (!g) continue;
        // A glyph without pixels, such as a space, draws nothing but still moves the pen below.
        if (g->width > 0 && g->height > 0) {
            batch.SetTexture(Texture(), true);
            const float x0 = pen + static_cast<float>(g->left), x1 = x0 + static_cast<float>(g->width);
            // top is measured up from the baseline: with top 10 and height 12, the quad runs from
            // y = 10 down to y = -2.
            const float y1 = static_cast<float>(g->top), y0 = y1 - static_cast<float>(g->height);
            const Vector3 p[4] = {origin + right * x0 + up * y0, origin + right * x1 + up * y0,
                                  origin + right * x1 + up * y1, origin + right * x0 + up * y1};
            const float u0 = static_cast<float>(g->x) * k, u1 = static_cast<float>(g->x + g->width) * k;
            const float v0 = static_cast<float>(g->y) * k, v1 = static_cast<float>(g->y + g->height) * k;
            // Atlas rows run top down: the glyph's bottom is its last row.
            const Vector2 uv[4] = {Vector2(u0, v1), Vector2(u1, v1), Vector2(u1, v0), Vector2(u0, v0)};
            batch.Quad(p, uv, color);
        }
        pen += g->advance;
    }
    // Glyphs rendered after the texture was chosen are in the same texture: upload them too.
    if (texture_) Texture();
}

void TextInk::Glyphs(FlatBatch& batch, const std::u32string& glyphs, const std::vector<int>& px,
                     const std::vector<Vector2>& corners, const std::vector<Color>& colors) {
    if (!atlas_) return;
    // The shortest list decides, with four corners and four colours to a glyph; leftover entries
    // are ignored.
    const size_t n = std::min({glyphs.size(), px.size(), corners.size() / 4, colors.size() / 4});
    for (size_t i = 0; i < n; ++i)
        if (!atlas_->Get(glyphs[i], px[i])) {
            batch.Flush();
            atlas_->Reset();
            break;
        }
    const float k = 1.0f / static_cast<float>(GlyphAtlas::kSize);
    for (size_t i = 0; i < n; ++i) {
        const GlyphAtlas::Glyph* g = atlas_->Get(glyphs[i], px[i]);
        if (!g || g->width <= 0 || g->height <= 0) continue;
        batch.SetTexture(Texture(), true);
        const float u0 = static_cast<float>(g->x) * k, u1 = static_cast<float>(g->x + g->width) * k;
        const float v0 = static_cast<float>(g->y) * k, v1 = static_cast<float>(g->y + g->height) * k;
        // Atlas rows run top down: the bitmap's bottom is its last row.
        const Vector2 uv[4] = {Vector2(u0, v1), Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1)};
        // Two triangles sharing the diagonal from corner 0 to corner 2. The same index picks
        // position, texture coordinate and colour, so the three lists must keep one corner order.
        for (int c : {0, 1, 2, 0, 2, 3}) {
            const Vector2& p = corners[i * 4 + static_cast<size_t>(c)];
            batch.Vertex(Vector3(p.x, p.y, 0), uv[c], colors[i * 4 + static_cast<size_t>(c)]);
        }
    }
    // Vertices may still be waiting in the batch, so the texture is brought up to date with glyphs
    // rendered since it was last set.
    if (texture_) Texture();
}

}  // namespace engine
