/*
 * Animates the scale of a pressable object with one coroutine at a time. Press, release and
 * ScaleZero all go through Run, which stops the animation before it and starts the next from a
 * fixed size, not from the current one.
 */
#include "ui/effects/ScaleOnClick.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(ScaleOnClick);

using engine::Vector2;

void ScaleOnClick::Awake() { t = transform(); }

void ScaleOnClick::OnPointerDown(engine::PointerEventData&) {
    if (actionOnPointerDown) actionOnPointerDown(this);
    Run(initialScaleSize, scaleSize, false);
}

void ScaleOnClick::OnPointerUp(engine::PointerEventData&) {
    // The action runs before the flag is tested, so if it calls ScaleZero, the shrink is not
    // replaced by the scale back.
    if (actionOnPointerUp) actionOnPointerUp(this);
    if (!scaleZero) Run(scaleSize, initialScaleSize, false);
}

void ScaleOnClick::OnMouseUpAsButton() {
    if (actionOnPointerClick) actionOnPointerClick(this);
}

void ScaleOnClick::ScaleZero() {
    scaleZero = true;
    Run(scaleSize, Vector2(0.0f, 0.0f), true);
}

void ScaleOnClick::Run(Vector2 from, Vector2 to, bool exponential) {
    if (scaleCtrl) StopCoroutine(scaleCtrl);
    scaleCtrl = StartCoroutine(Scale(from, to, exponential));
}

engine::Routine ScaleOnClick::Scale(Vector2 from, Vector2 to, bool exponential) {
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress += engine::Time::deltaTime() / duration;
        const float eased = exponential ? LerpUtils::Exponential(progress) : LerpUtils::Lerp(progress, scaleType);
        // Progress can pass 1 on the last step, for example from 0.95 to 1.03; the clamp keeps the
        // size between `from` and `to`.
        const Vector2 s = Vector2::Lerp(from, to, engine::Mathf::Clamp01(eased));
        if (t) t->localScale = engine::Vector3(s.x, s.y, 0.0f);
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
