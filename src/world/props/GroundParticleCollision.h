#pragma once
// Particles that leave an object wherever they hit another object: each frame every live
// particle's next step is cast against the colliders; a hit is a collision event at its
// point, the template is made there under parentOfTheInstance and the particle ends.
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace vandoria {

struct ParticleCollisionEvent {
    engine::Vector3 intersection;
    engine::Vector3 normal;
    engine::Ref<engine::Collider> collider;
};

class GroundParticleCollision : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> pSystem;
    std::vector<ParticleCollisionEvent> collisionEvents;
    engine::ObjectTemplatePtr elementToCreateOnCollisionIntersection;
    engine::Ref<engine::Transform> parentOfTheInstance;

    // Called before the first frame: its particle system and the event list.
    void Start() override;
    // Finds this frame's hits before the particles move on.
    void LateUpdate() override;
    // One collision of the particles with `other`: an object at each of its events.
    void OnParticleCollision(engine::GameObject* other);

private:
    std::vector<engine::Particle> particles_;
};

}  // namespace vandoria
