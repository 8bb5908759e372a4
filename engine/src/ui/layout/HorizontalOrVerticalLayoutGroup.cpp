/*
 * Lines children up in a row or a column. CalcAlongAxis combines the children's sizes into
 * minimum, preferred and flexible totals, and SetChildrenAlongAxis reads those totals back to
 * divide the real size, so the first must run before the second on each axis. The horizontal and
 * vertical classes share all of this and differ in the isVertical flag they pass.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

ENGINE_COPYABLE(HorizontalLayoutGroup);
ENGINE_COPYABLE(VerticalLayoutGroup);

// Each class's table of virtual functions lives here, so using the class links this declaration.
HorizontalLayoutGroup::~HorizontalLayoutGroup() = default;
VerticalLayoutGroup::~VerticalLayoutGroup() = default;

void HorizontalOrVerticalLayoutGroup::AppendInputs(std::vector<double>& out) const {
    LayoutGroup::AppendInputs(out);
    out.insert(out.end(), {spacing, static_cast<double>(childForceExpandWidth),
                           static_cast<double>(childForceExpandHeight), static_cast<double>(childControlWidth),
                           static_cast<double>(childControlHeight), static_cast<double>(reverseArrangement)});
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    if (!controlSize) {
        // A child whose size is not controlled is rigid: its current size serves as both minimum
        // and preferred.
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(*child, axis);
        preferred = LayoutUtility::GetPreferredSize(*child, axis);
        flexible = LayoutUtility::GetFlexibleSize(*child, axis);
    }
    // Applies to uncontrolled children too: their slot grows, while their own size stays.
    if (forceExpand) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the line of children: for a column, axis 0 gives true and
    // axis 1 gives false.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : children_) {
        float mn, pref, flex;
        GetChildSizes(child, axis, controlSize, forceExpand, mn, pref, flex);
        if (alongOtherAxis) {
            // Across the line the largest child decides; along it the sizes and gaps add up.
            totalMin = Mathf::Max(mn + combinedPadding, totalMin);
            totalPreferred = Mathf::Max(pref + combinedPadding, totalPreferred);
            totalFlexible = Mathf::Max(flex, totalFlexible);
        } else {
            totalMin += mn + spacing;
            totalPreferred += pref + spacing;
            totalFlexible += flex;
        }
    }
    if (!alongOtherAxis && !children_.empty()) {
        // The loop added a gap after each child, and the last has none: three children of 50 with
        // spacing 10 and padding 20 need 20 + 180 - 10 = 190.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below minimum, which would turn the interpolation range in
    // SetChildrenAlongAxis negative.
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = axis == 0 ? rt->rect().width : rt->rect().height;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    // Reverses a copy, so that children_ keeps its order for the other passes.
    std::vector<RectTransform*> order = children_;
    if (reverseArrangement) std::reverse(order.begin(), order.end());

    if (alongOtherAxis) {
        float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : order) {
            float mn, pref, flex;
            GetChildSizes(child, axis, controlSize, forceExpand, mn, pref, flex);
            // A rigid child stops at its preferred size, a flexible one fills the inner space.
            // With size 220, padding 20, minimum 50 and preferred 120, that is 120 or 200. The
            // minimum holds even if the group is smaller.
            float required = Mathf::Clamp(inner, mn, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its slot: a slot of 200, a child
                // of 120 and alignment 0.5 shift it by 40.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nothing to stretch, the spare room goes to alignment and moves the whole line. The
        // total includes padding, which is taken off because GetStartOffset is given the content
        // size alone, as in the cross-axis branch.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Between minimum and preferred, all children grow by the same fraction: totals of 100 and 300
    // in a size of 200 give 0.5. Below the minimum it stays 0 and the children run past the edge.
    // Equal totals skip the division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : order) {
        float mn, pref, flex;
        GetChildSizes(child, axis, controlSize, forceExpand, mn, pref, flex);
        // The flexible part is zero unless the group exceeds its preferred size. A surplus of 90
        // over flexible weights 1 and 2 gives a multiplier of 30, so the children gain 30 and 60.
        float childSize = Mathf::LerpUnclamped(mn, pref, minMaxLerp) + flex * flexMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Steps by the slot, not by the child's own size, so an uncontrolled child does not pull
        // its neighbours closer.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step comes before CalcAlongAxis walks children_; the vertical pass makes no such
    // call and uses the list as it stands.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Same order as in the horizontal group: base step first, then the totals.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace engine
