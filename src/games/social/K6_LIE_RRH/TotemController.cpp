/*
 * Keeps a marker hovering and turning until the right body enters its trigger, then runs the given
 * action once and plays the marker out. Start takes the height limits from the totem's position,
 * and Update moves it between them. The totemActivated flag, set by ActivateTotem, stops both the
 * hovering and further contacts.
 */
#include "games/social/K6_LIE_RRH/TotemController.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(TotemController);

using engine::Vector3;

void TotemController::Awake() { col = GetComponent<engine::BoxCollider>(); }

void TotemController::Start() {
    if (!totem) return;
    initialPos = totem->position();
    yMin = initialPos.y - FLOAT_RANGE;
    yMax = initialPos.y + FLOAT_RANGE;
}

void TotemController::Update() {
    if (totemActivated || !totem) return;
    const float dt = engine::Time::deltaTime();
    totem->Rotate(Vector3::up(), TURN_SPEED * dt);
    // The direction flips only beyond a limit and otherwise holds. From a start height of 2 the
    // totem drifts between about 1.75 and 2.25, some 4 seconds each way.
    const float y = totem->position().y;
    if (y > yMax)
        direction = -1.0f;
    else if (y < yMin)
        direction = 1.0f;
    totem->Translate(Vector3::up() * (direction * FLOAT_SPEED * dt));
}

void TotemController::SetColliderValues(float size_x, float size_y, float size_z, float center_x, float center_y,
                                        float center_z) {
    // Fetched here too, so the size can be set before Awake has run.
    if (!col) col = GetComponent<engine::BoxCollider>();
    if (!col) return;
    col->size = Vector3(size_x, size_y, size_z);
    col->center = Vector3(center_x, center_y, center_z);
}

void TotemController::CollideWithTotem() {
    if (!totem) return;
    if (auto* body = totem->gameObject()->GetComponent<engine::BoxCollider>()) body->SetEnabled(true);
}

void TotemController::OnTriggerEnter(engine::Collider& other) {
    if (totemActivated || !actionOnTriggerEnter || !activator) return;
    engine::Rigidbody* rb = other.attachedRigidbody();
    // A collider without a rigidbody is ignored, since the name compared is that of the body's
    // object.
    if (!rb || rb->gameObject()->name != activator->name) return;
    actionOnTriggerEnter();
    StartCoroutine(ActivateTotem());
}

engine::Routine TotemController::ActivateTotem() {
    totemActivated = true;
    float t = 0.0f;
    for (;;) {
        if (t >= 1.0f) {
            engine::Destroy(gameObject());
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        // Runs from 0 to 1 in two seconds; spin, climb and light grow with it, and the climb adds
        // up to roughly 10 units.
        t += dt / 2.0f;
        if (totem) {
            totem->Rotate(Vector3::up(), 36000.0f * dt * t);
            totem->Translate(Vector3::up() * (10.0f * t * dt));
        }
        if (totemLight) totemLight->intensity = 10.0f * std::clamp(t, 0.0f, 1.0f);
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
