#pragma once
#include <string>
#include <string_view>

#include "engine/core/StaticReset.h"
#include "engine/ui/TextGenerator.h"

namespace vandoria {

// Font-size fitting.
class TextUtils {
public:
    struct State {
        int margin = 4;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // Kept free around the box on each axis, in units.
    static inline int& margin = state().margin;

    // The largest font size from `max` down to 1 for which a simulated word wrap of
    // `text` fits a box of `width` x `height` (less `margin`), else 0. `xfac` is the
    // width of one character per unit of font size. Characters are UTF-16 code units;
    // a break point is every blank and the last character.
    static int AproximateBestFit(std::string_view text, int max, float width, float height, float xfac);
    // The font size the engine's text generator chooses for `text` with `settings` and best
    // fit switched on (between the settings' resizeTextMinSize and resizeTextMaxSize).
    static int AproximateBestFit(const std::string& text, engine::TextGenerationSettings settings);

    // The shortest decimal text that reads back as `f` ("0.1", "12.5"), for log lines.
    static std::string FloatText(float f);
};

}  // namespace vandoria
