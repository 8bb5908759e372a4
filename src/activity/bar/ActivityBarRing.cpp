/*
 * Runs a ring's whole life from its own per-frame update, with no coroutine or outside timer.
 */
#include "activity/bar/ActivityBarRing.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(ActivityBarRing);

void ActivityBarRing::Update() {
    const float dt = engine::Time::deltaTime();
    lifeTime -= dt;
    if (!img) img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (img) img->color.a = lifeTime;
    engine::Transform* t = transform();
    // Only y is tested: with sizeInc 2, a ring at scale 1 gets there after about half a second.
    if (t->localScale.y < sizeInc) t->localScale += engine::Vector3(1.0f, 1.0f, 1.0f) * (sizeInc * dt);
    if (lifeTime < 0.0f) engine::Destroy(gameObject());
}

}  // namespace vandoria
