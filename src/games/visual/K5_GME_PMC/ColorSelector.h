#pragma once
// The colour strip of the painting game: its slider picks a colour from the middle row of
// the strip's picture; the handle and the canvas's pen take it every frame the strip is
// active.
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include "widgets/canvas/DCanvas.h"

namespace vandoria::K5_GME_PMC_Scripts {

class BrushDrawer;

class ColorSelector : public engine::Behaviour {
public:
    engine::Ref<BrushDrawer> drawer;  // whose canvas takes the pen colour
    engine::Texture2DPtr texture;
    engine::Ref<engine::Image> circle;
    engine::Ref<engine::Slider> slider;
    bool started = false;

    DCanvas* dcanvas() const;
    // Once: the strip picture of the child "Background", the handle "HandleColor", the
    // strip's own slider; then a pick.
    void Init();
    // Every frame while active: the pick.
    void Update() override;
    // The colour under the slider: column int(value x width), the middle row.
    engine::Color Pick() const;
    // 8-bit channels, each clamped to [0, 1], halves to even.
    static Rgba32 ToBytes(engine::Color c);
};

}  // namespace vandoria::K5_GME_PMC_Scripts
