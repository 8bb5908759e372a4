#pragma once
// Visual patterns: a picture of the real world is shown and the child presses, among three
// to six icon buttons, the shape or pattern the picture resembles (the earth and a circle,
// the sea and a wave line). Four levels of four pictures, three asked of each.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "activity/base/LearningActivity.h"
#include "ui/effects/FadingUI.h"
#include "util/assets/VFS.h"

namespace vandoria {

class ClickUI;

enum class VisualRecognitionTypeBase { SHAPE = 0, PATTERN = 1 };

enum class VisualRecognitionType {
    TRIANGLE = 0,
    SQUARE = 1,
    CIRCLE = 2,
    STAR = 3,
    ZIGZAG = 4,
    WAVES = 5,
    SPIRAL = 6,
    ARC = 7,
    CONCENTRIC_CIRCLES = 8,
    INTERSECTED_CIRCLES = 9,
    DOTTED_LINES = 10,
    PERSPECTIVE_LINES = 11,
    PARALLEL_LINES = 12,
    PERPENDICULAR_LINES = 13,
    PERSON = 14,
    GROUP = 15,
};

// The type's name as the cards and clips know it ("CONCENTRIC_CIRCLES"); empty for others.
std::string VisualRecognitionTypeName(VisualRecognitionType type);

struct VisualRecognitionPicture {
    VisualRecognitionTypeBase typeBase = VisualRecognitionTypeBase::SHAPE;
    VisualRecognitionType type = VisualRecognitionType::TRIANGLE;
    std::string pictureName;  // one sprite, or several separated by commas
    std::string acchievementId;
    bool played = false;
};

class K5_MVL_VPR : public LearningActivity {
public:
    enum class cards { UAC_RCVPR = 0 };

    static constexpr const char* CODE = "K5_MVL_VPR";
    static constexpr int INTRO_CLIP_INDEX = 0;
    static constexpr int QUESTION_1_CLIP_INDEX = 1;
    static constexpr int QUESTION_2_CLIP_INDEX = 2;
    static inline const std::string INTRO_CLIP = "companion_help_me_recognize_visual_patterns";
    static inline const std::string QUESTION_1_CLIP = "companion_which_shape_similar_to_image";
    static inline const std::string QUESTION_2_CLIP = "companion_which_pattern_similar_to_image";
    static inline const std::string MUSIC = "babys_adventure";

    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    float debugTime = 1.0f;
    int level = 0;
    int timesToRepeatLevels = 3;
    int currentLevelRepeats = 0;
    std::array<int, 4> buttonsByLevel{3, 4, 6, 6};
    std::vector<std::vector<VisualRecognitionPicture>> optionsByLevel;
    VisualRecognitionPicture currentOption;
    std::string currentPictureName;  // the name shown of the asked picture
    bool firstPicture = true;
    // Set by the right press: no button takes a press until the next question's buttons.
    bool answered = false;
    VFS vfs;
    engine::Ref<engine::AudioSource> audioSource;

    // Scene.
    engine::Ref<engine::Image> pictureHolderImage;
    engine::Ref<FadingUI> checkmark, errormark;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<FadingUI> nextButtonFading;
    engine::Ref<FadingUI> threeButtonsValues, fourButtonsValues, sixButtonsValues;

    K5_MVL_VPR();
    // Creation step: the banner white and the object's own source.
    void Awake() override;
    // Set-up when the scene starts: locator, first picture, host, clips, intro, Next, music.
    void Start() override;

    void PrepareOptionsToPlay();
    void SetNewOption();
    void CreateButtons();
    // `quantity` pictures of any level, none of `toExcludeList`, none twice, not `toExcludeItem`.
    std::vector<VisualRecognitionPicture> GetRandomPictures(int quantity,
                                                            const std::vector<VisualRecognitionPicture>& toExcludeList,
                                                            const VisualRecognitionPicture& toExcludeItem);
    static std::string GetButtonIconName(VisualRecognitionType type);
    // The file an asset name is stored under (the same but for the railway-track lines).
    static std::string FileName(const std::string& name);
    void CorrectAnswer(ClickUI* button);
    void WrongAnswer(ClickUI* button);
    static void ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float duration);
    void PlayCongratsSound();
    // Bound in the scene.
    void ShowNextButton();

    // The button group of the current level; the buttons of a group, in order.
    FadingUI* ButtonGroup() const;
    static std::vector<ClickUI*> ButtonsOf(const FadingUI* group);

private:
    engine::Routine PlayIntro();
    engine::Routine PlayQuestion();
    engine::Routine ShowPicture(std::string name);
    engine::Routine RightRoutine(engine::Ref<ClickUI> button);
    engine::Routine WrongRoutine(engine::Ref<ClickUI> button);
    engine::Routine DisableButtons();
    engine::AudioClipPtr Clip(const std::string& name);
    engine::Coroutine crossFade;
};

}  // namespace vandoria
