#pragma once
// When the day can be claimed: the back end's clock against the last claim's time, then a
// short delay counted from the menu scene's load. Beside DailyRewardsManager on its object.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "backend/records/JsonRecord.h"

namespace vandoria {

class DailyRewardsTimer : public engine::Behaviour {
public:
    struct ServerTime {
        std::int64_t unixtime = 0;  // seconds since 1970-01-01 UTC
    };

    // Stands for "no opening until the menu scene starts again".
    static constexpr float INFINITE_WAIT = 9999999.0f;

    int timeWait = 86400;
    int timeDelay = 3;
    int timeDelayFirst = 6;
    std::string DAILY_REWARD_LAST_UNIX_TIME = "DAILY_REWARD_LAST_UNIX_TIME";
    std::string DAILY_REWARD_LAST_DELAY_TIME = "DAILY_REWARD_LAST_DELAY_TIME";
    std::string DAILY_FIRST_UNIQUE_DAY_DELAY = "DAILY_FIRST_UNIQUE_DAY_DELAY";
    bool ready = false;
    float localTimer = INFINITE_WAIT;
    std::int64_t child = 0;  // id of the child taken when the timer started
    std::int64_t actualUnixTime = 0;

    // Called before the first update: asks for the server time.
    void Start() override;
    // Called every frame: the count-down, once the server time was compared.
    void Update() override;

    void LoadDailyRewardsTimes();
    // The server's answer {"unixtime": seconds}: opens the day at once through DelayCheck
    // when more than timeWait passed since the last claim (or none was made).
    void TimeCheck(const std::string& json);
    void DelayCheck();
    // A reward was paid: the claim time is recorded and nothing opens again in this run.
    void SetClaimedDone();
    void SetInfiteWaitTime() { localTimer = INFINITE_WAIT; }

private:
    engine::Routine RequestTime();
    std::string Key(const std::string& base) const { return base + std::to_string(child); }
};
VANDORIA_JSON_RECORD(DailyRewardsTimer::ServerTime, unixtime)

}  // namespace vandoria
