/*
 * A contact with the companion leads through Interaction to Done, either directly or by the
 * message that ends the walk, and Done starts the DoJump routine. That routine throws the
 * companion, keeps the pad's box off meanwhile and frees the pad after a fixed wait. It does not
 * listen for the landing, so the waits have to cover the flight.
 */
#include "world/effectors/TileJumper.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldCore.h"
#include "world/effectors/RideZone.h"
#include "world/loading/HandlerResources.h"

namespace vandoria {

void TileJumper::Awake() {
    if (transform()->childCount() == 0) return;
    engine::Transform* first = transform()->GetChild(0);
    if (!anim) anim = first->GetComponent<engine::Animation>();
    if (!meshCollider) meshCollider = first->GetComponent<engine::BoxCollider>();
}

void TileJumper::Start() { jumpTarget.y -= TARGET_DROP; }

void TileJumper::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag == RideZone::COMPANION_TAG) Interaction();
}

void TileJumper::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done")
        Done();
    else if (name == "DestinationReplaced")
        isEntering = false;
}

void TileJumper::PlayClip(const std::string& name) {
    if (anim) anim->Play(name);
}

void TileJumper::Interaction() {
    RideZone::Report("tile_jumper");
    isEntering = true;
    PlayClip(CLIP_PRESS);
    // A companion that is not walking jumps from where it stands; a walking one is redirected to
    // the pad, and its "Done" starts the jump.
    if (!RideZone::Walking())
        Done();
    else
        RideZone::Walk(transform()->position(), gameObject());
}

void TileJumper::Done() { StartCoroutine(DoJump()); }

engine::Vector3 TileJumper::LandingPoint() const {
    // jumpTarget is added along world axes and does not turn with the pad. With the pad at (0, 0,
    // 0), forward (0, 0, 1) and a lowered jumpTarget of (0, 0, 2), the landing is (0, 0, 3).
    return transform()->position() + transform()->forward() + jumpTarget;
}

engine::Routine TileJumper::DoJump() {
    if (HandlerResources::instance) HandlerResources::instance->PlayEffect(HandlerResources::EFFECT::Jumper);
    // The box stays off for 3 s (2 + 1) in a free jump and 1 s in an aimed one.
    if (meshCollider) meshCollider->SetEnabled(false);
    if (CompanionWorldCore* c = RideZone::Companion()) c->m_fallInPool = false;
    if (freeJump) {
        PlayClip(CLIP_PRESSED);
        RideZone::Arc(transform()->position(), JUMP_SPEED, nullptr);
        co_await engine::Wait::Seconds(2.0f);
        PlayClip(CLIP_PRESS);
        co_await engine::Wait::Seconds(1.0f);
    } else {
        RideZone::Arc(LandingPoint(), JUMP_SPEED, nullptr);
        co_await engine::Wait::Seconds(1.0f);
    }
    isEntering = false;
    if (meshCollider) meshCollider->SetEnabled(true);
}

}  // namespace vandoria
