#pragma once

namespace vandoria {

// A border of the screen.
enum class ScreenPositions : int { TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3 };

}  // namespace vandoria
