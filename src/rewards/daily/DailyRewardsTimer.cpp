/*
 * Opens the child's day in two stages: the server's time must be more than timeWait seconds past
 * the last stored claim, then a few seconds are counted down from the scene's load. Start leads
 * through RequestTime and TimeCheck to DelayCheck, which sets localTimer; Update drains it and
 * then raises the manager's canClaim. A failed or unreadable answer leaves ready false, so Update
 * does nothing. SetClaimedDone closes the day again.
 */
#include "rewards/daily/DailyRewardsTimer.h"

#include <climits>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "backend/API.h"
#include "backend/Endpoints.h"
#include "core/children/ChildrenManager.h"
#include "rewards/daily/DailyRewardsManager.h"

namespace vandoria {

using engine::Debug;
using engine::PlayerPrefs;

ENGINE_COPYABLE(DailyRewardsTimer);

void DailyRewardsTimer::Start() { LoadDailyRewardsTimes(); }

void DailyRewardsTimer::LoadDailyRewardsTimes() {
    const ZukaChild* current = ChildrenManager::CurrentChild();
    // Fixed here and used in every stored key, so the answer and the claim are booked to this
    // child even if the current one changes while the request runs.
    child = current ? current->childId : 0;
    localTimer = INFINITE_WAIT;
    ready = false;
    if (!current) {
        Debug::Log("<daily><timer> no child: the calendar stays closed");
        return;
    }
    StartCoroutine(RequestTime());
}

engine::Routine DailyRewardsTimer::RequestTime() {
    const std::string url = API::urlServer + Endpoints::TIME;
    auto request = engine::WebRequest::Get(url);
    co_await request->Send();
    if (request->result() != engine::WebRequest::Result::Success) {
        Debug::LogError(url.substr(url.find_last_of('/') + 1) + ": Error: " + request->error());
        co_return;
    }
    TimeCheck(request->text());
}

void DailyRewardsTimer::TimeCheck(const std::string& json) {
    Debug::Log("<daily><timer> " + json);
    ServerTime time;
    // A clock before 1970 or past what the stored claim time holds is no clock.
    if (!TryParseJson(json, time) || time.unixtime <= 0 || time.unixtime > INT_MAX) {
        Debug::LogError("<daily><timer> unreadable server time: the calendar stays closed");
        return;
    }
    actualUnixTime = time.unixtime;
    const int last = PlayerPrefs::GetInt(Key(DAILY_REWARD_LAST_UNIX_TIME), 0);
    // 0 means no claim is stored. The comparison keeps the boundary closed: with timeWait 86400,
    // exactly 86400 seconds still waits and 86401 goes on to DelayCheck. ready turns true while
    // localTimer holds INFINITE_WAIT, so the day stays shut.
    if (last != 0 && actualUnixTime - last <= timeWait) {
        ready = true;
        return;
    }
    DelayCheck();
}

void DailyRewardsTimer::DelayCheck() {
    const int since = static_cast<int>(std::floor(engine::Time::timeSinceLevelLoad()));
    PlayerPrefs::SetInt(Key(DAILY_REWARD_LAST_DELAY_TIME), since);
    const int b = PlayerPrefs::GetInt(Key(DAILY_REWARD_LAST_DELAY_TIME), since);
    DailyRewardsManager* manager = DailyRewardsManager::instance;
    int wait = timeDelay;
    if (manager && manager->currentDay == 1 && PlayerPrefs::GetInt(Key(DAILY_FIRST_UNIQUE_DAY_DELAY), 0) == 0)
        wait = timeDelayFirst;
    Debug::Log("<daily><delay> Ya esperaste el tiempo diario, ahora debes esperar un retraso de " +
               std::to_string(wait) + " segundos. Esta validacion se hace entiempo real.. espera...");
    // Loaded 2 seconds ago with a wait of 3 leaves 1 second; a result of zero or less opens on the
    // next Update.
    localTimer = static_cast<float>(wait - b);
    if (b > timeDelay && manager) manager->canClaim = true;
    ready = true;
}

void DailyRewardsTimer::Update() {
    if (!ready) return;
    if (localTimer > 0.0f) {
        localTimer -= engine::Time::deltaTime();
        return;
    }
    if (DailyRewardsManager* manager = DailyRewardsManager::instance; manager && !manager->canClaim)
        manager->canClaim = true;
}

void DailyRewardsTimer::SetClaimedDone() {
    DailyRewardsManager* manager = DailyRewardsManager::instance;
    if (manager) manager->canClaim = false;
    PlayerPrefs::SetInt(Key(DAILY_REWARD_LAST_UNIX_TIME), static_cast<int>(actualUnixTime));
    PlayerPrefs::DeleteKey(Key(DAILY_REWARD_LAST_DELAY_TIME));
    // Without this reset the spent localTimer would let the next Update raise canClaim again.
    localTimer = INFINITE_WAIT;
    if (manager && manager->currentDay == 1 && PlayerPrefs::GetInt(Key(DAILY_FIRST_UNIQUE_DAY_DELAY), 0) == 0)
        PlayerPrefs::SetInt(Key(DAILY_FIRST_UNIQUE_DAY_DELAY), 1);
}

}  // namespace vandoria
