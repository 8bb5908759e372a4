#pragma once
// The new child's first avatar profile: the companion's body colour chosen at sign-up,
// written to the child's avatar profile file when the child has none yet.
#include "engine/math/Math.h"

namespace vandoria {

class SignUpAvatar {
public:
    // False when nothing was written (no current child, a profile already there, the
    // developer switch API::disconnect on, or the file could not be written).
    static bool SaveCustomizations(const engine::Color& bodyColor);
};

}  // namespace vandoria
