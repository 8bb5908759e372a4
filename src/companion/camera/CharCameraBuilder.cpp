/*
 * Assembles the camera object and sets its fields in code, adding CharCamera last and returning it
 * to the caller.
 */
#include "companion/camera/CharCameraBuilder.h"

#include "engine/input/PinchZoomCamera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Player.h"

#include "companion/camera/CameraClimateValues.h"
#include "companion/camera/CharCamera.h"

namespace vandoria {

ENGINE_COPYABLE(CameraClimateValues);

CharCamera* BuildWorldCamera(engine::Transform* parent) {
    // CharCamera's Awake moves the object to offsetCamera and looks for a pinch zoom, so the
    // values set below have to be in place before it runs.
    engine::AwakeBatch batch;
    engine::GameObject* g = engine::GameObject::Create("WorldCamera", parent);
    g->tag = "MainCamera";
    auto* camera = g->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 6.0f;
    // CharCamera takes this component and adds one of its own only if there is none, which would
    // lack these limits.
    auto* zoom = g->AddComponent<engine::PinchZoomCamera>();
    zoom->minOrthographicSize = 3.0f;
    zoom->maxOrthographicSize = 10.0f;
    auto* wall = g->AddComponent<engine::SphereCollider>();
    wall->radius = 0.3f;
    // As a trigger on a kinematic body, the sphere reports walls to CharCamera without being
    // pushed by them.
    wall->isTrigger = true;
    auto* body = g->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    g->AddComponent<CameraClimateValues>();
    auto* follow = g->AddComponent<CharCamera>();
    // The two offsets give a view direction of (0, -11.5, 12), about 44 degrees downwards.
    follow->offsetCamera = {0, 12, -12};
    follow->offsetTarget = {0, 0.5f, 0};
    // The scene's own view: down at the target from the offset. The follow keeps this rotation
    // while it does not smooth (its first seconds, portal tours).
    g->transform()->SetRotation(engine::Quaternion::LookRotation(follow->offsetTarget - follow->offsetCamera));
    return follow;
}

}  // namespace vandoria
