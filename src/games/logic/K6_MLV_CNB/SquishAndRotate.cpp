/*
 * Works the scale out afresh from the clock each frame, while the spin adds a small turn to the
 * last one. Start must run first, since Update reads the half swings set there.
 */
#include "games/logic/K6_MLV_CNB/SquishAndRotate.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(SquishAndRotate);

void SquishAndRotate::Start() {
    startAngle = static_cast<float>(engine::Random::Range(0, 180));
    // Half the range: limits 0.5 and 1.0 give 0.25, so Update swings 0.25 either way around 0.75.
    differenceX = (maxSquishX - minSquishX) / 2;
    differenceY = (maxSquishY - minSquishY) / 2;
}

void SquishAndRotate::Update() {
    engine::Transform* t = transform();
    const float phase = startAngle + static_cast<float>(engine::Time::time());
    t->localScale = engine::Vector3(minSquishX + differenceX + differenceX * std::cos(phase),
                                    minSquishY + differenceY + differenceY * std::sin(phase), t->localScale.z);
    t->Rotate(engine::Vector3(0, 0, 1), rotationSpeedAngle * engine::Time::deltaTime());
}

}  // namespace vandoria
