#pragma once
#include <vector>

namespace engine {

// Something on a UI object that reports sizes to the layout: Text, Image, LayoutElement,
// layout groups. Negative values mean "no opinion". Among the sources of one object the
// highest layoutPriority wins, then the largest value.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // Called before the sizes are read, children before parents.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

// Something that sets rectangles from layout sizes: layout groups (their children) and
// ContentSizeFitter (its own rectangle). Called parents before children.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Values that, when changed since the last layout, call for a new one (sizes it reads,
    // its settings, which children it lays out); read after CalculateLayoutInput.
    virtual void AppendInputs(std::vector<double>& out) const = 0;

    // The inputs of the last layout (kept by LayoutRebuilder); cleared to ask for a new one.
    std::vector<double> lastLayoutInputs;
};

}  // namespace engine
