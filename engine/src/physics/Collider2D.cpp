#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ObjectCopy.h"
namespace engine {

ENGINE_COPYABLE(BoxCollider2D);
ENGINE_COPYABLE(CircleCollider2D);

// Each class's table of virtual functions lives here, so using the class links this declaration.
BoxCollider2D::~BoxCollider2D() = default;
CircleCollider2D::~CircleCollider2D() = default;

Rigidbody2D* Collider2D::attachedRigidbody2D() const { return dynamic_cast<Rigidbody2D*>(attachedRigidbody()); }

bool Collider2D::OverlapPoint(const Vector2& point) const {
    const auto all = Physics2D::OverlapPointAll(point);
    return std::find(all.begin(), all.end(), this) != all.end();
}

}  // namespace engine
