#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/layout/LayoutSource.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active children of its object (those without an
// ignoring LayoutElement) inside its rectangle less `padding`. Children are anchored to the
// top-left corner. Layouts are rebuilt when their inputs change (checked at the start of
// each frame and after LateUpdate) and by LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Behaviour, public LayoutSource, public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return min_[0]; }
    float preferredWidth() const override { return preferred_[0]; }
    float flexibleWidth() const override { return flexible_[0]; }
    float minHeight() const override { return min_[1]; }
    float preferredHeight() const override { return preferred_[1]; }
    float flexibleHeight() const override { return flexible_[1]; }
    void AppendInputs(std::vector<double>& out) const override;
    void OnEnable() override { lastLayoutInputs.clear(); }

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return children_; }

protected:
    void CollectChildren();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return min_[axis]; }
    float GetTotalPreferredSize(int axis) const { return preferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return flexible_[axis]; }
    float GetAlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the top-left corner and sets its position (and size) on the axis.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

    std::vector<RectTransform*> children_;

private:
    float min_[2] = {0, 0}, preferred_[2] = {0, 0}, flexible_[2] = {0, 0};
};

}  // namespace engine
