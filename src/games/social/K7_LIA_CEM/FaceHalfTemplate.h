#pragma once
// The object template of one face half: {"prefab": "FaceHalf", "half": "top"|"bottom",
// "features": sprite name, "skin": [r, g, b, a], "radii": [tl, tr, br, bl], "angryRadii":
// [tl, tr, br, bl]}. It makes a rounded skin shape (its corners per corner, rounded on the
// face's outer side) with the features' picture over it, in a fading group; "angryRadii"
// adds a switched-off responsive border with those radii. The picture is found through the
// game's locator form: bundles when the bundle manager exists, else "AssetBundle/K7_LIA_CEM/".
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria {

class FaceHalfTemplate {
public:
    static constexpr const char* BUILDER = "FaceHalf";
    static void Register();
    static engine::GameObject* Build(const std::string& name, const nlohmann::json& data);
};

}  // namespace vandoria
