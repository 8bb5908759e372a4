#pragma once
// The story player: reads the story's script, shows it page by page (picture, narration,
// text revealed with the narration, keywords as touchable links), asks one question of each
// set after every chapter but the last, records every answer as an attempt and closes the
// activity after the ending, without the finish screen.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

#include "core/text/LanguageCode.h"
#include "rewards/stories/StoryScript.h"
#include "rewards/stories/UIStory.h"
#include "rewards/stories/questions/UIStoryQuestion.h"
#include "rewards/stories/questions/UIStoryQuestionMulti.h"
#include "rewards/stories/questions/UIStoryQuestionOrdering.h"
#include "util/assets/VFS.h"
#include "world/portals/StoryToPlay.h"

namespace vandoria {

class Story : public engine::Behaviour {
public:
    using Script = StoryScript::Script;
    using Chapter = StoryScript::Chapter;
    using Page = StoryScript::Page;
    using Word = StoryScript::Word;
    using WordList = StoryScript::WordList;
    using Question2 = StoryScript::Question2;
    using TextQuestion = StoryScript::TextQuestion;
    using ImageQuestion = StoryScript::ImageQuestion;
    using OrderingQuestion = StoryScript::OrderingQuestion;

    static constexpr const char* ANSWER_CONCEPT = "answer";
    static constexpr const char* DEFAULT_STORY = StoryToPlay::DEFAULT_STORY;
    static constexpr const char* DUMMY_SOUND = "dummySound";
    static constexpr const char* PAGE_TURN = "page_turn";
    static constexpr const char* BUBBLE = "bubble";

    // One keyword occurrence in a page text (UTF-16 positions).
    struct KRange {
        int wordid = 0;
        int start = 0;
        int end = 0;
        // By start, the longer first on equal starts.
        bool operator<(const KRange& o) const { return start != o.start ? start < o.start : end > o.end; }
    };

    // The story to play: the one the world's story portal set.
    static inline std::string& idStory = StoryToPlay::state().idStory;

    // Scene settings.
    engine::Ref<UIStory> ui;
    engine::Ref<UIStoryQuestion> uiQuestion;
    engine::Ref<UIStoryQuestionMulti> uiQuestionMulti;
    engine::Ref<UIStoryQuestionMulti> uiQuestionMultiImage;
    engine::Ref<UIStoryQuestionOrdering> uiQuestionOrdering;
    engine::Ref<engine::GameObject> pageView, titleView;
    engine::Ref<engine::RichText> pageText, titleText;
    std::string arabicFont;
    engine::Ref<engine::Image> titleImage;
    engine::Ref<engine::AudioSource> audioSource, keywordAudioSource, bubbleSound, passPageSound;
    engine::Color wordColor = engine::Color(0.0f, 0.55f, 0.38f, 1.0f);
    engine::Color markColor = engine::Color(1.0f, 0.9f, 0.3f, 0.6f);
    bool addImageQuestion = true;
    std::vector<std::string> randomImages = {"INTER_1", "VIS_1", "INTRA_1", "KIN_1", "MUS_1",   "LIN_1",
                                             "NAT_1",   "MAT_1", "INTER_2", "VIS_2", "INTRA_2", "KIN_2",
                                             "MUS_2",   "LIN_2", "NAT_2",   "MAT_2"};
    int textLengthSafetyThreshold = 40;
    bool skipQuestions = false;
    bool debugMode = false;
    int debugQuestionId = 0;
    LANGUAGE testLang = LANGUAGE::ES;

    // State.
    Script current;
    bool loaded = false;  // the script read and checked
    VFS imagesVfs, soundsVfs;
    std::string acSlug;
    int chapterIndex = 0, pageIndex = 0;
    int questionSetId = 0;
    engine::Ref<engine::RichText> text;
    std::string targetText;
    int lasti = 0;
    bool readingPage = false;
    bool invertDirection = false;
    bool textInitiated = false;
    int maxtTextLength = 0;
    int totalPages = 0;

    // Called before the first update: the language, the attempts, the script and page 0.
    void Start() override;
    // Each frame: the reveal in step with the narration.
    void Update() override;
    // After each frame's updates: a new press on a keyword link.
    void LateUpdate() override;

    // Bound to the forward controls (next, begin, the end view's "finish").
    void GoNextPage();
    // Bound to the back button.
    void GoPrevPage();
    // Bound to the end view's "again".
    void ResetStory();

    void LoadStory();
    void LoadPage();
    void ClickWord(int i);
    void LaunchQuestion();
    void RightAnswerSelected(const Question2& q);
    void WrongAnswerSelected(const Question2& q);
    void OnNarrationFinish();
    void ShuffleOptions(std::vector<TextQuestion::Option>& options);
    void ShuffleOptions(std::vector<ImageQuestion::Option>& options);
    // The four options of the drawn picture question.
    std::vector<ImageQuestion::Option> DrawImageOptions();

    // The page text with its keyword links, as `targetText` is made (Arabic when `arabic`).
    static std::string LinkKeywords(const std::string& t, const WordList& keywords, bool arabic,
                                    const engine::Color& markColor, const engine::Color& wordColor);
    // Shaped with diacritics and western digits, then reversed by character.
    static std::string ShapeReversed(const std::string& t);
    // The story id's intelligence key: its second "_"-separated field.
    static std::string IntelligenceOf(const std::string& id);

    bool turning() const { return turning_; }

private:
    void BuildLocators();
    void FailLoad(const std::string& why);
    void ShowEnding();
    void MirrorQuads(engine::RichTextInfo& info);
    engine::Routine NextPage();
    engine::Routine PrevPage();
    void NextChapter();
    const Question2* PickQuestion();
    void SetButton(const engine::Ref<engine::GameObject>& b, bool shown, bool interactable);
    std::string Lang() const;

    bool turning_ = false;
    bool narrationHeard_ = false;  // the page's narration was heard playing
};

}  // namespace vandoria
