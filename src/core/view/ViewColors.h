#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"

#include "core/view/NuvixColor.h"

namespace vandoria {

// The fixed colour tables of the view service, shared by the whole process and filled
// lazily: the intelligence colours, the avatar palette and the number-card colours.
// ViewManager exposes them under its own name.
class ViewColors {
public:
    // Process-wide tables, reset together (engine::StaticReset).
    struct State {
        engine::Color linguisticColor{0, 0, 0, 0};
        engine::Color logicColor{0, 0, 0, 0};
        engine::Color naturalisticColor{0, 0, 0, 0};
        engine::Color visualColor{0, 0, 0, 0};
        engine::Color musicalColor{0, 0, 0, 0};
        engine::Color kinestheticColor{0, 0, 0, 0};
        engine::Color intrapersonalColor{0, 0, 0, 0};
        engine::Color interpersonalColor{0, 0, 0, 0};
        std::shared_ptr<NuvixColor> yellowa, green, orange, red, blue, purple, pink, grey, dark_grey, green_light,
            red_light;
        std::vector<std::shared_ptr<NuvixColor>> colorListAvatars;
        std::map<int, engine::Color> color_number_D;
        std::map<char32_t, engine::Color> color_letter_D;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // Intelligence colours; all zero until SetColorsIntelligences.
    static inline engine::Color& linguisticColor = state().linguisticColor;
    static inline engine::Color& logicColor = state().logicColor;
    static inline engine::Color& naturalisticColor = state().naturalisticColor;
    static inline engine::Color& visualColor = state().visualColor;
    static inline engine::Color& musicalColor = state().musicalColor;
    static inline engine::Color& kinestheticColor = state().kinestheticColor;
    static inline engine::Color& intrapersonalColor = state().intrapersonalColor;
    static inline engine::Color& interpersonalColor = state().interpersonalColor;

    // The named avatar palette (null until SetColorsAvatars) and the colours a child may pick.
    static inline std::shared_ptr<NuvixColor>& yellowa = state().yellowa;
    static inline std::shared_ptr<NuvixColor>& green = state().green;
    static inline std::shared_ptr<NuvixColor>& orange = state().orange;
    static inline std::shared_ptr<NuvixColor>& red = state().red;
    static inline std::shared_ptr<NuvixColor>& blue = state().blue;
    static inline std::shared_ptr<NuvixColor>& purple = state().purple;
    static inline std::shared_ptr<NuvixColor>& pink = state().pink;
    static inline std::shared_ptr<NuvixColor>& grey = state().grey;
    static inline std::shared_ptr<NuvixColor>& dark_grey = state().dark_grey;
    static inline std::shared_ptr<NuvixColor>& green_light = state().green_light;
    static inline std::shared_ptr<NuvixColor>& red_light = state().red_light;
    static inline std::vector<std::shared_ptr<NuvixColor>>& colorListAvatars = state().colorListAvatars;

    // Number-card colour groups (green, yellow, red-orange) and the tables by number and letter.
    static const std::array<engine::Color, 3> colors;
    static inline std::map<int, engine::Color>& color_number_D = state().color_number_D;
    static inline std::map<char32_t, engine::Color>& color_letter_D = state().color_letter_D;

    // "#" + hexa read as an HTML colour; all zeros when it does not parse.
    static engine::Color GetColorByHexadecimal(const std::string& hexa);

    // Sets the eight intelligence colours while the linguistic colour is all zero.
    static void SetColorsIntelligences();
    // The colour of an intelligence key (LIN, MAT, NAT, VIS, MUS, KIN, INTRA, INTER); any
    // other key logs an error and gives the naturalist colour.
    static engine::Color GetColorIntelligences(const std::string& key);

    // Creates and colours the palette once (while yellowa is absent).
    static void SetColorsAvatars();
    // The entry of "yellow", "green", "orange", "blue", "purple" or "pink"; null otherwise.
    static std::shared_ptr<NuvixColor> GetNuvixColorAvatar(const std::string& name);

    // Fills color_number_D for 0 to 99.
    static void SetColorsNumbersCards();
    // The colour group (0, 1, 2) of a number given as text; 0 when it has no entry or is
    // not a number.
    static int GetColorNumber(const std::string& n);
};

}  // namespace vandoria
