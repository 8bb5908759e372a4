#pragma once
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;

// Base of everything a canvas draws (Image, RawImage, Text). A graphic with
// `raycastTarget` takes pointer hits on its rectangle; the event system finds them
// through the GraphicRaycaster of its canvas.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Drawn with it when set; of its settings the presenter reads "_Grayscale" (above 0.5:
    // the graphic in grey, each pixel its luminance).
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) its object.
    Canvas* canvas() const;

    // Whether a screen point may hit this graphic, apart from its own rectangle: every
    // mask above it contains the point and no canvas group above stops raycasts.
    virtual bool Raycast(const Vector2& screenPoint, Camera* eventCamera) const;

    // Extra opacity applied on top of the colour (cross-fades); 1 at rest.
    float canvasRendererAlpha() const { return fadeAlpha_; }
    // Fades that opacity to `alpha` over `duration` seconds (game time unless
    // ignoreTimeScale); at once for a duration of 0 or less.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Opacity as drawn: colour alpha x cross-fade x canvas groups.
    float effectiveAlpha() const;

private:
    Routine FadeAlpha(float from, float to, float duration, bool unscaled);
    float fadeAlpha_ = 1.0f;
    Coroutine fade_;
};

}  // namespace engine
