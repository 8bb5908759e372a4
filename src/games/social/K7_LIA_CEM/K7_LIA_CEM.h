#pragma once
// Create a face: the companion names an emotion and the child drags that emotion's top and
// bottom halves from a row of face-half buttons onto the face outline. Nine faces in three
// levels of three; each level offers more wrong halves.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "games/social/common/FaceExpressionUI.h"
#include "ui/effects/FadingUI.h"
#include "util/assets/VFS.h"

namespace vandoria {

class DragUI;

class K7_LIA_CEM : public LearningActivity {
public:
    enum class cards { UAC_CMEGF = 0, UAC_CMEGT = 1, UAC_CMEGTE = 2, UAC_CMEGS = 3, UAC_CMEGI = 4, UAC_CMEGA = 5 };

    static constexpr const char* CODE = "K7_LIA_CEM";
    static constexpr int INTRO_CLIP_INDEX = 0;
    static constexpr int QUESTION_1_CLIP_INDEX = 1;
    static inline const std::string INTRO_CLIP = "companion_help_me_create_funny_faces";
    static inline const std::string QUESTION_1_CLIP = "companion_help_me_create_a_face";
    static inline const std::string MUSIC = "sounds/Background Sound/Insert-Quarter";

    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    int level = 0;
    int timesToRepeatLevels = 3;
    int currentLevelRepeats = 0;
    std::array<int, 3> buttonsByLevel{3, 4, 6};
    int totalFacesToCreate = 9;
    int currentFacePartsDropped = 0;
    std::vector<FaceExpressionUI> allOptions;
    std::vector<FaceExpressionUI> optionsToPlay;
    FaceExpressionUI currentOption;
    std::vector<engine::Ref<engine::GameObject>> currentFaceParts;
    std::vector<engine::Ref<engine::GameObject>> complementingButtons;
    engine::Coroutine animatingCorrect;
    VFS vfs;
    engine::Ref<engine::AudioSource> audioSource;
    std::string lastBannerText;  // the question and name as last put in the banner

    // Scene.
    engine::Ref<engine::Button> nextButton;
    engine::Ref<FadingUI> nextButtonFading;
    engine::Ref<FadingUI> dialogueCloud;
    engine::Ref<engine::Text> dialogueCloudText;
    engine::Ref<FadingUI> checkmark;
    engine::Ref<FadingUI> faceToCreateTop, faceToCreateBottom;
    engine::Ref<FadingUI> facePartsSeparator;
    engine::Ref<engine::GameObject> faceAnimator;
    engine::AnimatorControllerPtr faceAnimatorController;
    engine::Ref<engine::GameObject> threeButtonsValues, fourButtonsValues, sixButtonsValues;
    engine::ObjectTemplatePtr happyFaceTop, happyFaceBottom, disgustedFaceTop, disgustedFaceBottom, sadFaceTop,
        sadFaceBottom, surprisedFaceTop, surprisedFaceBottom, fearFaceTop, fearFaceBottom, angryFaceTop,
        angryFaceBottom;

    // Creation step: the banner white and the scene object's own source.
    void Awake() override;
    // Set-up when the scene starts: locator, templates, faces to play, host, intro.
    void Start() override;

    void PrepareOptionsToPlay();
    engine::Routine PlayIntro();
    void SetNewOption();
    void StartGame();
    engine::Routine CleanFaceCreator();
    engine::Routine PlayNewOptionSound();
    void ShowDialogueCloudText(const std::string& text);
    void ShowDialogueCloudCheckmark();
    void CreateButtons();
    void CorrectAnswer(DragUI* item);
    void WrongAnswer(DragUI* item);
    engine::Routine AnimateCorrectAnswer(engine::Ref<DragUI> item);
    engine::Routine AdjustDroppedFacePart(engine::Ref<DragUI> item);
    engine::Routine SetFaceExpressionAnimation();
    engine::Routine DisableButtons();
    // Bound in the scene.
    void ShowNextButton();
    void HideDialogueCloud();
    // The card slug of the emotion whose lower-case name is `id`; empty when none.
    std::string GetAC(const std::string& id) const;

    // The drop outline the item's half belongs to (by its target name).
    FadingUI* OutlineOf(const DragUI* item) const;
    // The button group of the current level.
    engine::GameObject* ButtonGroup() const;

private:
    static void ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float seconds);
    void PlayCongratsSound();
    engine::AudioClipPtr Clip(const std::string& name);
};

}  // namespace vandoria
