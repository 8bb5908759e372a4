#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(Camera);

// Each class's table of virtual functions lives here, so using the class links this declaration.
Camera::~Camera() = default;

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::Awake() { InstanceRegistry<Camera>::Register(this); }

Camera* Camera::main() {
    for (Camera* c : InstanceRegistry<Camera>::Get().Active())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

}  // namespace engine
