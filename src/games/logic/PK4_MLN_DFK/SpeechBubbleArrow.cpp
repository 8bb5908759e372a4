/*
 * Turns the camera's yaw into one fraction of the bubble's width, which sets both the arrow's
 * place and its tilt each frame; the press handlers only recolour the image.
 */
#include "games/logic/PK4_MLN_DFK/SpeechBubbleArrow.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(SpeechBubbleArrow);

void SpeechBubbleArrow::Start() {
    if (engine::Transform* p = transform()->parent()) parent = p->gameObject()->GetComponent<engine::RectTransform>();
}

// With the defaults, a yaw of 15 gives 0, 0 gives 0.5 and -15 gives 1; yaws further out stay at
// the ends. A zero `range` jumps between the ends instead of dividing by it.
float SpeechBubbleArrow::Along(float yaw) const {
    const float a = MathUtils::FixAngle(yaw - angleOffset);
    const float t = range != 0.0f ? (a + range / 2.0f) / range : (a >= 0.0f ? 1.0f : 0.0f);
    return t >= 0.0f ? 1.0f - std::min(t, 1.0f) : 1.0f;
}

void SpeechBubbleArrow::Update() {
    if (!parent || !camera) return;
    const float u = Along(camera->localEulerAngles().y);
    const engine::Rect r = parent->rect();
    transform()->localPosition = engine::Vector3(r.xMin() + u * (r.xMax() - r.xMin()), r.yMin(), 0.0f);
    // Centred on zero: by default from -15 to 15 degrees.
    transform()->localRotation = engine::Quaternion::Euler(0.0f, 0.0f, u * rot - rot / 2.0f);
}

void SpeechBubbleArrow::ButtonPress() {
    engine::Debug::Log(">> ButtonPress()");
    if (image && button) image->color = button->colors.pressedColor;
}

void SpeechBubbleArrow::ButtonRelease() {
    engine::Debug::Log(">> ButtonRelease()");
    if (image && button) image->color = button->colors.normalColor;
}

}  // namespace vandoria
