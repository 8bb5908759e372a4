#pragma once
// Season decorations a screen builder puts on its canvas: a banner that takes the Easter or
// the Christmas picture, and a set of egg pictures that tilt and turn slowly. Out of season
// each removes itself when it starts.
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class SeasonElementBannerUI;
class SeasonElementsCanvasUI;

namespace SeasonDecorations {

inline constexpr const char* PICTURES = "Seasons/Images/";

// A banner image filling `r`.
SeasonElementBannerUI* AddBanner(engine::RectTransform* r);
// Under `parent`, an object "SeasonElements" with one picture of `size` centred at each point
// of `at` (fractions of the parent).
SeasonElementsCanvasUI* AddElements(engine::RectTransform* parent, const std::vector<engine::Vector2>& at, float size);

}  // namespace SeasonDecorations

}  // namespace vandoria
