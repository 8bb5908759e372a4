#pragma once
#include <string>
#include <vector>

#include "engine/math/Math.h"
#define ENGINE_COMPONENT_BODIES_FOLLOW
#include "engine/scene/ComponentBase.h"

namespace engine {

namespace detail {
class PlayerCore;
}

// Position, rotation and scale of an object, and its place in the hierarchy.
// Local values are plain fields; world values are computed through the parents.
class Transform : public Component {
public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    virtual ~Transform() = default;

    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents; with worldPositionStays the world pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // A direct child by name, or a path "a/b/c" below this transform.
    Transform* Find(const std::string& path) const;

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation = Quaternion::Euler(e); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    glm::mat4 localToWorldMatrix() const;
    // The inverse of localToWorldMatrix; where a scale is 0 on some axis (a flattened UI
    // element) that axis maps to 0 instead of the whole matrix failing to invert.
    glm::mat4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

    enum class Space { Self, World };
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulers, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // Copies the pose and hierarchy of another transform (used when a subclass replaces it).
    void TakeHierarchyFrom(Transform& other);

    // An object copy takes the local placement; parent and children stay.
    Transform& operator=(const Transform& o) {
        Component::operator=(o);
        localPosition = o.localPosition;
        localRotation = o.localRotation;
        localScale = o.localScale;
        return *this;
    }

private:
    friend class GameObject;
    friend class detail::PlayerCore;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine

// Component's member templates, whose bodies need GameObject.
#include "engine/scene/GameObject.h"
