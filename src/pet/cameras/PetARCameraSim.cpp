#include "pet/cameras/PetARCameraSim.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PetARCameraSim);

Quaternion PetARCameraSim::FromAttitude(const Quaternion& q) {
    // The sensor's right-handed frame turned into the scene's: flat on its back the device
    // looks down, upright it looks ahead.
    return Quaternion::Euler(90.0f, 0.0f, 0.0f) * Quaternion(q.x, q.y, -q.z, -q.w);
}

void PetARCameraSim::Start() {
    const Vector3 p = transform()->position();
    transform()->SetPosition(Vector3(p.x, floorY + HEIGHT, p.z));
    Input::gyro().enabled = true;
}

void PetARCameraSim::Update() {
    const float step = keySpeed * Time::deltaTime();
    if (Input::GetKey(KeyCode::LeftArrow)) yaw -= step;
    if (Input::GetKey(KeyCode::RightArrow)) yaw += step;
    if (Input::GetKey(KeyCode::UpArrow)) pitch -= step;
    if (Input::GetKey(KeyCode::DownArrow)) pitch += step;
    pitch = std::clamp(pitch, -80.0f, 80.0f);
    Quaternion turn = Quaternion::Euler(pitch, yaw, 0.0f);
    const Quaternion attitude = Input::gyro().attitude();
    // An identity reading is no reading (a desktop without a sensor).
    if (Input::gyro().enabled && attitude != Quaternion::identity())
        turn = Quaternion::Euler(0.0f, yaw, 0.0f) * FromAttitude(attitude);
    transform()->SetRotation(turn);
}

}  // namespace vandoria
