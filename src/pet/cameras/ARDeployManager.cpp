/*
 * Casts a ray from the first finger each frame in AR mode and tracks whether it rests on a tagged
 * collider. Movement there starts a timer coroutine that raises enableToMove; lifting the finger
 * stops the timer and clears its flags.
 */
#include "pet/cameras/ARDeployManager.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"

#include "pet/scene/PetsManager.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(ARDeployManager);

void ARDeployManager::Start() {
    if (!AnchorStage) {
        Debug::LogError("< AnchorStage must be specified >");
        return;
    }
    AnchorStage->SetActive(false);
    // Set last, so without a stage Update keeps returning at its first check.
    ready_ = true;
}

void ARDeployManager::Update() {
    if (!ready_ || !petsManager || !petsManager->inARMode || Input::touchCount() == 0) return;
    touch = Input::GetTouch(0);
    Camera* cam = Camera::main();
    if (!cam) return;
    ray = cam->ScreenPointToRay(Vector3(touch.position.x, touch.position.y, 0.0f));
    if (Physics::Raycast(ray, hitPoint, Mathf::Infinity)) {
        GameObject* hit = hitPoint.collider ? hitPoint.collider->gameObject() : nullptr;
        if (hit && hit->CompareTag(AR_TAG)) {
            touchedARObject = true;
            Debug::Log("<> Hit tag AR object: " + hit->name);
            if (touch.phase == TouchPhase::Moved) {
                Debug::Log("\t<> Try Moving");
                // movingObject stays true until a reset, so later Moved frames do not start a
                // second timer.
                if (!movingObject) {
                    movingObject = true;
                    coTimeToMove = StartCoroutine(CountTimeMoving());
                }
                if (enableToMove) Debug::Log("\t<> ...Enable => Moving");
            }
        } else if (hit) {
            Debug::Log("<> Other hit collider: " + hit->name);
            // Once moving is enabled, a finger sliding onto another collider keeps
            // touchedARObject; a ray that hits nothing also leaves it alone.
            if (enableToMove)
                Debug::Log("\t<> ...Enable => Moving OTHER");
            else
                touchedARObject = false;
        }
    }
    // Outside the raycast branch, so lifting over empty space also resets.
    if (touch.phase == TouchPhase::Ended) {
        Debug::Log("<> TOUCH ENDED ");
        if (coTimeToMove) {
            StopCoroutine(coTimeToMove);
            coTimeToMove = Coroutine();
            movingObject = false;
            enableToMove = false;
        }
    }
}

Routine ARDeployManager::CountTimeMoving() {
    Debug::Log("<> CountTimeMoving");
    tS = 0.0f;
    // Four waits: tS goes 0.25, 0.5, 0.75, 1.0, and the loop ends.
    while (tS < TIME_TO_MOVE) {
        co_await Wait::Seconds(0.25f);
        tS += 0.25f;
    }
    Debug::Log("<> Enable to move");
    enableToMove = true;
}

void ARDeployManager::StopTimeToMove() {
    if (coTimeToMove) StopCoroutine(coTimeToMove);
    coTimeToMove = Coroutine();
    movingObject = false;
    enableToMove = false;
}

void ARDeployManager::RotateToLookCamera(GameObject* obj) {
    Camera* cam = Camera::main();
    if (!obj || !cam) return;
    const Vector3 d = cam->transform()->position() - obj->transform()->position();
    // Height is left out, so the object stays upright; a camera offset of x 1, z 1 gives 45
    // degrees.
    const float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
    obj->transform()->SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
}

}  // namespace vandoria
