/*
 * Moves a character body by sphere casts in place of physics forces. A move first slides across at
 * step height, then resolves the vertical part from where the slide ended, and writes the
 * transform once at the end. The grounded state left by one move decides whether the next simple
 * move accumulates fall speed or restarts it.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace engine {

ENGINE_COPYABLE(CharacterController);

namespace {
constexpr int kSlides = 3;
constexpr float kMinMove = 1e-5f;
}  // namespace

Vector3 CharacterController::Middle() const { return transform()->position() + center; }

int CharacterController::Move(const Vector3& motion) {
    flags_ = None;
    Transform* t = transform();
    const Vector3 start = t->position();
    const float r = std::max(radius, 0.01f);
    // Zero when the height is at most twice the radius; the lift below is then zero too, so no
    // step is climbed.
    const float halfBody = std::max(height * 0.5f - r, 0.0f);

    // Across: the body's lower sphere, lifted by the step height, swept and slid along walls.
    Vector3 across(motion.x, 0.0f, motion.z);
    Vector3 at = Middle();
    // Capped so the raised lower sphere never passes the upper one.
    const float lift = std::min(stepOffset, halfBody * 2.0f);
    for (int i = 0; i < kSlides && across.magnitude() > kMinMove; ++i) {
        const float length = across.magnitude();
        const Vector3 dir = across / length;
        const Vector3 sweep = at + Vector3(0.0f, -halfBody + lift, 0.0f);
        RaycastHit hit;
        if (!Physics::SphereCast(sweep, r, dir, hit, length + skinWidth, layerMask, QueryTriggerInteraction::Ignore)) {
            at = at + across;
            break;
        }
        flags_ |= Sides;
        const float travel = std::max(hit.distance - skinWidth, 0.0f);
        at = at + dir * travel;
        Vector3 rest = across - dir * travel;
        Vector3 n(hit.normal.x, 0.0f, hit.normal.z);
        if (n.magnitude() < 1e-4f) break;
        n = n.normalized();
        // Drops the part of the remaining motion that runs into the wall; what is left after the
        // last pass is lost.
        across = rest - n * Vector3::Dot(rest, n);
    }

    // Up and down: the lower sphere swept along the vertical part (and onto the ground after
    // a lifted step).
    const float dy = motion.y;
    const Vector3 foot = at + Vector3(0.0f, -halfBody, 0.0f);
    grounded_ = false;
    if (dy > kMinMove) {
        RaycastHit hit;
        const Vector3 head = at + Vector3(0.0f, halfBody, 0.0f);
        if (Physics::SphereCast(head, r, Vector3::up(), hit, dy + skinWidth, layerMask, QueryTriggerInteraction::Ignore)) {
            flags_ |= Above;
            at.y += std::max(hit.distance - skinWidth, 0.0f);
        } else {
            at.y += dy;
        }
    } else {
        // The cast starts at the lifted height, so it must cover the lift again; even with no
        // vertical motion it still looks for ground.
        const float down = -dy + lift;
        RaycastHit hit;
        const Vector3 from = foot + Vector3(0.0f, lift, 0.0f);
        if (Physics::SphereCast(from, r, Vector3::down(), hit, down + skinWidth, layerMask,
                                QueryTriggerInteraction::Ignore)) {
            flags_ |= Below;
            grounded_ = true;
            // With lift 0.3, skin 0.05 and a 0.2 step, a body resting 0.05 above the floor hits at
            // 0.15 and rises 0.3 - 0.1 = 0.2.
            at.y = at.y + lift - std::max(hit.distance - skinWidth, 0.0f);
        } else {
            at.y += dy;
        }
    }
    t->SetPosition(at - center);
    const float dt = Time::deltaTime();
    // Taken from the distance really covered, so blocked motion does not count.
    velocity_ = dt > 0.0f ? (t->position() - start) / dt : Vector3::zero();
    return flags_;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    if (grounded_)
        fall_ = 0.0f;
    else
        fall_ += -Physics::gravity().y * dt;
    // Ignores speed.y; the extra skin width downward keeps a grounded body reaching for the floor.
    Move(Vector3(speed.x * dt, -fall_ * dt - (grounded_ ? skinWidth : 0.0f), speed.z * dt));
    return grounded_;
}

}  // namespace engine
