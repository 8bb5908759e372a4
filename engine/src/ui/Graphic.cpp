/*
 * Gives UI graphics their shared hit test, effective opacity and alpha fade. CrossFadeAlpha either
 * sets fadeAlpha_ at once or starts the FadeAlpha coroutine, which moves it frame by frame;
 * effectiveAlpha multiplies that value with the colour's alpha and the canvas groups' alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroupRules.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return Canvas::Of(this); }

bool Graphic::Raycast(const Vector2& sp, Camera* cam) const {
    if (!CanvasGroupRules::BlocksRaycasts(gameObject())) return false;
    // Starts at the graphic itself, so a mask on its own object clips it too; each enabled mask
    // with a rectangle, up to the root, must contain the point.
    for (const Transform* t = transform(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        auto* m = g->GetComponent<Mask>();
        auto* m2 = g->GetComponent<RectMask2D>();
        bool clips = (m && m->enabled()) || (m2 && m2->enabled());
        if (!clips) continue;
        auto* rt = dynamic_cast<const RectTransform*>(t);
        if (rt && !RectTransformUtility::RectangleContainsScreenPoint(*rt, sp, cam)) return false;
    }
    return true;
}

float Graphic::effectiveAlpha() const { return color.a * fadeAlpha_ * CanvasGroupRules::Alpha(gameObject()); }

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (fade_) StopCoroutine(fade_);
    fade_ = Coroutine();
    if (duration <= 0 || !isActiveAndEnabled()) {
        fadeAlpha_ = alpha;
        return;
    }
    // The fade starts from the current value, so one that cuts off another goes on without a jump.
    fade_ = StartCoroutine(FadeAlpha(fadeAlpha_, alpha, duration, ignoreTimeScale));
}

Routine Graphic::FadeAlpha(float from, float to, float duration, bool unscaled) {
    float t = 0;
    while (t < duration) {
        co_await Wait::Frame();
        t += unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        fadeAlpha_ = Mathf::Lerp(from, to, t / duration);
    }
    fadeAlpha_ = to;
}

}  // namespace engine
