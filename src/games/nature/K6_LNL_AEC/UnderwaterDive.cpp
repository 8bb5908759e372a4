#include "games/nature/K6_LNL_AEC/UnderwaterDive.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(UnderwaterDive);

void UnderwaterDive::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    baseY = transform()->localPosition.y;
}

bool UnderwaterDive::Under() const {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName("underwater");
}

void UnderwaterDive::Update() {
    engine::Transform* t = transform();
    const float target = Under() ? baseY - depth : baseY;
    const float speed = seconds > 0.0f ? depth / seconds : depth;
    const engine::Vector3 p = t->localPosition;
    const float y = engine::Mathf::MoveTowards(p.y, target, speed * engine::Time::deltaTime());
    if (y != p.y) t->localPosition = engine::Vector3(p.x, y, p.z);
}

}  // namespace vandoria
