/*
 * Carries a companion that comes near the path container along the points read in Awake, one ride
 * at a time: isEntering shuts the zone check until Done.
 */
#include "world/effectors/TileSpiral.h"

#include "engine/scene/ObjectCopy.h"

#include "world/effectors/PathRide.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileSpiral);

void TileSpiral::Awake() { path = PathRide::Points(pathContainer); }

void TileSpiral::FixedUpdate() {
    if (isEntering) {
        RideZone::Animate("celebrate");
        return;
    }
    if (!pathContainer) return;
    collisionNode = pathContainer->position();
    if (RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TileSpiral::Interaction() {
    if (!RideZone::Walking()) return;  // another ride holds the companion
    isEntering = true;
    PathRide::Carry(path, PathRide::RIDE_SECONDS);
    // The timer lasts as long as the carry, so Done follows its end.
    Invoke([this] { Done(); }, PathRide::RIDE_SECONDS);
}

void TileSpiral::Done() {
    PathRide::Finish();
    isEntering = false;
}

}  // namespace vandoria
