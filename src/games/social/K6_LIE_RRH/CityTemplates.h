#pragma once
// The good citizen's object templates, built from their JSON ({"prefab": <builder>}):
//   "K6_LIE_RRH/Totem" (asset "totem"): the trigger box with its TotemController, the floating
//   body "Body" (a box collider, off until CollideWithTotem) and its light;
//   "K6_LIE_RRH/Wheelchair" ("wheelchair_companion_mini_anim"): a citizen on a wheelchair on a
//   kinematic body, its wheels, "DialoguePoint", "Protection", a switched-off mover for its
//   leaving and eight helping nodes in a ring (node 0 behind it), triggers tagged
//   "CompanionWheelchair";
//   "K6_LIE_RRH/Zeppelin" ("zeppelin") and "K6_LIE_RRH/StreetRamp" ("inter_street_ramp", whose
//   "inter_street/street" answers taps on layer 12).
// The shapes' helper is shared with the city scene.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vandoria {

class GameobjectNode;

class CityTemplates {
public:
    static constexpr int NODES = 8;
    static void Register();
    // A lit primitive ("cube", "sphere", "capsule", "cylinder") of one colour.
    static engine::GameObject* Shape(const std::string& name, engine::Transform* parent, const char* kind, unsigned rgb,
                                     engine::Vector3 at, engine::Vector3 scale);
    // `n` nodes in a ring of `radius` round `parent` (node 0 at -z), each a trigger of `tag`.
    static std::vector<GameobjectNode*> Ring(engine::Transform* parent, int n, float radius, const std::string& tag);
    static engine::GameObject* Totem(const std::string& name);
    static engine::GameObject* Wheelchair(const std::string& name);
    static engine::GameObject* Zeppelin(const std::string& name);
    static engine::GameObject* StreetRamp(const std::string& name);
};

}  // namespace vandoria
