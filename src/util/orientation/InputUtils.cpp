/*
 * Asks the event system about a single pointer: the first finger's id on phones, -1 for the mouse
 * elsewhere. The touch count is checked first so that GetTouch(0) has a touch to read.
 */
#include "util/orientation/InputUtils.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"

namespace vandoria {

bool InputUtils::IsPointerOverGameObject() {
    const engine::RuntimePlatform p = engine::Application::platform();
    if (p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer) {
        if (engine::Input::touchCount() == 0) return false;
        return engine::EventSystem::current().IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
    }
    return engine::EventSystem::current().IsPointerOverGameObject(-1);
}

}  // namespace vandoria
