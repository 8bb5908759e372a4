/*
 * Sends a material two fade distances each frame, worked out from the camera's distance and the
 * object's size.
 */
#include "widgets/scene/DistanceFade.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(DistanceFade);

void DistanceFade::Start() {
    cam = Camera::main();
    camT = cam ? cam->transform() : nullptr;
    t = transform();
    meshRenderer = GetComponent<MeshRenderer>();
    mat = meshRenderer ? meshRenderer->material() : nullptr;
    // Taken once, so a later change of objectSize doesn't reach it.
    middleSize = objectSize * 0.5f;
}

void DistanceFade::Update() {
    if (!camT || !mat) return;
    // With the camera 10 units away, objectSize 2 and percentageVisibility 1, d is 9 and the upper
    // limit 11.
    const float d = Vector3::Distance(camT->position(), transform()->position()) - middleSize;
    mat->SetFloat("_MinVisDistance", d);
    mat->SetFloat("_MaxVisDistance", d + percentageVisibility * objectSize);
}

}  // namespace vandoria
