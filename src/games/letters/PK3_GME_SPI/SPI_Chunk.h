#pragma once
// One road piece of the spiral runner ("spiral_segment"): floor tiles under "segments", an
// obstacle, decorations under "tunnels" (at most one shown), the goal and a letter point.
// Created once in the pool; laid again and again with a new colour, obstacle and decoration.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class SPI_Chunk : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> letterSpawn, obstacle, segments, tunnels, goal;
    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Vector3 obstacleInitialPosition;

    // Once, when made in the pool: finds its parts, hides the obstacle, decorations and goal.
    void Setup();
    // Before the piece is laid: obstacle, decoration, floor colour; the piece shown.
    void Initialize();
    // A hole: one floor tile not drawn and not solid; the obstacle and decorations hidden.
    void CreateHole();
    // The goal shown, the obstacle and decorations hidden.
    void IsGoal();
};

}  // namespace vandoria
