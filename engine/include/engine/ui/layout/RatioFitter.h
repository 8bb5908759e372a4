#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutSource.h"

namespace engine {

// Keeps its own rectangle at a width / height ratio: one side follows the other
// (WidthControlsHeight, HeightControlsWidth), or the rectangle fits inside its parent or
// covers it (FitInParent, EnvelopeParent; anchors stretched, centred). The ratio is kept
// within [0.001, 1000], so a ratio of 0 makes the controlled side almost nothing.
class AspectRatioFitter : public Behaviour, public LayoutController {
public:
    ~AspectRatioFitter() override;
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;

    float aspectRatio() const { return aspectRatio_; }
    // Sets the ratio (clamped) and fits the rectangle at once.
    void SetAspectRatio(float ratio);
    void SetAspectMode(AspectMode mode);
    // Applies the mode to the rectangle now.
    void UpdateRect();

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override {}
    void AppendInputs(std::vector<double>& out) const override;
    void OnEnable() override { lastLayoutInputs.clear(); }

private:
    float aspectRatio_ = 1.0f;
};

}  // namespace engine
