/*
 * The companion found at the first path point is carried along the points by PathRide, with a
 * timer rather than a message ending the ride.
 */
#include "world/effectors/TileSlideHelix.h"

#include "engine/scene/ObjectCopy.h"

#include "companion/world/CompanionWorldCore.h"
#include "world/effectors/PathRide.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileSlideHelix);

void TileSlideHelix::Awake() { path = PathRide::Points(pathContainer); }

void TileSlideHelix::FixedUpdate() {
    if (isEntering) {
        RideZone::Animate("celebrate");
        // Set again on every step of the ride, so the lean holds whatever the path does to the
        // rotation.
        if (CompanionWorldCore* c = RideZone::Companion())
            c->transform()->SetRotation(engine::Quaternion::Euler(-50.0f, 0, 0));  // leaning back
        return;
    }
    // Without a first point there is no zone, and the slide stays idle.
    if (path.empty() || !path.front()) return;
    collisionNode = path.front()->position();
    if (RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TileSlideHelix::Interaction() {
    isEntering = true;
    PathRide::Carry(path, PathRide::RIDE_SECONDS);
    // The same duration as the carry, so Finish comes as the path ends.
    Invoke([this] { Done(); }, PathRide::RIDE_SECONDS);
}

void TileSlideHelix::Done() {
    PathRide::Finish();
    isEntering = false;
}

}  // namespace vandoria
