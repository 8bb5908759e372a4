#pragma once
// The chromatic circle: a colour circle of eight gaps loses one to four of its colours while
// the paint board turns, and the child drags the missing colours from a group of colour
// buttons (with colours that are not missing mixed in) back into their gaps. Three turns per
// level, more gaps and buttons each level; the bar counts the colours found.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "activity/base/LearningActivity.h"
#include "ui/effects/FadingUI.h"
#include "util/assets/VFS.h"

namespace vandoria {

class AnimateInitRotation;
class ColorDropSpace;
class DragUI;

class K5_MVL_VCR : public LearningActivity {
public:
    enum class cards { UAC_RCECH = 0 };

    struct DroppingColor {
        int index = 0;  // the colour's gap in colorsDropSpace
        engine::Color color;
        std::string colorId;
        std::string acchievementId;
    };

    static constexpr const char* CODE = "K5_MVL_VCR";
    static constexpr int INTRO_CLIP_INDEX = 0;
    static constexpr int QUESTION_1_CLIP_INDEX = 1;
    static inline const std::string INTRO_CLIP = "companion_help_me_complete_chromatic_circle";
    static inline const std::string QUESTION_1_CLIP = "companion_find_missing_color";
    // The expected target of a button whose colour is not missing: no gap bears it.
    static inline const std::string COMPLEMENTING_COLOR = "COMPLEMENTING_COLOR";
    static inline const std::string MUSIC = "babys_adventure";
    static inline const std::string NAMES_FOLDER = "Companion/Sounds/Names Colours/";

    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    float debugTime = 1.0f;
    int level = 0;
    std::array<int, 4> lostColorsByLevel{1, 2, 3, 4};
    int timesToRepeatLevels = 3;
    int currentLevelRepeats = 0;
    std::vector<DroppingColor> allOptions;
    std::vector<DroppingColor> optionsToPlay;
    int currentLostColors = 0;
    engine::AudioClipPtr magicWandClip, disappearClip;
    VFS vfs;
    engine::Ref<engine::AudioSource> audioSource;

    // Scene.
    std::vector<engine::Ref<ColorDropSpace>> colorsDropSpace;
    engine::Ref<engine::Image> chromaticCircle, innerChromaticCircle;
    engine::Ref<AnimateInitRotation> paintBoardRotationScr;
    engine::Ref<FadingUI> threeButtonsValues, fourButtonsValues, sixButtonsValues;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<FadingUI> nextButtonFading;
    engine::Ref<FadingUI> checkmark;

    K5_MVL_VCR();
    // Creation step: the banner white and the object's own source.
    void Awake() override;
    // Set-up when the scene starts: time scale, locator, host, clips, intro, Next, music.
    void Start() override;

    // The next turn, or the finish view once the bar is full.
    void SetNewOption();
    // Fills the level's button group with the missing colours and some that are not.
    void CreateButtons();
    void CorrectAnswer(int colorIndex);
    void WrongAnswer();
    // The card of the colour whose id is `id`; empty when no colour bears it.
    std::string GetAC(const std::string& id) const;
    static void ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float duration);
    void PlayCongratsSound();
    // Bound in the scene.
    void StartGame();
    void ShowNextButton();

    // The button group of the current level; the buttons of a group, in order.
    FadingUI* ButtonGroup() const;
    static std::vector<DragUI*> ButtonsOf(const FadingUI* group);

private:
    engine::Routine PlayIntro();
    engine::Routine PlayQuestion();
    engine::Routine DisappearColors();
    engine::Routine CheckTurnEnd();
    engine::Routine DisableButtons();
    engine::Routine AnimateGapDisappearing(engine::Ref<ColorDropSpace> gap);
    engine::Routine AnimateGapAppearing(engine::Ref<ColorDropSpace> gap);
    engine::Routine AnimateCircle(bool in);
    engine::Routine AnimateButtonVanishing(engine::Ref<DragUI> button);
    engine::AudioClipPtr Clip(const std::string& name);
    engine::Coroutine circleFading;
};

}  // namespace vandoria
