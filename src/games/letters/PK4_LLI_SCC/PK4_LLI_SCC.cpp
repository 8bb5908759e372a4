/*
 * Plays two levels of three options, one round and one place per option. After the intro,
 * SetNewActivity either ends the game or picks an option and starts PlayActivityQuestionClip,
 * which activates the place, asks the question and has StartActivity lay out the buttons. A wrong
 * press leaves the round open; the right one leads through CorrectOption to NextActivity, directly
 * or by way of the next button, and so back to SetNewActivity. The position is held in level and
 * indexOpt, and during a round indexOpt is already one past the option in play.
 */
#include "games/letters/PK4_LLI_SCC/PK4_LLI_SCC.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/options/NuvixButtonOptions.h"
#include "activity/rounds/RoundLocator.h"
#include "companion/CompanionBehavior.h"
#include "companion/avatar/AvatarProfile.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(PK4_LLI_SCC);

using engine::AudioClipPtr;
namespace Wait = engine::Wait;

namespace {
ActivityManager* Host() { return ActivityManager::instance; }
ActivityBar* Bar() { return Host() && Host()->bar ? Host()->bar.get() : nullptr; }
// For log text: an option that is not in the catalogue shows as its number.
std::string OptionName(ButtonOptions o) {
    const NuvixUIButton* e = PK4_LLI_SCC::Entry(o);
    return e ? e->id : std::to_string(static_cast<int>(o));
}
}  // namespace

PK4_LLI_SCC::PK4_LLI_SCC() {
    activityCode = CODE;
    cardPrefix = "UAC_RPCE";
    using B = ButtonOptions;
    options = {{{B::UMBRELLA_BUTTON_OPTION, B::COAT_BUTTON_OPTION, B::BOOTS_BUTTON_OPTION},
                {B::BOOK_BUTTON_OPTION, B::KITCHEN_BUTTON_OPTION, B::LIFESAVER_BUTTON_OPTION}}};
}

// Gives null for an option outside the catalogue, so callers test the result. The entry still
// belongs to the catalogue.
const NuvixUIButton* PK4_LLI_SCC::Entry(ButtonOptions option) {
    const auto& catalogue = NuvixButtonOptions::buttonOptions();
    auto it = catalogue.find(option);
    return it == catalogue.end() ? nullptr : it->second.get();
}

void PK4_LLI_SCC::Awake() {
    LearningActivity::Awake();
    LetterRoundGame::Awake();  // the banner turns white
    if (canvasGroupButtonNext) buttonNext = canvasGroupButtonNext->GetComponent<engine::Button>();
    if (companion) {
        // References that are already set are kept; only missing ones are looked up on the
        // companion.
        if (!avatarProfile) avatarProfile = companion->GetComponent<AvatarProfile>();
        if (!companionBehavior) companionBehavior = companion->GetComponentInChildren<CompanionBehavior>();
    }
    if (UIOptions && !nuvixMultipleCircleButtons)
        nuvixMultipleCircleButtons = UIOptions->GetComponent<NuvixMultipleCircleButtons>();
    SetCompanionForTheActivity();
}

void PK4_LLI_SCC::SetCompanionForTheActivity() {
    if (avatarProfile) avatarProfile->loadProfile = false;
}

void PK4_LLI_SCC::BuildLocator() {
    const std::string lang = RoundLocator::Lang();
    builtInLocations = {"AssetBundle/PK4_LLI_SCC/", "AssetBundle/Context/Sounds/" + lang + "/",
                        "AssetBundle/Companion/Instructions/Sounds/" + lang + "/"};
    LetterRoundGame::BuildLocator();
}

// With the constructor's lists this is 3 + 3 = 6, the total Start hands to the bar.
int PK4_LLI_SCC::CountTotalOptions() const {
    int n = 0;
    for (const auto& l : options) n += static_cast<int>(l.size());
    return n;
}

void PK4_LLI_SCC::Start() {
    ActivityManager* host = Host();
    LearningActivity::Start();  // the congratulation clips
    BuildLocator();
    if (ActivityBar* bar = Bar()) bar->SetInfo(CountTotalOptions(), false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
    }
    ShowButtonAndCheckmark(false);
    if (banner) banner->PutInTop();
    if (buttonNext) {
        // The button may outlive the game, so the listener holds a Ref and tests it before the
        // call.
        engine::Ref<PK4_LLI_SCC> self(this);
        buttonNext->onClick.AddListener([self] {
            if (self) self->NextActivity();
        });
    }
    if (host) host->PrepareCongratsCompanion();
    // Only the first level is handled here, before SetNewActivity reads its first option; later
    // levels get their turn when they are reached.
    ActivityManager::DisorderOptions(options[0]);
    if (host) host->PlayTimer();
    StartCoroutine(PlayIntro());
}

// The companion speaks when there is one, otherwise the game's own audio source. SaidLength makes
// the same choice, so the two must stay in step.
void PK4_LLI_SCC::Say(const AudioClipPtr& clip) {
    if (companionBehavior)
        companionBehavior->Say(clip);
    else
        PlayOn(audioSource.get(), clip, "voice");
}

// Call it after Say, since it asks the chosen voice about the clip it now holds.
float PK4_LLI_SCC::SaidLength() const {
    if (companionBehavior) return companionBehavior->GetClipToSayLength();
    return HeldLength(audioSource.get());
}

engine::Routine PK4_LLI_SCC::PlayIntro() {
    AudioClipPtr intro = vfs.Get<engine::AudioClip>(INTRO);
    if (!intro) engine::Debug::LogWarning(std::string("<") + CODE + "> NULL intro " + INTRO);
    Say(intro);
    const float length = intro ? intro->length : 0.0f;
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INTRO));
        banner->ShowMessage(length + 1.0f, false);
    }
    // For a 3 s clip the banner is asked to show for 4 s and the first round starts after 5 s.
    // Without a clip the wait is still 2 s, so the text can be seen.
    co_await Wait::Seconds((intro ? SaidLength() : 0.0f) + 2.0f);
    SetNewActivity();
}

// The bar decides when the game is over; without one, it is over once the last level's options are
// used up. A round is prepared in a fixed order: the old place is taken down, the position moves
// on, then the question starts.
void PK4_LLI_SCC::SetNewActivity() {
    ActivityBar* bar = Bar();
    const bool finished =
        bar ? bar->Finish()
            : (level >= static_cast<int>(options.size()) - 1 && indexOpt >= static_cast<int>(options.back().size()));
    if (!finished) {
        if (currentEnvironment) currentEnvironment->CleanEnvironment();
        // After the third round of level 0, indexOpt is 3, equal to the list's size, so the next
        // call moves to level 1 and index 0.
        if (indexOpt >= static_cast<int>(options[static_cast<size_t>(level)].size())) {
            if (level + 1 >= static_cast<int>(options.size())) {
                // More rounds to win than options: nothing left to play.
                engine::Debug::LogWarning(std::string("<") + CODE + "> no option left after level " +
                                          std::to_string(level + 1));
                return;
            }
            ++level;
            indexOpt = 0;
            ActivityManager::DisorderOptions(options[static_cast<size_t>(level)]);
        }
        currentOption = options[static_cast<size_t>(level)][static_cast<size_t>(indexOpt)];
        StartCoroutine(PlayActivityQuestionClip());
    }
    if (finished) {
        if (Host()) Host()->DisplayFinishView();
    } else {
        // Steps past the option just started, which currentOption has already copied.
        // CorrectOption relies on this when it compares indexOpt with the level's size.
        ++indexOpt;
    }
}

bool PK4_LLI_SCC::SetEnvironment() {
    // Dropped first, so that a failed search does not leave the previous round's place as the
    // current one.
    currentEnvironment = nullptr;
    if (level >= 0 && level < static_cast<int>(environmentsLevels.size()))
        for (const auto& e : environmentsLevels[static_cast<size_t>(level)].environmentCorrectSuits)
            if (e && e->correctButtonOption == currentOption) {
                currentEnvironment = e;
                break;
            }
    if (!currentEnvironment) {
        // The round cannot start; the exit button still leaves.
        engine::Debug::LogError(std::string("<") + CODE + "> no context for option " + OptionName(currentOption) +
                                " in level " + std::to_string(level + 1));
        return false;
    }
    // The first activation runs the place's Awake and, before its first update, Start, which set
    // up the scenery and first outfit.
    currentEnvironment->gameObject()->SetActive(true);
    return true;
}

engine::Routine PK4_LLI_SCC::PlayActivityQuestionClip() {
    // Without a place there is no question and no buttons. Past this line currentEnvironment is
    // set.
    if (!SetEnvironment()) co_return;
    // The same key finds both the sound clip and the banner text.
    const std::string key = currentEnvironment->questionClipPath;
    AudioClipPtr question = vfs.Get<engine::AudioClip>(key);
    if (!question) engine::Debug::LogWarning(std::string("<") + CODE + "> NULL question " + key);
    const float length = question ? question->length : 0.0f;
    if (banner) {
        banner->PutInBottom();
        banner->SetDobleLineSize(DataManager::GetTextActivities(key));
        banner->ShowMessage(length, false);
    }
    Say(question);
    // The buttons come only after the question has been spoken and the extra delay has passed; a
    // missing clip leaves just the delay.
    co_await Wait::Seconds((question ? SaidLength() : 0.0f) + delayAfterQuestionClip);
    StartActivity();
}

void PK4_LLI_SCC::StartActivity() {
    if (!currentEnvironment || !nuvixMultipleCircleButtons) return;
    if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHint(1));
    ShowOptions(true);
    // A reference, so the reordering below changes the place's own list. Buttons and options are
    // then paired by index.
    std::vector<ButtonOptions>& offered = currentEnvironment->buttonOptions;
    std::vector<NuvixUIButton*> buttons = nuvixMultipleCircleButtons->CreateButtons(static_cast<int>(offered.size()));
    ActivityManager::DisorderOptions(offered);
    // Cleared before the listeners go on, or the presses of the new round would be ignored.
    answered = false;
    correctButton = nullptr;
    engine::Ref<PK4_LLI_SCC> self(this);
    // Stops at the shorter of the two lists, in case the number of buttons differs from the number
    // of options.
    for (size_t i = 0; i < buttons.size() && i < offered.size(); ++i) {
        NuvixUIButton* b = buttons[i];
        b->PrepareButton(offered[i]);
        b->gameObject()->name = "Option_" + b->id;
        engine::Button* press = b->GetButton();
        if (!press) continue;
        // Earlier listeners are removed so that a press runs only the handler added below, not one
        // from a previous round as well.
        press->onClick.RemoveAllListeners();
        engine::Ref<NuvixUIButton> button(b);
        if (offered[i] == currentOption) {
            correctButton = press;
            press->onClick.AddListener([self, button] {
                if (self && button) self->OnRightPressed(button.get());
            });
        } else {
            press->onClick.AddListener([self, button] {
                if (self && button) self->OnWrongPressed(button.get());
            });
        }
    }
    // The buttons are activated last, once they have their options and listeners.
    nuvixMultipleCircleButtons->ActivateChildren();
}

// The result is booked under the option that was asked for, so a wrong press counts against
// currentOption and not against the button pressed. Without a host or a catalogue entry nothing is
// recorded.
void PK4_LLI_SCC::Report(bool correct) {
    ActivityManager* host = Host();
    const NuvixUIButton* e = Entry(currentOption);
    if (!host || !e) return;
    host->SetOptionInCard(correct, e->cardOwner, e->id, false);
    host->AddAttempt(e->cardOwner, e->id, correct);
}

void PK4_LLI_SCC::OnRightPressed(NuvixUIButton* button) {
    if (answered || !button) return;
    // Answered: the other buttons are silent too, so a press during the celebration
    // scores nothing for a solved round.
    answered = true;
    button->PlayButtonName();
    if (currentEnvironment) currentEnvironment->SetCorrectAnswerEnvironment();
    Report(true);
    const NuvixUIButton* e = Entry(currentOption);
    AudioClipPtr name = e ? vfs.Get<engine::AudioClip>(e->clipName) : nullptr;
    // The length of the option's name clip, so that CorrectOption holds the success sound back
    // until the name has been spoken; 0 without an AudioManager.
    const float delay = AudioManager::instance ? AudioManager::instance->GetClipLength(name) : 0.0f;
    // Stops an earlier celebration, so that only one of them can move the game on.
    if (correctAnswerRtn) StopCoroutine(correctAnswerRtn);
    correctAnswerRtn = StartCoroutine(CorrectOption(delay, engine::Ref<NuvixUIButton>(button)));
    if (nuvixMultipleCircleButtons)
        for (const auto& b : nuvixMultipleCircleButtons->childrenButtons)
            if (b && b->GetButton()) b->GetButton()->onClick.RemoveAllListeners();
    if (handHint) handHint->HideHand();
}

// Leaves answered false and the listeners in place, so the child can try again; each wrong press
// reports another failed attempt.
void PK4_LLI_SCC::OnWrongPressed(NuvixUIButton* button) {
    if (answered || !button) return;
    Report(false);
    const float wrong = AudioManager::instance ? AudioManager::instance->PlayWrongSound() : 0.0f;
    // The button's name follows once the wrong sound is over. The coroutine holds a Ref, because
    // the button may be gone after the wait.
    StartCoroutine(WrongOption(wrong, engine::Ref<NuvixUIButton>(button)));
    if (handHint) {
        handHint->EnableAgainHint();
        handHint->HideHand();
    }
}

engine::Routine PK4_LLI_SCC::CorrectOption(float delay, engine::Ref<NuvixUIButton> button) {
    co_await Wait::Seconds(delay);
    if (nuvixMultipleCircleButtons && button) nuvixMultipleCircleButtons->AnimateChildWithCheckmark(button.get());
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    // Must come before NextActivity, because SetNewActivity asks the bar whether the game is
    // finished.
    if (ActivityBar* bar = Bar()) bar->Increase();
    PlayCongratsSound();
    co_await Wait::Seconds(3.0f);
    // For a level of three, indexOpt is 1 or 2 after the first two rounds, and the game goes on by
    // itself. After the third it is 3, so the options are hidden and the next button waits for a
    // press.
    if (indexOpt == static_cast<int>(options[static_cast<size_t>(level)].size())) {
        StartCoroutine(DisplayButtonAndCheckmark());
        ShowOptions(false);
    } else {
        NextActivity();
    }
}

engine::Routine PK4_LLI_SCC::WrongOption(float delay, engine::Ref<NuvixUIButton> button) {
    co_await Wait::Seconds(delay);
    if (button) button->PlayButtonName();
}

float PK4_LLI_SCC::ShowReward() {
    // Showing the checkmark plays the success sound.
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    return 2.0f;
}

// Reached both from the next button and from CorrectOption, so it hides the leftovers of either
// way before the next round.
void PK4_LLI_SCC::NextActivity() {
    ShowNextButton(false);
    ShowCheckmarkCorrect(false);
    ShowCheckmarkCircle(false);
    ShowOptions(false);
    SetNewActivity();
}

void PK4_LLI_SCC::ShowOptions(bool show) {
    if (UIOptions) UIOptions->SetActive(show);
}

void PK4_LLI_SCC::PlayCongratsSound() {
    ActivityManager* host = Host();
    if (!host) return;
    // Called before the clip is read, so that the praise spoken is the one the host holds after
    // this step.
    host->NextCongrat();
    if (host->audioCompanion && host->audioCompanion->clip) Say(host->audioCompanion->clip);
}

}  // namespace vandoria
