#pragma once
// A spinner: turns its object `speed` degrees per second about one of its own axes.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class RotateObject : public engine::Behaviour {
public:
    enum class DIRECTION { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3, FORWARD = 4, BACK = 5 };

    float speed = 0.0f;
    DIRECTION dirObj = DIRECTION::UP;
    engine::Vector3 vector;
    bool go = false;

    // Called before the first frame: the axis, then running.
    void Start() override;
    void Update() override;
    static engine::Vector3 AxisOf(DIRECTION d);
};

}  // namespace vandoria
