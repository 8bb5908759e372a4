#pragma once
// The screen of a question with one or more right answers: text or picture options in a
// grid that the child selects and confirms with the next button; a wrong choice or a missing
// right option is retried with its prompt.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

#include "rewards/stories/StoryScript.h"
#include "rewards/stories/questions/BestFitNormalizer.h"
#include "rewards/stories/widgets/UIButtonNextStory.h"
#include "rewards/stories/widgets/UIOptionMultipleSelection.h"
#include "util/assets/VFS.h"

namespace vandoria {

class UIStoryQuestionMulti : public engine::Behaviour {
public:
    static constexpr const char* IMAGE_PROMPT = "companion_story_question_image";
    static constexpr const char* TRY_AGAIN = "companion_story_question_try_again";
    static constexpr const char* MISSING = "companion_story_question_missing_options";

    template <class T>
    using Template = std::function<T*(engine::RectTransform* container)>;

    engine::Ref<UIButtonNextStory> buttonNext;
    Template<UIOptionMultipleSelectionText> optionPrefabText;
    Template<UIOptionMultipleSelectionImage> optionPrefabImage;
    engine::Ref<engine::RectTransform> optionsContainer;  // with a StaticGridLayout
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> wrongAudio, rightAudio;
    std::function<void()> onWrong, onRight;
    std::string text;
    engine::AudioClipPtr clip;
    engine::AudioClipPtr wrongOptions, missingOptions;
    std::vector<engine::Ref<UIOptionMultipleSelection>> options;
    BestFitNormalizer normalizer;

    // Called when the object wakes: on a landscape screen the grid is inset from both sides.
    void Awake() override;
    // Each frame: the common option size.
    void Update() override { normalizer.Update(); }

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void SetQuestion(const StoryScript::TextQuestion& q, VFS& sounds);
    void SetQuestion(const StoryScript::ImageQuestion& q, VFS& images, VFS& sounds);
    // Bound to the confirm button: judges the selection.
    void TouchButtonNext();
    void AskQuestion();

private:
    void Begin(VFS& sounds);
    void Arrange();
    engine::Routine Retry(bool wrongChoice);
    float PlayPrompt(bool wrongChoice);
    engine::Routine Right();
};

}  // namespace vandoria
