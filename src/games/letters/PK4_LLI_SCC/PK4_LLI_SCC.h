#pragma once
// Suit choice: the companion stands in a place (rain, snow, mud; a library, a kitchen, the
// beach) and asks what suits it; the child presses one of the round option buttons. The right
// one dresses the companion and adds props; two levels of three places, the next place of a
// level following by itself, the Next button after each level's last.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

#include "activity/options/ButtonOptions.h"
#include "activity/options/NuvixMultipleCircleButtons.h"
#include "activity/options/NuvixUIButton.h"
#include "games/letters/PK4_LLI_SCC/EnvironmentCorrectSuit.h"
#include "games/letters/common/LetterRoundGame.h"

namespace vandoria {

class AvatarProfile;
class CompanionBehavior;

class PK4_LLI_SCC : public LetterRoundGame {
public:
    static constexpr const char* CODE = "PK4_LLI_SCC";
    static constexpr const char* INTRO = "companion_intro_help_me_take_decision";
    enum class cards { UAC_RPCE = 0, UAC_RPE = 1 };

    // ---- state ----
    std::array<std::vector<ButtonOptions>, 2> options;  // the right answers per level (hides the flow's)
    int level = 0;
    ButtonOptions currentOption = ButtonOptions::UMBRELLA_BUTTON_OPTION;  // (hides the flow's)
    std::vector<EnvironmentCorrectSuitsLevel> environmentsLevels;
    engine::Ref<EnvironmentCorrectSuit> currentEnvironment;
    engine::Ref<engine::GameObject> UIOptions;
    engine::Ref<NuvixMultipleCircleButtons> nuvixMultipleCircleButtons;
    engine::Ref<engine::Button> correctButton;
    engine::Coroutine correctAnswerRtn;
    float delayAfterQuestionClip = 1.0f;
    engine::Ref<engine::GameObject> companion;
    engine::Ref<CompanionBehavior> companionBehavior;
    engine::Ref<AvatarProfile> avatarProfile;
    engine::Ref<engine::Button> buttonNext;
    // The round is answered: no button reacts until the next round's buttons exist.
    bool answered = false;

    // The two levels' right answers.
    PK4_LLI_SCC();
    // Called when created: the base step, the banner white, the Next button, the companion's
    // avatar and voice and the option row taken; the companion keeps its plain look.
    void Awake() override;
    // Called before the first update: the start steps, ending with the introduction.
    void Start() override;

    int CountTotalOptions() const;
    void SetCompanionForTheActivity();
    // The next place, or the finish view once the bar is full.
    void SetNewActivity();
    // The place of the current option in the current level; false (logged) when it has none.
    bool SetEnvironment();
    void StartActivity();
    // Bound to the Next button.
    void NextActivity();
    void ShowOptions(bool show);
    void PlayCongratsSound() override;

    // A press on an option button.
    void OnRightPressed(NuvixUIButton* button);
    void OnWrongPressed(NuvixUIButton* button);
    // The catalogue entry of an option (its card, id and name clip); null when missing.
    static const NuvixUIButton* Entry(ButtonOptions option);

protected:
    void BuildLocator() override;
    float ShowReward() override;

    engine::Routine PlayIntro();
    engine::Routine PlayActivityQuestionClip();
    engine::Routine CorrectOption(float delay, engine::Ref<NuvixUIButton> button);
    engine::Routine WrongOption(float delay, engine::Ref<NuvixUIButton> button);

private:
    void Report(bool correct);
    void Say(const engine::AudioClipPtr& clip);
    float SaidLength() const;
};

}  // namespace vandoria
