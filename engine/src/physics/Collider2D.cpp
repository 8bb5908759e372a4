#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ObjectCopy.h"

namespace engine {

// The 2D shapes are plain settings; the physics world joins a copy when it is enabled.
ENGINE_COPYABLE(BoxCollider2D);
ENGINE_COPYABLE(CircleCollider2D);
ENGINE_COPYABLE(PolygonCollider2D);

// Each class's table of virtual functions lives here, so using the class links this declaration.
BoxCollider2D::~BoxCollider2D() = default;
CircleCollider2D::~CircleCollider2D() = default;

namespace {
// A body's settings only: its place in the physics world is its own.
[[maybe_unused]] const bool rigidbody2DCopyable = ObjectCopy::Declare(ObjectCopy::Entry{
    "Rigidbody2D", typeid(Rigidbody2D), [](GameObject& g) -> Component* { return g.AddComponent<Rigidbody2D>(); },
    [](Component& to, const Component& from) {
        auto& a = static_cast<Rigidbody2D&>(to);
        const auto& b = static_cast<const Rigidbody2D&>(from);
        a.gravityScale = b.gravityScale;
        a.SetBodyType(b.bodyType());
        a.SetConstraints2D(b.constraints2D());
    }});
}  // namespace

Rigidbody2D* Collider2D::attachedRigidbody2D() const { return dynamic_cast<Rigidbody2D*>(attachedRigidbody()); }

bool Collider2D::OverlapPoint(const Vector2& point) const {
    const auto all = Physics2D::OverlapPointAll(point);
    return std::find(all.begin(), all.end(), this) != all.end();
}

}  // namespace engine
