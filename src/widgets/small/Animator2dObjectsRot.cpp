/*
 * A target point runs along the four edges while a sine moves it sideways, and the object follows
 * with a lag. `Start` must have read the corners before the first physics step uses them.
 */
#include "widgets/small/Animator2dObjectsRot.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(Animator2dObjectsRot);

void Animator2dObjectsRot::Start() {
    vel = Random::Range(velocity.x, velocity.y);
    if (rect) cornels = rect->GetWorldCorners();
    // Reversing the corners reverses the way round; it comes before `NextEdge` derives an edge
    // from them.
    if (Random::value() > 0.5f) std::reverse(cornels.begin(), cornels.end());
    X = transform()->position();
    scale = Vector3::Distance(cornels[0], cornels[2]);
    idx = Random::Range(0, 4);
    NextEdge();
    t = Random::value();
}

void Animator2dObjectsRot::NextEdge() {
    idx = (idx + 1) % 4;
    V = cornels[static_cast<size_t>((idx + 1) % 4)] - cornels[static_cast<size_t>(idx)];
    cl = V.magnitude();
}

// Dividing by the edge's length keeps the speed equal on long and short edges: a diagonal of 500
// at 0.2 gives 100 units a second, so an edge of 400 takes 4 seconds.
void Animator2dObjectsRot::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    // A rectangle of no size has no edge to run along.
    if (cl > 0.0f) t += dt * vel * scale / cl;
    if (t > 1.0f) {
        t = 0.0f;
        NextEdge();
    }
    // One sine period lasts `rl` seconds. New length and strength are drawn where the sine is 0,
    // so the target does not jump.
    rt += dt / rl;
    if (rt > 1.0f) {
        rt = 0.0f;
        rl = Random::Range(randomLength.x, randomLength.y);
        rf = Random::Range(randomForce.x, randomForce.y);
    }
    const float w = std::sin(2.0f * Mathf::PI * rt);
    const Vector3& c = cornels[static_cast<size_t>(idx)];
    // (V.y, -V.x) is the edge turned by a right angle.
    X = Vector3(c.x + t * V.x + w * rf * V.y, c.y + t * V.y - w * rf * V.x, c.z + t * V.z);
    const Vector3 p = transform()->position();
    transform()->SetPosition(p + (X - p) * Mathf::Clamp01(blending));
}

}  // namespace vandoria
