#pragma once

namespace engine {

class PhysicsWorld;

// Where the physics world keeps its entry for a collider or body that joined it. A copy of
// the component starts without one (it joins the world on its own).
class PhysicsSlot {
public:
    PhysicsSlot() = default;
    PhysicsSlot(const PhysicsSlot&) {}
    PhysicsSlot& operator=(const PhysicsSlot&) { return *this; }

private:
    friend class PhysicsWorld;
    void* entry_ = nullptr;
};

}  // namespace engine
