/*
 * Update waits for the companion at the zone, Interaction sends it to the target, and the "Done"
 * message restores its rotation and its agent before a timer frees the slide.
 */
#include "world/effectors/TilePergamine.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "companion/world/CompanionWorldCore.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TilePergamine);

// The zone is read once, so a border moved later does not move it.
void TilePergamine::Start() { collisionNode = startBorder ? startBorder->position() : transform()->position(); }

void TilePergamine::Update() {
    if (isEntering) {
        // Asked for again each frame until ReEnable, including the second after arrival.
        RideZone::Animate("celebrate");
        return;
    }
    if (RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TilePergamine::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done" && isEntering) Done();
}

void TilePergamine::Interaction() {
    isEntering = true;
    RideZone::Hints(false);
    RideZone::PlayAudio("effect_weee");
    RideZone::MoveTo(target ? target->position() : transform()->position(), "celebrate", gameObject());
}

void TilePergamine::Done() {
    if (CompanionWorldCore* c = RideZone::Companion()) c->transform()->SetRotation(engine::Quaternion::identity());
    RideZone::AgentOn();
    RideZone::Hints(true);
    Invoke([this] { ReEnable(); }, 1.0f);
}

}  // namespace vandoria
