/*
 * Stores shader values by property name in separate maps for colours, floats, ints and textures,
 * so one name can hold a value in several of them at once. Getters look a name up without adding
 * it and fall back to a fixed default. Setters create the entry, and HasProperty reports it from
 * then on.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

Material::Material(std::string name_, std::string shaderName_)
    : name(std::move(name_)), shaderName(std::move(shaderName_)) {
    colors_["_Color"] = Color::white();
}

bool Material::HasProperty(const std::string& property) const {
    return colors_.count(property) > 0 || floats_.count(property) > 0 || ints_.count(property) > 0 ||
           textures_.count(property) > 0;
}

// A name with no colour gives transparent black, not the white that the constructor stores under
// _Color.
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

int Material::GetInt(const std::string& property) const {
    auto it = ints_.find(property);
    return it != ints_.end() ? it->second : 0;
}

void Material::SetInt(const std::string& property, int value) { ints_[property] = value; }

void Material::EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }

void Material::DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

std::vector<std::string> Material::shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

void Material::SetShaderKeywords(const std::vector<std::string>& keywords) {
    keywords_ = std::set<std::string>(keywords.begin(), keywords.end());
    // The set has already merged duplicates and sorted the names, which is the order
    // shaderKeywords returns; an empty name is dropped here.
    keywords_.erase(std::string());
}

TexturePtr Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? it->second.texture : nullptr;
}

void Material::SetTexture(const std::string& property, TexturePtr texture) {
    textures_[property].texture = std::move(texture);
}

Vector2 Material::GetTextureScale(const std::string& property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? it->second.scale : Vector2(1, 1);
}

// Setting a scale creates the slot if there is none, so HasProperty turns true before a texture is
// set, and a later SetTexture keeps the scale.
void Material::SetTextureScale(const std::string& property, const Vector2& scale) { textures_[property].scale = scale; }

Vector2 Material::GetTextureOffset(const std::string& property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? it->second.offset : Vector2();
}

void Material::SetTextureOffset(const std::string& property, const Vector2& offset) {
    textures_[property].offset = offset;
}

// The copy has its own maps and keywords, so setting values on it leaves this material unchanged.
// Copying a copy adds the suffix a second time.
std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

}  // namespace engine
