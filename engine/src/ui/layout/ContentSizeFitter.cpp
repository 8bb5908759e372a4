/*
 * Resizes its own rectangle to the minimum or preferred size that LayoutUtility reports, one axis
 * per layout pass. AppendInputs writes the values the fit depends on, and the current size, as a
 * flat list of numbers.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

ENGINE_COPYABLE(ContentSizeFitter);

// Each class's table of virtual functions lives here, so using the class links this declaration.
ContentSizeFitter::~ContentSizeFitter() = default;

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (mode == FitMode::Unconstrained || !rt) return;
    float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    float current = axis == 0 ? rt->rect().width : rt->rect().height;
    // Skips the write when the size already matches, so a settled layout is not touched again.
    if (current != size) rt->SetSizeWithCurrentAnchors(a, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

// The order is fixed: two modes, then minimum, preferred and current size for each axis, eight
// numbers in all. Without a RectTransform only the two modes are written.
void ContentSizeFitter::AppendInputs(std::vector<double>& out) const {
    out.push_back(static_cast<int>(horizontalFit));
    out.push_back(static_cast<int>(verticalFit));
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    for (int axis = 0; axis < 2; ++axis) {
        out.push_back(LayoutUtility::GetMinSize(*rt, axis));
        out.push_back(LayoutUtility::GetPreferredSize(*rt, axis));
        out.push_back(axis == 0 ? rt->rect().width : rt->rect().height);
    }
}

}  // namespace engine
