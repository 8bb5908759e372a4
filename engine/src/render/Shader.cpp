/*
 * Builds shaders from JSON descriptions, looks up their properties and answers whether a shader is
 * supported. FromJson stops at the first fault and returns null, with the reason passed out
 * through Fail. Support is kept per player and by shader name, so one SetSupported call counts for
 * every Shader object of that name while that player is current.
 */
#include "engine/render/Shader.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/scene/Player.h"

namespace engine {

namespace {
// The answers set for this player, by shader name.
struct ShaderSupport : PlayerService {
    std::map<std::string, bool> byName;
};
}  // namespace

bool Shader::isSupported() const {
    const auto& answers = Player::Current().Service<ShaderSupport>().byName;
    auto it = answers.find(name);
    // A name nobody has set an answer for counts as supported.
    return it == answers.end() || it->second;
}

void Shader::SetSupported(const std::string& shaderName, bool supported) {
    Player::Current().Service<ShaderSupport>().byName[shaderName] = supported;
}

// Returns the first match, or -1 when there is none. FromJson accepts repeated names, so a later
// duplicate is not found by name.
int Shader::FindPropertyIndex(const std::string& property) const {
    for (size_t i = 0; i < properties.size(); ++i)
        if (properties[i].name == property) return static_cast<int>(i);
    return -1;
}

namespace {
std::shared_ptr<Shader> Fail(std::string* error, const std::string& why) {
    // `error` may be null when the caller does not want the reason.
    if (error) *error = why;
    return nullptr;
}
}  // namespace

std::shared_ptr<Shader> Shader::FromJson(const std::string& text, const std::string& fallbackName, std::string* error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next line catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return Fail(error, "not a JSON object");
    auto shader = std::make_shared<Shader>();
    // The fallback stays only when the "name" key is missing; an empty text in the document still
    // replaces it.
    shader->name = fallbackName;
    if (auto it = doc.find("name"); it != doc.end()) {
        if (!it->is_string()) return Fail(error, "name is not a text");
        shader->name = it->get<std::string>();
    }
    auto props = doc.find("properties");
    // A document without a property list is valid and gives a shader with no properties.
    if (props == doc.end()) return shader;
    if (!props->is_array()) return Fail(error, "properties is not a list");
    if (props->size() > MAX_PROPERTIES) return Fail(error, "too many properties");
    for (const auto& p : *props) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string())
            return Fail(error, "a property without a name");
        ShaderProperty property;
        property.name = p["name"].get<std::string>();
        auto t = p.find("type");
        if (t != p.end() && !t->is_string()) return Fail(error, "a property type is not a text");
        // A missing type means Float. The names are compared exactly, so "float" ends in the
        // unknown type error.
        const std::string type = t == p.end() ? "Float" : t->get<std::string>();
        if (type == "Color")
            property.type = ShaderPropertyType::Color;
        else if (type == "Float")
            property.type = ShaderPropertyType::Float;
        else if (type == "Texture")
            property.type = ShaderPropertyType::Texture;
        else
            return Fail(error, "unknown property type " + type);
        shader->properties.push_back(std::move(property));
    }
    return shader;
}

}  // namespace engine
