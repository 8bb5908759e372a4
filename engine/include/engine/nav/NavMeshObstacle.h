#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class NavMeshObstacleShape { Capsule, Box };

// Something agents must walk around. With `carving` it cuts its box out of the navigation
// mesh: the tiles under it are built again when it appears, goes, or moves further than
// `carvingMoveThreshold` (after standing still for `carvingTimeToStationary` when
// `carveOnlyStationary`), off the main thread, and in the mesh within two frames. Without
// carving it changes nothing.
class NavMeshObstacle : public Behaviour {
public:
    ~NavMeshObstacle() override;
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center;
    Vector3 size = Vector3::one();  // box
    float radius = 0.5f;            // capsule
    float height = 2.0f;            // capsule
    bool carving = false;
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;

    // The world box it carves.
    Bounds carvedBounds() const;

    // Called when enabled on an active object: it counts for the next bake.
    void OnEnable() override;
    // Called when disabled or destroyed: its hole closes at the next bake.
    void OnDisable() override;
};

}  // namespace engine
