#pragma once
// The builders of the albatross game's templates, "Parts" templates with the game's parts:
//   "ALB/Bird": the parts, a kinematic body, its animator (the built-in controller of
//     ALB_BirdWings) with the wing beat, and an ALB_bird (the root's sphere collider takes
//     the presses and meets the faces);
//   "ALB/Face": the parts, the "pop" animation (a swell of its scale), two bursts
//     ("good_burst", "bad_burst") and an ALB_Face whose tinted
//     parts are those named "cloud_*" and "face_cloud" in order, its picture the part "face",
//     its labels every 3D text.
// "island1", "island2" and "cloud" are plain "Parts" templates.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria {

class ALB_Templates {
public:
    static constexpr const char* BIRD = "ALB/Bird";
    static constexpr const char* FACE = "ALB/Face";
    static void Register();
};

}  // namespace vandoria
