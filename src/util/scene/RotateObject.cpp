/*
 * Start derives the axis from dirObj and sets go, then Update turns the object by speed times the
 * frame's time; changing dirObj later has no effect until Start runs again.
 */
#include "util/scene/RotateObject.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(RotateObject);

engine::Vector3 RotateObject::AxisOf(DIRECTION d) {
    switch (d) {
        case DIRECTION::UP: return {0, 1, 0};
        case DIRECTION::RIGHT: return {1, 0, 0};
        case DIRECTION::DOWN: return {0, -1, 0};
        case DIRECTION::LEFT: return {-1, 0, 0};
        case DIRECTION::FORWARD: return {0, 0, 1};
        case DIRECTION::BACK: return {0, 0, -1};
    }
    // Reached only by a value outside the enum.
    return {0, 1, 0};
}

void RotateObject::Start() {
    vector = AxisOf(dirObj);
    go = true;
}

void RotateObject::Update() {
    if (go) transform()->Rotate(vector * (speed * engine::Time::deltaTime()));
}

}  // namespace vandoria
