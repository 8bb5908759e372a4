/*
 * Runs one coding activity around the shared CodingManager: it sets up the bar, sounds and levels,
 * plays a spoken introduction and answers the manager's and editor's events. Start chooses between
 * the full sequence and a debug start. Banners are routines that share the showingBanner flag, and
 * Intro chains them by waiting for it to fall. Later the callbacks set in SetEvents take over,
 * driving hints, progress, coins and the finish view.
 */
#include "games/logic/common/sequences/S1G7_MLV_PR.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/rounds/RoundLocator.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/logic/common/coding/CodingRecord.h"
#include "util/scene/EngineComplements.h"

namespace vandoria {

ENGINE_COPYABLE(S1G7_MLV_PR);

// A banner set beforehand is kept. Otherwise the view manager's is used, and the cast gives null
// if it is of another type; the code that uses the banner tests for that.
void S1G7_MLV_PR::Awake() {
    if (bg) bg->color.a = 0.0f;
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
}

void S1G7_MLV_PR::Start() {
    if (debug) {
        DebugMode();
        return;
    }
    StartSteps();
}

// Starts the first level without loading sounds, playing the introduction or binding events.
void S1G7_MLV_PR::DebugMode() {
    if (manager) manager->debugMode = true;
    SetBasicUI();
    SetLevelConfigs();
    if (manager) manager->StartGame(0);
}

// InitResources must come before Intro, which takes banner times from the loaded clips.
// SetLevelConfigs comes before StartGame so that the world creator already has its levels when a
// board is built.
void S1G7_MLV_PR::StartSteps() {
    SetBasicUI();
    InitResources();
    SetLevelConfigs();
    if (manager) manager->StartGame(0);
    StartCoroutine(Intro());
    SetEvents();
}

void S1G7_MLV_PR::SetBasicUI() {
    if (banner) banner->SetBannerWhite();
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) {
        host->bar->SetWhiteBar();
        // One step per level, matching the single Increase in OnSuccessSequence.
        host->bar->SetInfo(static_cast<int>(levels.size()), false);
        host->bar->Show();
    }
}

void S1G7_MLV_PR::InitResources() {
    const std::string lang = RoundLocator::Lang();
    RoundLocator::Build(vfs, {"AssetBundle/S1G7_MLV_PR/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/"},
                        {});
    // Clips are stored in the order of INSTRUCTIONS, so one number selects both the text and the
    // sound in ShowCompanionBanner.
    instructionsCompanion.clear();
    for (const std::string& name : INSTRUCTIONS) instructionsCompanion.push_back(vfs.Get<engine::AudioClip>(name));
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* source = cam->GetComponent<engine::AudioSource>()) {
            source->clip = vfs.Get<engine::AudioClip>("sounds/Background Sound/Underground_Stream_Looping");
            source->loop = true;
            if (source->clip) source->Play();
        }
}

void S1G7_MLV_PR::SetLevelConfigs() {
    if (!manager) return;
    if (manager->sequenceControl) manager->sequenceControl->stackActions = stacks;
    if (manager->worldCreator) manager->worldCreator->levels = levels;
}

engine::AudioClipPtr S1G7_MLV_PR::Instruction(int i) const {
    return i >= 0 && i < static_cast<int>(instructionsCompanion.size()) ? instructionsCompanion[static_cast<size_t>(i)]
                                                                        : nullptr;
}

// The flag stays up for the whole display time. A positive duration is used as given; otherwise it
// is the clip's length plus one second, so a 4 s clip holds it for 5 s and a missing clip for 1 s.
engine::Routine S1G7_MLV_PR::ShowCompanionBanner(int clip, float duration, bool showInTop) {
    showingBanner = true;
    const std::string key =
        clip >= 0 && clip < static_cast<int>(INSTRUCTIONS.size()) ? INSTRUCTIONS[static_cast<size_t>(clip)] : "";
    if (banner) {
        if (showInTop)
            banner->PutInTop();
        else
            banner->PutInBottom();
        banner->SetDobleLineSize(DataManager::GetTextActivities(key));
        banner->ShowMessage(duration, false);
    }
    engine::AudioClipPtr c = Instruction(clip);
    if (AudioManager::instance && c) AudioManager::instance->PlayClip(c);
    co_await engine::Wait::Seconds(duration > 0 ? duration : (c ? c->length : 0.0f) + 1.0f);
    showingBanner = false;
}

namespace {
float Length(const engine::AudioClipPtr& c) { return c ? c->length : 0.0f; }
}  // namespace

// Touches stay off until the third banner ends, with the palette left visible. The drag hint and
// the 0.6 dimming come with the second banner. The third lasts its clip plus 3 s, so 7 s for a 4 s
// clip.
engine::Routine S1G7_MLV_PR::Intro() {
    CodingSequenceControl* editor = manager ? manager->sequenceControl.get() : nullptr;
    if (editor) editor->DisableUIInteraction(false);
    StartCoroutine(ShowCompanionBanner(0, 0, true));
    co_await engine::Wait::While([this] { return showingBanner; });
    StartCoroutine(ShowCompanionBanner(1, 0, true));
    if (handHint) StartCoroutine(handHint->ShowHandHintDrag(0));
    if (bg) bg->color.a = 0.6f;
    co_await engine::Wait::While([this] { return showingBanner; });
    StartCoroutine(ShowCompanionBanner(2, Length(Instruction(2)) + 3.0f, true));
    co_await engine::Wait::While([this] { return showingBanner; });
    if (bg) bg->color.a = 0.0f;
    if (manager && manager->sequenceControl) manager->sequenceControl->EnableUIInteraction();
}

// The callbacks hold a plain pointer to this object, so it has to exist for as long as the manager
// and editor may call them.
void S1G7_MLV_PR::SetEvents() {
    if (!manager) return;
    manager->successSequenceEvent = [this] { OnSuccessSequence(); };
    manager->wrongSequenceEvent = [this] { OnWrongSequence(); };
    manager->levelsCompletedEvent = [this] { LevelsCompleted(); };
    if (CodingSequenceControl* editor = manager->sequenceControl.get()) {
        editor->actionOptionDragEvent = [this] { OnActionOptionDragged(); };
        editor->actionAddedEvent = [this] { StartCoroutine(OnActionAddedToSequence()); };
        editor->runningSequenceEvent = [this] { OnRunningSequence(); };
    }
}

void S1G7_MLV_PR::OnActionOptionDragged() {
    if (handHint && handHint->showed) handHint->HideHand();
}

// Runs once per activity. The flag is set before the first wait, so a second block added while a
// banner is still up doesn't start the hint again.
engine::Routine S1G7_MLV_PR::OnActionAddedToSequence() {
    if (playHintShown) co_return;
    playHintShown = true;
    if (playButtonIntructions) StartCoroutine(playButtonIntructions->ShowHandHint(0));
    co_await engine::Wait::While([this] { return showingBanner; });
    StartCoroutine(ShowCompanionBanner(3, Length(Instruction(3)) + 3.0f, true));
}

void S1G7_MLV_PR::OnRunningSequence() {
    if (playButtonIntructions && playButtonIntructions->showed) playButtonIntructions->HideHand();
}

// CodingCoins works on a copy of the manager's count: Win returns the amount to pay and may change
// the count, which is then written back. The write-back happens even without a host to receive the
// payment.
void S1G7_MLV_PR::OnSuccessSequence() {
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->Increase();
    if (manager) {
        CodingCoins coins{manager->coinsAcquired};
        const int paid = coins.Win();
        if (host && host->coins) host->coins->extraCoins += paid;
        manager->coinsAcquired = coins.coinsAcquired;
    }
}

void S1G7_MLV_PR::OnWrongSequence() {
    StartCoroutine(ShowCompanionBanner(4, Length(Instruction(4)) + 3.0f, true));
    // Zeroes the count that OnSuccessSequence pays from, so coins from a failed run aren't carried
    // into the next one.
    if (manager) manager->coinsAcquired = 0;
}

// Does nothing without a first card. CodingRecord::Of works out the card, concept and result from
// the run's errors and the current level.
void S1G7_MLV_PR::Record(bool success) {
    if (!manager || firstCard.empty()) return;
    const CodingRecord r =
        CodingRecord::Of(success, manager->lvlRunningErrors, manager->currentLevel, firstCard, secondCard);
    RegisterAC(r.card, r.conceptSlug, r.correct);
}

// The same card and concept go to both calls, which take the result in different positions.
void S1G7_MLV_PR::RegisterAC(const std::string& card, const std::string& lvlId, bool correct) {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->SetOptionInCard(correct, card, lvlId, false);
    host->AddAttempt(card, lvlId, correct);
}

void S1G7_MLV_PR::LevelsCompleted() {
    if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
}

}  // namespace vandoria
