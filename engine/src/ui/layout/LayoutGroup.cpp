/*
 * Gathers the children a layout group places, keeps its size totals per axis, and turns computed
 * offsets into anchored positions. The horizontal input pass refills children_, so it has to run
 * before code that reads that list. AppendInputs walks the hierarchy afresh instead, so a changed
 * child set shows up even when children_ is out of date.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// The list is cleared first, so without a RectTransform the group ends up with no children rather
// than old pointers.
void LayoutGroup::CollectChildren() {
    children_.clear();
    if (RectTransform* rt = rectTransform())
        for (RectTransform* c : rt->rectChildren())
            if (c->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*c)) children_.push_back(c);
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    min_[axis] = totalMin;
    preferred_[axis] = totalPreferred;
    flexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionY(childAlignment);
}

// A width of 200 with 10 padding on both sides and 100 of content leaves a surplus of 80; an
// alignment fraction of 0.5 then starts at 10 + 40 = 50. When the content is too large the surplus
// is negative and the start moves back by the same fraction of it.
float LayoutGroup::GetStartOffset(int axis, float requiredWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float required = requiredWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // Both anchors go to the parent's top left corner, because the position worked out below is
    // measured from there.
    if (child->anchorMin() != Vector2::up() || child->anchorMax() != Vector2::up())
        child->SetAnchors(Vector2::up(), Vector2::up());
    Vector2 sd = child->sizeDelta();
    if (sd[axis] != size) {
        sd[axis] = size;
        child->SetSizeDelta(sd);
    }
    Vector2 ap = child->anchoredPosition();
    // pos is the distance from the parent's left or top edge to the child's nearest edge, while y
    // grows upwards. With pos 10, size 40 and a pivot of 0.5, x becomes 30 and y becomes -30.
    ap[axis] = axis == 0 ? pos + size * child->pivot().x : -pos - size * (1.0f - child->pivot().y);
    child->SetAnchoredPosition(ap);
}

void LayoutGroup::AppendInputs(std::vector<double>& out) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    out.insert(out.end(), {r.width, r.height, static_cast<double>(padding.left), static_cast<double>(padding.right),
                           static_cast<double>(padding.top), static_cast<double>(padding.bottom),
                           static_cast<double>(static_cast<int>(childAlignment))});
    // The children as they are now, with their sizes (a changed set or order changes these).
    if (!rt) return;
    for (RectTransform* c : rt->rectChildren()) {
        if (!c->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(*c)) continue;
        // The id makes a swap of two equally sized children visible, which their sizes alone would
        // not show.
        out.push_back(static_cast<double>(c->GetInstanceID()));
        for (int axis = 0; axis < 2; ++axis) {
            out.push_back(LayoutUtility::GetMinSize(*c, axis));
            out.push_back(LayoutUtility::GetPreferredSize(*c, axis));
            out.push_back(LayoutUtility::GetFlexibleSize(*c, axis));
            out.push_back(c->sizeDelta()[axis]);
        }
    }
}

}  // namespace engine
