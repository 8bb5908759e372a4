#pragma once
// The builder of the space-painting game's effect templates, "DAR_Effect":
//   {"kind": "stroke", "width", "time", "minVertexDistance"}: a trail renderer (its width
//     before the brush size multiplies it; points living `time` seconds) and a DAR_Stroke;
//   {"kind": "stars", "color" [r, g, b, a], "size", "lifetime", "speed", "count",
//     "duration"}: a particle emitter twinkling `count` stars at the start of every
//     `duration` seconds, until it is stopped.
// Numbers out of their range take the defaults.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria {

class DAR_Templates {
public:
    static constexpr const char* EFFECT = "DAR_Effect";
    static void Register();
    static engine::GameObject* Build(const std::string& name, const nlohmann::json& data);
};

}  // namespace vandoria
