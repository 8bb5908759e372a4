#pragma once
#include <string>

#include "engine/math/Math.h"

namespace engine {

// Immediate-mode controls, called from a behaviour's OnGUI each frame. Rectangles are in
// screen pixels from the top left (x right, y down); what a frame's calls made is listed by
// ImmediateGui and drawn over everything else.
class GUI {
public:
    // Draws a button with `text` centred on it; true in the frame a press that began on this
    // button (the same call of the frame) is released inside its rectangle.
    static bool Button(const Rect& position, const std::string& text);
};

}  // namespace engine
