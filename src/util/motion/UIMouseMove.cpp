/*
 * Polls the primary button each frame and logs where a press begins and ends. The press itself
 * only raises a flag; the held branch samples the pointer and, on finding the flag up, keeps that
 * sample as the first position.
 */
#include "util/motion/UIMouseMove.h"

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UIMouseMove);

namespace {

std::string Format(const engine::Vector2& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
    return text;
}

}  // namespace

void UIMouseMove::Update() {
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        beginTrackinkPos = true;
        engine::Debug::Log("<mouse> - Touching the mouse button");
    }
    if (Input::GetMouseButton(0)) {
        const engine::Vector3 pointer = Input::mousePosition();
        mousesPos = engine::Vector2(pointer.x, pointer.y);
        if (beginTrackinkPos) {
            mousesPosFirst = mousesPos;
            beginTrackinkPos = false;
            engine::Debug::LogWarning("<mouse> = First Position: " + Format(mousesPosFirst));
        }
    }
    // The pointer is not read again here: the position logged is the last one sampled while held.
    if (Input::GetMouseButtonUp(0)) {
        mousesPosLast = mousesPos;
        engine::Debug::LogWarning("<mouse> - Leave the mouse button. Lasr position: " + Format(mousesPos));
    }
}

}  // namespace vandoria
