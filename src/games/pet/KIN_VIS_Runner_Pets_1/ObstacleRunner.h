#pragma once
// One obstacle of the pet runner: its template and the speed the run must pass before it
// may stand on the road.
#include "engine/assets/ObjectTemplate.h"

namespace vandoria {

struct ObstacleRunner {
    engine::ObjectTemplatePtr go;
    float minSpeedToSpawn = 0.0f;
};

}  // namespace vandoria
