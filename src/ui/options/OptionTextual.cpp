/*
 * Runs the look of an answer option through a tap. The first Start records the colours the parts
 * have at that moment. Touch asks the owner, takes the right or the wrong branch and starts a
 * colour blend, which for a wrong answer runs back to the recorded colours. ResetState restores
 * those colours at once, while the SetUIOption methods set fixed looks without them. Parts that
 * are not set are skipped.
 */
#include "ui/options/OptionTextual.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(Option);
ENGINE_COPYABLE(OptionTextual);

using engine::Color;

// Can run more than once, from Touch or ResetState as well as from the engine. The flag keeps a
// later run from recording colours that a blend has already changed.
void OptionTextual::Start() {
    if (started_) return;
    started_ = true;
    imageBarBase = imageBar ? imageBar->color : Color::white();
    imageCircleBase = imageCircle ? imageCircle->color : Color::white();
    textBase = text ? text->color : colorTextNormal;
}

void OptionTextual::Touch() {
    // A refused tap changes nothing here, and not even the base colours are recorded. With no
    // handler set, every tap counts.
    if (onSelect && !onSelect()) return;
    Start();  // a tap before the first frame still has its base colours
    if (correct) {
        engine::Debug::Log(" - CORRECT");
        if (hideBanner) StartCoroutine(HideBannerCompanion());
        if (anim) anim->SetTrigger("touch_correct");
        if (checkmark) checkmark->alpha = 1.0f;
        StartCoroutine(GoToColor(colorCorrect, Color::white(), false));
        if (handHint) handHint->HideHand();
    } else {
        engine::Debug::Log(" - INCORRECT");
        if (anim) anim->SetTrigger("touch_incorrect");
        StartCoroutine(GoToColor(colorWrong, Color::white(), true));
        if (handHint) handHint->EnableAgainHint();
    }
}

// The banner is looked up after the wait, so it is the one present half a second later that gets
// hidden. The cast gives null for no banner or one of another type. The hiding runs as the
// banner's own routine, not as this option's.
engine::Routine OptionTextual::HideBannerCompanion() {
    co_await engine::Wait::Seconds(0.5f);
    if (!ViewManager::instance) co_return;
    if (auto* banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get()))
        banner->StartCoroutine(banner->BeginHideMessage());
}

void OptionTextual::ResetState() {
    Start();
    if (text) text->color = textBase;
    if (imageBar) imageBar->color = imageBarBase;
    if (imageCircle) imageCircle->color = imageCircleBase;
}

void OptionTextual::SetUIOptionNormal() {
    if (text) text->color = colorTextNormal;
    if (imageBar) imageBar->color = Color::white();
}

void OptionTextual::SetUIOptionCorrect() {
    if (checkmark) checkmark->alpha = 1.0f;
    if (text) text->color = Color::white();
}

void OptionTextual::SetUIOptionIncorrect() {
    if (text) text->color = Color::white();
}

engine::Routine OptionTextual::SetUINormal() {
    // The wait lasts as long as the clip, so the normal look returns about when a sound started
    // together with this routine ends. Without a source or a clip the wait is zero seconds.
    const float length = audioSource && audioSource->clip ? audioSource->clip->length : 0.0f;
    co_await engine::Wait::Seconds(length);
    SetUIOptionNormal();
}

void OptionTextual::PlayEffectOption() {
    if (!audioSource) return;
    timeClipEffect = audioSource->clip ? audioSource->clip->length : 0.0f;
    audioSource->Play();
}

// Blends the bar and circle to `bg` and the text to `tx`, and with `ret` back again. `t` grows by
// frame time times colorVelocity: at 2, a blend takes half a second each way, about 30 frames at
// 60 a second.
engine::Routine OptionTextual::GoToColor(Color bg, Color tx, bool ret) {
    const Color barStart = imageBar ? imageBar->color : bg;
    const Color circleStart = imageCircle ? imageCircle->color : bg;
    const Color textStart = text ? text->color : tx;
    float t = 0.0f;
    while (true) {
        // The cap makes `t` end at exactly 1 however long the frame was, so the last step lands on
        // the target colour and the loop ends.
        t = std::min(t + engine::Time::deltaTime() * colorVelocity, 1.0f);
        if (text) text->color = Color::Lerp(textStart, tx, t);
        if (imageBar) imageBar->color = Color::Lerp(barStart, bg, t);
        if (imageCircle) imageCircle->color = Color::Lerp(circleStart, bg, t);
        co_await engine::Wait::Frame();
        if (t >= 1.0f) break;
    }
    if (ret) {
        t = 0.0f;
        while (true) {
            t = std::min(t + engine::Time::deltaTime() * colorVelocity, 1.0f);
            // The way back leads to the recorded base colours, not to those this blend started
            // from, so a tap in the middle of an earlier blend still heads for the base.
            if (text) text->color = Color::Lerp(tx, textBase, t);
            if (imageBar) imageBar->color = Color::Lerp(bg, imageBarBase, t);
            if (imageCircle) imageCircle->color = Color::Lerp(bg, imageCircleBase, t);
            co_await engine::Wait::Frame();
            if (t >= 1.0f) break;
        }
    }
    co_await engine::Wait::Frame();
}

}  // namespace vandoria
