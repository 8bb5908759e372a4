/*
 * Copies the scenery's colour to the main camera once, on waking, so cameraBgColor must be filled
 * earlier.
 */
#include "startup/loading/LoadingCompanionEvent.h"

#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(LoadingCompanionEvent);

void LoadingCompanionEvent::Awake() {
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = cameraBgColor;
}

}  // namespace vandoria
