#pragma once
// The answer button's object template, made from a JSON resource:
//   {"prefab": "ui/simple_button", "size": [w, h], "radius": corner units, "color": face,
//    "shadowColor": [r, g, b, a], "shadowDistance": units below the face, "textColor",
//    "fontSize", "textHeight": share of the height under the picture (0: no label),
//    "checkmark": built-in picture, "checkmarkSize": units, "overlay": bool, "aspect": w / h
//    kept by a ratio fitter (0: none)}
// The face is a rounded image (not yet touchable) with its shadow, canvas group and scale
// animation; children "Image" (the picture), "Text" (the label), "ImageShadow" (the pressed
// overlay, transparent) and "Checkmark" (hidden). Numbers are bounded; a missing one keeps
// its default.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vandoria {

class SimpleButton;

class SimpleButtonTemplate {
public:
    static constexpr const char* BUILDER = "ui/simple_button";
    // The built-in template activities create their answer buttons from.
    static constexpr const char* PATH = "Prefabs/UI/SimpleButton";

    // Registers the builder once per player.
    static void Register();
    static engine::GameObject* Build(const nlohmann::json& data);
    // A button from the built-in template under `parent`, inactive, as an activity takes it
    // before its set-up calls; null when the template is missing.
    static SimpleButton* Create(engine::Transform* parent);

    // One answer of a row: its label, picture and name clip, and its action (`right` for the
    // right answer's).
    struct Answer {
        std::string name;
        engine::SpritePtr picture;
        engine::AudioClipPtr clip;
        bool right = false;
        std::function<void()> action;
    };
    // A row of buttons across `parent` between the heights `bottom` and `top` (anchors),
    // set up in the order an activity does it, touchable; empty when the template is missing.
    static std::vector<engine::Ref<SimpleButton>> CreateRow(engine::Transform* parent,
                                                            const std::vector<Answer>& answers, float bottom,
                                                            float top);
};

}  // namespace vandoria
