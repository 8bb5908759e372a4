/*
 * Slides the rig between its start position and the dive position by a capped step per frame.
 * Awake must store `base` first, because Update builds both end points from it.
 */
#include "games/nature/K6_LNL_AEC/UnderwaterDive.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(UnderwaterDive);

void UnderwaterDive::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    base = transform()->localPosition;
}

bool UnderwaterDive::Under() const {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName("underwater");
}

void UnderwaterDive::Update() {
    engine::Transform* t = transform();
    const engine::Vector3 target = Under() ? base + engine::Vector3(0.0f, -depth, -forward) : base;
    // Speed comes from the full path, so a half-finished dive turns back at the same pace.
    // Defaults: sqrt(22² + 4²) ≈ 22.4 units in 1 second.
    const float span = engine::Vector3::Distance(base, base + engine::Vector3(0.0f, -depth, -forward));
    const float speed = seconds > 0.0f ? span / seconds : span;
    const engine::Vector3 p = t->localPosition;
    const engine::Vector3 next = engine::Vector3::MoveTowards(p, target, speed * engine::Time::deltaTime());
    if (next != p) t->localPosition = next;
}

}  // namespace vandoria
