#pragma once
// The object template of the party's place, "Prefabs/TheParty" = {"prefab": "PartyAmbient",
// "pinata": {the pinata's template data}}: the lawn (a walkable box on layer 17), the
// "Cake" on its table with eight unlit flames "Candles/Candle1/Flare" ... "Candle8/Flare",
// the pinata "Pinhata Holder" on its frame, the dance floor, the football pitch with its
// goals, and garlands and balloons around.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace vandoria {

class PartyAmbientTemplate {
public:
    static constexpr const char* BUILDER = "PartyAmbient";
    static constexpr int GROUND_LAYER = 17;
    static inline const engine::Vector3 CAKE_AT{-0.4f, 0.0f, 8.3f};
    static inline const engine::Vector3 PINATA_AT{-10.0f, 0.0f, 6.2f};
    static inline const engine::Vector3 DANCE_FLOOR_AT{6.0f, 0.0f, 4.5f};
    static inline const engine::Vector3 PITCH_AT{-20.5f, 0.0f, -3.2f};
    static void Register();
    static engine::GameObject* Build(const std::string& name, const nlohmann::json& data);
};

}  // namespace vandoria
