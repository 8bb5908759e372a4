/*
 * Lets 2D callers drive a 3D Rigidbody by translating angles, points and constraint flags, leaving
 * the axes that 2D does not name at their current pose.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/scene/ObjectCopy.h"
namespace engine {

ENGINE_COPYABLE(Rigidbody2D);

// Each class's table of virtual functions lives here, so using the class links this declaration.
Rigidbody2D::~Rigidbody2D() = default;

// Replaces the whole 3D mask, so flags set directly on `constraints` are lost. FreezeRotation
// becomes FreezeRotationZ, the only turn within the plane.
void Rigidbody2D::SetConstraints2D(int flags) {
    constraints2D_ = flags & RigidbodyConstraints2D::FreezeAll;
    int c = RigidbodyConstraints::None;
    if (flags & RigidbodyConstraints2D::FreezePositionX) c |= RigidbodyConstraints::FreezePositionX;
    if (flags & RigidbodyConstraints2D::FreezePositionY) c |= RigidbodyConstraints::FreezePositionY;
    if (flags & RigidbodyConstraints2D::FreezeRotation) c |= RigidbodyConstraints::FreezeRotationZ;
    constraints = c;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints2D(freeze ? constraints2D_ | RigidbodyConstraints2D::FreezeRotation
                            : constraints2D_ & ~RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::MovePosition(const Vector2& p) {
    // z comes from a pending move if there is one, so repeated calls keep the requested depth.
    Rigidbody::MovePosition(Vector3(p.x, p.y, Rigidbody::position().z));
}

void Rigidbody2D::MoveRotation(float degrees) {
    const Vector3 e = Rigidbody::rotation().eulerAngles();
    Rigidbody::MoveRotation(Quaternion::Euler(e.x, e.y, degrees));
}

}  // namespace engine
