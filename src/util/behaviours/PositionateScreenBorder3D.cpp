#include "util/behaviours/PositionateScreenBorder3D.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(PositionateScreenBorder3D);

using namespace engine;

void PositionateScreenBorder3D::UpdatePosition() {
    if (screenPosition != ScreenPositions::LEFT && screenPosition != ScreenPositions::RIGHT) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    Vector3 p = transform()->position();
    // The depth is the distance to the object's plane: a camera in front of the object (z
    // below it) would otherwise read its edges mirrored, behind itself.
    const float depth = std::fabs(cam->transform()->position().z - p.z);
    const float vx = screenPosition == ScreenPositions::LEFT ? 0.0f : 1.0f;
    p.x = cam->ViewportToWorldPoint(Vector3(vx, 0.0f, depth)).x;
    transform()->SetPosition(p);
}

}  // namespace vandoria
