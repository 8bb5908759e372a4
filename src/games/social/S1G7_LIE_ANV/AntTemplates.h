#pragma once
// The object templates of the ants game, built from their JSON:
//   "prefabs/animal_ant_animation" = {"prefab": "ANV_Ant", "animator": controller path}: a
//   dark ant on a kinematic body with its leaf (a green or withered leaf with its word);
//   "prefabs/ant_environment" = {"prefab": "ANV_Environment", "paths": [[[x, y, z], ...], ...],
//   "goal": [x, y, z]}: the ground, the paths (their waypoints as children, in order) and the
//   anthill, a trigger named "Goal" with its particles.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vandoria {

class AntTemplates {
public:
    static constexpr const char* ANT = "ANV_Ant";
    static constexpr const char* ENVIRONMENT = "ANV_Environment";
    static constexpr int MAX_PATHS = 8;
    static constexpr int MAX_WAYPOINTS = 32;
    static void Register();
    // A texture of one colour, for the looks the game switches between.
    static engine::Texture2DPtr Plain(const engine::Color& c);
    // A lit primitive ("cube", "sphere", "cylinder", "quad") of one colour.
    static engine::GameObject* Shape(const std::string& name, engine::Transform* parent, const char* kind,
                                     const engine::Color& color, engine::Vector3 at, engine::Vector3 scale);
    static engine::GameObject* Ant(const std::string& name, const nlohmann::json& data);
    static engine::GameObject* Environment(const std::string& name, const nlohmann::json& data);
};

}  // namespace vandoria
