#pragma once
// The object template of one emotion's face: {"prefab": "EmotionFace", "face": sprite name,
// "eye": sprite name, "eyes": [[x, y, size], ...] (centres and sizes as shares of the face),
// "blink": true|false}. It makes the face's picture (skin, brows, mouth) filling its
// rectangle, its eyes as pictures of their own under "Eyes" and, with "blink", an
// `EyeBlinker` on them. Pictures come through the game's locator form: bundles when the
// bundle manager exists, else "AssetBundle/K7_LIA_CFE/".
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria {

class EmotionFaceTemplate {
public:
    static constexpr const char* BUILDER = "EmotionFace";
    static constexpr int MAX_EYES = 4;
    static void Register();
    static engine::GameObject* Build(const std::string& name, const nlohmann::json& data);
};

}  // namespace vandoria
