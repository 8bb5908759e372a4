/*
 * Keeps a UI element over a 3D target: each frame the target's position goes from world to screen,
 * to a point in the canvas rectangle, and back to a world position. A separate coroutine reveals
 * the element after a delay.
 */
#include "widgets/scene/CanvasSticker.h"

#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(CanvasSticker);

void CanvasSticker::Start() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    // Only the alpha is zeroed, so Update goes on placing the element while it can't be seen.
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    canvas = GetComponentInParent<Canvas>();
    StartCoroutine(Show());
}

Routine CanvasSticker::Show() {
    co_await Wait::Seconds(SHOW_DELAY);
    if (canvasGroup) canvasGroup->alpha = 1.0f;
}

void CanvasSticker::Update() {
    Camera* cam = Camera::main();
    if (!cam || !target || !canvas) return;
    RectTransform* area = canvas->rectTransform();
    if (!area) return;
    const Vector3 screen = cam->WorldToScreenPoint(target->transform()->position() + offset);
    Vector2 local;
    // On failure the element keeps its last position.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, Vector2(screen.x, screen.y),
                                                                  canvas->worldCamera.get(), local))
        return;
    transform()->SetPosition(area->TransformPoint(Vector3(local.x, local.y, 0)));
}

}  // namespace vandoria
