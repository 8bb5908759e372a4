#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

// Blinks 2D eyes by their scale: every 5 to 10 seconds the eyes close toward `closedEyes`
// and open again, each half taking `millisecondsBlinking`, easing in as they go.
class RandomBlinker2D : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> eyes;
    float minSecondsToBlink = 5;
    float maxSecondsToBlink = 10;
    float millisecondsBlinking = 250;
    engine::Vector3 closedEyes{1, 0, 0};

    // Called before the first frame: the waiting loop.
    void Start() override;

private:
    engine::Routine WaitToBlink();
    engine::Routine Blink();
    // One half of a blink: the eyes move toward `to`.
    engine::Routine MoveEyes(engine::Vector3 to);

    engine::Coroutine blink_;
};

}  // namespace vandoria
