/*
 * Runs the carousel. Start builds parallel lists of transforms, items and distances that share one
 * index. Each frame Update measures the items against the screen's centre, selects the nearest,
 * sizes and orders it with its neighbours, then moves the content part of the way to centre it. A
 * tap only records its target in MoveToChildAtIndex, and Update does the travelling. Dragging
 * suspends the snap, while selection and sizes carry on.
 */
#include "ui/carousel/ScrollRectSnap.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/bundles/ABManager.h"
#include "ui/carousel/ScrollRectSnapItem.h"

namespace vandoria {

ENGINE_COPYABLE(ScrollRectSnap);

using engine::Mathf;
using engine::Vector3;

void ScrollRectSnap::Awake() { scrollRect = GetComponent<engine::ScrollRect>(); }

void ScrollRectSnap::Start() {
    centerPos = engine::Screen::width() / 2;
    childObjs.clear();
    childObjScrollSnapItem.clear();
    engine::RectTransform* content = scrollRect ? scrollRect->content.get() : nullptr;
    // The list is taken once, so children added to the content later do not join the carousel.
    if (content) {
        for (int i = 0; i < content->childCount(); ++i) {
            engine::Transform* child = content->GetChild(i);
            auto* item = child->GetComponent<ScrollRectSnapItem>();
            // Adding the missing component keeps both lists the same length, one item for each
            // child.
            if (!item) item = child->gameObject()->AddComponent<ScrollRectSnapItem>();
            item->Init(this, i);
            childObjs.emplace_back(child);
            childObjScrollSnapItem.emplace_back(item);
        }
        contentAnchoredPos = content->anchoredPosition();
        if (!childObjs.empty())
            if (auto* first = dynamic_cast<engine::RectTransform*>(childObjs[0].get()))
                itemWidth = static_cast<int>(first->rect().width);
    }
    childrenDistancesAbs.assign(childObjs.size(), 0.0f);
    childrenDistances.assign(childObjs.size(), 0.0f);

    if (ABManager::instance)
        changeSelectionClip = ABManager::instance->GetAsset<engine::AudioClip>(SELECTION_BUNDLE, SELECTION_ASSET);
    else
        changeSelectionClip = engine::LoadAudioClip(SELECTION_BUILTIN);
    audioSrc = GetComponent<engine::AudioSource>();
    if (!audioSrc) audioSrc = gameObject()->AddComponent<engine::AudioSource>();
    audioSrc->clip = changeSelectionClip;
}

int ScrollRectSnap::Wrap(int i) const {
    const int n = Count();
    // The second modulo brings negative indices into range: with 5 items, -1 gives 4 and 5 gives
    // 0.
    return n == 0 ? 0 : ((i % n) + n) % n;
}

void ScrollRectSnap::Update() {
    const int n = Count();
    if (n == 0) return;
    // Distances from the centre; every item back to its rest size.
    for (int i = 0; i < n; ++i) {
        engine::Transform* item = childObjs[i].get();
        if (!item) continue;
        const float d = item->position().x - static_cast<float>(centerPos);
        // Positive to the right of the centre. The snap needs the sign; selection and scaling use
        // the absolute value.
        childrenDistances[i] = d;
        childrenDistancesAbs[i] = std::fabs(d);
        // The reset shrinks an item that has just stopped being a neighbour; ScaleItem enlarges
        // the current three again below.
        item->localScale = Vector3(1, 1, 0);
    }
    // The nearest item, the lower index on a tie.
    int nearest = 0;
    for (int i = 1; i < n; ++i)
        if (childrenDistancesAbs[i] < childrenDistancesAbs[nearest]) nearest = i;
    minDistance = childrenDistancesAbs[nearest];
    if (nearest != itemSelectedIndex) {
        itemSelectedIndex = nearest;
        minItemTransform = childObjs[nearest];
        SetActionsOnSelectionChange();
        // A tap has already played the sound, so items passed on the way to the target stay
        // silent.
        if (!moveToClickedItem) PlaySelectionSound();
    }
    // During a travel the card callbacks run again every frame, so they must bear repeated calls.
    // The travel ends once the tapped item is the nearest.
    if (moveToClickedItem) {
        SetActionsOnSelectionChange();
        if (itemSelectedIndex == clickSelectedIndex) moveToClickedItem = false;
    }
    // Sizes and drawing orders (a later order wins where items coincide).
    const int left = GetLeftSiblingIndex(), right = GetRightSiblingIndex();
    ScaleItem(itemSelectedIndex);
    ScaleItem(left);
    ScaleItem(right);
    SetOrder(itemSelectedIndex, 3);
    SetOrder(left, 2);
    SetOrder(right, 2);
    SetOrder(Wrap(left - 1), 1);
    SetOrder(Wrap(right + 1), 1);
    // The snap toward the selected (or tapped) item.
    if (dragging) return;
    // The snap aims at the tapped item although another is still nearer; the next frame selects by
    // distance again.
    if (moveToClickedItem) itemSelectedIndex = clickSelectedIndex;
    const float off = childrenDistances[Wrap(itemSelectedIndex)];
    engine::RectTransform* content = scrollRect ? scrollRect->content.get() : nullptr;
    if (content && off != 0.0f) {
        // Each frame covers a share of the remaining distance: at 0.02 s k is 0.05, so an item 100
        // units to the right moves the content 5 to the left. The clamp keeps a long frame from
        // overshooting.
        const float k = Mathf::Clamp(2.5f * engine::Time::deltaTime(), 0.0f, 1.0f);
        Vector3 p = content->position();
        p.x -= off * k;
        positionToNear = engine::Vector2(p.x, p.y);
        content->SetPosition(p);
    }
}

void ScrollRectSnap::ScaleItem(int index) {
    engine::Transform* item = childObjs[Wrap(index)].get();
    // A centre of 0 would make the division below fail.
    if (!item || centerPos == 0) return;
    // Nearness falls evenly from 1 at the centre to 0 at half a screen away. With centerPos 400
    // and itemMaxScale 1.4, an item 100 units off has 0.75 and is scaled to 1.3.
    const float near =
        Mathf::Clamp(1.0f - childrenDistancesAbs[Wrap(index)] / static_cast<float>(centerPos), 0.0f, 1.0f);
    const float s = 1.0f + (itemMaxScale - 1.0f) * near;
    item->localScale = Vector3(s, s, 0);
}

void ScrollRectSnap::SetOrder(int index, int order) {
    if (ScrollRectSnapItem* item = childObjScrollSnapItem[Wrap(index)].get()) item->SetSortingOrder(order);
}

void ScrollRectSnap::SetActionsOnSelectionChange() {
    // Activates the selected card before any other card is deactivated.
    if (ScrollRectSnapItem* selected = GetSelectedItem()) selected->ActivatedCard();
    for (int i = 0; i < Count(); ++i) {
        ScrollRectSnapItem* item = childObjScrollSnapItem[i].get();
        if (!item) continue;
        if (i == itemSelectedIndex)
            item->ActivatedCard();
        else
            item->DeactivatedCard();
    }
}

void ScrollRectSnap::PlaySelectionSound() {
    ++selectionSoundTimesPlayed;
    if (selectionSoundTimesPlayed < 2 || !audioSrc || !changeSelectionClip) return;
    audioSrc->clip = changeSelectionClip;
    audioSrc->Play();
}

void ScrollRectSnap::OnBeginDrag(engine::PointerEventData&) { dragging = true; }
void ScrollRectSnap::OnEndDrag(engine::PointerEventData&) { dragging = false; }

void ScrollRectSnap::MoveToChildAtIndex(int childIndex) {
    if (childIndex != clickSelectedIndex) {
        clickSelectedIndex = childIndex;
        moveToClickedItem = true;
        PlaySelectionSound();
    } else if (selectionClicked && childIndex >= 0 && childIndex < Count()) {
        selectionClicked(childObjScrollSnapItem[childIndex].get());
    }
}

void ScrollRectSnap::SelectNextItem() {
    // Takes the same path as a tap, and goes from the last item back to the first.
    if (Count() > 0) MoveToChildAtIndex(Wrap(itemSelectedIndex + 1));
}

ScrollRectSnapItem* ScrollRectSnap::GetSelectedItem() const {
    // The index is -1 until the first Update with items has made a selection.
    if (itemSelectedIndex < 0 || itemSelectedIndex >= Count()) return nullptr;
    return childObjScrollSnapItem[itemSelectedIndex].get();
}

int ScrollRectSnap::GetLeftSiblingIndex() const {
    return itemSelectedIndex - 1 < 0 ? Count() - 1 : itemSelectedIndex - 1;
}

int ScrollRectSnap::GetRightSiblingIndex() const {
    return itemSelectedIndex + 1 >= Count() ? 0 : itemSelectedIndex + 1;
}

void ScrollRectSnap::DisableScrolling() {
    if (scrollRect) scrollRect->SetEnabled(false);
    // moveToClickedItem is kept, so a travel cut short here can go on after EnableScrolling.
    SetEnabled(false);
}

void ScrollRectSnap::EnableScrolling() {
    if (scrollRect) scrollRect->SetEnabled(true);
    SetEnabled(true);
}

}  // namespace vandoria
