#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

// On a camera object that renders the layer "ObjectOnlyInOneCamera": shows a 3D object in
// front of that camera.
class CameraObject3DLoader : public engine::Behaviour {
public:
    // Where PutObjectInCamera places an object, local to the camera.
    static engine::Vector3 DefaultPosition() { return {0.0f, 0.98f, 4.16f}; }
    // The layer given to "ObjectOnlyInOneCamera" when the game has not named it yet.
    static constexpr int DEFAULT_OBJECT_LAYER = 8;

    engine::Ref<engine::GameObject> lastObjectInCam;

    // obj alone takes the camera's layer and goes under the camera at DefaultPosition(),
    // keeping its local values.
    void PutObjectInCamera(engine::GameObject* obj);
    // obj and every object below it on the default layer take the camera's layer; obj goes
    // under the camera at `vec`; with `rotate`, its world rotation becomes (0, yaw - 30, 0).
    void PutObjectInCameraPosition(engine::GameObject* obj, const engine::Vector3& vec, bool rotate);
    // Destroys the object placed last.
    void DestroyObjectInCamera();

    // The layer of "ObjectOnlyInOneCamera", naming DEFAULT_OBJECT_LAYER when unnamed.
    static int ObjectOnlyLayer();
};

}  // namespace vandoria
