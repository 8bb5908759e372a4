#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The vet's room: the camera before the table, the light, the companion's marker, the label
// panel (drop labels beside the pet, the name row below), the close-up camera and its picture.
struct VIS_NAT_Pet_Take_Care_1Scene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
