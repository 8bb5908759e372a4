#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutSource.h"

namespace engine {

// Overrides the layout sizes of its object (values below 0, the default, leave them to
// the other sources); with ignoreLayout, layout groups skip the object.
class LayoutElement : public Behaviour, public LayoutSource {
public:
    ~LayoutElement() override;
    bool ignoreLayout = false;

    float minWidth() const override { return v_[0]; }
    float minHeight() const override { return v_[1]; }
    float preferredWidth() const override { return v_[2]; }
    float preferredHeight() const override { return v_[3]; }
    float flexibleWidth() const override { return v_[4]; }
    float flexibleHeight() const override { return v_[5]; }
    int layoutPriority() const override { return priority_; }
    void SetMinWidth(float v) { v_[0] = v; }
    void SetMinHeight(float v) { v_[1] = v; }
    void SetPreferredWidth(float v) { v_[2] = v; }
    void SetPreferredHeight(float v) { v_[3] = v; }
    void SetFlexibleWidth(float v) { v_[4] = v; }
    void SetFlexibleHeight(float v) { v_[5] = v; }
    void SetLayoutPriority(int p) { priority_ = p; }

private:
    float v_[6] = {-1, -1, -1, -1, -1, -1};
    int priority_ = 1;
};

}  // namespace engine
