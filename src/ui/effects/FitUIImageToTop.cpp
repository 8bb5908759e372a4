/*
 * Places an image each frame by its drawn height, which follows from the sprite's proportions and
 * the current width of its rectangle. Start finds the parts and reads the notch once, while Update
 * works out the aspect afresh, so a sprite changed later is followed.
 */
#include "ui/effects/FitUIImageToTop.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(FitUIImageToTop);

namespace {
float AspectOf(const engine::Image* image) {
    // A result of 0 stands for no usable sprite; the image is then placed at height 0.
    if (!image || !image->sprite || image->sprite->rect.width <= 0.0f) return 0.0f;
    return image->sprite->rect.height / image->sprite->rect.width;
}
}  // namespace

void FitUIImageToTop::Start() {
    image = gameObject()->GetComponent<engine::Image>();
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    aspect = AspectOf(image.get());
    notch = ViewManager::HaveANotch();
}

void FitUIImageToTop::Update() {
    if (!rectTransform) return;
    // A sprite 100 wide and 50 high on a width of 400 gives 200, so y becomes -100, or -200 with a
    // notch.
    const float h = AspectOf(image.get()) * rectTransform->rect().width;
    auto& p = rectTransform->localPosition;
    p = engine::Vector3(p.x, notch ? -h : -h * 0.5f, 0.0f);
    pos = engine::Vector2(p.x, p.y);
}

}  // namespace vandoria
