#pragma once
#include <string>

#include "engine/math/Math.h"

namespace vandoria {

// A named colour of the avatar palette; all zeros until the palette is filled.
struct NuvixColor {
    std::string name;
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace vandoria
