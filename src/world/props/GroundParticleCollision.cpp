/*
 * LateUpdate predicts where each particle will go, collects the hits in collisionEvents and hands
 * the surviving particles back to the system. It then calls OnParticleCollision once per object
 * hit, which picks that object's events out of the shared list and makes the template at each. The
 * list must therefore stay filled until those calls are done.
 */
#include "world/props/GroundParticleCollision.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(GroundParticleCollision);

void GroundParticleCollision::Start() {
    pSystem = GetComponent<engine::ParticleSystem>();
    collisionEvents.clear();
}

void GroundParticleCollision::LateUpdate() {
    engine::ParticleSystem* ps = pSystem.get();
    if (!ps || ps->particleCount() == 0) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 gravity = engine::Physics::gravity() * ps->main.gravityModifier;
    ps->GetParticles(particles_);
    std::vector<engine::Particle> kept;
    kept.reserve(particles_.size());
    collisionEvents.clear();
    std::vector<engine::GameObject*> others;
    for (const engine::Particle& p : particles_) {
        const engine::Vector3 from = ps->WorldPosition(p);
        // Gravity changes the velocity before the move: falling at 2 with gravity 10 and a 0.1 s
        // frame gives a step of 0.3.
        const engine::Vector3 step = (p.velocity + gravity * dt) * dt;
        const float length = step.magnitude();
        engine::RaycastHit hit;
        // The length test comes first because it guards the division, for instance when the frame
        // time is zero.
        if (length > 0 &&
            engine::Physics::Raycast(from, step / length, hit, length, engine::Physics::DefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Ignore) &&
            hit.collider && hit.collider->gameObject() != gameObject()) {
            collisionEvents.push_back({hit.point, hit.normal, hit.collider});
            // Skipping the push into kept is what ends the particle.
            continue;
        }
        kept.push_back(p);
    }
    // With no hit the system's particles are not written back at all.
    if (collisionEvents.empty()) return;
    ps->SetParticles(kept);
    // One call per object hit, as each reads its own events.
    const std::vector<ParticleCollisionEvent> events = collisionEvents;
    // Walks a copy, so a change to collisionEvents during a call cannot upset the loop. Two hits
    // on a floor and one on a wall make two calls and three objects.
    for (const auto& e : events) {
        engine::GameObject* other = e.collider ? e.collider->gameObject() : nullptr;
        if (!other || std::find(others.begin(), others.end(), other) != others.end()) continue;
        others.push_back(other);
        OnParticleCollision(other);
    }
}

void GroundParticleCollision::OnParticleCollision(engine::GameObject* other) {
    if (!elementToCreateOnCollisionIntersection) return;
    for (const auto& e : collisionEvents) {
        if (!e.collider || e.collider->gameObject() != other) continue;
        engine::GameObject* made = engine::ObjectTemplates::Instantiate(*elementToCreateOnCollisionIntersection);
        if (!made) continue;
        // The template keeps its own turn; the surface normal plays no part.
        const engine::Quaternion own = made->transform()->rotation();
        made->transform()->SetPosition(e.intersection);
        made->transform()->SetRotation(own);
        if (parentOfTheInstance) made->transform()->SetParent(parentOfTheInstance.get(), true);
    }
}

}  // namespace vandoria
