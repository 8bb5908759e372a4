/*
 * Runs the coding game from level to level. StartGame resets the level's state, sets up the editor
 * and starts building the board. From there a run ends through HandlePlayerFall, which counts the
 * fall and sends the character back, or through PortalReached, which leads by way of RunNextLevel
 * to the next StartGame or to levelsCompletedEvent.
 */
#include "games/logic/common/coding/CodingManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "games/logic/common/coding/CodingRoute.h"
#include "util/scene/EngineComplements.h"

namespace vandoria {

ENGINE_COPYABLE(CodingManager);

void CodingManager::Awake() {
    if (state().instance && state().instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    state().instance = this;
}

void CodingManager::Start() {
    if (destroyer) {
        // The callback is kept by the trigger and may be called after this manager is gone, so it
        // holds a Ref and tests it instead of using a bare this.
        engine::Ref<CodingManager> self(this);
        destroyer->canRepeatTriggerEnterObject = true;
        destroyer->actionOnTriggerEnter = [self](engine::GameObject* g) {
            if (self) self->StartCoroutine(self->HandlePlayerFall(g));
        };
    }
    ActivityManager::DisorderOptions(players);
}

void CodingManager::StartGame(int level) {
    successfulSequence = false;
    currentLevel = level;
    lvlRunningErrors = 0;
    if (!worldCreator) return;
    // A level past the end of the list counts as 0 moves instead of reading beyond it.
    const int moves =
        level < static_cast<int>(worldCreator->levels.size())
            ? static_cast<int>(CodingRoute::SplitMoves(worldCreator->levels[static_cast<size_t>(level)]).size())
            : 0;
    if (sequenceControl) sequenceControl->InitUI(worldCreator->GetLevelDirections(level), moves);
    worldCreator->StartCoroutine(worldCreator->CreateWorld(level));
}

engine::Routine CodingManager::HandlePlayerFall(engine::Ref<engine::GameObject> obj) {
    // Other objects may enter the trigger too; only the current character counts as a fall.
    if (!obj || !worldCreator || obj.get() != worldCreator->playerInstance.get()) co_return;
    if (sequenceControl) sequenceControl->StopRunningSequence();
    worldCreator->StartCoroutine(worldCreator->ReturnPlayerToStart(0));
    float wait = 0;
    if (AudioManager::instance) {
        AudioManager::instance->PlayWrongSound();
        if (AudioManager::instance->wrongClip) wait = AudioManager::instance->wrongClip->length;
    }
    // Counted before the wait, so a listener of wrongSequenceEvent, called when the sound has had
    // its time, finds this fall included. Without a clip the wait is 0.
    ++lvlRunningErrors;
    co_await engine::Wait::Seconds(wait);
    if (wrongSequenceEvent) wrongSequenceEvent();
}

engine::Routine CodingManager::CoinPicked(engine::Ref<engine::GameObject> coinObj) {
    ++coinsAcquired;
    if (coins) coins->text = "Coins: " + std::to_string(coinsAcquired);
    if (AudioManager::instance) AudioManager::instance->PlayClip(coinPickup);
    if (!coinObj) co_return;
    StartCoroutine(EngineComplements::WorldPositionAnim(
        coinObj->transform(), coinObj->transform()->position() + engine::Vector3(0, 20, 0), 1.0f, LERP_TYPE::EASE_IN));
    // The rise takes 1 second and the coin goes after 2, so it is not destroyed in mid-flight. It
    // is tested again because it may have vanished during the wait.
    co_await engine::Wait::Seconds(2.0f);
    if (coinObj) engine::Destroy(coinObj.get());
}

void CodingManager::PortalReached() {
    successfulSequence = true;
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    StartCoroutine(RunNextLevel());
    if (successSequenceEvent) successSequenceEvent();
}

engine::Routine CodingManager::RunNextLevel() {
    co_await engine::Wait::Seconds(2.0f);
    if (worldCreator) worldCreator->StartCoroutine(worldCreator->DestroyWorld());
    if (sequenceControl) sequenceControl->StartCoroutine(sequenceControl->ResetRunningSequence(0, true));
    // The old tiles must be gone before StartGame creates the next board.
    co_await engine::Wait::While([this] { return worldCreator && worldCreator->destroyingTiles; });
    // With 5 levels, currentLevel 3 starts level 4, while 4 gives 5 < 5, false, and ends the game.
    if (worldCreator && currentLevel + 1 < static_cast<int>(worldCreator->levels.size()))
        StartGame(currentLevel + 1);
    else if (levelsCompletedEvent)
        levelsCompletedEvent();
}

}  // namespace vandoria
