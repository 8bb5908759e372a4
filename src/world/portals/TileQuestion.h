#pragma once
// The portal's question mark, turning about its own up axis.
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileQuestion : public engine::Behaviour {
public:
    float speedRotate = 0.0f;  // degrees per second
    void Update() override {
        transform()->Rotate(engine::Vector3(0.0f, speedRotate * engine::Time::deltaTime(), 0.0f));
    }
};

}  // namespace vandoria
