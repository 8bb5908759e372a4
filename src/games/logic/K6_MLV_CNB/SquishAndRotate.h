#pragma once
// Breathes a cell's sprite (its x and y scale swing between their limits, a quarter turn
// apart) and spins it about its forward axis. It sits on the cell's sprite child, so the
// size the cell's number gives it stays.
#include "engine/scene/Component.h"

namespace vandoria {

class SquishAndRotate : public engine::Behaviour {
public:
    float rotationSpeedAngle = 45.0f;  // degrees per second
    float minSquishX = 0.5f, maxSquishX = 1.0f;
    float minSquishY = 0.5f, maxSquishY = 1.0f;
    float differenceX = 0, differenceY = 0;
    float startAngle = 0;  // a phase, in radians

    // Called before the first frame: the phase and the swings.
    void Start() override;
    // Every frame: the scale and the turn.
    void Update() override;
};

}  // namespace vandoria
