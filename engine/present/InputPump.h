#pragma once
#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

// Turns window events into the engine's input, through InputSimulator (applied at the
// start of the next frame): the left mouse button is touch 0 and mouse button 0 at once,
// right and middle are buttons 1 and 2, the wheel scrolls, keys become KeyCodes and typed
// text becomes Input::inputString. Arrows and WASD also tilt the simulated device and a right
// drag turns its gyroscope (SensorSimulator). Closing the window asks Application to quit.
class InputPump {
public:
    // Positions arrive in window points, `pixelScale` drawable pixels each, y down; the
    // engine's are pixels, y up from the bottom of a drawable `height` pixels high.
    // True when the event changed the window's size.
    static bool Handle(const SDL_Event& event, float pixelScale, int height);
    // KeyCode::None for keys the engine does not read.
    static KeyCode KeyOf(int sdlKeycode);
};

}  // namespace engine
