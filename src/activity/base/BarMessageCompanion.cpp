/*
 * Shows a text or a checkmark in one bar by running three things side by side: a scale tween on
 * the bar, another on the checkmark, and a coroutine that moves the bar's horizontal anchors.
 * ShowMessage and ShowCheckmark each put away the other's content, then start the bar's growth and
 * the resize to their own span. Hide only shrinks the bar, so its content and width stay as they
 * were until the next show. Build puts the object tree together while it is inactive and activates
 * it last.
 */
#include "activity/base/BarMessageCompanion.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedImage.h"

#include "activity/host/CompanionVoice.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(BarMessageCompanion);

using engine::Vector2;

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

// The companion is held as a plain component, so the interface is recovered by a cast; when it is
// unset or of another type this gives null, and ShowMessage then shows the text without speech.
CompanionVoice* BarMessageCompanion::Voice() const { return dynamic_cast<CompanionVoice*>(companionBehavior.get()); }

void BarMessageCompanion::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    // Build adds the tween to the same object before this component, so it is found here; without
    // one, showing and hiding leave the bar's scale alone.
    scaleAnimations = gameObject()->GetComponent<AnimateScaleUpDown>();
    if (scaleAnimations) scaleAnimations->SetAnimToOrigin();
}

void BarMessageCompanion::ShowMessage(const std::string& text, const engine::AudioClipPtr& messageClip) {
    CompanionVoice* voice = Voice();
    engine::Debug::LogError(std::string("messageclip is null: ") + TrueFalse(!messageClip));
    engine::Debug::LogError(std::string("companionbehaviour is null: ") + TrueFalse(!voice));
    if (messageClip) {
        engine::Debug::Log("Playing clip on companion");
        if (voice) voice->Say(messageClip);
    }
    if (messageText) {
        messageText->text = text;
        messageText->SetEnabled(true);
    }
    if (scaleAnimations) scaleAnimations->SetAnimToTarget();
    // The checkmark shrinks away as the text returns, because both occupy the middle of the bar.
    if (checkmark) checkmark->SetAnimToOrigin();
    StartCoroutine(ResizeBanner(CONTAINER_MIN_X_SIZE_FOR_TEXT, CONTAINER_MAX_X_SIZE_FOR_TEXT));
}

void BarMessageCompanion::ShowCheckmark() {
    if (messageText) messageText->SetEnabled(false);
    if (checkmark) checkmark->SetAnimToTarget();
    if (scaleAnimations) scaleAnimations->SetAnimToTarget();
    StartCoroutine(ResizeBanner(CONTAINER_MIN_X_SIZE_FOR_CHECKMARK, CONTAINER_MAX_X_SIZE_FOR_CHECKMARK));
}

void BarMessageCompanion::Hide() {
    if (scaleAnimations) scaleAnimations->SetAnimToOrigin();
}

engine::Routine BarMessageCompanion::ResizeBanner(float minX, float maxX) {
    if (!rectTransform) co_return;
    // Only x gets a new target; y keeps the current anchors, so the bar's height does not change.
    const Vector2 targetMin(minX, rectTransform->anchorMin().y);
    const Vector2 targetMax(maxX, rectTransform->anchorMax().y);
    const float stepTime = ANIM_MILLISECONDS / 1000.0f;
    float q = 0.0f;
    // The rectangle is checked again after every wait, since it may have gone in the meantime.
    while (q < 1.0f && rectTransform) {
        // q is the share of the 0.5 s that has passed, so a frame of 0.1 s adds 0.2.
        q += engine::Time::deltaTime() / stepTime;
        const float k = std::clamp(q, 0.0f, 1.0f);
        const Vector2 mn = rectTransform->anchorMin(), mx = rectTransform->anchorMax();
        // The anchors are read afresh each frame and k is applied to the gap that is left, so the
        // move runs ahead of a linear one. From 0.2 to 0.375 with 0.1 s frames, the left edge goes
        // to 0.235 (k 0.2), then 0.291 (k 0.4), and lands on the target when k reaches 1.
        rectTransform->SetAnchors(mn + (targetMin - mn) * k, mx + (targetMax - mx) * k);
        co_await engine::Wait::Frame();
    }
}

BarMessageCompanion* BarMessageCompanion::Build(engine::Transform* parent) {
    using namespace engine;
    RectTransform* bar = RectTransform::Create("BarMessageCompanion", parent);
    bar->SetAnchors(Vector2(CONTAINER_MIN_X_SIZE_FOR_TEXT, 0.84f), Vector2(CONTAINER_MAX_X_SIZE_FOR_TEXT, 0.97f));
    // Zero offsets put the bar's edges exactly on its anchors, which is why ResizeBanner can
    // change the width through the anchors alone.
    bar->SetOffsetMin(Vector2(0, 0));
    bar->SetOffsetMax(Vector2(0, 0));
    GameObject* go = bar->gameObject();
    go->SetActive(false);  // its parts first
    auto* panel = go->AddComponent<RoundedImage>();
    panel->round = true;
    panel->color = Color::white();
    panel->raycastTarget = false;
    RectTransform* outlineRect = RectTransform::CreateFilling("Outline", bar, Vector2(0, 0), Vector2(1, 1));
    auto* outline = outlineRect->gameObject()->AddComponent<RoundedImage>();
    outline->round = true;
    outline->color = Color(0.545f, 0.545f, 0.545f, 1);
    outline->borderWidth = 3;
    outline->raycastTarget = false;
    RectTransform* textRect = RectTransform::CreateFilling("Text", bar, Vector2(0.06f, 0.1f), Vector2(0.94f, 0.9f));
    auto* text = textRect->gameObject()->AddComponent<Text>();
    text->fontSize = 28;
    text->fontStyle = FontStyle::Bold;
    text->alignment = TextAnchor::MiddleCenter;
    text->resizeTextForBestFit = true;
    text->color = Color(0.23f, 0.23f, 0.29f, 1);
    text->raycastTarget = false;
    RectTransform* checkRect = RectTransform::Create("Checkmark", bar);
    checkRect->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    checkRect->SetSizeDelta(Vector2(64, 64));
    auto* checkImage = checkRect->gameObject()->AddComponent<Image>();
    checkImage->raycastTarget = false;
    BuiltInSprite::Apply(checkImage, "UI/Buttons/answer_checkmark");
    auto* checkAnim = checkRect->gameObject()->AddComponent<AnimateScaleUpDown>();
    checkAnim->fromZero = true;
    checkAnim->scaleSizeTarget = 1.0f;
    auto* barAnim = go->AddComponent<AnimateScaleUpDown>();
    barAnim->fromZero = true;
    barAnim->scaleSizeTarget = 1.0f;
    auto* message = go->AddComponent<BarMessageCompanion>();
    message->messageText = text;
    message->checkmark = checkAnim;
    // The object stays active from here on: the bar is hidden by its scale, not by deactivation,
    // so the show methods can start their coroutine on it.
    go->SetActive(true);
    return message;
}

}  // namespace vandoria
