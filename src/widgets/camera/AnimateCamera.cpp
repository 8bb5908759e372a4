#include "widgets/camera/AnimateCamera.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(AnimateCamera);

void AnimateCamera::Awake() { t = transform(); }

void AnimateCamera::ZoomTo(Vector3 newPos, float seconds, LERP_TYPE movementType) {
    StopCoroutine(zoom);
    zoom = StartCoroutine(ZoomToRtn(newPos, seconds, movementType));
}

Routine AnimateCamera::ZoomToRtn(Vector3 newPos, float seconds, LERP_TYPE movementType) {
    Transform* placement = t ? t.get() : transform();
    float u = 0.0f;
    const Vector3 start = placement->position();
    while (u < 1.0f) {
        // No time (or less) is one step to the end, never a curve of an infinite progress.
        u += seconds > 0.0f ? Time::deltaTime() / seconds : 1.0f;
        const float l = Mathf::Clamp(LerpUtils::Lerp(u, movementType), 0.0f, 1.0f);
        placement->localPosition = start + (newPos - start) * l;
        co_await Wait::Frame();
    }
}

}  // namespace vandoria
