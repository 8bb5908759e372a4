/*
 * Keeps a number between two limits and mirrors it in the anchors of a fill and a handle
 * rectangle. Changes from code and from the pointer both end in Set, which clamps, rounds, updates
 * the rectangles and then notifies. A drag runs from screen point to fraction of the track to
 * value.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_COPYABLE(Slider);

// Each class's table of virtual functions lives here, so using the class links this declaration.
Slider::~Slider() = default;

void Slider::SetMinValue(float v) {
    min_ = v;
    // Pulls the old value inside the new limit. Set returns early when the value holds, yet its
    // fraction may have moved, hence the extra UpdateVisuals: 5 in 0..10 sits at 0.5, and at 0.25
    // once the maximum is 20.
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool w) {
    whole_ = w;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    float lo = Mathf::Min(min_, max_), hi = Mathf::Max(min_, max_);
    float nv = Mathf::Clamp(v, lo, hi);
    if (whole_) nv = Mathf::Round(nv);
    if (nv == value_) return;
    value_ = nv;
    // Value and visuals are settled before the callback, so a listener reads the new state, and
    // one that sets the same value again stops at the equality test above.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(min_, max_, n)); }

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    // The fill spans 0 to n, or 1 - n to 1 when reversed: n = 0.25 from right to left gives
    // anchors 0.75 and 1.
    if (RectTransform* f = fillRect.get()) {
        Vector2 mn = Vector2::zero(), mx = Vector2::one();
        if (reversed)
            mn[axis] = 1.0f - n;
        else
            mx[axis] = n;
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect.get()) {
        Vector2 mn = Vector2::zero(), mx = Vector2::one();
        // Both anchors meet on the slide axis, so the handle moves without being stretched along
        // it.
        mn[axis] = mx[axis] = reversed ? 1.0f - n : n;
        h->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& d) {
    RectTransform* area = nullptr;
    // The anchors are fractions of the parent, so the pointer is measured in that same parent; the
    // slider's own rectangle is the last resort.
    if (handleRect && handleRect->parent()) area = dynamic_cast<RectTransform*>(handleRect->parent());
    if (!area && fillRect && fillRect->parent()) area = dynamic_cast<RectTransform*>(fillRect->parent());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, d.position, d.pressEventCamera(), local))
        return;
    Rect r = area->rect();
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Subtracting r.x measures from the edge whatever the pivot: with r.x = -100, width 200 and
    // local.x = 50, t is 0.75, or 0.25 after the reversal below.
    float t = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& d) {
    Selectable::OnPointerDown(d);
    if (d.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(d);
}

void Slider::OnDrag(PointerEventData& d) {
    if (d.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(d);
}

}  // namespace engine
