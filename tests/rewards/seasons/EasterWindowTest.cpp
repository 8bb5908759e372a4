// The Easter window as the top bar makes it: the yearly first view when a world's eggs are
// reviewed, the world's season button, the redeem by a tap against a loopback back end (paid,
// expired session, refused and queued, no network, a second tap in flight, no eggs, school
// mode) and the season decorations that remove themselves off season.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"

#include "backend/API.h"
#include "backend/records/Student.h"
#include "core/offline/OfflineLogs.h"
#include "rewards/seasons/SeasonWindowsBuilder.h"
#include "rewards/seasons/SpecialEventsManager.h"
#include "support/LoopbackServer.h"
#include "ui/seasons/SeasonElementBannerUI.h"
#include "ui/seasons/SeasonElementUI.h"
#include "ui/seasons/SeasonElementsCanvasUI.h"
#include "ui/seasons/UIWindowsSeasonEaster.h"
#include "ui/support/ServicesFixture.h"
#include "util/scene/ScreenTarget.h"

namespace {

using namespace engine;
using namespace vandoria;

class EasterWindowTest : public uitest::ServicesTest {
protected:
    EasterWindowTest() {
        Screen::SetResolution(1280, 800);
        Boot();
        LogIn();
        events = SpecialEventsManager::AddTo(DataManager::instance->gameObject());
        Bar()->windowsSeasonEaster = SeasonWindowsBuilder::Create;
        API::urlServer = server.baseUrl();
        server.On("PUT", "/child/coins", {200, "{}"});
        PlayerPrefs::SetInt("EVENT_EASTER", 1);
        LocalClock::Set({2025, 4, 20, 12, 0, 0});
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~EasterWindowTest() override { LocalClock::UseDevice(); }

    // One frame, then every request in flight is let finish: replies land in the next frame.
    void Frame() {
        Frames(1);
        for (int w = 0; w < 400 && WebRequest::InFlight() > 0; ++w) WebRequest::Poll(5);
    }
    bool Tap(const std::string& path) {
        const auto at = ScreenTarget::CentreOf(path);
        if (!at) return false;
        InputSimulator::PressFinger(0, *at);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
        return true;
    }
    UIWindowsSeasonEaster* Window() const { return Bar()->uIWindowsSeasonEaster.get(); }
    bool Open() const { return Window() && Window()->gameObject()->activeInHierarchy(); }
    static void SetEggs(const std::string& child, int n) { PlayerPrefs::SetInt("SEASON_EGGS_" + child, n); }
    static int Eggs(const std::string& child) { return PlayerPrefs::GetInt("SEASON_EGGS_" + child, 0); }
    static int Coins9() { return ChildrenManager::CurrentChild()->coins; }
    size_t CoinRequests() const {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.method == "PUT" && r.path == "/child/coins";
        return n;
    }

    testsupport::LoopbackServer server;
    SpecialEventsManager* events = nullptr;
};

// The first view opens by itself once a calendar year, after the onboarding; the got-it
// button closes it and the world's season button opens it again.
TEST_F(EasterWindowTest, TheFirstViewOpensOnceAYear) {
    SetEggs("9", 4);
    DataManager::SetOnboardingCompleted(0);
    events->ReviewEggsInWorld();
    EXPECT_FALSE(Open()) << "not during the onboarding";
    EXPECT_EQ(PlayerPrefs::GetInt("EASTER_DISPLAY_WINDOWS_2025", 0), 0);

    DataManager::SetOnboardingCompleted(1);
    events->ReviewEggsInWorld();
    Frames(1);
    ASSERT_TRUE(Open());
    EXPECT_EQ(PlayerPrefs::GetInt("EASTER_DISPLAY_WINDOWS_2025", 0), 1);
    EXPECT_TRUE(Window()->view1->activeSelf());
    EXPECT_FALSE(Window()->view2->activeSelf());
    EXPECT_EQ(Window()->textEggsCaptured->text, "4");
    EXPECT_LE(Window()->hW, DataManager::instance->height) << "the window fits the screen";
    EXPECT_FLOAT_EQ(Window()->hW, 1.1f * Window()->wW);
    EXPECT_TRUE(events->runGenerationEggs()) << "the eggs are ordered too";
    ASSERT_TRUE(Tap("ButtonGotIt"));
    EXPECT_FALSE(Open());

    EXPECT_EQ(Window()->textTitle->text, "Easter egg hunt!");

    events->ReviewEggsInWorld();
    EXPECT_FALSE(Open()) << "shown already this year";
    // A new year, and the texts in the language chosen since.
    DataManager::LoadI18NText("nuvix_es");
    LocalClock::Set({2026, 3, 30, 9, 0, 0});
    events->ReviewEggsInWorld();
    EXPECT_TRUE(Open()) << "a new year";
    EXPECT_EQ(Window()->textTitle->text, "¡Búsqueda de huevos de Pascua!");
    ASSERT_TRUE(Tap("WindowsSeasonEaster/Window/ButtonExit"));
    EXPECT_FALSE(Open());

    // The world's season button shows at Easter only, and opens the first view.
    SceneManager::LoadScene("World");
    ASSERT_TRUE(GoTo("World"));
    Frames(3);
    ASSERT_TRUE(Bar()->btSeason->activeInHierarchy());
    ASSERT_TRUE(Tap("ButtonSeason"));
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Window()->view1->activeSelf());
    ASSERT_TRUE(Tap("ButtonGotIt"));
    PlayerPrefs::SetInt("EVENT_EASTER", 0);
    SceneManager::LoadScene("World");
    ASSERT_TRUE(GoTo("World"));
    Frames(3);
    EXPECT_FALSE(Bar()->btSeason->activeSelf());
}

// Seven eggs are worth 21 coins; a tap on redeem sends them once, and the answer decides.
TEST_F(EasterWindowTest, SevenEggsRedeemTwentyOneCoins) {
    struct Case {
        const char* what;
        bool network;
        int status;
        bool paid;  // eggs spent, coins credited, window closed
        bool expired;
        bool queued;
    };
    const Case cases[] = {
        {"paid", true, 200, true, false, false},
        {"expired session", true, 401, false, true, false},
        {"refused: queued and credited", true, 500, true, false, true},
        {"no network", false, 200, false, false, false},
    };
    for (const Case& c : cases) {
        server.ClearRequests();
        server.On("PUT", "/child/coins",
                  testsupport::CannedResponse(c.status, "{}").WithDelay(std::chrono::milliseconds(50)));
        OfflineLogs::logsCoins.clear();
        Application::SetInternetReachability(c.network ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                       : NetworkReachability::NotReachable);
        ViewManager::instance->ShowWindowAdviceExpiredSession(false);
        SetEggs("9", 7);
        const int before = Coins9();
        Bar()->DisplaySeasonWindowsEasterRedeem();
        Frames(1);
        ASSERT_TRUE(Open()) << c.what;
        ASSERT_TRUE(Window()->view2->activeSelf());
        EXPECT_FALSE(Window()->view1->activeSelf());
        EXPECT_EQ(Window()->textEggsCapturedV2->text, "7");
        EXPECT_EQ(Window()->textEggsCoins->text, "21");

        // Two taps before the answer: one request.
        const auto at = ScreenTarget::CentreOf("ButtonRedeem");
        ASSERT_TRUE(at);
        InputSimulator::PressFinger(0, *at);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
        InputSimulator::PressFinger(0, *at);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        for (int i = 0; i < 10; ++i) Frame();

        EXPECT_EQ(CoinRequests(), c.network ? 1u : 0u) << c.what;
        EXPECT_EQ(Eggs("9"), c.paid ? 0 : 7) << c.what;
        EXPECT_EQ(Coins9(), before + (c.paid ? 21 : 0)) << c.what;
        EXPECT_EQ(Open(), !c.paid && !c.expired) << c.what;
        EXPECT_TRUE(Window()->canTouchRedeem) << c.what;
        EXPECT_EQ(OfflineLogs::logsCoins.size(), c.queued ? 1u : 0u) << c.what;
        if (c.queued) EXPECT_EQ(OfflineLogs::logsCoins[0].coins, 21);
        if (c.network) {
            const auto body = nlohmann::json::parse(server.lastRequest()->body);
            EXPECT_EQ(body["childId"], 9);
            EXPECT_EQ(body["coins"], 21);
        }
        if (c.paid) {
            EXPECT_EQ(Bar()->coinsIndicator->textNumbersCoins->text, std::to_string(before + 21)) << c.what;
            // The stored account holds the new total.
            ChildrenManager::CurrentChild()->coins = 0;
            DataManager::instance->LoadZukaUserData();
            ChildrenManager::RefreshCurrentChild();
            EXPECT_EQ(Coins9(), before + 21) << c.what;
        }
        if (Open()) ASSERT_TRUE(Tap("ButtonExit"));
    }

    // No eggs: the redeem button does nothing.
    server.ClearRequests();
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    SetEggs("9", 0);
    Bar()->DisplaySeasonWindowsEasterRedeem();
    Frames(1);
    EXPECT_EQ(Window()->textEggsCoins->text, "0");
    ASSERT_TRUE(Tap("ButtonRedeem"));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(CoinRequests(), 0u);
    EXPECT_TRUE(Open());
}

// In school mode the student plays: the student's eggs are read, sent, spent and paid.
TEST_F(EasterWindowTest, InSchoolModeTheStudentsEggsPayTheStudent) {
    Student student(77, 6, "22CC88", "", "Marta Ruiz", 10);
    School school;
    school.levels = {Level(1, "L", {Course("c", "C", {student})})};
    DataManager::instance->zukaUser.parent.accessLevel = "TEACHER";
    DataManager::schoolMode = true;
    DataManager::instance->zukaUser.parent.school = school;
    DataManager::instance->school = school;
    ChildrenManager::SetFirstStudent();
    ASSERT_TRUE(ChildrenManager::currentStudent());
    SetEggs("77", 5);
    SetEggs("9", 2);  // the last child of the account keeps hers

    Bar()->DisplaySeasonWindowsEasterRedeem();
    Frames(1);
    EXPECT_EQ(Window()->textEggsCoins->text, "15");
    ASSERT_TRUE(Tap("ButtonRedeem"));
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_EQ(CoinRequests(), 1u);
    EXPECT_EQ(nlohmann::json::parse(server.lastRequest()->body)["childId"], 77);
    EXPECT_EQ(Eggs("77"), 0);
    EXPECT_EQ(Eggs("9"), 2);
    EXPECT_EQ(ChildrenManager::currentStudent()->coins, 25);
}

// The houses menu's season eggs take the season's pictures and remove themselves outside
// Easter and Christmas; each starts tilted within the sway and turns 10 degrees a second. The
// Easter window wears the Easter banner.
TEST_F(EasterWindowTest, DecorationsFollowTheSeason) {
    struct Case {
        int easter, xmas;
        bool kept;
    };
    for (const Case& c : {Case{1, 0, true}, Case{0, 1, true}, Case{0, 0, false}}) {
        PlayerPrefs::SetInt("EVENT_EASTER", c.easter);
        PlayerPrefs::SetInt("EVENT_XMAS", c.xmas);
        SceneManager::LoadScene("MenuHouses");
        ASSERT_TRUE(GoTo("MenuHouses"));
        Frames(2);
        GameObject* eggs = ScreenTarget::Find("Canvas/SeasonElements");
        EXPECT_EQ(eggs != nullptr, c.kept) << c.easter << c.xmas;
        if (!eggs) continue;
        auto* elements = eggs->GetComponent<SeasonElementsCanvasUI>();
        ASSERT_EQ(elements->imagesElements.size(), 3u);
        for (const auto& image : elements->imagesElements) {
            EXPECT_NE(std::find(elements->spritesEaster.begin(), elements->spritesEaster.end(), image->sprite),
                      elements->spritesEaster.end());
            auto* turning = image->gameObject()->GetComponent<SeasonElementUI>();
            EXPECT_GE(turning->initialRotation.z, -50.0f);
            EXPECT_LE(turning->initialRotation.z, 50.0f);
        }
        Transform* first = elements->imagesElements[0]->transform();
        const float before = first->localEulerAngles().z;
        Frames(32);  // half a second
        float turned = first->localEulerAngles().z - before;
        if (turned < -180.0f) turned += 360.0f;
        EXPECT_NEAR(turned, 5.0f, 0.5f);
    }

    PlayerPrefs::SetInt("EVENT_EASTER", 1);
    Bar()->DisplaySeasonWindowsEasterRedeem();
    Frames(2);
    auto* banner = Window()->gameObject()->GetComponentInChildren<SeasonElementBannerUI>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->banner->sprite, banner->spriteEaster);
    EXPECT_NE(banner->spriteEaster, nullptr);
}

}  // namespace
