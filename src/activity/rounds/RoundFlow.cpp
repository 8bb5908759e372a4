/*
 * Runs a game as a chain of questions until the bar is full. Start prepares assets and host,
 * IntroRoutine plays the introduction, and SetNewOption builds a question or opens the finish
 * view. The game reports touches through RightAnswer, whose routine leads back to SetNewOption, or
 * WrongAnswer, which keeps the same question. indexOpt counts the questions built, and wrongCount
 * the mistakes since the question was last asked.
 */
#include "activity/rounds/RoundFlow.h"

#include "activity/rounds/RoundSounds.h"

#include "engine/core/Debug.h"

#include "activity/bar/ActivityBar.h"
#include "activity/base/ActivityScene.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

using engine::AudioClipPtr;
namespace Wait = engine::Wait;

void RoundFlow::Use(const ActivityScene& parts) {
    canvasRaycaster = parts.canvasRaycaster;
    handHint = parts.handHint;
    audioSource = parts.audioSource;
    correctSound = parts.correctSound;
    wrongSound = parts.wrongSound;
    banner = parts.banner;
}

void RoundFlow::Awake() {
    // A banner already set, for example by Use, is kept; the view manager's is only the fallback.
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    if (!banner) return;
    if (bannerBlue)
        banner->SetBannerBlue();
    else
        banner->SetBannerWhite();
}

void RoundFlow::Start() {
    ActivityManager* host = ActivityManager::instance;
    RoundLocator::Build(vfs, builtInLocations, commonLocations);
    indexOpt = 0;
    PrepareOptions();
    if (host && host->bar) host->bar->SetInfo(timesToWin, false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(activityCode, false);
        host->InitAttemps(activityCode, false);
    }
    instructionsCompanion.clear();
    // A clip that does not load still takes its place, so positions keep matching instructionKeys:
    // 0 is the introduction and 1 the question.
    for (const auto& key : instructionKeys) instructionsCompanion.push_back(vfs.Get<engine::AudioClip>(key));
    LoadClips();
    if (host) host->PrepareCongratsCompanion();
    if (banner) banner->PutInTop();
    ShuffleMaterial();
    if (host) host->PlayTimer();
    StartCoroutine(IntroRoutine());
}

AudioClipPtr RoundFlow::Instruction(size_t i) const {
    return i < instructionsCompanion.size() ? instructionsCompanion[i] : nullptr;
}

std::string RoundFlow::ClipText(size_t i, bool companionSection) const {
    AudioClipPtr clip = Instruction(i);
    // The loaded clip's name is the text key; without a clip the instruction key stands in, and an
    // index past the end gives an empty key.
    const std::string key = clip ? clip->name : (i < instructionKeys.size() ? instructionKeys[i] : "");
    return companionSection ? DataManager::GetTextCompanion(key) : DataManager::GetTextActivities(key);
}

float RoundFlow::PlayOn(engine::AudioSource* source, const AudioClipPtr& clip, const std::string& what) {
    return PlayRoundClip(source, clip, activityCode, what);
}

float RoundFlow::PlaySound(engine::AudioSource* source, const std::string& what) {
    return PlayOn(source, source ? source->clip : nullptr, what);
}

engine::Routine RoundFlow::IntroRoutine() {
    AudioClipPtr intro = Instruction(0);
    float length = 0.0f;
    if (intro && audioSource) {
        length = PlayOn(audioSource.get(), intro, "Intro");
    } else {
        engine::Debug::Log("NULL Intro");
    }
    if (banner) {
        banner->SetDobleLineSize(ClipText(0, false));
        banner->ShowMessage(0, false);
    }
    co_await Wait::Seconds(length + afterIntroSeconds);
    SetNewOption();
}

// Ends only after the question clip's length, so WrongRoutine can wait for it; SetNewOption starts
// it without waiting.
engine::Routine RoundFlow::QuestionRoutine() {
    if (banner) {
        banner->SetOneLine(ClipText(1, false));
        banner->ShowMessage(questionHideSeconds, false);
    }
    const float length = PlayOn(audioSource.get(), Instruction(1), "Question");
    co_await Wait::Seconds(length);
}

void RoundFlow::SetNewOption() {
    ActivityManager* host = ActivityManager::instance;
    // Checked before anything is built, so the increase from the last right answer leads to the
    // finish view. Without a host or a bar the questions go on and indexOpt keeps growing.
    if (host && host->bar && host->bar->Finish()) {
        host->DisplayFinishView();
        return;
    }
    ClearOption();
    if (canvasRaycaster) canvasRaycaster->SetEnabled(true);
    wrongCount = 0;
    BuildOption(indexOpt);
    StartCoroutine(QuestionRoutine());
    if (handHint && !handHint->showed && HintAllowedAt(indexOpt)) handHint->StartCoroutine(handHint->ShowHandHint(1));
    // Raised last, so BuildOption and HintAllowedAt see the same index.
    ++indexOpt;
}

void RoundFlow::Record(bool success, const std::string& conceptSlug) {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->SetOptionInCard(success, cardSlug, conceptSlug, joinConcept);
    // With joinConcept, a card "animal_" and a concept "cat" are recorded as "animal_cat";
    // otherwise as "animal_".
    host->AddAttempt(joinConcept ? cardSlug + conceptSlug : cardSlug, conceptSlug, success);
}

void RoundFlow::RightAnswer(const std::string& conceptSlug, AudioClipPtr touchedClip) {
    Record(true, conceptSlug);
    if (handHint) handHint->HideHand();
    // Canvas touches stay off until SetNewOption turns them on again, so they do not count as
    // further answers while the sounds play.
    if (canvasRaycaster) canvasRaycaster->SetEnabled(false);
    ShowRightFeedback();
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->Increase();
    StartCoroutine(RightRoutine(std::move(touchedClip)));
}

// Takes the clip by value, since the routine runs on after RightAnswer has returned.
engine::Routine RoundFlow::RightRoutine(AudioClipPtr touchedClip) {
    // Lengths go through locals: no temporary with a destructor inside a co_await operand.
    const float rightLength = PlaySound(correctSound.get(), "Correct");
    co_await Wait::Seconds(rightLength);
    if (touchedClip) {
        const float answerLength = PlayOn(audioSource.get(), touchedClip, "Answer");
        co_await Wait::Seconds(answerLength);
    }
    const AudioClipPtr congrat = PlayNextCongrat(banner.get());
    const float length = congrat ? congrat->length : 0.0f;
    if (!congrat) engine::Debug::LogWarning("<" + activityCode + "> NULL Congrat");
    co_await Wait::Seconds(length + afterCongratSeconds);
    SetNewOption();
}

// Neither the raycaster nor the bar changes, so the player can try the same question again.
void RoundFlow::WrongAnswer(const std::string& conceptSlug, AudioClipPtr touchedClip) {
    Record(false, conceptSlug);
    if (handHint) handHint->EnableAgainHint();
    ShowWrongFeedback();
    StartCoroutine(WrongRoutine(std::move(touchedClip)));
}

engine::Routine RoundFlow::WrongRoutine(AudioClipPtr touchedClip) {
    const float wrongLength = PlaySound(wrongSound.get(), "Wrong");
    co_await Wait::Seconds(wrongLength);
    if (touchedClip) {
        const float answerLength = PlayOn(audioSource.get(), touchedClip, "Answer");
        co_await Wait::Seconds(answerLength);
    }
    // The second mistake repeats the question and restarts the count, so with four mistakes in
    // turn it is asked again after the second and the fourth.
    if (++wrongCount >= 2) {
        wrongCount = 0;
        co_await QuestionRoutine();
    }
}

}  // namespace vandoria
