/*
 * Moves an object under this camera and onto the layer from ObjectOnlyLayer, remembering it so
 * that it can be destroyed later. Neither Put method removes the object placed before, and only
 * the last one is remembered, so call DestroyObjectInCamera first when replacing one.
 */
#include "activity/base/CameraObject3DLoader.h"

#include <functional>

#include "engine/scene/LayerMask.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(CameraObject3DLoader);

int CameraObject3DLoader::ObjectOnlyLayer() {
    int layer = engine::LayerMask::NameToLayer(DataManager::LAYER_OBJ_ONLY_CAM);
    // A negative index means that no layer has the name yet; naming one here lets later lookups
    // find it.
    if (layer < 0) {
        engine::LayerMask::SetLayerName(DEFAULT_OBJECT_LAYER, DataManager::LAYER_OBJ_ONLY_CAM);
        layer = DEFAULT_OBJECT_LAYER;
    }
    return layer;
}

void CameraObject3DLoader::PutObjectInCamera(engine::GameObject* obj) {
    if (!obj) return;
    obj->layer = ObjectOnlyLayer();
    lastObjectInCam = engine::Ref<engine::GameObject>(obj);
    obj->transform()->SetParent(transform(), false);
    obj->transform()->localPosition = DefaultPosition();
}

void CameraObject3DLoader::PutObjectInCameraPosition(engine::GameObject* obj, const engine::Vector3& vec, bool rotate) {
    if (!obj) return;
    const int layer = ObjectOnlyLayer();
    obj->layer = layer;
    std::function<void(engine::Transform*)> relayer = [&](engine::Transform* t) {
        for (engine::Transform* child : t->children()) {
            // A child already on a layer other than 0 keeps it, but the walk still continues below
            // it.
            if (child->gameObject()->layer == 0) child->gameObject()->layer = layer;
            relayer(child);
        }
    };
    relayer(obj->transform());
    lastObjectInCam = engine::Ref<engine::GameObject>(obj);
    engine::Transform* t = obj->transform();
    t->SetParent(transform(), false);
    t->localPosition = vec;
    // The yaw is read after the reparenting, so it includes the camera's own turn: 90 becomes 60.
    if (rotate) t->SetEulerAngles(engine::Vector3(0.0f, t->eulerAngles().y - 30.0f, 0.0f));
}

void CameraObject3DLoader::DestroyObjectInCamera() {
    if (lastObjectInCam) engine::Destroy(lastObjectInCam.get());
    lastObjectInCam = {};
}

}  // namespace vandoria
