/*
 * Turns a tap on the area into a ray and shows the ground marker where that ray hits. Start finds
 * the scene's marker if none was set, and a tap without a camera, a hit or a marker shows nothing.
 */
#include "world/traffic/NotWalkableAreaIndicator.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "companion/world/GroundMovementIndicator.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(NotWalkableAreaIndicator);

void NotWalkableAreaIndicator::Start() {
    if (WorldManager::instance) companion = WorldManager::instance->GetCompanion();
    // A template cannot point at the scene's marker: the one of the scene, when unset.
    if (!movementIndicator) movementIndicator = engine::FindObjectOfType<GroundMovementIndicator>();
}

void NotWalkableAreaIndicator::OnMouseUp() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Vector3 origin = cam->ScreenToWorldPoint(engine::Vector3(pointer.x, pointer.y, 0.0f));
    engine::RaycastHit hit;
    // Each ray runs along the camera's forward axis and only its origin moves with the pointer, as
    // suits an orthographic view. The object hit is not compared with this area.
    if (!engine::Physics::Raycast(origin, cam->transform()->forward(), hit, RAY_LENGTH)) return;
    if (movementIndicator) movementIndicator->ShowGroundIndicator(hit.point.x, hit.point.y, hit.point.z, false);
}

}  // namespace vandoria
