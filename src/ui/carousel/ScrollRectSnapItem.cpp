/*
 * Ties one carousel item to its owner. ScrollRectSnap::Start calls Init to store the carousel and
 * the index that a click later hands back, while the item's own Start looks up its neighbours. The
 * carousel then drives the drawing order and the card callbacks, which may run repeatedly for an
 * unchanged selection.
 */
#include "ui/carousel/ScrollRectSnapItem.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "ui/carousel/ScrollRectSnap.h"

namespace vandoria {

ENGINE_COPYABLE(ScrollRectSnapItem);

void ScrollRectSnapItem::Start() {
    t = transform();
    siblingIndex = t->GetSiblingIndex();
    engine::Transform* content = t->parent();
    if (!content || content->childCount() == 0) return;
    const int n = content->childCount();
    // Neighbours wrap around: among 4 items, item 0 has item 3 on its left. A single item is its
    // own neighbour on both sides.
    engine::Transform* left = content->GetChild(siblingIndex == 0 ? n - 1 : siblingIndex - 1);
    engine::Transform* right = content->GetChild(siblingIndex == n - 1 ? 0 : siblingIndex + 1);
    leftSibling = left->GetComponent<ScrollRectSnapItem>();
    rightSibling = right->GetComponent<ScrollRectSnapItem>();
}

void ScrollRectSnapItem::OnPointerClick(engine::PointerEventData&) {
    engine::Debug::Log("Clicked item");
    if (scrollRectSnap) scrollRectSnap->MoveToChildAtIndex(scrollItemIndex);
}

void ScrollRectSnapItem::Init(ScrollRectSnap* snap, int index) {
    scrollRectSnap = snap;
    scrollItemIndex = index;
}

void ScrollRectSnapItem::SetSortingOrder(int sortingOrder) {
    // Looked up at each call until found, so a canvas added later still counts.
    if (!cv) cv = GetComponent<engine::Canvas>();
    if (!cv) return;
    cv->overrideSorting = true;
    cv->sortingOrder = sortingOrder;
}

void ScrollRectSnapItem::ActivatedCard() {
    if (onActivate) onActivate();
}

void ScrollRectSnapItem::DeactivatedCard() {
    if (onDeactivate) onDeactivate();
}

}  // namespace vandoria
