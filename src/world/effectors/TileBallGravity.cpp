/*
 * Makes sure the ball has a rigid body at start, then sets it free or freezes it according to one
 * flag.
 */
#include "world/effectors/TileBallGravity.h"

#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

void TileBallGravity::Start() {
    if (!rigidbodyBall) rigidbodyBall = GetComponent<engine::Rigidbody>();
    if (!rigidbodyBall) {
        // A collider is added only when the body is missing too; a ball that already has either
        // keeps its own shape.
        if (!GetComponent<engine::Collider>()) gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        rigidbodyBall = gameObject()->AddComponent<engine::Rigidbody>();
    }
    rigidbodyBall->isKinematic = !gravity;
    rigidbodyBall->detectCollisions = gravity;
}

}  // namespace vandoria
