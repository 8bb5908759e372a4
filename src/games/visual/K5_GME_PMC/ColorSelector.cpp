/*
 * Reads a slider's position as a column of a strip texture and gives the colour found there to the
 * handle image and the canvas's pen. Init finds the parts and picks once; each Update picks again.
 * Without a texture the pick is opaque black, and without a slider it is column 0.
 */
#include "games/visual/K5_GME_PMC/ColorSelector.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "games/visual/K5_GME_PMC/BrushDrawer.h"
#include "util/scene/SceneUtils.h"

namespace vandoria::K5_GME_PMC_Scripts {

ENGINE_COPYABLE(ColorSelector);

DCanvas* ColorSelector::dcanvas() const { return drawer ? &drawer->drawingCanvas : nullptr; }

void ColorSelector::Init() {
    if (started) return;
    started = true;
    if (engine::Transform* back = transform()->Find("Background"))
        if (auto* img = back->gameObject()->GetComponent<engine::Image>())
            if (img->sprite) texture = img->sprite->texture;
    if (engine::Transform* handle = SceneUtils::GetObject(transform(), "HandleColor"))
        circle = handle->gameObject()->GetComponent<engine::Image>();
    slider = GetComponent<engine::Slider>();
    Update();
}

engine::Color ColorSelector::Pick() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return engine::Color(0, 0, 0, 1);
    const float v = slider ? slider->value() : 0.0f;
    // Value 1 on a strip 256 wide gives column 256, one past the end, so it is brought back to
    // 255.
    const int x = std::clamp(static_cast<int>(v * texture->width()), 0, texture->width() - 1);
    return texture->GetPixel(x, texture->height() / 2);
}

Rgba32 ColorSelector::ToBytes(engine::Color c) {
    auto b = [](float v) {
        // Clamping first keeps the result within a byte; 0.5 gives 127.5, which becomes 128.
        return static_cast<uint8_t>(engine::Mathf::RoundToInt(engine::Mathf::Clamp01(v) * 255.0f));
    };
    return Rgba32{b(c.r), b(c.g), b(c.b), b(c.a)};
}

void ColorSelector::Update() {
    if (!started) return;
    const engine::Color c = Pick();
    if (circle) circle->color = c;
    if (DCanvas* canvas = dcanvas()) canvas->pen_color = ToBytes(c);
}

}  // namespace vandoria::K5_GME_PMC_Scripts
