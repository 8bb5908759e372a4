/*
 * Turns a blend mode into material settings by looking up one row of a constant table and writing
 * the whole row to the material. Every setting is written on every switch, so nothing lingers from
 * the previous mode.
 */
#include "util/effects/StandardShaderUtils.h"

namespace vandoria {

namespace {
// Blend factors as the engine numbers them.
constexpr int kZero = 0, kOne = 1, kSrcAlpha = 5, kOneMinusSrcAlpha = 10;

struct ModeRow {
    int srcBlend, dstBlend, zWrite;
    bool alphaTest, alphaBlend, alphaPremultiply;
    int renderQueue;
};

// Indexed by the value of BlendMode, so the rows must keep the enum's order: Fade is 2 and picks
// the third row, with depth writes off and queue 3000.
constexpr ModeRow kRows[] = {
    {kOne, kZero, 1, false, false, false, -1},                    // Opaque: the shader's own queue
    {kOne, kZero, 1, true, false, false, 2450},                   // Cutout
    {kSrcAlpha, kOneMinusSrcAlpha, 0, false, true, false, 3000},  // Fade
    {kOne, kOneMinusSrcAlpha, 0, false, false, true, 3000},       // Transparent
};

void Keyword(engine::Material& m, const char* keyword, bool on) {
    if (on)
        m.EnableKeyword(keyword);
    else
        m.DisableKeyword(keyword);
}
}  // namespace

void StandardShaderUtils::ChangeRenderMode(engine::Material& standardShaderMaterial, BlendMode blendMode) {
    const int index = static_cast<int>(blendMode);
    // An enum class can hold any int through a cast, and such a value would index past the table.
    if (index < 0 || index >= static_cast<int>(std::size(kRows))) return;
    const ModeRow& row = kRows[index];
    engine::Material& m = standardShaderMaterial;
    m.SetInt("_SrcBlend", row.srcBlend);
    m.SetInt("_DstBlend", row.dstBlend);
    m.SetInt("_ZWrite", row.zWrite);
    Keyword(m, "_ALPHATEST_ON", row.alphaTest);
    Keyword(m, "_ALPHABLEND_ON", row.alphaBlend);
    Keyword(m, "_ALPHAPREMULTIPLY_ON", row.alphaPremultiply);
    m.renderQueue = row.renderQueue;
}

}  // namespace vandoria
