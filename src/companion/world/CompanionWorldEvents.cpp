/*
 * Watches what the companion stands over and touches, and passes it on to tiles, citizens, sound
 * and the walking agent. The physics step casts a ray down and latches a fall into a pool in the
 * core; the late update probes a sphere and reacts to one collider per frame. Both skip the
 * companion's own colliders and reach audio and agent through the core on the same object.
 */
#include "companion/world/CompanionWorldEvents.h"

#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAudio.h"
#include "companion/world/CompanionWorldCore.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionWorldEvents);

CompanionWorldCore* CompanionWorldEvents::core() const { return GetComponent<CompanionWorldCore>(); }

// Climbs from the component through its parents, so a collider on a child object of the companion
// also counts as its own.
bool CompanionWorldEvents::IsOwn(const engine::Component* c) const {
    for (const engine::Transform* t = c->transform(); t; t = t->parent())
        if (t == transform()) return true;
    return false;
}

void CompanionWorldEvents::FixedUpdate() {
    CompanionWorldCore* c = core();
    if (!c || c->m_fallInPool) return;
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(transform()->position(), -transform()->up(), FALL_RAY_LENGTH)) {
        if (!hit.collider || IsOwn(hit.collider)) continue;
        // The first foreign hit in the list decides: if it is not a pool, the later hits are not
        // looked at.
        if (!hit.gameObject()->CompareTag(TAG_WATER_POOL)) return;
        c->m_fallInPool = true;
        if (waterSplash) {
            waterSplash->transform()->SetPosition(transform()->position() - engine::Vector3(0, SPLASH_DROP, 0));
            waterSplash->Play();
        }
        if (c->m_companionWorldAudio)
            c->m_companionWorldAudio->PlayCompanionAudio(engine::Random::Range(0, 2) == 0 ? "effect_splash_water_1"
                                                                                          : "effect_splash_water_2");
        return;
    }
}

void CompanionWorldEvents::LateUpdate() {
    origin = transform()->position() + engine::Vector3(0, SPHERE_LIFT, 0);
    engine::Collider* first = nullptr;
    for (engine::Collider* col : engine::Physics::OverlapSphere(origin, radius))
        if (!IsOwn(col)) {
            first = col;
            break;
        }
    if (!first) return;
    CompanionWorldCore* c = core();
    CompanionWorldAgent* agent = c ? c->m_companionWorldAgent.get() : nullptr;
    engine::GameObject* other = first->gameObject();
    if (other->CompareTag(TAG_WATER_POOL)) {
        const float now = engine::Time::time();
        // areaWaterDelay is the time after which the next splash may go out: a touch at 10 s sets
        // it to 13 s, so standing in the pool does not send a message every frame.
        if (areaWaterDelay < now) {
            areaWaterDelay = now + SPLASH_INTERVAL;
            other->SendMessage("InteractionSplash");
        }
    } else if (other->CompareTag(TAG_CITIZEN)) {
        other->SendMessage("TouchedByCompanion");
    } else if (other->CompareTag(TAG_ICE)) {
        // The ice tuning is applied again each frame, so a speed set by a tap does not last here.
        // The flag outlives frames that touch nothing, a pool or a citizen.
        isAgentModifierActive = true;
        if (agent) {
            agent->SetAgentAcceleration(ICE_ACCELERATION);
            agent->SetAgentSpeed(ICE_SPEED);
            if (agent->GetAgent()) agent->GetAgent()->autoBraking = false;
        }
    } else if (isAgentModifierActive) {
        // Off the ice: the normal tuning once, so later speed changes (a run) hold.
        isAgentModifierActive = false;
        if (agent) agent->NormalizeAgent();
    }
}

}  // namespace vandoria
