/*
 * Relays trigger and contact events to the car in carScr, where the decisions are made.
 * CarInTheCity fills in carScr from its start routine; events that come earlier are dropped.
 */
#include "world/traffic/CarDistanceTriggers.h"

#include "engine/physics/Collision.h"
#include "engine/scene/ObjectCopy.h"

#include "world/traffic/CarInTheCity.h"

namespace vandoria {

ENGINE_COPYABLE(CarShortDistanceTrigger);
ENGINE_COPYABLE(CarLargeDistanceTrigger);

void CarShortDistanceTrigger::OnTriggerEnter(engine::Collider& other) {
    if (carScr) carScr->HandleShortDistanceTriggerEnter(other);
}

void CarLargeDistanceTrigger::OnTriggerEnter(engine::Collider& other) {
    if (carScr) carScr->HandleLargeDistanceTriggerEnter(other);
}

void CarLargeDistanceTrigger::OnTriggerExit(engine::Collider& other) {
    if (carScr) carScr->HandleLargeDistanceTriggerExit(other);
}

// The handler takes a reference, so a contact without a collider is left out.
void CarLargeDistanceTrigger::OnCollisionEnter(const engine::Collision& c) {
    if (carScr && c.collider) carScr->HandleLargeDistanceTriggerEnter(*c.collider);
}

}  // namespace vandoria
