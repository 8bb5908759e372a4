#pragma once
// The object template of the party's pinata, {"prefab": "PartyPinata", "layer": 0..31,
// "hitForce", "fixRotationSpeed", "animator": controller path, "floor": [[x, y, z], [x, y, z]]
// (the halves' floor points, local to the holder), "colors": [[r, g, b], [r, g, b]]}:
// "Pinhata Holder" / "Rope Axis" / "Force Holder" / "pinhata", a switched-off `Pinhata` on
// a box collider of its own layer, with its two halves "intra_pinata_part_1" and "_2"
// (kinematic bodies with switched-off navigation obstacles), the rope's body, the sparks,
// the confetti inside it and over it (hidden), its two sources and the floor points.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria {

class PinhataTemplate {
public:
    static constexpr const char* BUILDER = "PartyPinata";
    static constexpr int DEFAULT_LAYER = 10;
    static constexpr const char* PINATA_PATH = "Rope Axis/Force Holder/pinhata";
    static void Register();
    static engine::GameObject* Build(const std::string& name, const nlohmann::json& data);
};

}  // namespace vandoria
