#pragma once

namespace vandoria {

// A character mover's speed as a spinning wheel reads it (RotationByVelocity): implemented
// by a component above util, the character mover.
class SpeedSource {
public:
    virtual ~SpeedSource() = default;
    virtual float currentSpeed() const = 0;
    // The mover is moving now.
    virtual bool move() const = 0;
};

}  // namespace vandoria
