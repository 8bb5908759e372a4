#pragma once
#include "engine/math/Math.h"

namespace engine {

// The system's on-screen keyboard, as the platform reports it (state of the current
// Player). Headless nothing shows it, so it stays hidden unless the platform layer or a
// test sets it.
class TouchScreenKeyboard {
public:
    static bool visible();
    // The screen rectangle it covers, pixels from the bottom left; empty while hidden.
    static Rect area();

    // Set by the platform (and tests): shown over `area`, or hidden. A shown area with a
    // negative or non-finite size is reported as empty.
    static void Show(const Rect& area);
    static void Hide();
};

}  // namespace engine
