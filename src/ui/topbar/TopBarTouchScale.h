#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace vandoria {

class UIMain;

// Keeps the top bar's controls large enough for a child's finger: its canvas scale is the
// screen's width over 640 points (one point = 1/96 inch), between 1.375 and 2, so a 32-unit
// button is 64 pixels on a 1280-pixel-wide window and never under 44 on a small one. The bar
// lays itself out again when the scale changes.
class TopBarTouchScale : public engine::Behaviour {
public:
    static constexpr float MIN_SCALE = 1.375f, MAX_SCALE = 2.0f, WIDTH_POINTS = 640.0f;

    engine::Ref<engine::CanvasScaler> scaler;
    engine::Ref<UIMain> bar;

    // The scale for a screen `width` pixels wide at `dpi`.
    static float ScaleFor(int width, float dpi);

    // Called when the bar wakes: the scale is set before its first layout.
    void Awake() override;
    // Called every frame: a new screen size gives a new scale.
    void Update() override;

private:
    void Apply(bool relayout);
    int width_ = -1;
    float dpi_ = -1.0f;
};

}  // namespace vandoria
