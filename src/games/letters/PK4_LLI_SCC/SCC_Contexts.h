#pragma once
// The six places of the suit choice game as the scene sets them: three per level, each with
// its question, buttons, sky subject, ground, ambient sound, sky colours, weather, suits,
// companion animations and props.
#include <string>
#include <vector>

#include "engine/math/Math.h"

#include "activity/options/ButtonOptions.h"
#include "games/letters/PK4_LLI_SCC/EnvironmentCorrectSuit.h"

namespace vandoria {

struct SCC_Contexts {
    enum class Weather { NONE, RAIN, SNOW };
    struct Place {
        std::string name;
        int level = 0;
        ButtonOptions correct = ButtonOptions::UMBRELLA_BUTTON_OPTION;
        std::vector<ButtonOptions> buttons;
        std::string question;
        std::string sky, ground, ambient;  // bundle names; built-in under the folders below
        engine::Color bottom, top;         // the sky gradient
        Weather weather = Weather::NONE;
        std::vector<std::string> initSuit, correctSuit;
        std::string initAnimation, correctAnimation;
        bool transformation = true;
        std::vector<ResourceToSceneWithParent> props;
    };

    // Built-in folders of the places' templates and sounds ("<folder><name>/<asset>").
    static constexpr const char* ENVIRONMENT_FOLDER = "AssetBundle/Context/Environment/";
    static constexpr const char* AMBIENT_FOLDER = "AssetBundle/Context/Ambient/";
    static constexpr const char* PROPS_FOLDER = "AssetBundle/PK4_LLI_SCC/Props/";
    static constexpr const char* PROPS_BUNDLE = "activities/pk4_lli_scc";
    // The parts of every ground the props are placed under (they leave with the ground).
    static constexpr const char* PROPS_LEFT = "PropsLeft";
    static constexpr const char* PROPS_RIGHT = "PropsRight";

    static const std::vector<Place>& Places();
    // The place's settings on its context component.
    static void Apply(const Place& place, EnvironmentCorrectSuit& context);
};

}  // namespace vandoria
