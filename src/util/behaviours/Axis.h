#pragma once
#include "engine/math/Math.h"

namespace vandoria {

// One of an object's own axes.
enum class Axis : int { X = 0, Y = 1, Z = 2 };

// The unit vector along the axis.
inline engine::Vector3 AxisVector(Axis a) {
    switch (a) {
        case Axis::X: return engine::Vector3(1, 0, 0);
        case Axis::Y: return engine::Vector3(0, 1, 0);
        case Axis::Z: return engine::Vector3(0, 0, 1);
    }
    return engine::Vector3(1, 0, 0);
}

}  // namespace vandoria
