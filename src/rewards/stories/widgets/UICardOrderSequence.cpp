/*
 * Moves cards and drag handles with the pointer and eases them back once released. A press sets
 * `dragging`, drag events place the object through FollowPointer, and the release clears the flag
 * so that FixedUpdate takes over again. A card eases towards its parent's origin, so a new parent
 * changes where it settles; a handle eases towards a fixed world position.
 */
#include "rewards/stories/widgets/UICardOrderSequence.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransformUtility.h"

namespace vandoria {

ENGINE_COPYABLE(UICardOrderSequence);
ENGINE_COPYABLE(UICardOrderDrag);

using engine::RectTransform;
using engine::RectTransformUtility;
using engine::Vector3;

void FollowPointer(engine::Transform& t, const engine::Vector2& screen) {
    auto* rt = dynamic_cast<RectTransform*>(&t);
    if (!rt) {
        // Without a rectangle there is no plane to project on, so the screen coordinates serve as
        // world coordinates at depth 0.
        t.SetPosition(Vector3(screen.x, screen.y, 0.0f));
        return;
    }
    Vector3 world;
    // When the conversion fails the object keeps its last position.
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screen, RectTransformUtility::EventCameraFor(*rt),
                                                                 world))
        t.SetPosition(world);
}

void UICardOrderSequence::Start() {
    started = true;
    if (!referenceSlot && transform()->parent())
        referenceSlot = transform()->parent()->gameObject()->GetComponent<RectTransform>();
}

void UICardOrderSequence::FixedUpdate() {
    // A card 100 units away is at 90 after one step and 81 after two.
    if (!dragging) transform()->localPosition = transform()->localPosition * 0.9f;
}

void UICardOrderSequence::OnPointerDown(engine::PointerEventData&) {
    if (!enableDrag) return;
    if (onDrag) onDrag();
    dragging = true;
}

void UICardOrderSequence::OnPointerUp(engine::PointerEventData&) {
    if (!enableDrag) return;
    // Runs while `dragging` is still true; the easing resumes only after the callback returns.
    if (onRelease) onRelease();
    dragging = false;
}

void UICardOrderSequence::OnDrag(engine::PointerEventData& data) {
    if (enableDrag) FollowPointer(*transform(), data.position);
}

void UICardOrderSequence::SetNormal() {
    if (background) background->color = green;
}

void UICardOrderSequence::SetCorrect() {
    if (background) background->color = green;
}

void UICardOrderSequence::SetIncorrect() {
    if (background) background->color = red;
}

void UICardOrderDrag::Start() {
    if (transform()->parent()) card = transform()->parent()->gameObject()->GetComponent<UICardOrderSequence>();
}

void UICardOrderDrag::FixedUpdate() {
    if (!started) {
        started = true;
        // Taken on the first physics step, so moves made before it count towards the origin.
        origin = transform()->position();
        return;
    }
    if (!dragging) transform()->SetPosition(Vector3::Lerp(transform()->position(), origin, 0.9f));
}

void UICardOrderDrag::OnPointerDown(engine::PointerEventData&) {
    if (onDrag) onDrag();
    dragging = true;
}

void UICardOrderDrag::OnPointerUp(engine::PointerEventData&) {
    if (onRelease) onRelease();
    dragging = false;
}

void UICardOrderDrag::OnDrag(engine::PointerEventData& data) { FollowPointer(*transform(), data.position); }

}  // namespace vandoria
