#include "engine/present/gl/MaterialLook.h"

#include <bit>
#include <cstdint>
#include <tuple>

#include <epoxy/gl.h>

#include "engine/present/gl/GlProgram.h"
#include "engine/present/gl/GlTextures.h"

namespace engine {

namespace {

// The growing stem's material: a tube of zero width pushed out along its normals by "_Siz",
// drawn up to the arc length (texture v) "_Pos".
bool Stem(const Material& m) { return m.shaderName == "Plant/Stem"; }

bool Unlit(const Material& m) {
    const std::string& s = m.shaderName;
    return s.find("Unlit") != std::string::npos || s.rfind("UI/", 0) == 0 || s.rfind("Sprites/", 0) == 0;
}

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

}  // namespace

MaterialLook MaterialLook::Of(const Material& m) {
    MaterialLook l;
    l.queue = m.effectiveRenderQueue();
    l.lit = !Unlit(m);
    l.premultiply = m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
    l.grayscale = m.HasProperty("_Grayscale") && m.GetFloat("_Grayscale") > 0.5f;
    l.stem = Stem(m);
    if (m.IsKeywordEnabled("_ALPHATEST_ON")) l.cutoff = m.HasProperty("_Cutoff") ? m.GetFloat("_Cutoff") : 0.5f;
    if (l.stem) {
        l.siz = m.GetFloat("_Siz");
        l.pos = m.GetFloat("_Pos");
    }
    const Vector2 sc = m.mainTextureScale(), of = m.mainTextureOffset();
    l.textureST[0] = sc.x, l.textureST[1] = sc.y, l.textureST[2] = of.x, l.textureST[3] = of.y;
    l.texture = std::dynamic_pointer_cast<Texture2D>(m.mainTexture());
    l.overlay = std::dynamic_pointer_cast<Texture2D>(m.GetTexture("_MainTex2"));
    return l;
}

Color MaterialLook::Tint(const Material& m) { return m.HasProperty("_Color") ? m.color() : Color::white(); }

Color MaterialLook::Emission(const Material& m) { return m.GetColor("_EmissionColor"); }

void MaterialLook::Apply(const GlProgram& p, GlTextures& textures) const {
    glUniform1i(p.Uniform("uLit"), lit ? 1 : 0);
    glUniform1f(p.Uniform("uCutoff"), cutoff);
    glUniform1i(p.Uniform("uPremultiply"), premultiply ? 1 : 0);
    glUniform1i(p.Uniform("uStem"), stem ? 1 : 0);
    glUniform1f(p.Uniform("uSiz"), siz);
    glUniform1f(p.Uniform("uPos"), pos);
    glUniform4f(p.Uniform("uTextureST"), textureST[0], textureST[1], textureST[2], textureST[3]);
    glUniform1i(p.Uniform("uGrayscale"), grayscale ? 1 : 0);
    glUniform1i(p.Uniform("uHasOverlay"), overlay ? 1 : 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, overlay ? textures.Get(overlay) : textures.White());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.Get(texture));
}

std::strong_ordering MaterialLook::operator<=>(const MaterialLook& o) const {
    auto key = [](const MaterialLook& l) {
        return std::tuple(l.queue, l.lit, l.premultiply, l.grayscale, l.stem, Bits(l.cutoff), Bits(l.siz), Bits(l.pos),
                          Bits(l.textureST[0]), Bits(l.textureST[1]), Bits(l.textureST[2]), Bits(l.textureST[3]),
                          reinterpret_cast<std::uintptr_t>(l.texture.get()),
                          reinterpret_cast<std::uintptr_t>(l.overlay.get()));
    };
    return key(*this) <=> key(o);
}

}  // namespace engine
