#pragma once
// Connect emotions: three emotion faces in a left column and their three matching items in a
// right column, in shuffled rows; the child draws a line from each face to its item. The
// items are the same face (level 0), the emotion's symbol (level 1) and a button that plays
// the emotion's sounds (level 2); two boards per level, each right pair one bar step.
#include <array>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/LearningActivity.h"
#include "games/social/K7_LIA_CFE/FaceExpressionElement.h"
#include "ui/effects/FadingUI.h"
#include "util/assets/VFS.h"
#include "widgets/relations/RelationPointSimple.h"

namespace vandoria {

class K7_LIA_CFE : public LearningActivity {
public:
    enum class cards { UAC_RSEN = 0, UAC_RSEP = 1 };

    static constexpr const char* CODE = "K7_LIA_CFE";
    static constexpr int INTRO_CLIP_INDEX = 0;
    static constexpr int QUESTION_1_CLIP_INDEX = 1;
    static constexpr int QUESTION_2_CLIP_INDEX = 2;
    static constexpr int QUESTION_3_CLIP_INDEX = 3;
    static inline const std::string INTRO_CLIP = "companion_help_me_connect_emotions";
    static inline const std::string QUESTION_1_CLIP = "companion_help_me_connect_emotions_with_symbols";
    static inline const std::string QUESTION_2_CLIP = "companion_help_me_connect_emotions_with_sounds";
    static inline const std::string QUESTION_3_CLIP = "companion_help_me_connect_similar_emotions";
    static inline const std::string MUSIC = "sounds/Background Sound/babys_adventure";
    static constexpr int TOTAL_LEVELS = 3;
    static constexpr int TIMES_TO_REPEAT_LEVELS = 2;
    static constexpr int EMOTIONS_TO_MATCH_BY_LEVEL = 3;
    static inline const std::array<const char*, 12> EMOTION_CLIPS = {
        "Sounds/angry_1", "Sounds/angry_2", "Sounds/disgusted_1", "Sounds/disgusted_2",
        "Sounds/fear_1",  "Sounds/fear_2",  "Sounds/happy_1",     "Sounds/happy_2",
        "Sounds/sad_1",   "Sounds/sad_2",   "Sounds/surprised_1", "Sounds/surprised_2"};
    static inline const std::array<const char*, 17> EMOTION_PICTURES = {
        "angry_1", "angry_2", "angry_3",     "disgusted_1", "disgusted_2", "disgusted_3",
        "fear_1",  "fear_2",  "happy_1",     "happy_2",     "happy_3",     "sad_1",
        "sad_2",   "sad_3",   "surprised_1", "surprised_2", "surprised_3"};

    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    int totalEmotionsToMatch = TOTAL_LEVELS * TIMES_TO_REPEAT_LEVELS * EMOTIONS_TO_MATCH_BY_LEVEL;
    int level = 0;
    int currentLevelRepeats = 0;
    int currentMatchedFacesOnLevel = 0;
    std::vector<FaceExpressionElement> allOptions;
    std::vector<FaceExpressionElement> optionsToPlay;
    std::vector<engine::AudioClipPtr> emotionClips;
    std::vector<engine::SpritePtr> emotionPictures;
    engine::Coroutine animatingCorrect;
    VFS vfs;
    engine::Ref<engine::AudioSource> audioSource;
    std::string lastBannerText;  // the instruction as last put in the banner

    // Scene.
    std::array<engine::Ref<DynamicRelations::RelationPointSimple>, 3> leftRelationPoints, rightRelationPoints;
    std::array<engine::Ref<engine::RectTransform>, 3> leftRelationPointButtonWrapper, rightRelationPointButtonWrapper;
    engine::Ref<FadingUI> dynamicFadingScr;
    engine::Ref<engine::GameObject> symbolButtonModel, soundButtonModel, pictureButtonModel;
    engine::Color level1Color, level2Color, level3Color, level4Color;
    engine::Color evenLineColor, oddLineColor;
    int lineThickness = 12;

    // Creation step: the banner white, the scene object's own source, the board transparent.
    void Awake() override;
    // Set-up when the scene starts: locator, resources, emotions to play, host, intro, music.
    void Start() override;

    void InitResources();
    void InitOptions();
    void PrepareOptionsToPlay();
    engine::Routine PlayIntro();
    void SetNewOption();
    void StartGame();
    void CleanActivity();
    void ResetRelationPoints();
    engine::Routine PlayNewOptionSound();
    engine::Routine UpdateBackgroundColor();
    void CreateRelations();
    void CorrectAnswer(DynamicRelations::RelationPointSimple* point);
    engine::Routine AnimateCorrectAnswer();
    void WrongAnswer(DynamicRelations::RelationPointSimple* point);

    // The card slug of an emotion's upper-case name: "UAC_RSEP" or "UAC_RSEN"; empty, with
    // an error line, for any other name.
    static std::string CardOf(const std::string& name);
    // The element whose upper-case emotion name is `id`; null when none.
    const FaceExpressionElement* ElementOf(const std::string& id) const;
    // The background colour of a level.
    engine::Color LevelColor(int lv) const;
    // The instruction clip's index for a level.
    static int QuestionIndex(int lv);

private:
    static void ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float seconds);
    void PlayCongratsSound();
    engine::AudioClipPtr Clip(const std::string& name);
    engine::GameObject* Place(engine::GameObject* content, engine::RectTransform* holder, bool fill);
};

}  // namespace vandoria
