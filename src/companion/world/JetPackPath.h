#pragma once
#include <cmath>

#include "engine/math/Math.h"

namespace vandoria {

// A flight along an arc from start to end: progress from 0 to 1 at `speed` per second,
// slowing by `decayAmount` of the speed from `decayStart` to the end; the arc peaks
// `height` above the straight line half way.
struct JetPackPath {
    engine::Vector3 startPosition, endPosition, distance;
    double height = 3.0;
    double width = 0.5;
    double position = 0.0;
    double speed = 1.0;
    double decayAmount = 0.5;
    double decayStart = 0.5;
    double decayWindow = 0.5;

    JetPackPath() = default;
    JetPackPath(const engine::Vector3& start, const engine::Vector3& end, double speed_, double height_,
                double decayStart_, double decayAmount_)
        : startPosition(start),
          endPosition(end),
          distance(end - start),
          height(height_),
          position(0.0),
          speed(speed_),
          decayAmount(decayAmount_),
          decayStart(decayStart_),
          decayWindow(1.0 - decayStart_) {}

    double GetSpeed() const {
        if (position < decayStart || decayWindow <= 0.0) return speed;
        return speed - speed * decayAmount * (position - decayWindow) / decayWindow;
    }
    const engine::Vector3& GetEndPosition() const { return endPosition; }
    bool Finished() const { return position >= 1.0; }
    double GetX() const { return startPosition.x + position * distance.x; }
    double GetZ() const { return startPosition.z + position * distance.z; }
    double GetArc() const {
        const double d = position - width;
        const double arc = std::sqrt((1.0 - d * d / (width * width)) * height * height);
        return std::isnan(arc) ? 0.0 : arc;
    }
    double GetY() const { return startPosition.y + position * distance.y + GetArc(); }
    // Advances the progress by one physics step of `step` seconds; the new point.
    engine::Vector3 GetPosition(double step) {
        position += GetSpeed() * step;
        return {static_cast<float>(GetX()), static_cast<float>(GetY()), static_cast<float>(GetZ())};
    }
};

}  // namespace vandoria
