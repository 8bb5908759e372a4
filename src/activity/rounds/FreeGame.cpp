/*
 * Sets up a game that runs without the question chain, then leaves play to StartGame. Start
 * prepares the locator and the host; the game calls BeginPlay when play begins and Finish with its
 * score at the end, which leads to the finish view.
 */
#include "activity/rounds/FreeGame.h"

#include "engine/scene/ObjectCopy.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"

namespace vandoria {

ENGINE_COPYABLE(FreeGame);

void FreeGame::Start() {
    ActivityManager* host = ActivityManager::instance;
    // Built even without a host, so StartGame can use the locator either way.
    RoundLocator::Build(vfs, builtInLocations, commonLocations);
    if (host) {
        if (setIsGame) ActivityManager::isGame = true;
        if (setAddCoinsDirectly) ActivityManager::addCoinsDirectly = true;
        host->DisplayButtonExitFirst();
        if (loadActivityInfo) {
            ActivityManager::activityIntelligence = intelligence;
            host->LoadInfoIntelligenceSimulate(activityCode, true);
            host->InitAttemps(activityCode, forceEndedAttempts);
        }
        host->PrepareCongratsCompanion();
        if (timerAtStart) host->PlayTimer();
    }
    StartGame();
}

void FreeGame::BeginPlay() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->PlayTimer();
    if (barRounds > 0 && host->bar) host->bar->SetInfo(barRounds, false);
}

void FreeGame::Finish(int score, float delay) {
    // The score is stored at once; only the finish view waits for the delay.
    if (ActivityManager::instance && ActivityManager::instance->coins)
        ActivityManager::instance->coins->coinsWonByPlay = score;
    StartCoroutine(FinishRoutine(delay));
}

engine::Routine FreeGame::FinishRoutine(float delay) {
    if (delay > 0) co_await engine::Wait::Seconds(delay);
    if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
}

}  // namespace vandoria
