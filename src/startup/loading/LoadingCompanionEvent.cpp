#include "startup/loading/LoadingCompanionEvent.h"

#include "engine/render/Camera.h"

namespace vandoria {

void LoadingCompanionEvent::Awake() {
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = cameraBgColor;
}

}  // namespace vandoria
