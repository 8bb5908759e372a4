/*
 * Switches a cube between circling the companion and returning home, decided anew each frame in
 * Update. Start records home position, rotation and colour, which are the targets of the return.
 * Without a companion Update looks for one again and leaves the cube as it is.
 */
#include "world/props/VisualCubeClones.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "world/props/PropTurning.h"

namespace vandoria {

ENGINE_COPYABLE(VisualCubeClones);

using engine::Mathf;
using engine::Vector3;

void VisualCubeClones::Start() {
    velocity = engine::Random::Range(33.0f, 65.0f);
    initialPosition = transform()->position();
    initialRotation = transform()->rotation();
    if (!otherObject) otherObject = PropTurning::FindCompanion();
    startColor = CurrentColor();
    endColor = engine::Color(engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f),
                             engine::Random::Range(0.0f, 1.0f), 1.0f);
}

engine::Color VisualCubeClones::CurrentColor() const {
    auto* r = GetComponent<engine::Renderer>();
    return r && r->sharedMaterial() ? r->sharedMaterial()->color() : engine::Color::white();
}

void VisualCubeClones::SetColor(const engine::Color& c) {
    if (auto* r = GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->SetColor(c);
}

void VisualCubeClones::Update() {
    if (!otherObject) otherObject = PropTurning::FindCompanion();
    if (!otherObject) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    // Measured from home, not from where the cube is now, so its own circling cannot change the
    // outcome; only the companion's movement does.
    distance = Vector3::Distance(initialPosition, otherObject->position());
    if (distance <= ORBIT_DISTANCE) {
        t->RotateAround(otherObject->position(), Vector3::up(), velocity * dt);
        SetColor(engine::Color::Lerp(startColor, endColor, Mathf::Clamp01(velocity * dt)));
        return;
    }
    // The share of the remaining gap closed this frame: 0.1 at a frame of 0.02 s, so the return
    // slows as it nears home. The clamp keeps a frame longer than 0.2 s from overshooting.
    const float share = Mathf::Clamp01(5.0f * dt);
    if (t->position() != initialPosition) {
        t->SetPosition(Vector3::Lerp(t->position(), initialPosition, share));
        SetColor(engine::Color::Lerp(CurrentColor(), startColor, share));
    }
    // A quaternion and its negative describe the same rotation, so the absolute value is compared.
    // Turning stops once the difference is about 0.16 degrees or less.
    if (std::fabs(engine::Quaternion::Dot(t->rotation(), initialRotation)) <= 0.999999f)
        t->SetRotation(engine::Quaternion::Slerp(t->rotation(), initialRotation, share));
}

}  // namespace vandoria
