/*
 * Gives the base Rigidbody a planar interface: vectors gain a zero z on the way in and lose z on
 * the way out, and spin is converted between degrees and radians. Velocity and pending forces stay
 * in the base, where the world reads and writes them. This class adds just the gravity scale, body
 * type and 2D flags.
 */
#pragma once
#include "engine/physics/Rigidbody.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

namespace RigidbodyConstraints2D {
// Bits differ from RigidbodyConstraints: 2 freezes y here but x there, so the two sets cannot be
// mixed.
enum : int { None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezeRotation = 4, FreezeAll = 7 };
}

// A body in the XY plane: it moves along x and y and turns about Z; gravity is
// Physics2D's times `gravityScale`. Kinematic and static bodies follow their transforms.
class Rigidbody2D : public Rigidbody {
public:
    ~Rigidbody2D() override;
    float gravityScale = 1.0f;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type) {
        type_ = type;
        // Static also counts as kinematic; writing isKinematic directly leaves type_ unchanged.
        isKinematic = type != RigidbodyType2D::Dynamic;
    }
    // Flags of RigidbodyConstraints2D.
    int constraints2D() const { return constraints2D_; }
    void SetConstraints2D(int flags);
    bool freezeRotation() const { return (constraints2D_ & RigidbodyConstraints2D::FreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);

    // Hides the base's non-virtual method, so a call through a Rigidbody reference returns the
    // Vector3 instead.
    Vector2 velocity() const { return Vector2(Rigidbody::velocity().x, Rigidbody::velocity().y); }
    void SetVelocity(const Vector2& v) { Rigidbody::SetVelocity(Vector3(v.x, v.y, 0)); }
    // Degrees per second about Z.
    float angularVelocity() const { return Rigidbody::angularVelocity().z * Mathf::Rad2Deg; }
    // 90 degrees becomes about 1.571 radians.
    void SetAngularVelocity(float degrees) { Rigidbody::SetAngularVelocity(Vector3(0, 0, degrees * Mathf::Deg2Rad)); }
    Vector2 position() const { return Vector2(Rigidbody::position().x, Rigidbody::position().y); }
    float rotation() const { return Rigidbody::rotation().eulerAngles().z; }

    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force) {
        Rigidbody::AddForce(Vector3(force.x, force.y, 0),
                            mode == ForceMode2D::Force ? ForceMode::Force : ForceMode::Impulse);
    }
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force) {
        Rigidbody::AddTorque(Vector3(0, 0, torque), mode == ForceMode2D::Force ? ForceMode::Force : ForceMode::Impulse);
    }
    void MovePosition(const Vector2& p);
    void MoveRotation(float degrees);

    bool is2D() const override { return true; }
    // Virtual, so it also applies through a Rigidbody pointer; 0 cancels gravity.
    float gravityFactor() const override { return gravityScale; }

private:
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    int constraints2D_ = RigidbodyConstraints2D::None;
};

}  // namespace engine
