/*
 * Drives a once-a-second count of the current child's playing time and stores it in the
 * preferences at each step. LoadChildTimes has to finish first, because scene loads, Play, Stop
 * and Reset do nothing until ready is set. After that, each scene load decides through
 * CheckTimerScene whether the counting routine runs.
 */
#include "core/screentime/NuvixScreenTimer.h"

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"

using engine::PlayerPrefs;

namespace vandoria {

ENGINE_COPYABLE(NuvixScreenTimer);

void NuvixScreenTimer::OnEnable() {
    sceneLoadedId_ = engine::SceneManager::AddSceneLoaded([this](engine::Scene scene, engine::LoadSceneMode) {
        if (!ready) return;
        currentSceneName = scene.name();
        CheckTimerScene();
    });
}

void NuvixScreenTimer::OnDisable() {
    // An id of -1 means no listener is registered, so a second disable removes nothing.
    if (sceneLoadedId_ >= 0) engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = -1;
}

void NuvixScreenTimer::LoadChildTimes() {
    ready = false;
    // A repeated call drops the earlier wait, so one wait at most is pending.
    if (loading_) StopCoroutine(loading_);
    loading_ = StartCoroutine(WaitForChildren());
}

engine::Routine NuvixScreenTimer::WaitForChildren() {
    co_await engine::Wait::Until([] { return ChildrenManager::instance != nullptr; });
    // Only the id is taken here; savedTime is read from the preferences by Play.
    childId = ChildrenManager::GetCurrentIDChild();
    ready = true;
}

std::string NuvixScreenTimer::PlayerPrefChildId() const {
    return DataManager::USER_TIME_LIMIT + std::to_string(childId);
}

bool NuvixScreenTimer::LimitSwitchedOff() { return PlayerPrefs::GetInt(DataManager::USER_TIME_LIMIT) == 2; }

void NuvixScreenTimer::FollowCurrentChild() {
    if (!ChildrenManager::instance) return;
    const int current = ChildrenManager::GetCurrentIDChild();
    if (current == childId) return;
    childId = current;
    // Without this reload the former child's count would be carried on under the new child's key.
    savedTime = PlayerPrefs::GetInt(PlayerPrefChildId());
}

void NuvixScreenTimer::Play() {
    if (!ready || LimitSwitchedOff()) return;
    // Ends a running count first; two routines side by side would add two for each second.
    Stop();
    FollowCurrentChild();
    // Read again because FollowCurrentChild returns early, without reading, when the child is the
    // same.
    savedTime = PlayerPrefs::GetInt(PlayerPrefChildId());
    counting_ = StartCoroutine(Count());
}

void NuvixScreenTimer::Stop() {
    if (!ready) return;
    if (counting_) StopCoroutine(counting_);
    counting_ = {};
}

void NuvixScreenTimer::Reset() {
    if (!ready) return;
    FollowCurrentChild();
    // A running count is not stopped; it goes on from 0.
    PlayerPrefs::SetInt(PlayerPrefChildId(), 0);
    savedTime = 0;
}

void NuvixScreenTimer::CheckTimerScene() {
    if (currentSceneName == "MainApp" || currentSceneName == "Loader" || currentSceneName == "LoginSignUpAccount") {
        Stop();
    } else {
        Play();
    }
}

engine::Routine NuvixScreenTimer::Count() {
    while (true) {
        co_await engine::Wait::Seconds(1.0f);
        // The child may change while counting (the top bar, the parents' section).
        FollowCurrentChild();
        // With a limit of 1800, a count of 1799 becomes 1800 and is stored. On the next tick
        // nothing is added: in "MenuHouses" the window is shown, while in other playing scenes the
        // loop keeps waiting.
        if (savedTime < screenTimeLimit) {
            ++savedTime;
            PlayerPrefs::SetInt(PlayerPrefChildId(), savedTime);
        } else if (currentSceneName == "MenuHouses") {
            engine::Debug::Log("<screentime> - limit reached");
            if (showWindowsTimeLimit) showWindowsTimeLimit();
            // Cleared before the routine ends, so a later Stop has no finished routine to stop.
            counting_ = {};
            co_return;
        }
    }
}

}  // namespace vandoria
