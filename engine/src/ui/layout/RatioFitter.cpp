/*
 * Keeps a RectTransform at a given width to height ratio, working from one of its own sides or
 * from its parent's size. The setters apply a change at once through UpdateRect, which does
 * nothing while the component is inactive. AppendInputs lists the values the result depends on, so
 * a layout pass can tell when they change.
 */
#include "engine/ui/layout/RatioFitter.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COPYABLE(AspectRatioFitter);

AspectRatioFitter::~AspectRatioFitter() = default;

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // Zero and negative ratios become 0.001, because UpdateRect divides by this value.
    aspectRatio_ = std::clamp(ratio, 0.001f, 1000.0f);
    UpdateRect();
}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    aspectMode = mode;
    UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || !isActiveAndEnabled()) return;
    using Axis = RectTransform::Axis;
    switch (aspectMode) {
        case AspectMode::None: break;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(Axis::Vertical, rt->rect().width / aspectRatio_);
            break;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(Axis::Horizontal, rt->rect().height * aspectRatio_);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            auto* parent = rt->parent() ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
            if (!parent) break;
            const Vector2 size(parent->rect().width, parent->rect().height);
            // A parent without area has no usable ratio, so the rect stays as it is.
            if (size.x <= 0.0f || size.y <= 0.0f) break;
            // The parent's ratio against ours decides which side limits (or covers).
            const bool widthLimits = (size.x / size.y > aspectRatio_) == (aspectMode == AspectMode::EnvelopeParent);
            // For a 200 by 100 parent and a ratio of 1, fitting takes the height and gives 100 by
            // 100, while enveloping takes the width and gives 200 by 200.
            const Vector2 wanted =
                widthLimits ? Vector2(size.x, size.x / aspectRatio_) : Vector2(size.y * aspectRatio_, size.y);
            rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
            rt->SetAnchoredPosition(Vector2(0, 0));
            // With the anchors on the parent's corners, sizeDelta is the difference from the
            // parent's size, so 100 by 100 in that parent is stored as (-100, 0).
            rt->SetSizeDelta(wanted - size);
            break;
        }
    }
}

void AspectRatioFitter::AppendInputs(std::vector<double>& out) const {
    out.push_back(static_cast<int>(aspectMode));
    out.push_back(aspectRatio_);
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    out.push_back(rt->rect().width);
    out.push_back(rt->rect().height);
    if (auto* parent = rt->parent() ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr) {
        out.push_back(parent->rect().width);
        out.push_back(parent->rect().height);
    }
}

}  // namespace engine
