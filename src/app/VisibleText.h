#pragma once
// Whether a person sees a text in a frame: a text line of the frame's drawing that holds it,
// not transparent, on the screen and not covered by an opaque picture drawn after it.
#include <string>

#include "engine/present/DrawList.h"

namespace vandoria {

class VisibleText {
public:
    // In `list` (back to front) on a screen of `width` by `height` pixels.
    static bool Shown(const engine::DrawList& list, const std::string& text, int width, int height);
    // In the current frame of the running game.
    static bool Shown(const std::string& text);
    // The command at `index` is covered at its rectangle's centre by an opaque one after it.
    static bool Covered(const engine::DrawList& list, size_t index);
};

}  // namespace vandoria
