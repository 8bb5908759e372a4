/*
 * Runs one question at a time: NewQuestion clears the previous one, AddOption stacks hidden,
 * locked options, and ShowOptions starts the routine that voices the question, then reveals and
 * voices each option. The buttons unlock at the end of that routine. A touch goes through Selected
 * to Answered, which replays the option's clip before reporting the result.
 */
#include "rewards/stories/questions/UIStoryQuestion.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Button.h"

#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "rewards/stories/questions/StoryQuestionSupport.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(UIStoryQuestion);

using engine::RectTransform;
using engine::Vector2;
using S = StoryQuestionSupport;

void UIStoryQuestion::Start() {
    // NewQuestion also calls Start, so the flag keeps the setup from running twice, whichever call
    // comes first.
    if (started_) return;
    started_ = true;
    const Vector2 canvas = S::CanvasSize();
    if (optionsContainer) {
        // A 1280 by 800 canvas gives a container of 1024 by 320, placed at y -320.
        optionsContainer->SetSizeDelta(Vector2(canvas.x * 80.0f / 100.0f, canvas.y * 40.0f / 100.0f));
        optionsContainer->SetAnchoredPosition(Vector2(0.0f, -canvas.y * 40.0f / 100.0f));
    }
    if (ABManager::instance) {
        lettersVfs = VFS("");
        lettersVfs.useAB = true;
    } else {
        lettersVfs = VFS("AssetBundle/Letters/Sounds/" + std::string(LanguageName(DataManager::lang)) + "/");
    }
}

void UIStoryQuestion::NewQuestion(const std::string& text, const engine::AudioClipPtr& clip) {
    Start();
    // Ends a presentation or answer still waiting from the former question, which would otherwise
    // act on the new options.
    StopAllCoroutines();
    if (audioSource) audioSource->clip = clip;
    for (auto& o : options)
        if (o) engine::Destroy(o->gameObject());
    options.clear();
    idQuestion = 0;
    sumPosYOpt = 0.0f;
    normalizer.Clear();
    S::AskOnBanner(text, true);
}

void UIStoryQuestion::AddOption(const std::string& text, const engine::Texture2DPtr&, const engine::AudioClipPtr& audio,
                                bool isRight) {
    if (!optionPrefab || !optionsContainer) return;
    OptionTextual* option = optionPrefab(optionsContainer.get());
    if (!option) return;
    auto* rt = option->GetComponent<RectTransform>();
    const Vector2 canvas = S::CanvasSize();
    // On a canvas 1280 wide in landscape an option is about 427 by 71; in portrait at 800 wide it
    // is 640 by about 116.
    const float w = S::Landscape() ? canvas.x / 3.0f : canvas.x * 80.0f / 100.0f;
    const float h = S::Landscape() ? w / 6.0f : w / 5.5f;
    if (rt) {
        rt->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
        rt->SetPivot(Vector2(0.5f, 1.0f));
        rt->SetSizeDelta(Vector2(w, h));
        rt->SetAnchoredPosition(Vector2(0.0f, sumPosYOpt));
    }
    // Options hang from the container's top, so the offset goes down by one height plus a fifth of
    // it as the gap.
    sumPosYOpt -= h * 1.2f;
    option->correct = isRight;
    const std::string shown = ViewManager::UppercaseFirst(text);
    if (option->text) option->text->text = S::Shape(shown, true);
    option->audioClip = audio;
    // The first option is A. PlayLetter derives the voiced letter from the position in options, so
    // idQuestion and that list must grow together.
    if (option->letterOption) option->letterOption->text = std::string(1, static_cast<char>('A' + idQuestion));
    if (UICompanionMessage* banner = S::Banner()) banner->ShowMessage(0.0f);
    engine::Ref<OptionTextual> ref(option);
    option->onSelect = [this, ref] { return Selected(ref); };
    ++idQuestion;
    // Stays hidden until PlayLetter reveals it, and its button stays locked until Present has
    // finished.
    option->gameObject()->SetActive(false);
    options.push_back(ref);
    if (auto* b = option->GetComponent<engine::Button>()) b->interactable = false;
    normalizer.AddText(option->text.get());
}

void UIStoryQuestion::ShowOptions() { StartCoroutine(Present()); }

engine::Routine UIStoryQuestion::Present() {
    // The routine keeps no objects of its own across a wait: the steps below hold them.
    co_await engine::Wait::Seconds(PlayQuestion());
    // The list is checked again at each step, and an option that has gone adds no wait of its own.
    for (presenting_ = 0; presenting_ < options.size(); ++presenting_) {
        co_await engine::Wait::Seconds(PlayLetter(presenting_));
        co_await engine::Wait::Seconds(PlayOption(presenting_));
    }
    SetButtons(true);
}

float UIStoryQuestion::PlayQuestion() {
    S::Play(audioSource.get());
    // The returned time is how long Present waits: a 2 s clip with the default gap gives 2.1 s.
    return S::Length(audioSource ? audioSource->clip : nullptr) + questionGap;
}

float UIStoryQuestion::PlayLetter(size_t i) {
    OptionTextual* o = i < options.size() ? options[i].get() : nullptr;
    if (!o) return 0.0f;
    o->gameObject()->SetActive(true);
    engine::AudioClipPtr letter = lettersVfs.Get<engine::AudioClip>(std::string(1, static_cast<char>('A' + i)));
    S::Play(audioSource.get(), letter);
    return S::Length(letter) + letterOptionGap;
}

float UIStoryQuestion::PlayOption(size_t i) {
    OptionTextual* o = i < options.size() ? options[i].get() : nullptr;
    if (!o) return 0.0f;
    S::Play(audioSource.get(), o->audioClip);
    return S::Length(o->audioClip) + optionGap;
}

void UIStoryQuestion::SetButtons(bool on) {
    for (auto& o : options)
        if (o)
            if (auto* b = o->GetComponent<engine::Button>()) b->interactable = on;
}

bool UIStoryQuestion::Selected(engine::Ref<OptionTextual> option) {
    if (!option) return false;
    // A right answer locks all the options; a wrong one leaves them open for another try.
    if (option->correct) {
        S::Play(audioRight.get());
        SetButtons(false);
    } else {
        S::Play(audioWrong.get());
    }
    // Kept in a member because Answered needs the clip only after its first wait and takes just
    // plain values as parameters.
    answeredClip_ = option->audioClip;
    StartCoroutine(Answered(option->correct, S::Length(option->audioClip)));
    return true;
}

engine::Routine UIStoryQuestion::Answered(bool right, float clipLength) {
    co_await engine::Wait::Seconds(0.3f);
    S::Play(audioSource.get(), answeredClip_);
    // For a 1.2 s clip the callback comes 1.7 s after the touch: 0.3, then 1.2 plus 0.2.
    co_await engine::Wait::Seconds(clipLength + 0.2f);  // the clip's length + 0.5 s after the touch
    if (right) {
        if (onRightAnswer) onRightAnswer();
    } else if (onWrongAnswer) {
        onWrongAnswer();
    }
}

}  // namespace vandoria
