/*
 * Drives a letter game from its start through its rounds to the finish view. Start loads the
 * sounds, sizes the bar by the number of options and enters SetNewOption, which prepares a round
 * and leaves it waiting for an answer. RightAnswer advances the bar and runs the success
 * coroutine, whose last step shows the Next button; NextOption leads back into SetNewOption. The
 * bar decides when the game ends, while indexOpt only walks the shuffled list. Derived games step
 * in through virtual hooks, so they depend on the order of these calls.
 */
#include "games/letters/common/LetterRoundGame.h"

#include "activity/rounds/RoundSounds.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/bar/ActivityBar.h"
#include "activity/base/ActivityScene.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(LetterRoundGame);

using engine::AudioClipPtr;
namespace Wait = engine::Wait;

namespace {
ActivityManager* Host() { return ActivityManager::instance; }
// Null when there is no host or the host has no bar, so callers test the result before using it.
ActivityBar* Bar() { return Host() && Host()->bar ? Host()->bar.get() : nullptr; }
}  // namespace

void LetterRoundGame::Use(const ActivityScene& parts) {
    canvasRaycaster = parts.canvasRaycaster;
    handHint = parts.handHint;
    audioSource = parts.audioSource;
    banner = parts.banner;
    // A camera set beforehand is kept, whereas the members above are overwritten on each call.
    if (!backgroundCamera) backgroundCamera = parts.camera;
}

void LetterRoundGame::Awake() {
    // Looks the banner up only if none was handed over; a companion of another type casts to null,
    // and the later steps then skip the banner.
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    if (banner) banner->SetBannerWhite();
}

void LetterRoundGame::BuildLocator() { RoundLocator::Build(vfs, builtInLocations, {}); }

void LetterRoundGame::ShuffleOptions() { ActivityManager::DisorderStringOptions(options); }

// BeforeBar precedes the bar setup because the bar is given options.size(), so a hook that changes
// the list must do it there. The instruction clips are fetched at one of two points, both ahead of
// SetNewOption, since HelpMe reads them.
void LetterRoundGame::Start() {
    ActivityManager* host = Host();
    BuildLocator();
    BeforeBar();
    if (ActivityBar* bar = Bar()) bar->SetInfo(static_cast<int>(options.size()), false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(activityCode, false);
        host->InitAttemps(activityCode, false);
    }
    if (!instructionsAfterBanner) PrepareInstructions();
    if (prepareCharacters && DataManager::instance) DataManager::instance->PrepareDictionaryCharactersIDs();
    ShowButtonAndCheckmark(false);
    if (banner) banner->PutInTop();
    if (instructionsAfterBanner) PrepareInstructions();
    AfterBannerPlacement();
    if (host) host->PrepareCongratsCompanion();
    ShuffleOptions();
    SetNewOption();
    if (!callbacksBound_) {
        BindCallbacks();
        callbacksBound_ = true;
    }
    if (host) host->PlayTimer();
}

void LetterRoundGame::PrepareInstructions() {
    instructionsCompanion.clear();
    for (const auto& key : instructionKeys) {
        AudioClipPtr clip = vfs.Get<engine::AudioClip>(key);
        if (!clip) engine::Debug::LogWarning("<" + activityCode + "> NULL instruction " + key);
        // A missing clip is stored as null, which keeps each clip at the index of its key.
        instructionsCompanion.push_back(clip);
    }
}

void LetterRoundGame::ShowButtonAndCheckmark(bool flag) {
    ShowNextButton(flag);
    ShowCheckmarkCorrect(flag);
    ShowCheckmarkCircle(flag);
}

void LetterRoundGame::ShowNextButton(bool flag) {
    if (canvasGroupButtonNext) ViewManager::ActiveCanvasGroup(canvasGroupButtonNext.get(), flag);
}
void LetterRoundGame::ShowCheckmarkCorrect(bool flag) {
    if (canvasGroupCheckmark) ViewManager::ActiveCanvasGroup(canvasGroupCheckmark.get(), flag);
}
void LetterRoundGame::ShowCheckmarkCircle(bool flag) {
    if (canvasGroupCheckmarkCircle) ViewManager::ActiveCanvasGroup(canvasGroupCheckmarkCircle.get(), flag);
}

void LetterRoundGame::SetNewOption() {
    ActivityBar* bar = Bar();
    // Without a bar (no host) the list alone decides; an empty list is finished at once.
    const bool finished = (bar ? bar->Finish() : false) || options.empty();
    if (!finished) {
        // Runs while currentOption still holds the previous round's item.
        ClearRound();
        // Wraps round the list: with three options the fourth round finds indexOpt at 3 and starts
        // again at 0.
        if (indexOpt >= static_cast<int>(options.size())) indexOpt = 0;
        currentOption = options[static_cast<size_t>(indexOpt)];
        if (backgroundCamera && ViewManager::instance) {
            const auto colours = ViewManager::instance->GetBackgroundColors();
            // The modulo keeps the draw inside a shorter palette: with five colours a draw of 6
            // picks index 1.
            backgroundCamera->backgroundColor =
                colours[static_cast<size_t>(engine::Random::Range(0, 7)) % colours.size()];
        }
        PrepareRound();
        StartCoroutine(HelpMe());
        SetMsgInstruction();
        AfterInstruction();
    }
    if (finished) {
        engine::Debug::Log("FINISH ACTIVITY");
        if (Host()) Host()->DisplayFinishView();
    } else {
        engine::Debug::Log("CONTINUE");
        OnContinue();
        // Advanced once the round is set up, so during play indexOpt already points at the next
        // item; use currentOption for the one on screen.
        ++indexOpt;
    }
}

void LetterRoundGame::NextOption() {
    ShowButtonAndCheckmark(false);
    SetNewOption();
}

void LetterRoundGame::SetMsgInstruction() {
    if (!banner) return;
    const std::string key = instructionKeys.empty() ? std::string() : instructionKeys[0];
    std::string text = DataManager::GetTextActivities(key);
    // Arabic shows the instruction alone, without the item after it.
    if (DataManager::lang != LANGUAGE::AR) text += " " + ItemText();
    banner->SetDobleLineSize(text);
    banner->ShowMessage(0, false);
}

// Speaks the instruction, waits out its length, then speaks the item. A missing instruction has
// length 0, so the item follows without a spoken lead-in. ItemClip is asked only after the wait.
engine::Routine LetterRoundGame::HelpMe() {
    AudioClipPtr instruction = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
    const float length = PlayOn(audioSource.get(), instruction, "instruction");
    co_await Wait::Seconds(length);
    AudioClipPtr item = ItemClip();
    PlayOn(audioSource.get(), item, "item " + currentOption);
}

float LetterRoundGame::PlayOn(engine::AudioSource* source, const AudioClipPtr& clip, const std::string& what) {
    return PlayRoundClip(source, clip, activityCode, what);
}

float LetterRoundGame::HeldLength(const engine::AudioSource* source) {
    return source && source->clip ? source->clip->length : 0.0f;
}

void LetterRoundGame::ReportAnswer(bool correct) {
    ActivityManager* host = Host();
    if (!host) return;
    const std::string c = ConceptSlug();
    host->SetOptionInCard(correct, cardPrefix, c, true);
    host->AddAttempt(cardPrefix + c, c, correct);
}

// The bar is raised here rather than on Next, so the following SetNewOption already sees this
// answer counted when it asks whether the bar is full.
void LetterRoundGame::RightAnswer() {
    ReportAnswer(true);
    HideWidget();
    StartCoroutine(DisplayButtonAndCheckmark());
    if (ActivityBar* bar = Bar()) bar->Increase();
}

// Waits for whatever clip the voice source holds plus half a second: 1.7 s for a 1.2 s clip, 0.5 s
// without one.
float LetterRoundGame::ShowReward() { return HeldLength(audioSource.get()) + 0.5f; }

// With a ShowReward of 2 s the checkmark appears at 0 s, the circle and congratulation at 2 s and
// the Next button at 3.5 s. The button comes last, so the child cannot leave the round during the
// display.
engine::Routine LetterRoundGame::DisplayButtonAndCheckmark() {
    displaying = true;
    if (banner) banner->StartCoroutine(banner->BeginHideMessage());
    const float w1 = ShowReward();
    if (animCheckmark) animCheckmark->SetAnimToTarget();
    ShowCheckmarkCorrect(true);
    co_await Wait::Seconds(w1);
    PlayCongratsSound();
    if (animCheckmark) animCheckmark->SetAnimToOrigin();
    if (animCheckmarkCircle) animCheckmarkCircle->SetAnimToTarget();
    ShowCheckmarkCircle(true);
    co_await Wait::Seconds(1.5f);
    ShowNextButton(true);
    displaying = false;
}

void LetterRoundGame::PlayCongratsSound() {
    ActivityManager* host = Host();
    if (!host) return;
    host->NextCongrat();
    if (host->audioCompanion && host->audioCompanion->clip) host->audioCompanion->Play();
}

}  // namespace vandoria
