#pragma once
// The object templates of the emotion claw, both drawn with the built-in-mesh parts of
// PartsTemplate and then given what the game needs:
//   {"prefab": "ClawWorld", "parts": [...]}: the machine. Every part named "hand_finger_N"
//     becomes a kinematic, weightless body held on its hinge (RobotArmFinger); the part
//     "CollisionDetector" (a trigger box) reports bodies through an ActionOnTrigger.
//   {"prefab": "EmotionShape", "emotionType": "POSITIVE"|"NEGATIVE", "expression": "HAPPY"...,
//    "mass", "parts": [...]}: a toy shape tagged "DynamicObject" with a body, its
//     EmotionShape3D, and an EyeLookSimple on its part "Eyes" (its pupils), held within
//     "eyeAngle" degrees (default 20).
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria {

class ClawTemplates {
public:
    static constexpr const char* WORLD_BUILDER = "ClawWorld";
    static constexpr const char* SHAPE_BUILDER = "EmotionShape";

    // Registers both builders once per player (and the parts builder under them).
    static void Register();
    static engine::GameObject* BuildWorld(const std::string& name, const nlohmann::json& data);
    static engine::GameObject* BuildShape(const std::string& name, const nlohmann::json& data);
};

}  // namespace vandoria
