#pragma once
// A party guest made of simple shapes: a body, a head with two looking eyes under
// "companion_container/body_controller/body/eyes/eye_left|eye_right", two hand anchors, a box
// collider, an animator with the party's parameters ("dance", "eyes_happy",
// "grab_from_ground", "sad", "right_hand_up", "celebrate"), a `RotateTowards` and, for those
// who walk, a body moved by `CharacterMovementSimple` with a navigation agent and obstacle.
// Guests are left out of the party's walking mesh.
#include <string>

#include "engine/math/Math.h"

#include "games/social/K6_LIA_PEM/CompanionHands.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vandoria {

struct PartyGuest {
    static constexpr const char* CONTROLLER = "AssetBundle/K6_LIA_PEM/Animators/PartyGuest";
    static constexpr const char* LEFT_EYE = "companion_container/body_controller/body/eyes/eye_left";
    static constexpr const char* RIGHT_EYE = "companion_container/body_controller/body/eyes/eye_right";

    struct Look {
        float height = 1.0f;  // the whole guest's height
        engine::Color body{1, 1, 1, 1};
        engine::Color skin{1.0f, 0.85f, 0.72f, 1};
        engine::Color hair{0.35f, 0.22f, 0.12f, 1};
        bool walks = false;
    };

    // Made at `at` turned `yaw` degrees about the vertical.
    static engine::GameObject* Make(const std::string& name, engine::Transform* parent, engine::Vector3 at, float yaw,
                                    const Look& look);
    static CompanionHands HandsOf(engine::GameObject* guest);
    // A shape of the primitive `kind` ("cube", "sphere", "capsule", "cylinder") with its own
    // coloured material.
    static engine::GameObject* Shape(const std::string& name, engine::Transform* parent, const char* kind,
                                     engine::Color color, engine::Vector3 at, engine::Vector3 scale);
};

}  // namespace vandoria
