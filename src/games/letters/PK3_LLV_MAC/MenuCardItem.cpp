/*
 * Animates one card of a snapping menu. Awake hooks the card to its ScrollRectSnapItem, whose
 * activate and deactivate callbacks start a colour fade; Start sizes the card from its parent.
 * Each fade first stops the card's running coroutines, then blends from the colours on screen, so
 * quick swipes back and forth do not jump. Stars are handled apart from this: they are coloured at
 * once or animated one by one.
 */
#include "games/letters/PK3_LLV_MAC/MenuCardItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/view/ViewManager.h"
#include "util/math/LerpUtils.h"

namespace vandoria {

ENGINE_COPYABLE(MenuCardItem);

using engine::Color;
using engine::Mathf;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {
// The fixed colour stands in when there is no ViewManager to ask.
Color Yellow() { return ViewManager::instance ? ViewManager::instance->yellow : Color::FromBytes(255, 238, 170); }
Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}
}  // namespace

void MenuCardItem::Awake() {
    scrollItem = GetComponent<ScrollRectSnapItem>();
    if (!scrollItem) scrollItem = gameObject()->AddComponent<ScrollRectSnapItem>();
    // The callbacks hold a Ref and test it before each use, so a call that arrives after the card
    // is gone does nothing.
    engine::Ref<MenuCardItem> self(this);
    scrollItem->onActivate = [self] {
        if (self) self->SetActive();
    };
    scrollItem->onDeactivate = [self] {
        if (self) self->SetInactive();
    };
    rectTransform = GetComponent<engine::RectTransform>();
    if (!fitter) fitter = GetComponent<engine::AspectRatioFitter>();
}

// The height is a share of the parent's and the width follows from the aspect ratio. With a share
// of 0.5, a parent 800 high and a ratio of 0.75, the card is 400 high and 300 wide. Without a
// fitter it is square.
void MenuCardItem::Start() {
    if (iconImage && ViewManager::instance) iconImage->color = ViewManager::instance->GetNextBackgroundColor();
    if (rectTransform && cvParent) {
        const float h = heightScreenPercentage * cvParent->rect().height;
        const float ratio = fitter ? fitter->aspectRatio() : 1.0f;
        rectTransform->SetSizeDelta(engine::Vector2(h * ratio, h));
    }
}

// The stop comes first, or both fades would write the same colours each frame. It also ends a star
// animation if this card is running one.
void MenuCardItem::SetActive() {
    StopAllCoroutines();
    StartCoroutine(ActivateCard());
}

void MenuCardItem::SetInactive() {
    StopAllCoroutines();
    StartCoroutine(DeactivateCard());
}

// Stars count from zero; any index outside 0 to 2 gives null, which the callers skip.
engine::Image* MenuCardItem::Star(int index) const {
    switch (index) {
        case 0: return star1.get();
        case 1: return star2.get();
        case 2: return star3.get();
        default: return nullptr;
    }
}

// Colours the first count stars without animation. A count of 5 stops at three; zero or less
// colours none.
void MenuCardItem::SetCardInitActiveStars(int count) {
    for (int i = 0; i < 3 && i < count; ++i)
        if (engine::Image* s = Star(i)) s->color = Yellow();
}

// Grows the star to 1.4 times its size while it turns yellow, then shrinks it back, 0.4 seconds
// each way. The star is tested again after each wait, since it may be destroyed between frames.
engine::Routine MenuCardItem::ActivateStar(int starIndex) {
    engine::Ref<engine::Image> star(Star(starIndex));
    if (!star) co_return;
    const Color from = star->color;
    const Color to = Yellow();
    // The loop has no end condition of its own, so the final state is drawn before the break. A
    // long frame that takes t to 1.3 is clamped and still ends at 1.
    for (float t = 0;; t += engine::Time::deltaTime() / 0.4f) {
        if (!star) co_return;
        const float k = Mathf::Clamp01(LerpUtils::EaseOut(Mathf::Clamp01(t)));
        star->color = Color::Lerp(from, to, k);
        star->transform()->localScale = Vector3::Lerp(Vector3::one(), Vector3(1.4f, 1.4f, 1.4f), k);
        if (t >= 1) break;
        co_await Wait::Frame();
    }
    // Only the scale changes here, so the star stays yellow.
    for (float t = 0;; t += engine::Time::deltaTime() / 0.4f) {
        if (!star) co_return;
        const float k = Mathf::Clamp01(LerpUtils::EaseIn(Mathf::Clamp01(t)));
        star->transform()->localScale = Vector3::Lerp(Vector3(1.4f, 1.4f, 1.4f), Vector3::one(), k);
        if (t >= 1) break;
        co_await Wait::Frame();
    }
}

// Start values are read now, so an interrupted change goes on from where it stood.
engine::Routine MenuCardItem::ActivateCard() {
    // Where a part is missing its target or resting colour stands in, and the blend still runs for
    // the others. The inner background has no start value of its own; it takes the outer one's
    // colour.
    const Color bg = backgroundImage ? backgroundImage->color : inactiveColor;
    const Color outline = internalOutline ? internalOutline->effectColor : outlineColor;
    const Color shadow = cardShadow ? cardShadow->effectColor : shadowColor;
    for (float t = 0;; t += engine::Time::deltaTime() / 0.4f) {
        const float k = Mathf::Clamp01(LerpUtils::EaseIn(Mathf::Clamp01(t)));
        const Color c = Color::Lerp(bg, activeColor, k);
        if (backgroundImage) backgroundImage->color = c;
        if (internalBackgroundImage) internalBackgroundImage->color = c;
        if (internalOutline) internalOutline->effectColor = Color::Lerp(outline, outlineColor, k);
        if (cardShadow) cardShadow->effectColor = Color::Lerp(shadow, shadowColor, k);
        if (t >= 1) break;
        co_await Wait::Frame();
    }
}

// Takes 0.8 seconds, twice as long as activation, so a card leaving the middle fades more slowly
// than the new one lights up.
engine::Routine MenuCardItem::DeactivateCard() {
    const Color bg = backgroundImage ? backgroundImage->color : activeColor;
    const Color outline = internalOutline ? internalOutline->effectColor : outlineColor;
    const Color shadow = cardShadow ? cardShadow->effectColor : shadowColor;
    for (float t = 0;; t += engine::Time::deltaTime() / 0.8f) {
        const float k = Mathf::Clamp01(LerpUtils::EaseOut(Mathf::Clamp01(t)));
        const Color c = Color::Lerp(bg, inactiveColor, k);
        if (backgroundImage) backgroundImage->color = c;
        if (internalBackgroundImage) internalBackgroundImage->color = c;
        // Only the alpha goes to zero. The hue is kept, so the outline fades out without passing
        // through another colour.
        if (internalOutline) internalOutline->effectColor = Color::Lerp(outline, WithAlpha(outline, 0), k);
        if (cardShadow) cardShadow->effectColor = Color::Lerp(shadow, WithAlpha(shadow, 0), k);
        if (t >= 1) break;
        co_await Wait::Frame();
    }
}

}  // namespace vandoria
