#pragma once
// The daily rewards as the game builds them: the first scene's services, the coin service of
// the activity host, the houses menu made by its builder with the calendar window and its
// state filled in by the rewards' builder, the top bar's gift button, and a loopback back
// end answering "/time" and "/child/items". A finger taps the gift button, the claim button
// and the close button at their screen rectangles. Preferences start empty in each test.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "backend/API.h"
#include "core/pets/PetInventory.h"
#include "rewards/daily/DailyRewardsBuilder.h"
#include "rewards/daily/DailyRewardsManager.h"
#include "rewards/daily/DailyRewardsTimer.h"
#include "rewards/daily/UICanvasDailyReward.h"
#include "support/LoopbackServer.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/support/ServicesFixture.h"
#include "util/scene/ScreenTarget.h"

namespace dailytest {

using namespace engine;
using namespace vandoria;

inline constexpr int NOW = 1700000000;
inline constexpr int DAY = 86400;

class DailyRewardsTest : public uitest::ServicesTest {
protected:
    DailyRewardsTest() {
        Screen::SetResolution(1280, 800);
        MenuHousesSources::buildDailyRewards = [](UIMenuHouses& menu) { DailyRewardsBuilder::Build(menu); };
        Boot();
        GameObject* host = GameObject::Create("ActivityManager");
        host->AddComponent<ActivityManager>()->coins = Ref<Coins>(host->AddComponent<Coins>());
        Coins::childrenService.currentChildCoins = []() -> int* {
            ZukaChild* c = ChildrenManager::CurrentChild();
            return c ? &c->coins : nullptr;
        };
        LogIn();
        DailyRewardsBuilder::AttachGiftButton(*ViewManager::instance, Bar()->btDailyRewards.get());
        API::urlServer = server.baseUrl();
        ServerTime(NOW);
        server.On("PUT", "/child/items", {200, "{}"});
        PetInventory::itemCatalogs = {Article("pet_all_ball", 1, 10.0f, 3), Article("pet_all_water", 2, 5.0f, 3),
                                      Article("pet_dog_cookies", 3, 5.0f, 2)};
        Random::InitState(7);
    }
    static ZukaItemCatalog Article(const std::string& name, int id, float price, int quantity) {
        ZukaItemCatalog a;
        a.name = name;
        a.itemCatalogId = id;
        a.price = price;
        a.quantity = quantity;
        return a;
    }
    void ServerTime(long long t) { server.On("GET", "/time", {200, "{\"unixtime\": " + std::to_string(t) + "}"}); }

    // One frame, then every request in flight is let finish: replies land in the next frame.
    void Frame() {
        Frames(1);
        for (int w = 0; w < 400 && WebRequest::InFlight() > 0; ++w) WebRequest::Poll(5);
    }
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 64.0f); i < n; ++i) Frame();
    }
    void OpenMenu() {
        SceneManager::LoadScene("MenuHouses");
        Frame();
        Frame();
    }
    bool Tap(const std::string& path) {
        const auto at = ScreenTarget::CentreOf(path);
        if (!at) return false;
        InputSimulator::PressFinger(0, *at);
        Frame();
        InputSimulator::ReleaseFinger(0);
        Frame();
        return true;
    }
    // The top bar's gift button opens the window.
    void OpenCalendar() {
        ASSERT_TRUE(Tap("ButtonDailyRewards"));
        ASSERT_TRUE(Window()->activeInHierarchy()) << "the gift button opens the calendar";
    }
    void TapClaim() { ASSERT_TRUE(Tap("CanvasDailyRewards/ButtonClaim")); }

    // A drawn cycle stored for child 9 at `day`.
    static void StoreCycle(const std::vector<DailyReward>& rewards, int day, int lastClaim = 0) {
        PlayerPrefs::SetString("DAILY_REWARD_LOCAL_REWARDS_LIST9", DailyRewardsManager::ListText({rewards}));
        PlayerPrefs::SetInt("DAILY_REWARD_CURRENT_DAY9", day);
        if (lastClaim) PlayerPrefs::SetInt("DAILY_REWARD_LAST_UNIX_TIME9", lastClaim);
    }
    static DailyReward Reward(const std::string& id, int amount, int quantity, std::vector<int> days) {
        return DailyReward{id, amount, quantity, std::move(days), false};
    }
    // Day 1 coins 20 shown as +25, day 2 the ball, days 3-6 coins, day 7 two items and coins.
    static std::vector<DailyReward> Cycle() {
        return {Reward("coins", 20, 25, {1}),         Reward("pet_all_ball", 1, 1, {2}),
                Reward("coins", 30, 30, {3}),         Reward("coins", 40, 40, {4}),
                Reward("pet_all_water", 1, 1, {5}),   Reward("coins", 60, 60, {6}),
                Reward("pet_dog_cookies", 1, 1, {7}), Reward("coins", 100, 100, {7}),
                Reward("pet_all_ball", 1, 1, {7})};
    }
    static DailyRewardList Stored() {
        DailyRewardList list;
        TryParseJson(PlayerPrefs::GetString("DAILY_REWARD_LOCAL_REWARDS_LIST9"), list);
        return list;
    }
    static int StoredDay() { return PlayerPrefs::GetInt("DAILY_REWARD_CURRENT_DAY9", 0); }
    static int Balance() { return ChildrenManager::CurrentChild()->coins; }
    std::vector<testsupport::RecordedRequest> Purchases() const {
        std::vector<testsupport::RecordedRequest> out;
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/child/items") out.push_back(r);
        return out;
    }

    static DailyRewardsManager* Manager() { return DailyRewardsManager::instance; }
    static GameObject* Window() {
        GameObject* menu = GameObject::Find("Canvas");
        UIMenuHouses* houses = menu ? menu->GetComponent<UIMenuHouses>() : nullptr;
        return houses ? houses->canvasDailyRewards.get() : nullptr;
    }
    static UICanvasDailyReward* Canvas() { return Manager() ? Manager()->m_uICanvasDailyReward.get() : nullptr; }

    testsupport::LoopbackServer server;
    Debug::Capture log;
};

}  // namespace dailytest
