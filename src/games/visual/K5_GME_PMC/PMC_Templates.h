#pragma once
// The builders of the painting game's object templates, by their "prefab" names:
//   "PMC_ToolBar": the tool bar {"tools": [names], "icons": picture prefix, "button": size}:
//     a white panel taking the presses, the child "_highlight" and one icon child per tool,
//     in order;
//   "PMC_ColorSelector": the colour strip {"strip": picture, "size": [w, h]}: a slider with
//     the child "Background" showing the strip and the handle's descendant "HandleColor";
//   "PMC_WidthSelector": the size slider {"size": [w, h]}: a track narrowing to the right
//     and a handle;
//   "PMC_Row", "PMC_OptionNew", "PMC_OptionSingle", "PMC_OptionFolder": a selector row and
//     its options (a card with its picture and a button running the option's Touch; the
//     folder option with its name bar).
// Pictures come from the game's bundle when the bundle manager exists, else from
// "AssetBundle/K5_GME_PMC/".
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace vandoria::K5_GME_PMC_Scripts {

class PMC_Templates {
public:
    static constexpr const char* TOOL_BAR = "PMC_ToolBar";
    static constexpr const char* COLOR_SELECTOR = "PMC_ColorSelector";
    static constexpr const char* WIDTH_SELECTOR = "PMC_WidthSelector";
    static constexpr const char* ROW = "PMC_Row";
    static constexpr const char* OPTION_NEW = "PMC_OptionNew";
    static constexpr const char* OPTION_SINGLE = "PMC_OptionSingle";
    static constexpr const char* OPTION_FOLDER = "PMC_OptionFolder";
    static void Register();
    static engine::GameObject* Build(const std::string& name, const nlohmann::json& data);
    static engine::SpritePtr Picture(const std::string& path);
};

}  // namespace vandoria::K5_GME_PMC_Scripts
