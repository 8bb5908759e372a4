/*
 * Makes an animal roam around a target by splitting the work between the frame callbacks and an
 * endless routine. Update picks a random point near the target and sets direction toward it,
 * LateUpdate moves the body along that direction, and Animation draws the next gait or a rest and
 * with it currentSpeed. Nothing moves until followTarget is set, and collisions with certain
 * tagged objects draw another point.
 */
#include "games/social/K6_LIE_RRH/DogMovement.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/bundles/ABManager.h"
#include "util/assets/VFS.h"

namespace vandoria {

ENGINE_COPYABLE(DogMovement);

using engine::Vector3;

void DogMovement::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    t = transform();
    animatr = GetComponent<engine::Animator>();
    audioSrc = GetComponent<engine::AudioSource>();
    barkClips.clear();
    if (ABManager::instance) {
        for (const auto& clip : ABManager::instance->GetList<engine::AudioClip>(BARK_BUNDLE))
            if (clip) barkClips.push_back(clip);
    } else {
        VFS vfs(BARK_FOLDER);
        for (int i = 1; i <= 5; ++i)
            if (auto clip = vfs.Get<engine::AudioClip>("dog_" + std::to_string(i))) barkClips.push_back(clip);
    }
}

void DogMovement::Start() {
    UpdateTargetPosition();
    StartCoroutine(Animation());
}

void DogMovement::UpdateTargetPosition() {
    // A resting dog keeps its point, so neither a bump nor reaching the point gives it a new one.
    if (randomIdleOrSleep) return;
    if (randomTargets && !targets.empty())
        target = targets[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(targets.size())))];
    const Vector3 around = target ? target->position() : transform()->position();
    const engine::Vector2 p = engine::Random::insideUnitCircle();
    // A point of the unit circle is stretched to the roaming radius: around x = 10, z = 4 with an
    // area of 1.5, p = (0.6, -0.8) gives x = 10.9 and z = 2.8. The fixed height has no effect on
    // walking, as Update compares x and z only.
    targetAreaPoint = Vector3(around.x + p.x * movementArea, 1.0f, around.z + p.y * movementArea);
    if (targetMovementPositionForDebug) targetMovementPositionForDebug->SetPosition(targetAreaPoint);
}

void DogMovement::FollowTarget(engine::Transform* newTarget) {
    target = newTarget;
    engine::Debug::Log("New Target: " + (newTarget ? newTarget->gameObject()->name : std::string("none")));
    followTarget = true;
    // Its own position counts as reached, so a later Update draws the point around the new target;
    // FollowHelper can therefore still set the area after this call.
    targetAreaPoint = transform()->position();
}

void DogMovement::FollowHelper(engine::Transform* helper, float area) {
    FollowTarget(helper);
    movementArea = area;
}

void DogMovement::Update() {
    if (!followTarget) return;
    const Vector3 here = transform()->position();
    Vector3 to(targetAreaPoint.x - here.x, 0.0f, targetAreaPoint.z - here.z);
    if (to.magnitude() < 0.1f) {
        UpdateTargetPosition();
        to = Vector3(targetAreaPoint.x - here.x, 0.0f, targetAreaPoint.z - here.z);
    }
    // A near-zero offset gives no direction, which keeps LookRotation from getting a zero vector
    // and LateUpdate from moving.
    direction = to.magnitude() < 0.00001f ? Vector3::zero() : to.normalized();
    if (direction.sqrMagnitude() > 0.0f) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
        transform()->SetRotation(
            engine::Quaternion::Slerp(transform()->rotation(), look, engine::Time::deltaTime() * 4.0f));
    }
}

// The fixed step, not the frame time, once a rendered frame.
void DogMovement::LateUpdate() {
    if (!followTarget) return;
    const Vector3 next = transform()->position() + direction * (currentSpeed * engine::Time::fixedDeltaTime());
    if (rb)
        rb->MovePosition(next);
    else
        transform()->SetPosition(next);
}

void DogMovement::Bump(engine::GameObject* other) {
    if (other && (other->tag == "OBSTACLE" || other->tag == "COMPANION" || other->tag == "Vehicle"))
        UpdateTargetPosition();
}

void DogMovement::OnCollisionEnter(const engine::Collision& c) { Bump(c.gameObject); }
void DogMovement::OnCollisionStay(const engine::Collision& c) { Bump(c.gameObject); }

engine::Routine DogMovement::Animation() {
    if (animatr) {
        animatr->SetTrigger("refresh");
        if (randomSleep) animatr->SetBool("is_sleeping", false);
    }
    // The upper bound is exclusive, so two values in ten (8 and 9) lead to a rest. The flag still
    // holds the last round's result here, which is what rules out a second rest in a row.
    if ((randomIdle || randomSleep) && !randomIdleOrSleep && engine::Random::Range(0, 10) >= 8) {
        randomIdleOrSleep = true;
        currentSpeed = 0.0f;
        if (randomSleep && animatr) animatr->SetBool("is_sleeping", true);
    } else {
        randomIdleOrSleep = false;
    }
    if (!randomIdleOrSleep) {
        int next = engine::Random::Range(0, 3);
        while (next == animationIndex) next = engine::Random::Range(0, 3);
        animationIndex = next;
        if (animatr) animatr->SetTrigger(movementAnimations[static_cast<size_t>(next)]);
        currentSpeed = speedByAnimations[static_cast<size_t>(next)];
        if (engine::Random::Range(0, 5) == 0 && !barkClips.empty() && audioSrc) {
            engine::Debug::Log("Playing dog bark");
            // The draw covers the first five clips at most, even if the bundle lists more.
            const int n = std::min(5, static_cast<int>(barkClips.size()));
            audioSrc->clip = barkClips[static_cast<size_t>(engine::Random::Range(0, n))];
            audioSrc->Play();
        }
        co_await engine::Wait::Seconds(static_cast<float>(engine::Random::Range(3, 8)));
    } else {
        // Whole seconds: 20 to 39 for a rest, against 3 to 7 for a gait.
        co_await engine::Wait::Seconds(static_cast<float>(engine::Random::Range(20, 40)));
    }
    StartCoroutine(Animation());
}

}  // namespace vandoria
