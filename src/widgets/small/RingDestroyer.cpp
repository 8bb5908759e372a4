/*
 * Counts its life down, fades, grows and finally destroys its whole object, using no state but
 * `lifeTime`.
 */
#include "widgets/small/RingDestroyer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(RingDestroyer);

void RingDestroyer::Update() {
    const float dt = Time::deltaTime();
    lifeTime -= dt;
    if (auto* image = GetComponent<Image>()) {
        Color c = image->color;
        // The seconds left are the alpha itself: 0.4 seconds left give 0.4, whatever the starting
        // lifetime.
        c.a = lifeTime;
        image->color = c;
    }
    transform()->localScale = transform()->localScale + Vector3::one() * (sizeInc * dt);
    if (lifeTime < 0.0f) Destroy(gameObject());
}

}  // namespace vandoria
