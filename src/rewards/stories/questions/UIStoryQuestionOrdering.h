#pragma once
// The screen of an ordering question: the story's events on slots in shuffled places, and
// number cards the child drags onto them; confirmed with the next button. The slots beyond
// the question's events are hidden and take no part.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

#include "rewards/stories/StoryScript.h"
#include "rewards/stories/questions/BestFitNormalizer.h"
#include "rewards/stories/widgets/UIButtonNextStory.h"
#include "rewards/stories/widgets/UICardOrderSequence.h"
#include "rewards/stories/widgets/UIOptionOrderSequence.h"
#include "util/assets/VFS.h"

namespace vandoria {

class UIStoryQuestionOrdering : public engine::Behaviour {
public:
    static constexpr const char* INTRO = "companion_story_question_ordering";
    static constexpr const char* INTRO_2 = "companion_story_question_ordering_2";
    static constexpr const char* TRY_AGAIN = "companion_story_question_try_again";

    engine::Ref<engine::RectTransform> optionsContainer;  // with a StaticGridLayout
    engine::Ref<engine::RectTransform> cardsContainer;
    engine::Ref<UIButtonNextStory> buttonNext;
    engine::Ref<engine::AudioSource> audioSource, wrongAudio, rightAudio;
    std::function<void()> onWrong, onRight;
    std::vector<engine::Ref<UIOptionOrderSequence>> options;
    std::vector<engine::Ref<UICardOrderSequence>> cardsDrag;
    std::vector<engine::Vector3> sortedPos;
    engine::Ref<UICardOrderSequence> currentDrag;
    engine::Ref<UIOptionOrderSequence> currentOption;
    engine::Ref<engine::Transform> lastParent;
    std::string introText, introText2;
    engine::AudioClipPtr introClip, introClip2;
    bool attempt1 = false;
    engine::AudioClipPtr wrongOptions;
    BestFitNormalizer normalizer;
    int activeCount = 0;  // the slots and cards the current question uses

    // Called when the object wakes: on a landscape screen the rows are inset from the sides.
    void Awake() override;
    // Called before the first update: the cards and slots collected, arranged and shuffled.
    void Start() override;
    // Each frame: the slot under the dragged card, and the common text size.
    void Update() override;

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void SetQuestion(const StoryScript::OrderingQuestion& q, VFS& sounds);
    // Bound to the confirm button.
    void TouchButtonNext();
    void AskQuestion();

    template <class T>
    static std::vector<engine::Ref<T>> GetChildComponentsInOrder(engine::Transform* parent) {
        std::vector<engine::Ref<T>> out;
        if (!parent) return out;
        for (int i = 0; i < parent->childCount(); ++i)
            if (T* c = parent->GetChild(i)->gameObject()->template GetComponentInChildren<T>(true)) out.emplace_back(c);
        return out;
    }

private:
    void Collect();
    void TakeSortedPositions();
    void ShuffleSlots();
    void OnCardDrag(engine::Ref<UICardOrderSequence> card);
    void Drop();
    UIOptionOrderSequence* SlotUnder(const UICardOrderSequence& card) const;
    engine::Routine AllRight();
    engine::Routine Wrong();
    bool collected_ = false;
};

}  // namespace vandoria
