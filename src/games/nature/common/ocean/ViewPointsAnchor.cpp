/*
 * Follows the view's position and heading each frame, limiting the tilt and dropping any roll.
 */
#include "games/nature/common/ocean/ViewPointsAnchor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ViewPointsAnchor);

void ViewPointsAnchor::LateUpdate() {
    if (!view) return;
    // Heading and tilt from the forward axis.
    const engine::Vector3 f = view->forward();
    const float yaw = std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
    // Inner clamp keeps rounding from breaking asin. A forward y of -0.5 gives 30 degrees down,
    // cut to 15 by default.
    const float pitch =
        std::clamp(-std::asin(std::clamp(f.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg, minPitch, maxPitch);
    transform()->SetPosition(view->position());
    transform()->SetRotation(engine::Quaternion::Euler(engine::Vector3(pitch, yaw, 0.0f)));
}

}  // namespace vandoria
