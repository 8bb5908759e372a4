/*
 * Runs questions where several options may be right and the choice is confirmed with the next
 * button. SetQuestion stores the prompt, lets Begin clear the old options and ask, then builds new
 * ones and has Arrange lay them out. TouchButtonNext marks the selection and starts either Right,
 * which reports success, or Retry, which explains the mistake, reopens the options and asks again.
 */
#include "rewards/stories/questions/UIStoryQuestionMulti.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "rewards/stories/questions/StoryQuestionSupport.h"
#include "util/scene/StaticGridLayout.h"

namespace vandoria {

ENGINE_COPYABLE(UIStoryQuestionMulti);

using engine::Vector2;
using S = StoryQuestionSupport;

void UIStoryQuestionMulti::Awake() {
    if (!optionsContainer || !S::Landscape()) return;
    // A 1280-wide canvas moves each side in by 320, making the container 640 narrower.
    const float inset = S::CanvasSize().x * 0.25f;
    optionsContainer->SetOffsetMin(Vector2(optionsContainer->offsetMin().x + inset, optionsContainer->offsetMin().y));
    optionsContainer->SetOffsetMax(Vector2(optionsContainer->offsetMax().x - inset, optionsContainer->offsetMax().y));
}

// Needs text and clip set beforehand, because it asks the question itself. It must also run before
// new options are added, since it destroys and clears whatever the list holds.
void UIStoryQuestionMulti::Begin(VFS& sounds) {
    // A Retry still waiting would otherwise ask again in the middle of the new question.
    StopAllCoroutines();
    wrongOptions = sounds.Get<engine::AudioClip>(TRY_AGAIN);
    missingOptions = sounds.Get<engine::AudioClip>(MISSING);
    normalizer.Clear();
    AskQuestion();
    for (auto& o : options)
        if (o) engine::Destroy(o->gameObject());
    options.clear();
}

void UIStoryQuestionMulti::Arrange() {
    if (optionsContainer)
        if (auto* grid = optionsContainer->GetComponent<StaticGridLayout>()) {
            // The options are destroyed at the end of the frame: lay out only the new ones.
            std::vector<engine::RectTransform*> fresh;
            for (auto& o : options)
                if (o) fresh.push_back(o->GetComponent<engine::RectTransform>());
            grid->Arrange(fresh);
        }
    // Stays disabled until an option's onSelect enables it, so an untouched question can't be
    // confirmed.
    if (buttonNext) buttonNext->SetDisable();
}

void UIStoryQuestionMulti::SetQuestion(const StoryScript::TextQuestion& q, VFS& sounds) {
    text = S::Shape(q.text, false);
    clip = sounds.Get<engine::AudioClip>(q.audioId);
    Begin(sounds);
    for (const auto& option : q.options) {
        // Without a template or container no option can be made, so the loop ends; a single failed
        // creation only skips that option.
        if (!optionPrefabText || !optionsContainer) break;
        UIOptionMultipleSelectionText* o = optionPrefabText(optionsContainer.get());
        if (!o) continue;
        o->isCorrect = option.correct;
        o->questionAudio = audioSource;
        o->clip = sounds.Get<engine::AudioClip>(option.audioId);
        if (o->textOption) o->textOption->text = S::Shape(option.text, true);
        // Choosing an option allows confirmation and cuts off whatever the question's audio source
        // is playing.
        o->onSelect = [this] {
            if (buttonNext) buttonNext->SetEnable();
            if (audioSource) audioSource->Stop();
        };
        normalizer.AddText(o->textOption.get());
        o->transform()->localScale = engine::Vector3::one();
        options.emplace_back(o);
    }
    Arrange();
}

void UIStoryQuestionMulti::SetQuestion(const StoryScript::ImageQuestion& q, VFS& images, VFS& sounds) {
    text = DataManager::GetTextCompanion(IMAGE_PROMPT);
    clip = sounds.Get<engine::AudioClip>(IMAGE_PROMPT);
    Begin(sounds);
    for (const auto& option : q.options) {
        if (!optionPrefabImage || !optionsContainer) break;
        UIOptionMultipleSelectionImage* o = optionPrefabImage(optionsContainer.get());
        if (!o) continue;
        engine::SpritePtr sprite = option.imageId.empty() ? nullptr : images.Get<engine::Sprite>(option.imageId);
        // A picture that fails to load is logged, but the option still joins the list and counts
        // in the check.
        if (!sprite) engine::Debug::Log("couldn't load sprite " + option.imageId);
        if (o->image) o->image->sprite = sprite;
        o->isCorrect = option.correct;
        o->onSelect = [this] {
            if (buttonNext) buttonNext->SetEnable();
        };
        o->transform()->localScale = engine::Vector3::one();
        options.emplace_back(o);
    }
    Arrange();
}

void UIStoryQuestionMulti::AskQuestion() {
    S::AskOnBanner(text);
    S::Play(audioSource.get(), clip);
}

void UIStoryQuestionMulti::TouchButtonNext() {
    if (buttonNext && !buttonNext->enabledTouch) return;
    // Suppose A and B are right. Choosing A and C marks C incorrect and sets both flags; choosing
    // only A sets missing; choosing exactly A and B leaves both false and leads to Right.
    bool wrong = false, missing = false;
    for (auto& o : options) {
        if (!o) continue;
        if (o->selected && o->isCorrect) {
            o->SetCorrect();
        } else if (o->selected) {
            o->SetIncorrect();
            wrong = true;
        } else if (o->isCorrect) {
            missing = true;
        }
    }
    if (buttonNext) buttonNext->SetDisable();
    // Locks the options while the result plays; after a mistake, Retry unlocks them.
    for (auto& o : options)
        if (o) o->Disable();
    if (wrong || missing)
        StartCoroutine(Retry(wrong));
    else
        StartCoroutine(Right());
}

engine::Routine UIStoryQuestionMulti::Retry(bool wrongChoice) {
    if (onWrong) onWrong();
    S::Play(wrongAudio.get());
    // A wrong choice takes precedence, so the missing message appears only when nothing chosen was
    // wrong.
    S::AskOnBanner(DataManager::GetTextCompanion(wrongChoice ? TRY_AGAIN : MISSING));
    co_await engine::Wait::Seconds(0.5f);
    // With a 2 s prompt, the options reopen 4 s after Retry starts: 0.5, then 2 plus 1.5.
    co_await engine::Wait::Seconds(PlayPrompt(wrongChoice) + 1.5f);
    for (auto& o : options) {
        if (!o) continue;
        // Clears the marks before reopening, so the next attempt starts from normal options. The
        // next button stays disabled until a new selection.
        o->SetNormal();
        o->Enable();
    }
    AskQuestion();
}

float UIStoryQuestionMulti::PlayPrompt(bool wrongChoice) {
    const engine::AudioClipPtr& prompt = wrongChoice ? wrongOptions : missingOptions;
    S::Play(audioSource.get(), prompt);
    return S::Length(prompt);
}

engine::Routine UIStoryQuestionMulti::Right() {
    // Silences a question or option voice still playing, so it doesn't overlap the success sound.
    if (audioSource) audioSource->Stop();
    S::Play(rightAudio.get());
    co_await engine::Wait::Seconds(2.5f);
    // Reported only after the 2.5 s wait; a new question begun in the meantime stops this routine
    // and the callback never comes.
    if (onRight) onRight();
}

}  // namespace vandoria
