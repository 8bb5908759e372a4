#include "physics/PointerPicker.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject* PickUnderPointer(const Vector2& screenPoint) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const int mask = cam->cullingMask & Physics::DefaultRaycastLayers;
    const Vector3 screen(screenPoint.x, screenPoint.y, cam->nearClipPlane);
    RaycastHit hit;
    if (Physics::Raycast(cam->ScreenPointToRay(screen), hit, cam->farClipPlane, mask)) return hit.gameObject();
    // 2D shapes lie on z = 0: the point under the finger is where the ray meets that plane
    // (for a perspective camera the near plane's point would sit by the camera's axis).
    const Ray ray = cam->ScreenPointToRay(screen);
    Vector3 world = cam->ScreenToWorldPoint(screen);
    if (std::fabs(ray.direction.z) > 1e-6f) {
        const float t = -ray.origin.z / ray.direction.z;
        if (t >= 0) world = ray.GetPoint(t);
    }
    if (Collider2D* c = Physics2D::OverlapPoint(Vector2(world.x, world.y), mask)) return c->gameObject();
    return nullptr;
}

}  // namespace engine
