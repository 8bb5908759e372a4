/*
 * A repeating tick does all the watching: it seats the companion when it enters the zone, ends the
 * ride after one swing there and back, and turns the partner towards the companion while the
 * see-saw is free. isBalancing marks the swing itself, while isEntering lasts until EnableAgain
 * clears it 4 s after the companion gets off.
 */
#include "world/effectors/TileParkBalance.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "companion/world/CompanionWorldCore.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileParkBalance);

void TileParkBalance::Start() {
    if (!anim) anim = GetComponent<engine::Animation>();
    InvokeRepeating([this] { UpdateParkBalance(); }, 0.0f, RideZone::TICK);
}

void TileParkBalance::UpdateParkBalance() {
    if (isBalancing && anim && anim->isPlaying()) {
        engine::AnimationState* s = anim->GetState(CLIP);
        // In ping-pong the time runs on past the clip's length, so twice the length is one trip
        // there and back: a 3 s clip stops once its time passes 6.
        if (s && s->time > 2.0f * s->length()) {
            anim->Stop();
            isBalancing = false;
            RideZone::Release();
            RideZone::Animate("stand");
            RideZone::Walk(transform()->position() + transform()->right(), nullptr);
            StartCoroutine(EnableAgain());
        }
    }
    if (isEntering) return;
    collisionNode = transform()->position() + engine::Vector3(ZONE_OFFSET_X, 0, 0);
    if (RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
    CompanionWorldCore* c = RideZone::Companion();
    if (AI && c) {
        const engine::Vector3 to = c->transform()->position() - AI->position();
        // The height is dropped to keep the partner upright. The limit is a squared distance,
        // 0.0001 units, below which there is no usable direction to normalize.
        if (engine::Vector2(to.x, to.z).sqrMagnitude() > 1e-8f)
            AI->SetRotation(engine::Quaternion::LookRotation(engine::Vector3(to.x, 0, to.z).normalized()));
    }
}

void TileParkBalance::Interaction() {
    isEntering = true;
    Done();
    RideZone::Hints(false);
}

void TileParkBalance::Done() {
    CompanionWorldCore* c = RideZone::Companion();
    if (!c || !pjSit) return;
    isBalancing = true;
    RideZone::Seat(pjSit.get(), engine::Vector3(), engine::Quaternion::identity());
    RideZone::AgentOff();
    if (AI) c->LookAtAxis(AI->position());
    RideZone::Animate("sit");
    if (anim) {
        // Set before Play, as the stop test in UpdateParkBalance relies on the clip running back
        // after its end.
        if (engine::AnimationState* s = anim->GetState(CLIP)) s->wrapMode = engine::WrapMode::PingPong;
        anim->Play(CLIP);
    }
}

engine::Routine TileParkBalance::EnableAgain() {
    co_await engine::Wait::Seconds(4.0f);
    isEntering = false;
    RideZone::Hints(true);
}

}  // namespace vandoria
