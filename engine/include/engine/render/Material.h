#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Surface settings of a renderer, kept as state: a name, a shader name and named
// colour and number properties. Shared by pointer; Renderer::materials() hands out
// per-renderer copies.
class Material {
public:
    explicit Material(std::string name = "Material", std::string shaderName = "Standard");

    std::string name;
    std::string shaderName;
    // Draw order: up to 2999 opaque (by queue, then batched), from 3000 transparent, blended
    // back to front. -1 (or any negative value) stands for the shader's own queue.
    int renderQueue = 2000;
    // The queue of every shader we draw: opaque geometry.
    static constexpr int SHADER_QUEUE = 2000;
    // The queue the material is drawn in, the shader's own for a negative `renderQueue`.
    int effectiveRenderQueue() const { return renderQueue >= 0 ? renderQueue : SHADER_QUEUE; }
    bool transparent() const { return effectiveRenderQueue() >= 3000; }

    // The main colour ("_Color"; white for a new material).
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }

    bool HasProperty(const std::string& property) const;
    // A missing colour reads as (0, 0, 0, 0).
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& c);
    // A missing number reads as 0.
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    // Integer properties (blend factors "_SrcBlend", "_DstBlend", "_ZWrite"...); a missing one
    // reads as 0.
    int GetInt(const std::string& property) const;
    void SetInt(const std::string& property, int value);

    // Shader keywords, as switches of a shader's variants ("_ALPHABLEND_ON"...); none is on
    // for a new material.
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    // The whole list of keywords switched on, in name order; setting it replaces the list.
    std::vector<std::string> shaderKeywords() const;
    void SetShaderKeywords(const std::vector<std::string>& keywords);

    // Textures by property with their tiling ("_MainTex" is the main one); a missing
    // texture reads as null with scale (1, 1) and offset (0, 0).
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }
    TexturePtr GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, TexturePtr texture);
    Vector2 GetTextureScale(const std::string& property) const;
    void SetTextureScale(const std::string& property, const Vector2& scale);
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, const Vector2& offset);

    // A copy named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::set<std::string> keywords_;
    struct TextureSlot {
        TexturePtr texture;
        Vector2 scale = Vector2(1, 1);
        Vector2 offset;
    };
    std::map<std::string, TextureSlot> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
