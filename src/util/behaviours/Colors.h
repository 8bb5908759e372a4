#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace vandoria {

// A list of colours a scene object carries (a custom palette).
struct Colors {
    std::vector<engine::Color> colors;
};

}  // namespace vandoria
