/*
 * Passes an immediate-mode button call on to the current player's ImmediateGui.
 */
#include "engine/ui/GUI.h"

#include "engine/ui/ImmediateGui.h"

namespace engine {

bool GUI::Button(const Rect& position, const std::string& text) {
    return ImmediateGui::Current().Press(position, text);
}

}  // namespace engine
