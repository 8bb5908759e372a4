/*
 * Walks the camera rig towards a point ahead of it. Update probes for obstacles, lets DoubleClick
 * set walkToPosition, then steps there until StopWalk resets the target to zero, which means no
 * walk.
 */
#include "pet/cameras/PetCameraWalker.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "util/orientation/InputUtils.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PetCameraWalker);

void PetCameraWalker::Start() {
    yPosition = transform()->position().y;
    canWalk = true;
}

void PetCameraWalker::OnDestroy() {
    // Clears the shared instance only if it is still this one, so a newer walker stays registered.
    if (instance.get() == this) instance = nullptr;
}

void PetCameraWalker::Update() {
    // Returning here keeps walkToPosition, so an interrupted walk resumes later.
    if (!canWalk || InputUtils::IsPointerOverGameObject()) return;
    const Vector3 p = transform()->position();
    const Vector3 f = transform()->forward();
    const Vector3 ahead(p.x + 2.0f * f.x, 0.5f, p.z + 2.0f * f.z);
    // The probe sits 2 units ahead at height 0.5, and runs before the tap check, so a blocked rig
    // cannot start walking.
    if (!Physics::OverlapSphere(ahead, 0.3f).empty()) {
        StopWalk();
        return;
    }
    if (DoubleClick()) walkToPosition = Vector3(p.x + f.x * walkDistance, yPosition, p.z + f.z * walkDistance);
    if (walkToPosition == Vector3::zero()) return;
    // Each frame a linear move towards the target that would take walkTime.
    const float k = std::min(1.0f, Time::deltaTime() / std::max(walkTime, 0.001f));
    // The share applies to the remaining distance, so the walk slows: with walkTime 3 and a 0.02 s
    // frame, 2 units left gives a step of about 0.013. Hence the 0.5 arrival radius below.
    Vector3 next = p + (walkToPosition - p) * k;
    if (walkBounceEffect) {
        bob_ += Time::deltaTime();
        // The bob rises from 0 to 0.05 at half a second and is back at 0 after one second.
        next.y = yPosition + 0.05f * 0.5f * (1.0f - std::cos(bob_ / 0.5f * 3.14159265f));
    }
    transform()->SetPosition(next);
    const Vector3 flat(walkToPosition.x - next.x, 0.0f, walkToPosition.z - next.z);
    if (flat.magnitude() < 0.5f) StopWalk();
}

void PetCameraWalker::StopWalk() {
    walkToPosition = Vector3::zero();
    // A walk can end mid-bob, so the height is put back.
    if (walkBounceEffect && bob_ > 0.0f) {
        bob_ = 0.0f;
        const Vector3 p = transform()->position();
        transform()->SetPosition(Vector3(p.x, yPosition, p.z));
    }
}

bool PetCameraWalker::DoubleClick() {
    std::optional<Vector2> point;
    const float now = Time::time();
    const auto platform = Application::platform();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer) {
        // A finger's frames until it lifts: the lifting frame itself does not count, so a
        // tap (down, then up) never walks.
        const bool touching = Input::touchCount() > 0 && Input::GetTouch(0).phase != TouchPhase::Ended &&
                              Input::GetTouch(0).phase != TouchPhase::Canceled;
        if (touching) {
            // Each touching frame renews the window, so a held finger counts from its second frame
            // if frames are closer than the delay.
            if (now < clickTimeStamp) point = Input::GetTouch(0).position;
            clickTimeStamp = now + doubleClickDelay;
        }
    } else if (Input::GetMouseButtonDown(0)) {
        if (now < clickTimeStamp) {
            const Vector3 m = Input::mousePosition();
            point = Vector2(m.x, m.y);
        }
        clickTimeStamp = now + doubleClickDelay;
    }
    if (!point) return false;
    Camera* cam = Camera::main();
    if (!cam) return false;
    RaycastHit hit;
    return !Physics::Raycast(cam->ScreenPointToRay(Vector3(point->x, point->y, 0.0f)), hit, Mathf::Infinity,
                             ignoredLayers);
}

}  // namespace vandoria
