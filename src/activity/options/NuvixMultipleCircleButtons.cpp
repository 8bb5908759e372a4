/*
 * Builds a row of round buttons from a template and controls how they appear and react to a
 * choice. CreateButtons sizes the row, fills childrenButtons and returns the same buttons for the
 * caller to dress; ActivateChildren then shows them, and AnimateChildWithCheckmark marks the pick.
 * childrenButtons is the state the methods share, and they skip references in it that have gone
 * empty.
 */
#include "activity/options/NuvixMultipleCircleButtons.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "activity/host/AudioManager.h"
#include "activity/host/CompanionVoice.h"
#include "ui/effects/FadingUI.h"

namespace vandoria {

ENGINE_COPYABLE(NuvixMultipleCircleButtons);

using engine::RectTransform;
using engine::Vector2;

namespace {
FadingUI* FadeOf(engine::Component* c) { return c ? c->GetComponent<FadingUI>() : nullptr; }
RectTransform* IconOf(NuvixUIButton* b) {
    // The name must match the icon child that the button template creates; without it the callers
    // get null and skip the icon's fade.
    engine::Transform* t = b ? b->transform()->Find("Image") : nullptr;
    return t ? dynamic_cast<RectTransform*>(t) : nullptr;
}
// How long the companion takes to say the clip it was given (none without a companion).
float SayingLength(const engine::AudioClipPtr& clip) {
    AudioManager* audio = AudioManager::instance;
    // Zero means no wait in ShowOneByOne: there is no audio manager, no clip, or the companion is
    // not a CompanionVoice.
    if (!audio || !clip || !dynamic_cast<CompanionVoice*>(audio->companionBehavior.get())) return 0.0f;
    return clip->length;
}
}  // namespace

// For height 100 and three buttons: half 50, a 2, s 44.6, g 8.92 and b 155.64, with p 98.12 and c
// 102.12. The raw centres -98.12, 0 and 98.12 then have their ends pushed out by 2a, giving
// -102.12, 0 and 102.12.
NuvixMultipleCircleButtons::Layout NuvixMultipleCircleButtons::RowLayout(float height, int quantity) {
    Layout l;
    l.half = 0.5f * height;
    l.a = 0.04f * l.half;
    l.s = l.half - 2 * l.a - 1.4f;
    l.g = 0.2f * l.s;
    l.b = 2 * l.a + l.s * quantity + l.g * (quantity - 1);
    if (quantity < 1) return l;
    const float p = 2 * l.s + l.g;
    const float c = (quantity % 2 == 1 ? l.s / 2 : l.s) + l.a + l.b / 2;
    for (int i = 0; i < quantity; ++i) {
        float x = 2 * l.a + p * i - c;
        if (quantity % 2 == 1) {
            if (i == 0) x -= 2 * l.a;
            if (i == quantity - 1) x += 2 * l.a;
        } else if (i == 0) {
            x -= 4 * l.a;
        } else if (i == quantity - 1) {
            x += 4 * l.a;
        } else {
            // Inner buttons of an even row move by 1.5a and the ends by 4a: with height 100 and
            // four buttons the centres are -155.18, -52.06, 52.06 and 155.18.
            x += i < quantity / 2 ? -1.5f * l.a : 1.5f * l.a;
        }
        l.x.push_back(x);
    }
    return l;
}

void NuvixMultipleCircleButtons::Awake() {
    rectTransform = GetComponent<RectTransform>();
    if (checkmark) checkmarkImage = checkmark->GetComponent<engine::Image>();
}

void NuvixMultipleCircleButtons::OnDisable() { ResetAllButtons(); }

std::vector<NuvixUIButton*> NuvixMultipleCircleButtons::CreateButtons(int quantity) {
    for (auto& b : childrenButtons)
        if (b) engine::Destroy(b->gameObject());
    childrenButtons.clear();
    std::vector<NuvixUIButton*> made;
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    if (!rectTransform) return made;
    const Layout l = RowLayout(rectTransform->rect().height, quantity);
    rectTransform->SetOffsetMin(Vector2(-l.b, rectTransform->offsetMin().y));
    rectTransform->SetOffsetMax(Vector2(l.b, rectTransform->offsetMax().y));
    if (quantity < 1) return made;
    if (!buttonPrefab) {
        engine::Debug::LogError("NuvixMultipleCircleButtons: no button template");
        return made;
    }
    for (float x : l.x) {
        engine::GameObject* go = engine::ObjectTemplates::Instantiate(*buttonPrefab, transform());
        if (!go) break;
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        auto* button = go->GetComponent<NuvixUIButton>();
        // Stopping here leaves fewer buttons than asked for, so callers must loop over the
        // returned vector's size, not over quantity.
        if (!rt || !button) {
            engine::Destroy(go);
            engine::Debug::LogError("NuvixMultipleCircleButtons: the template makes no round button");
            break;
        }
        go->SetActive(false);
        rt->localPosition = engine::Vector3::zero();
        rt->localRotation = engine::Quaternion::identity();
        // Anchored to the middle of the row and stretched over its height, so x counts from the
        // row's centre.
        rt->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 1));
        rt->SetOffsetMin(Vector2(x - l.s, 1.4f));
        rt->SetOffsetMax(Vector2(x + l.s, 0));
        childrenButtons.emplace_back(button);
        made.push_back(button);
    }
    return made;
}

void NuvixMultipleCircleButtons::ActivateChildren() {
    gameObject()->SetActive(true);
    if (playButtonName) {
        StartCoroutine(ShowOneByOne());
        return;
    }
    for (auto& b : childrenButtons)
        if (b) b->gameObject()->SetActive(true);
}

engine::Routine NuvixMultipleCircleButtons::ShowOneByOne() {
    // A copy, because CreateButtons may clear childrenButtons while this routine waits, which
    // would break a loop over it.
    const std::vector<engine::Ref<NuvixUIButton>> row = childrenButtons;
    for (const auto& b : row) {
        if (!b) continue;
        b->gameObject()->SetActive(true);
        b->PlayButtonName();
        co_await engine::Wait::Seconds(SayingLength(b->buttonNameClip));
    }
}

void NuvixMultipleCircleButtons::DeactivateChildren() {
    // Switching a button off puts its scale back to zero, so the next ActivateChildren grows it
    // again.
    for (auto& b : childrenButtons)
        if (b) b->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void NuvixMultipleCircleButtons::AnimateChildWithCheckmark(NuvixUIButton* child) {
    if (!child) return;
    RectTransform* icon = IconOf(child);
    if (FadingUI* f = FadeOf(icon)) f->FadeOut();
    if (checkmark) {
        // The copy hangs under the chosen button and takes the icon's anchors and offsets, so the
        // mark covers the icon's area; the template itself stays inactive.
        engine::GameObject* mark = engine::Object::Instantiate(checkmark.get(), child->transform());
        mark->SetActive(true);
        if (auto* rt = dynamic_cast<RectTransform*>(mark->transform()); rt && icon) {
            rt->localScale = engine::Vector3::one();
            rt->SetAnchors(icon->anchorMin(), icon->anchorMax());
            rt->SetOffsetMin(icon->offsetMin());
            rt->SetOffsetMax(icon->offsetMax());
        }
        if (FadingUI* f = FadeOf(mark->transform())) f->FadeIn();
    }
    for (auto& b : childrenButtons) {
        if (!b || b.get() == child) continue;
        if (FadingUI* f = FadeOf(b->buttonImage.get())) f->FadeTo(0.25f);
        b->SetShadowShown(false);
    }
}

void NuvixMultipleCircleButtons::ResetAllButtons() {
    if (checkmark) checkmark->SetActive(false);
    for (auto& b : childrenButtons) {
        if (!b) continue;
        if (FadingUI* f = FadeOf(b->buttonImage.get())) f->AlphaOne();
        if (FadingUI* f = FadeOf(IconOf(b.get()))) f->AlphaOne();
    }
}

}  // namespace vandoria
