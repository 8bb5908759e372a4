/*
 * Drives the glow of rings and the motion of background objects. Take fades a ring's glow in by
 * coroutine and Detake cuts it, while BgObject turns each frame at rates drawn once in Start.
 */
#include "games/visual/PK3_GME_RKT/RocketParts.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "games/visual/PK3_GME_RKT/PK3_GME_RKT.h"
#include "util/math/MathUtils.h"
#include "util/scene/SceneUtils.h"

namespace vandoria::PK3_GME_RKT_Parts {

ENGINE_COPYABLE(Ring);
ENGINE_COPYABLE(BgObject);

using engine::Vector3;

void Ring::Take() {
    taken = true;
    StartCoroutine(SceneUtils::EmissiveTo(transform(), engine::Color::white(), 0.2f));
}

void Ring::Detake() {
    taken = false;
    // Stopped before the colour is reset, since a ramp still running from Take would light the
    // ring again.
    StopAllCoroutines();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>())
        for (const auto& m : r->materials()) m->SetColor("_EmissionColor", engine::Color(0, 0, 0, 1));
}

void BgObject::Start() {
    tvel = MathUtils::RandomVector3() * 180.0f;
    lvel = MathUtils::RandomVector3() * 180.0f;
}

void BgObject::Update() {
    const float dt = engine::Time::deltaTime();
    const float spin = parent ? parent->bgRotFactor : 0.2f;
    const float orbit = parent ? parent->bgRotTFactor : 0.2f;
    engine::Transform* t = transform();
    const engine::Quaternion q = t->localRotation;
    t->localRotation = q * engine::Quaternion::Euler(lvel * dt * spin);
    // Rotating the position about the world origin keeps the distance from it, so the orbit never
    // drifts in or out.
    t->SetPosition(engine::Quaternion::Euler(tvel * dt * orbit) * t->position());
}

}  // namespace vandoria::PK3_GME_RKT_Parts
