/*
 * Casts the pointer's ray against 3D colliders, then against 2D ones, under one layer mask.
 */
#include "util/behaviours/PointerOnCollider.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace vandoria {

using namespace engine;

bool PointerOnCollider(const GameObject* go) {
    Camera* cam = Camera::main();
    if (!cam || !go) return false;
    const Vector3 pointer = Input::mousePosition();
    const int mask = cam->cullingMask & Physics::DefaultRaycastLayers;
    const Ray ray = cam->ScreenPointToRay(Vector3(pointer.x, pointer.y, cam->nearClipPlane));
    RaycastHit hit;
    // Any 3D hit settles the answer, so another object in front hides a 2D collider too.
    if (Physics::Raycast(ray, hit, cam->farClipPlane, mask)) return hit.gameObject() == go;
    // A ray nearly parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::fabs(ray.direction.z) < 1e-6f) return false;
    // From z = -10 with direction z 1, t is 10; a negative t lies behind the origin.
    const float t = -ray.origin.z / ray.direction.z;
    if (t < 0) return false;
    const Vector3 at = ray.GetPoint(t);
    const Collider2D* c = Physics2D::OverlapPoint(Vector2(at.x, at.y), mask);
    return c && c->gameObject() == go;
}

}  // namespace vandoria
