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
#include <nlohmann/json.hpp>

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
};

}  // namespace vandoria
