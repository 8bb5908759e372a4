#pragma once
// The round flow of the letter games: one option a round, a spoken and written instruction,
// every answer reported to the host as a card question and an attempt, a right answer filling
// one step of the bar with a checkmark, a congratulation and the Next button; the finish view
// once the bar is full. A game derives from it, fills `options` when it is constructed and
// overrides the steps where it departs:
//
//   class PK3_LKV_TGF : public TracingLetterGame {
//       void PrepareRound() override { ... path file, template, background ... }
//       std::string ConceptSlug() const override { return GetCodeOption(currentOption); }
//   };
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"

#include "activity/base/CameraObject3DLoader.h"
#include "activity/base/LearningActivity.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "util/assets/VFS.h"

namespace vandoria {

struct ActivityScene;

class LetterRoundGame : public LearningActivity {
public:
    // ---- the game's values, set when it is constructed ----
    std::string activityCode;
    std::string cardPrefix;                     // the name of `cards` value 0 ("UAC_HTF" ...)
    std::vector<std::string> builtInLocations;  // without the bundle manager, in search order
    std::vector<std::string> instructionKeys;   // [0] the round instruction (help-me clip)
    bool prepareCharacters = false;             // the letter-to-character table at start
    bool instructionsAfterBanner = false;       // the clips fetched once the banner is on top

    // ---- state ----
    std::vector<std::string> options;
    std::string currentOption;
    VFS vfs;

    // ---- the scene's parts ----
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::CanvasGroup> canvasGroupButtonNext, canvasGroupCheckmark, canvasGroupCheckmarkCircle;
    engine::Ref<AnimateScaleUpDown> animCheckmark, animCheckmarkCircle;
    engine::Ref<engine::Camera> backgroundCamera;
    engine::Ref<CameraObject3DLoader> camLoader;
    engine::Ref<UICompanionMessage> banner;

    // The scene's standard parts on the game (touch receiver, hint hand, voice, banner).
    void Use(const ActivityScene& parts);

    // Called when the component is created: the banner turns white (the base steps do not run).
    void Awake() override;
    // Called before the first update: the start steps, ending with the play timer.
    void Start() override;

    void PrepareInstructions();
    void ShowButtonAndCheckmark(bool flag);
    void ShowNextButton(bool flag);
    void ShowCheckmarkCorrect(bool flag);
    void ShowCheckmarkCircle(bool flag);
    // The next round, or the finish view once the bar is full.
    virtual void SetNewOption();
    // Bound to the Next button: hides the three groups, then the next round.
    virtual void NextOption();
    // The round instruction in the banner until the success display hides it.
    void SetMsgInstruction();
    virtual void PlayCongratsSound();

    // One answer reported twice to the host: the card question and the concept attempt.
    void ReportAnswer(bool correct);
    // A right answer: reported, the round's widget hidden, the success display, the bar.
    void RightAnswer();

    // Plays `clip` on `source` and gives its length; a missing clip (or source) is logged as
    // "<code> NULL <what>" and counts as silent, length 0.
    float PlayOn(engine::AudioSource* source, const engine::AudioClipPtr& clip, const std::string& what);
    // The length of the clip the source holds, 0 without one.
    static float HeldLength(const engine::AudioSource* source);

    // The running success display (tests wait on it).
    bool displaying = false;

protected:
    // Start step 2: the locator (bundle lookup with the manager, else `builtInLocations`).
    virtual void BuildLocator();
    // Before the bar is set (the Arabic vowel list).
    virtual void BeforeBar() {}
    // After the banner moved to the top (the vowel games' word bar).
    virtual void AfterBannerPlacement() {}
    virtual void ShuffleOptions();
    // The widget callbacks, bound once after the first round is prepared.
    virtual void BindCallbacks() {}
    // Step 3.1.1: the tracing games remove the reward and show the widget again.
    virtual void ClearRound() {}
    // Step 3.1.4: the round's widget.
    virtual void PrepareRound() {}
    // Step 3.1.6: extras after the instruction (the vowel games' word).
    virtual void AfterInstruction() {}
    // Leaving a round (the vowel games hide their word bar).
    virtual void OnContinue() {}
    // The item's name clip the help-me routine says second.
    virtual engine::AudioClipPtr ItemClip() { return vfs.Get<engine::AudioClip>(currentOption); }
    // The item as the banner writes it after the instruction.
    virtual std::string ItemText() const { return currentOption; }
    // The round's concept slug C.
    virtual std::string ConceptSlug() const { return currentOption; }
    // Hides the round's widget after a right answer.
    virtual void HideWidget() {}
    // Stage 1 of the success display: shows the reward and gives W1 in seconds.
    virtual float ShowReward();

    engine::Routine HelpMe();
    engine::Routine DisplayButtonAndCheckmark();
    bool callbacksBound_ = false;
};

}  // namespace vandoria
