#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {

// Surface settings of a renderer, kept as state: a name, a shader name and named
// colour and number properties. Shared by pointer; Renderer::materials() hands out
// per-renderer copies.
class Material {
public:
    explicit Material(std::string name = "Material", std::string shaderName = "Standard");

    std::string name;
    std::string shaderName;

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
    // A texture's tiling; a texture never scaled reads as (1, 1).
    Vector2 GetTextureScale(const std::string& property) const;
    void SetTextureScale(const std::string& property, const Vector2& scale);
    // The main texture's tiling ("_MainTex").
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

    // A copy named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector2> textureScales_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
