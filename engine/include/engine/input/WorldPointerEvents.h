#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Player.h"

namespace engine {

class GameObject;

// Presses on world objects: at the start of each frame, when mouse button 0 (or the first
// finger) goes down, the picker names the object under the pointer and its behaviours get
// OnMouseDown; on each later frame it stays down they get OnMouseDrag; when it comes up,
// the same object's behaviours get OnMouseUp, then OnMouseUpAsButton when the pointer is
// still over that object. The picker is
// the physics layer's job (a ray from the main camera against colliders); without one,
// nothing is sent.
class WorldPointerEvents : public PlayerService {
public:
    using Picker = std::function<GameObject*(const Vector2& screenPoint)>;

    WorldPointerEvents();
    static WorldPointerEvents& current();
    void SetPicker(Picker picker) { picker_ = std::move(picker); }
    bool hasPicker() const { return static_cast<bool>(picker_); }
    GameObject* pressed() const { return pressed_.get(); }

private:
    void Step();
    Picker picker_;
    Ref<GameObject> pressed_;
};

}  // namespace engine
