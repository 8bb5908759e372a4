#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutSource.h"

namespace engine {

// Sizes its own rectangle to the layout size of its object (the min or preferred size
// reported by its text, image or layout group) on the axes that are not Unconstrained.
class ContentSizeFitter : public Behaviour, public LayoutController {
public:
    ~ContentSizeFitter() override;
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void AppendInputs(std::vector<double>& out) const override;
    void OnEnable() override { lastLayoutInputs.clear(); }

private:
    void Fit(int axis);
};

}  // namespace engine
