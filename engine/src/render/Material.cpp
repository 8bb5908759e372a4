#include "engine/render/Material.h"

#include <utility>

namespace engine {

Material::Material(std::string name_, std::string shaderName_)
    : name(std::move(name_)), shaderName(std::move(shaderName_)) {
    colors_["_Color"] = Color::white();
}

bool Material::HasProperty(const std::string& property) const {
    return colors_.count(property) > 0 || floats_.count(property) > 0;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color(0, 0, 0, 0);
}

void Material::SetColor(const std::string& property, const Color& c) { colors_[property] = c; }

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetFloat(const std::string& property, float value) { floats_[property] = value; }

Vector2 Material::GetTextureScale(const std::string& property) const {
    auto it = textureScales_.find(property);
    return it != textureScales_.end() ? it->second : Vector2::one();
}

void Material::SetTextureScale(const std::string& property, const Vector2& scale) { textureScales_[property] = scale; }

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

}  // namespace engine
