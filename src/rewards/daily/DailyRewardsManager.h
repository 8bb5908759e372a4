#pragma once
// The seven-day reward calendar of the current child: draws a cycle from the catalogue
// "DailyRewards/rewards", keeps it in the child's preferences, shows it on the calendar
// window and pays a claimed day (coins through the coin service, items through the back
// end's purchase at price 0). One per houses-menu scene, beside its DailyRewardsTimer.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"

#include "backend/records/ZukaItem.h"
#include "rewards/daily/DailyReward.h"

namespace vandoria {

class DailyRewardDayCardCompound;
class DailyRewardDayCardSingle;
class DailyRewardsTimer;
class UICanvasDailyReward;

class DailyRewardsManager : public engine::SceneSingleton<DailyRewardsManager> {
public:
    static constexpr const char* CATALOGUE = "DailyRewards/rewards";
    static constexpr const char* PICTURES = "Pets/Pet Store/Images/";
    static constexpr int DRAW_OF_THREE = 50;  // a day-7 draw in [0, 100) at most this gives three

    std::string DAILY_REWARD_CURRENT_DAY = "DAILY_REWARD_CURRENT_DAY";
    std::string DAILY_REWARD_LOCAL_REWARDS_LIST = "DAILY_REWARD_LOCAL_REWARDS_LIST";
    engine::Ref<UICanvasDailyReward> m_uICanvasDailyReward;
    engine::Ref<DailyRewardsTimer> m_dailyRewardsTimer;
    bool ready = false;
    bool canClaim = false;
    engine::Ref<DailyRewardDayCardSingle> toClaimSingle;
    engine::Ref<DailyRewardDayCardCompound> toClaimCompound;
    engine::Ref<DailyRewardDayCardCompound> toClaim7;
    std::int64_t child = 0;  // id of the child whose calendar is shown
    int currentDay = 0;
    std::vector<DailyReward> itemsToGive;
    DailyRewardList json;

    // Called when the component exists: becomes the instance, takes the timer beside it.
    void Awake() override;
    // Called before the first update.
    void Start() override;
    // Called when the menu scene goes: the top bar's gift button loses its claim look.
    void OnDestroy() override;
    // Called every frame once the calendar is built: the ready-to-claim or normal looks.
    void Update() override;

    // The current child's (student's) calendar.
    void LoadDailyRewards();
    void Load();
    // Stores `list` as the child's cycle and makes day 1 current.
    void SaveLocalData(const DailyRewardList& list);
    void CreateDailyRewardsGrid();
    DailyRewardList GetSavedDailyRewardData() const;
    // The claim button.
    void Claim();

    // The cycle drawn from `catalogue` (one reward for each of days 1 to 6, then two or three
    // for day 7), or nothing (logged) when some day has no reward to draw.
    static std::optional<DailyRewardList> Draw(const DailyRewardList& catalogue);
    // How many rewards day 7 takes for a draw in [0, 100).
    static std::size_t DaySevenCount(int draw) { return draw <= DRAW_OF_THREE ? 3 : 2; }
    // The stored list's text: {"rewards":[...]} in calendar order.
    static std::string ListText(const DailyRewardList& list);
    std::string Key(const std::string& base) const { return base + std::to_string(child); }

private:
    // What one claim pays: the stored list's index of each reward.
    struct Giving {
        std::int64_t child = 0;
        int day = 0;
        std::vector<int> indexes;
    };

    engine::Routine ClaimDay7(Giving giving);
    engine::Routine ShowLoaderFor(float seconds);
    void ContinueClaim(const Giving& giving);
    void GiveItems(const Giving& giving);
    void PutItems(const Giving& giving, const std::vector<std::pair<int, ZukaItemCatalog>>& entries);
    // The reward at `index` of `child`'s cycle is paid: stored as claimed; the day moves on
    // when all of its rewards are.
    void MarkClaimed(std::int64_t child, int day, int index);
    void AdvanceWhenAllClaimed(std::int64_t child, int day);
    static std::vector<int> IndexesOfDay(const DailyRewardList& list, int day);
    void WriteList(std::int64_t child, const DailyRewardList& list) const;
    DailyRewardList ReadList(std::int64_t child) const;
    std::string KeyOf(const std::string& base, std::int64_t id) const { return base + std::to_string(id); }

    // Item grants still waiting for the back end, by stored index.
    std::map<std::pair<std::int64_t, int>, int> pending_;
    std::set<std::pair<std::int64_t, int>> refused_;
};

}  // namespace vandoria
