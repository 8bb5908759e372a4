#pragma once
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace vandoria {

// The size, in its own units, of the screen canvas an object is drawn on. A game's canvas
// scales with the screen while the data store's width and height are the main canvas's, which
// keeps its units at the screen's pixels: the two agree only on a 1280 x 800 screen, so a game
// lays itself out in the units of the canvas it is on. The data store's size stands in where
// the object is on no canvas, and 1280 x 800 where that is not known either.
class CanvasUnits {
public:
    static engine::Vector2 SizeOf(const engine::Transform* onCanvas);
};

}  // namespace vandoria
