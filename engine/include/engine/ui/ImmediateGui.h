#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Player.h"

namespace engine {

// One immediate-mode control as a frame's OnGUI made it.
struct GuiControl {
    Rect position;  // as given: screen pixels from the top left
    Rect screen;    // the same on the screen, from the bottom left
    std::string text;
    bool held = false;  // a press that began on it is still down
};

// The per-player state of the immediate-mode controls: the controls of the latest frame that
// drew any, and the control a press began on. Controls are told apart by their order of call
// in the frame, as their rectangles may move.
class ImmediateGui : public PlayerService {
public:
    // The player's, or null before any control was drawn.
    static ImmediateGui* TryCurrent();
    static ImmediateGui& Current();

    // The controls of the frame now running or just ended; empty when that frame drew none.
    const std::vector<GuiControl>& controls() const;

    // Called by the controls: adds one to this frame's list and tells whether a press that
    // began on it ended inside it this frame.
    bool Press(const Rect& position, const std::string& text);

private:
    void Follow();
    int64_t frame_ = -1;
    std::vector<GuiControl> controls_;
    int hot_ = -1;           // the call index a held press began on
    bool released_ = false;  // this frame's release, which frees `hot_` at the next frame
};

}  // namespace engine
