#pragma once
// The AR camera's tracking where there is no AR device: a pose at a phone's height above the
// floor, turned by the arrow keys and by the gyroscope (the simulated one on a desktop).
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class PetARCameraSim : public engine::Behaviour {
public:
    static constexpr float HEIGHT = 1.2f;  // above the floor
    float floorY = 0.0f;
    float yaw = 0.0f, pitch = 30.0f;  // degrees, from the keys
    float keySpeed = 60.0f;           // degrees a second

    // Called before the first update: the pose, and the gyroscope switched on.
    void Start() override;
    // Called every frame: keys and gyroscope turn it.
    void Update() override;

    // The camera turn of a device attitude (the device held upright looks ahead).
    static engine::Quaternion FromAttitude(const engine::Quaternion& attitude);
};

}  // namespace vandoria
