/*
 * Keeps a seven-day calendar for each child in PlayerPrefs, shows it on the cards and pays the
 * day's rewards. A reward's place in the stored list ties it to its day: indexes 0 to 5 are days 1
 * to 6, and the rest belong to day 7. Claim goes through ContinueClaim to GiveItems, with
 * ClaimDay7 playing the chest first on the last day. Coins are marked claimed at once, items only
 * when the back end has accepted them, and AdvanceWhenAllClaimed moves the day on when nothing of
 * it is left unpaid. A Giving carries child and day along, because answers can arrive after the
 * current child has changed.
 */
#include "rewards/daily/DailyRewardsManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "backend/endpoints/API_Child.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/offline/InternetCheck.h"
#include "core/pets/PetInventory.h"
#include "core/view/ViewManager.h"
#include "rewards/daily/DailyRewardsTimer.h"
#include "rewards/daily/UIButtonGifDailyReward.h"
#include "rewards/daily/UICanvasDailyReward.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/images/BuiltInSprite.h"
#include "util/math/MathUtils.h"
#include "util/scene/GetOrAddComponent.h"

namespace vandoria {

using engine::Debug;
using engine::PlayerPrefs;

ENGINE_COPYABLE(DailyRewardsManager);

namespace {

// Null when there is no view service or no banner of this type, so callers test the result.
UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}

UIButtonGifDailyReward* GiftButton() {
    return ViewManager::instance
               ? dynamic_cast<UIButtonGifDailyReward*>(ViewManager::instance->buttonGifDailyReward.get())
               : nullptr;
}

}  // namespace

void DailyRewardsManager::Awake() {
    ClaimInstance();
    m_dailyRewardsTimer = gameObject()->GetComponent<DailyRewardsTimer>();
}

void DailyRewardsManager::Start() { LoadDailyRewards(); }

void DailyRewardsManager::OnDestroy() {
    // The gift button is not part of this object and would keep its claim look, since Update no
    // longer runs to reset it.
    if (UIButtonGifDailyReward* gift = GiftButton()) gift->SetNormal();
}

void DailyRewardsManager::LoadDailyRewards() {
    const ZukaChild* current = ChildrenManager::CurrentChild();
    if (!current) {
        Debug::Log("<daily> no child: no calendar");
        ready = false;
        return;
    }
    child = current->childId;
    Load();
}

// Draws one reward for each of days 1 to 6, then the chest's, in the order of the days. A day
// without an offer cancels the whole cycle: if day 3 were skipped, day 4's reward would land on
// index 2 and be taken for day 3's. Each day is drawn by itself, so the same reward may come up on
// several days.
std::optional<DailyRewardList> DailyRewardsManager::Draw(const DailyRewardList& catalogue) {
    DailyRewardList cycle;
    for (int day = 1; day <= 7; ++day) {
        std::vector<DailyReward> offered;
        for (const auto& r : catalogue.rewards)
            if (std::ranges::find(r.days, day) != r.days.end()) offered.push_back(r);
        if (offered.empty()) {
            Debug::LogError("<daily> the catalogue has no reward for day " + std::to_string(day) + ": no cycle drawn");
            return std::nullopt;
        }
        if (day < 7) {
            cycle.rewards.push_back(offered[engine::Random::Range(0, static_cast<int>(offered.size()))]);
            continue;
        }
        // Shuffling and taking from the front gives the chest different catalogue entries. If the
        // count is 3 and only two are offered, both are taken.
        MathUtils::Shuffle(offered);
        const std::size_t take = DaySevenCount(engine::Random::Range(0, 100));
        for (std::size_t i = 0; i < take && i < offered.size(); ++i) cycle.rewards.push_back(offered[i]);
    }
    for (auto& r : cycle.rewards) r.claimed = false;
    return cycle;
}

// Writes the form that ReadList parses; an empty list gives {"rewards":[]}.
std::string DailyRewardsManager::ListText(const DailyRewardList& list) {
    std::string text = "{\"rewards\":[";
    for (std::size_t i = 0; i < list.rewards.size(); ++i) {
        if (i) text += ",";
        text += ToJsonText(list.rewards[i]);
    }
    return text + "]}";
}

void DailyRewardsManager::Load() {
    // Stays false on the early returns below, so Update leaves the cards and buttons alone when no
    // calendar could be loaded.
    ready = false;
    // Day 0 means that no cycle is stored: the key was never written, or it was deleted after day
    // 7. Days 1 to 7 belong to a running cycle.
    const int day = PlayerPrefs::GetInt(Key(DAILY_REWARD_CURRENT_DAY), 0);
    bool draw = day == 0;
    if (!draw && (day < 0 || day > 7 || GetSavedDailyRewardData().rewards.size() < 7)) {
        // A stored cycle that cannot be shown is drawn again rather than left stuck.
        Debug::LogError("<daily> the stored cycle of " + std::to_string(child) + " is damaged: drawn again");
        draw = true;
    }
    if (draw) {
        auto text = engine::Resources::LoadText(CATALOGUE);
        DailyRewardList catalogue;
        std::string error;
        if (!text || !TryParseJson(text->text, catalogue, &error)) {
            Debug::LogError(std::string("<daily> cannot read ") + CATALOGUE + " " + error);
            return;
        }
        auto cycle = Draw(catalogue);
        if (!cycle) return;
        SaveLocalData(*cycle);
    }
    CreateDailyRewardsGrid();
}

void DailyRewardsManager::WriteList(std::int64_t id, const DailyRewardList& list) const {
    PlayerPrefs::SetString(KeyOf(DAILY_REWARD_LOCAL_REWARDS_LIST, id), ListText(list));
}

DailyRewardList DailyRewardsManager::ReadList(std::int64_t id) const {
    DailyRewardList list;
    // Missing or unreadable text gives an empty list and drops a half-parsed one. Load then sees
    // fewer than seven rewards and draws again.
    if (!TryParseJson(PlayerPrefs::GetString(KeyOf(DAILY_REWARD_LOCAL_REWARDS_LIST, id), ""), list)) return {};
    return list;
}

void DailyRewardsManager::SaveLocalData(const DailyRewardList& list) {
    // The list is written before the day, so that day 1 is not set without rewards to go with it.
    WriteList(child, list);
    PlayerPrefs::SetInt(Key(DAILY_REWARD_CURRENT_DAY), 1);
}

DailyRewardList DailyRewardsManager::GetSavedDailyRewardData() const { return ReadList(child); }

// Rebuilds the cards from the stored cycle, so it can be called again whenever that has changed.
// The counter stops at 7: of nine rewards the first six fill the single cards and the last three
// all go into the chest.
void DailyRewardsManager::CreateDailyRewardsGrid() {
    currentDay = PlayerPrefs::GetInt(Key(DAILY_REWARD_CURRENT_DAY), 0);
    Debug::Log("<daily> CURRENT DAY IS " + std::to_string(currentDay) + " ID " + Key(DAILY_REWARD_CURRENT_DAY));
    UICanvasDailyReward* canvas = m_uICanvasDailyReward.get();
    toClaimSingle = nullptr;
    toClaimCompound = nullptr;
    const std::string dayText = DataManager::GetTextUI("ui_day");
    std::vector<DailyCompoundItemObject> chest;
    int counter = 1;
    for (const auto& entry : GetSavedDailyRewardData().rewards) {
        const engine::SpritePtr picture = BuiltInSprite::Load(PICTURES + entry.id);
        if (counter < 7) {
            DailyRewardDayCardSingle* card = canvas && counter <= static_cast<int>(canvas->cardsSingle.size())
                                                 ? canvas->cardsSingle[counter - 1].get()
                                                 : nullptr;
            if (card) {
                card->SetInfoDay(dayText + " " + std::to_string(counter), "+" + std::to_string(entry.quantity),
                                 picture);
                card->SetNormalStatus();
                // The mark is set both ways, because the card may still show the tick of an
                // earlier cycle.
                card->SetClaimedStatus(entry.claimed);
                if (counter == currentDay && !entry.claimed) toClaimSingle = card;
            }
            ++counter;
            continue;
        }
        chest.push_back({picture, entry.quantity});
        if (canvas && canvas->cardCompound) {
            canvas->cardCompound->SetNormalStatus();
            canvas->cardCompound->SetClaimedStatus(false);
            toClaimCompound = canvas->cardCompound;
        }
    }
    if (canvas && canvas->cardCompound) canvas->cardCompound->SetInfoDay(dayText + " 7", chest);
    ready = true;
}

// Sets the looks again on each frame from canClaim alone. The test for day 7 is needed because the
// grid stores toClaimCompound on other days as well.
void DailyRewardsManager::Update() {
    if (!ready) return;
    UICanvasDailyReward* canvas = m_uICanvasDailyReward.get();
    UIButtonGifDailyReward* gift = GiftButton();
    if (canClaim) {
        if (toClaimSingle) toClaimSingle->SetReadyToClaim();
        if (currentDay == 7 && toClaimCompound) toClaimCompound->SetReadyToClaim();
        if (gift) gift->SetClaim();
        if (canvas) canvas->EnableToClaimButton();
    } else {
        if (gift) gift->SetNormal();
        if (canvas) canvas->DisableToClaimButton();
    }
}

// In a list of nine, day 3 gives index 2 and day 7 gives 6, 7 and 8. Any other day, or one beyond
// the end of the list, gives nothing, so callers can use the indexes on the same list without a
// check.
std::vector<int> DailyRewardsManager::IndexesOfDay(const DailyRewardList& list, int day) {
    std::vector<int> indexes;
    const int size = static_cast<int>(list.rewards.size());
    if (day >= 1 && day < 7 && day - 1 < size) indexes.push_back(day - 1);
    if (day == 7)
        for (int i = 6; i < size; ++i) indexes.push_back(i);
    return indexes;
}

void DailyRewardsManager::Claim() {
    if (!canClaim) {
        Debug::Log("<daily> Can't claim. review Timers");
        return;
    }
    UICanvasDailyReward* canvas = m_uICanvasDailyReward.get();
    // Tested before anything changes: without a connection canClaim stays true and the child can
    // try again.
    if (!InternetCheck::CheckInternetFast()) {
        if (UICompanionMessage* banner = Banner()) banner->ShowNeedInternetMessage();
        if (canvas) canvas->ShowLoader(false);
        return;
    }
    // Cleared before anything is paid, so that a second tap, even during the chest's animation,
    // stops at the test above.
    canClaim = false;
    if (m_dailyRewardsTimer) m_dailyRewardsTimer->SetInfiteWaitTime();
    itemsToGive.clear();
    json = GetSavedDailyRewardData();
    Giving giving{child, currentDay, {}};
    // Only what this day has not paid yet: a refused grant is given again, nothing twice.
    for (int index : IndexesOfDay(json, currentDay)) {
        // An old refusal has to go, or a successful answer to this new try would be ignored in
        // PutItems.
        refused_.erase({child, index});
        if (!json.rewards[index].claimed) giving.indexes.push_back(index);
    }
    if (currentDay > 6) {
        StartCoroutine(ClaimDay7(giving));
        return;
    }
    // The tick appears before the back end has answered. If an item is refused, the grid is
    // rebuilt from the stored flags and the tick goes away again.
    if (canvas && currentDay >= 1 && currentDay <= static_cast<int>(canvas->cardsSingle.size()) &&
        canvas->cardsSingle[currentDay - 1])
        canvas->cardsSingle[currentDay - 1]->SetClaimedStatus(true);
    if (canvas) canvas->PlayClip2();
    for (int index : giving.indexes) itemsToGive.push_back(json.rewards[index]);
    if (toClaimSingle) {
        toClaimSingle->SetNormalStatus();
        toClaimSingle->SetClaimedStatus(true);
    }
    ContinueClaim(giving);
}

// giving is a copy because the routine outlives Claim, whose local would be gone after the first
// wait. The rewards are paid only after both waits, five seconds in.
engine::Routine DailyRewardsManager::ClaimDay7(Giving giving) {
    UICanvasDailyReward* canvas = m_uICanvasDailyReward.get();
    toClaim7 = canvas ? canvas->cardCompound : engine::Ref<DailyRewardDayCardCompound>();
    if (toClaim7) toClaim7->SetChestOpen();
    if (canvas) canvas->PlayClipChest();
    co_await engine::Wait::Seconds(1.0f);
    if (toClaim7) toClaim7->ShowItems();
    // Read from the member again and not from canvas, since the window may have gone during the
    // wait.
    if (m_uICanvasDailyReward) m_uICanvasDailyReward->PlayClip1();
    co_await engine::Wait::Seconds(4.0f);
    if (toClaim7) toClaim7->SetClaimedStatus(true);
    for (int index : giving.indexes) itemsToGive.push_back(json.rewards[index]);
    if (toClaimCompound) {
        // This puts the closed chest back, so the rewards stay in view only for the four seconds
        // before.
        toClaimCompound->SetNormalStatus();
        toClaimCompound->SetClaimedStatus(true);
    }
    ContinueClaim(giving);
}

// On a day of coins the second call moves the day on at once. With items still waiting for an
// answer it finds them unclaimed and returns, and the last answer calls it again.
void DailyRewardsManager::ContinueClaim(const Giving& giving) {
    GiveItems(giving);
    AdvanceWhenAllClaimed(giving.child, giving.day);
}

void DailyRewardsManager::GiveItems(const Giving& giving) {
    if (PetInventory::itemCatalogs.empty()) CatalogueFiles::LoadInfoBaseItemsData();
    const DailyRewardList list = ReadList(giving.child);
    std::vector<std::pair<int, ZukaItemCatalog>> entries;
    for (int index : giving.indexes) {
        if (index >= static_cast<int>(list.rewards.size())) continue;
        const DailyReward& reward = list.rewards[index];
        Debug::Log("<daily> Give Item To Player: ID " + reward.id + " x " + std::to_string(reward.amount));
        if (reward.id == "coins") {
            Coins* coins = ActivityManager::instance ? ActivityManager::instance->coins.get() : nullptr;
            if (!coins) {
                Debug::LogError("<daily> no coin service: the coins wait for the next claim");
                // The reward stays unclaimed, which also keeps the day from moving on.
                continue;
            }
            coins->AddCoinsFromWorld(reward.amount);
            if (m_dailyRewardsTimer) m_dailyRewardsTimer->SetClaimedDone();
            MarkClaimed(giving.child, giving.day, index);
            continue;
        }
        std::size_t matched = 0;
        // Several catalogue entries may share the name; all of them are given, under the same
        // reward index.
        for (const auto& entry : PetInventory::itemCatalogs)
            if (entry.name == reward.id) {
                entries.emplace_back(index, entry);
                ++matched;
            }
        if (matched == 0 && !PetInventory::itemCatalogs.empty()) {
            // The back end sells nothing of that name: nothing to give, the day goes on.
            Debug::LogError("<daily> no catalogue entry named " + reward.id);
            MarkClaimed(giving.child, giving.day, index);
        } else if (matched == 0) {
            Debug::LogError("<daily> no item catalogue: " + reward.id + " waits for the next claim");
        }
    }
    PutItems(giving, entries);
    StartCoroutine(ShowLoaderFor(2.0f));
}

void DailyRewardsManager::PutItems(const Giving& giving, const std::vector<std::pair<int, ZukaItemCatalog>>& entries) {
    auto& api = GetOrAddComponent<API_Child>(*this);
    ZukaChild receiver;
    receiver.childId = giving.child;
    // All counts are raised before the first request goes out, so an early answer cannot bring one
    // to zero too soon. A reward with two entries starts at 2 and is settled by the second answer.
    for (const auto& [index, entry] : entries) ++pending_[{giving.child, index}];
    for (const auto& [index, entry] : entries) {
        // A copy: the shop's own entry keeps its price.
        ZukaItemCatalog gift = entry;
        gift.price = 0.0f;
        const std::pair<std::int64_t, int> slot{giving.child, index};
        const int day = giving.day;
        const std::string name = entry.name;
        api.WFR(api.PUT_Buy_Item(receiver, gift), [this, slot, day, name](int code) {
            const bool last = --pending_[slot] <= 0;
            if (last) pending_.erase(slot);
            if (code == 1) {
                Debug::Log("<daily> - Item was buyed: " + name);
                // The reward is marked by its last answer, and only if no entry was refused: with
                // two entries, a refusal followed by a success leaves it unclaimed.
                if (!last || refused_.count(slot)) return;
                if (m_dailyRewardsTimer) m_dailyRewardsTimer->SetClaimedDone();
                MarkClaimed(slot.first, day, slot.second);
                AdvanceWhenAllClaimed(slot.first, day);
                return;
            }
            refused_.insert(slot);
            if (code == 41) {
                if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
            } else {
                Debug::LogError("- ERROR - General");
                if (UICompanionMessage* banner = Banner()) banner->ShowNeedInternetMessage();
            }
            // The card shows the reward unclaimed again: it is given at the next opening.
            if (slot.first == child) CreateDailyRewardsGrid();
        });
    }
}

// The loader runs for a fixed time and does not wait for the answers.
engine::Routine DailyRewardsManager::ShowLoaderFor(float seconds) {
    if (m_uICanvasDailyReward) m_uICanvasDailyReward->ShowLoader(true);
    co_await engine::Wait::Seconds(seconds);
    if (m_uICanvasDailyReward) m_uICanvasDailyReward->ShowLoader(false);
}

void DailyRewardsManager::MarkClaimed(std::int64_t id, int /*day*/, int index) {
    // Reads the stored list afresh, since answers come one by one: writing back an older copy
    // after index 6 was marked would lose that mark when index 7 follows.
    DailyRewardList list = ReadList(id);
    if (index < 0 || index >= static_cast<int>(list.rewards.size())) return;
    list.rewards[index].claimed = true;
    WriteList(id, list);
}

void DailyRewardsManager::AdvanceWhenAllClaimed(std::int64_t id, int day) {
    const std::string dayKey = KeyOf(DAILY_REWARD_CURRENT_DAY, id);
    // Guards against moving on twice: once day 3 has become 4, a further call for day 3 stops
    // here.
    if (PlayerPrefs::GetInt(dayKey, 0) != day) return;
    const DailyRewardList list = ReadList(id);
    for (int index : IndexesOfDay(list, day))
        if (!list.rewards[index].claimed) return;
    if (day > 6) {
        // The next load draws a new cycle.
        PlayerPrefs::DeleteKey(dayKey);
        return;
    }
    PlayerPrefs::SetInt(dayKey, day + 1);
    // A late answer for another child changes only that child's stored day, not the one on show.
    if (id == child) currentDay = day + 1;
}

}  // namespace vandoria
