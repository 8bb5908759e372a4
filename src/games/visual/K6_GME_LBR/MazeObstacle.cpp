/*
 * Runs the action held in onCollide when a collider whose object name begins with "sphere" enters
 * the trigger; other colliders are ignored.
 */
#include "games/visual/K6_GME_LBR/MazeObstacle.h"

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(MazeObstacle);

void MazeObstacle::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name.rfind("sphere", 0) != 0) return;
    engine::Debug::Log("colliding!");
    if (onCollide) onCollide();
}

}  // namespace vandoria
