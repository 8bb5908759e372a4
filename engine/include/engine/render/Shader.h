#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class ShaderPropertyType { Color, Float, Texture };

struct ShaderProperty {
    std::string name;  // "_Color", "_MainTex"...
    ShaderPropertyType type = ShaderPropertyType::Float;
};

// A shader as state: its name and the properties a material of it offers.
class Shader {
public:
    std::string name;
    std::vector<ShaderProperty> properties;

    // The index of a property by name, or -1.
    int FindPropertyIndex(const std::string& property) const;

    // Whether the device runs the shader. Answered by name from a setting of the player:
    // every shader runs unless set otherwise (tests set a refusal with SetSupported).
    bool isSupported() const;
    static void SetSupported(const std::string& shaderName, bool supported);

    // Read from JSON {"name", "properties": [{"name", "type": "Color"|"Float"|"Texture"}]};
    // null with the reason in `error` when the text is not one (bad JSON, unknown types,
    // more than MAX_PROPERTIES). A missing name takes `fallbackName`.
    static std::shared_ptr<Shader> FromJson(const std::string& text, const std::string& fallbackName,
                                            std::string* error = nullptr);
    static constexpr size_t MAX_PROPERTIES = 256;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace engine
