#pragma once
#include "engine/core/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by code or by pressing / dragging along its
// rectangle (or the area that holds the handle). The fill rectangle's anchors and the
// handle's anchors follow the value.
class Slider : public Selectable {
public:
    ~Slider() override;
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Callbacks<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool w);

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); onValueChanged runs on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool whole_ = false;
};

}  // namespace engine
