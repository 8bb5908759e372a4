/*
 * Moves a cube from physics to a scripted descent once it touches an object tagged as water.
 * OnCollisionEnter sets inWater, and the repeating UpdateTetris does nothing until it sees that
 * flag.
 */
#include "world/props/TileTetrisCube.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileTetrisCube);

void TileTetrisCube::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    InvokeRepeating([this] { UpdateTetris(); }, 0.0f, RideZone::TICK);
}

void TileTetrisCube::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other || other->tag != WATER_TAG) return;
    other->SendMessage("Interaction");
    // A kinematic body is no longer moved by gravity or contacts, which would otherwise compete
    // with the positions UpdateTetris sets.
    if (rb) rb->isKinematic = true;
    inWater = true;
}

void TileTetrisCube::UpdateTetris() {
    if (!inWater) return;
    transform()->SetPosition(transform()->position() - engine::Vector3(0, engine::Time::deltaTime(), 0));
    if (transform()->position().y < -1.0f) gameObject()->SetActive(false);
}

}  // namespace vandoria
