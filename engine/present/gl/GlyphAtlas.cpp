#include "engine/present/gl/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Pixel sizes are rounded and kept in a sane range: a hostile font size must not ask
// FreeType for a glyph larger than the atlas.
int ClampPx(float px) { return std::clamp(static_cast<int>(std::lround(px)), 1, 256); }
}  // namespace

struct GlyphAtlas::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

std::shared_ptr<GlyphAtlas> GlyphAtlas::Open(const std::string& fontPath) {
    std::shared_ptr<GlyphAtlas> a(new GlyphAtlas());
    a->face_ = std::make_unique<Face>();
    if (FT_Init_FreeType(&a->face_->library) != 0 ||
        FT_New_Face(a->face_->library, fontPath.c_str(), 0, &a->face_->face) != 0) {
        Debug::LogWarning("[present] cannot open the font " + fontPath);
        return nullptr;
    }
    a->pixels_.assign(static_cast<size_t>(kSize) * kSize, 0);
    return a;
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::SetSize(int px) {
    if (sizeSet_ == px) return true;
    if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(px)) != 0) return false;
    sizeSet_ = px;
    return true;
}

void GlyphAtlas::Reset() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    ++revision_;
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(char32_t codepoint, int px) {
    px = ClampPx(static_cast<float>(px));
    const auto key = std::make_pair(px, codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (!SetSize(px) || FT_Load_Char(face_->face, codepoint, FT_LOAD_RENDER) != 0) return nullptr;
    const FT_GlyphSlot g = face_->face->glyph;
    const int w = static_cast<int>(g->bitmap.width), h = static_cast<int>(g->bitmap.rows);
    if (w + 2 > kSize || h + 2 > kSize) return nullptr;
    if (shelfX_ + w + 1 > kSize) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > kSize) return nullptr;
    Glyph out;
    out.x = shelfX_;
    out.y = shelfY_;
    out.width = w;
    out.height = h;
    out.left = g->bitmap_left;
    out.top = g->bitmap_top;
    out.advance = static_cast<float>(g->advance.x) / 64.0f;
    for (int row = 0; row < h; ++row) {
        const unsigned char* src = g->bitmap.buffer + static_cast<ptrdiff_t>(row) * g->bitmap.pitch;
        std::copy(src, src + w, pixels_.begin() + static_cast<ptrdiff_t>(out.y + row) * kSize + out.x);
    }
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    ++revision_;
    return &glyphs_.emplace(key, out).first->second;
}

float GlyphAtlas::Advance(char32_t codepoint, float pxF) {
    const int px = ClampPx(pxF);
    const auto key = std::make_pair(px, codepoint);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second * pxF / static_cast<float>(px);
    float adv = 0;
    if (SetSize(px) && FT_Load_Char(face_->face, codepoint, FT_LOAD_DEFAULT) == 0)
        adv = static_cast<float>(face_->face->glyph->advance.x) / 64.0f;
    advances_[key] = adv;
    return adv * pxF / static_cast<float>(px);
}

bool GlyphAtlas::GlyphBox(char32_t codepoint, float pxF, Rect& box) {
    const int px = ClampPx(pxF);
    const auto key = std::make_pair(px, codepoint);
    auto it = boxes_.find(key);
    if (it == boxes_.end()) {
        // The same load as Get's, so the box is the bitmap's.
        if (!SetSize(px) || FT_Load_Char(face_->face, codepoint, FT_LOAD_RENDER) != 0) return false;
        const FT_GlyphSlot g = face_->face->glyph;
        const float w = static_cast<float>(g->bitmap.width), h = static_cast<float>(g->bitmap.rows);
        it = boxes_.emplace(key, Rect(static_cast<float>(g->bitmap_left), static_cast<float>(g->bitmap_top) - h, w, h))
                 .first;
    }
    const float k = pxF / static_cast<float>(px);
    box = Rect(it->second.x * k, it->second.y * k, it->second.width * k, it->second.height * k);
    return true;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right, float pxF) {
    if (!FT_HAS_KERNING(face_->face)) return 0;
    const int px = ClampPx(pxF);
    if (!SetSize(px)) return 0;
    FT_Vector k{};
    const FT_UInt a = FT_Get_Char_Index(face_->face, left), b = FT_Get_Char_Index(face_->face, right);
    if (FT_Get_Kerning(face_->face, a, b, FT_KERNING_DEFAULT, &k) != 0) return 0;
    return static_cast<float>(k.x) / 64.0f * pxF / static_cast<float>(px);
}

float GlyphAtlas::Ascender(float pxF) {
    const int px = ClampPx(pxF);
    if (!SetSize(px)) return pxF * 0.8f;
    return static_cast<float>(face_->face->size->metrics.ascender) / 64.0f * pxF / static_cast<float>(px);
}

float GlyphAtlas::Descender(float pxF) {
    const int px = ClampPx(pxF);
    if (!SetSize(px)) return -pxF * 0.2f;
    return static_cast<float>(face_->face->size->metrics.descender) / 64.0f * pxF / static_cast<float>(px);
}

}  // namespace engine
