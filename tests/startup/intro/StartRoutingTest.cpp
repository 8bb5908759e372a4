/*
 * Starts the whole application against a canned server and checks which scene it ends in. A fresh
 * install goes through the opening and features clips to the login; a stored account sees only the
 * opening clip, synchronises and reaches the menu. Stored preferences, the account file, network
 * reachability and the server's replies decide the road, so each test sets these up and then runs
 * frames until a scene or state appears. Frame limits are written as 64 times the seconds allowed.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include "backend/Endpoints.h"
#include "core/offline/OfflineLogs.h"
#include "startup/StartupTestSupport.h"
#include "startup/intro/MainApp.h"
#include "startup/intro/VideoIntro.h"
#include "startup/login/LsuView.h"

namespace vandoria::startuptest {
namespace {

using engine::PlayerPrefs;

// The year of birth is not part of the account stored below, so finding 1990 later proves that
// this reply was taken over. One child and two languages lead to two progress requests.
constexpr const char* PARENT_REPLY = R"({"parentId":11,"email":"ana@mail.com","yearOfBirth":1990,)"
                                     R"("language":{"languageId":1,"name":"Spanish","isoCode":"ES"},)"
                                     R"("secondaryLanguage":{"languageId":2,"name":"English","isoCode":"EN"},)"
                                     R"("children":[{"childId":1,"name":"Ana"}]})";

class StartRoutingTest : public StartupTest {
protected:
    VideoIntro* Intro() { return engine::FindObjectOfType<VideoIntro>(); }
    // A parent stored as logged in with an e-mail, then a new start of the game.
    void StoredAccountThenRestart() {
        // The first start exists only to create the DataManager, through which the account is then
        // saved the way the application does it.
        StartMainApp();
        Frames(1);
        DataManager& data = *DataManager::instance;
        data.zukaUser.token = {"t0k", "Bearer"};
        data.zukaUser.parent.parentId = 11;
        data.zukaUser.parent.email = "ana@mail.com";
        data.zukaUser.parent.children = {ZukaChild{}};
        data.zukaUser.parent.children[0].childId = 1;
        // Both parts are needed for a stored login: the saved account with its e-mail and the
        // logged flag. The flag alone is not enough, as the last test shows.
        ASSERT_TRUE(data.SaveZukaUserData());
        DataManager::SetUserLogged(1);
        NewProcess();
        // The replies are set after the new process begins and before the application starts, so
        // they are there for its first request.
        server.On("GET", Endpoints::ITEM_CATALOG, {200, "[]"});
        server.On("GET", "/parent/11", {200, PARENT_REPLY});
        for (const char* iso : {"ES", "EN"})
            server.On("GET", std::string("/intelligence/") + iso + "/child/1/la",
                      {200, R"({"intelligences":[],"learningActivities":[]})"});
        StartMainApp();
    }
    int RequestsTo(const std::string& prefix) const {
        int n = 0;
        // The comparison is true only when the path begins with the prefix, and a true counts as 1
        // in the sum.
        for (const auto& r : server.requests()) n += r.path.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST(VideoIntroTest, EachDeviceHasItsClipAndPictureShape) {
    using D = VideoIntro::Device;
    struct Row {
        D device;
        const char* id;
        const char* path;
        float width;  // for a canvas 720 high
    };
    // The shapes are 16:9 for desktop, 3:4 for tablet and 9:16 for phone: a height of 720 gives
    // 1280, 540 and 405. Desktop has its own opening clip but shares the tablet's features clip.
    const Row rows[] = {
        {D::Desktop, "vandoria_opening", "Videos Intro/vandoria_opening_landscape_01", 1280.0f},
        {D::Desktop, "vandoria_features", "Videos Intro/vandoria_features_tablet_01", 1280.0f},
        {D::Tablet, "vandoria_opening", "Videos Intro/vandoria_opening_tablet_01", 540.0f},
        {D::Phone, "vandoria_features", "Videos Intro/vandoria_features_smartphone_01", 405.0f},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(VideoIntro::ClipPath(row.id, row.device), row.path);
        EXPECT_FLOAT_EQ(VideoIntro::VideoSize(row.device, 720.0f).x, row.width) << row.path;
        EXPECT_NE(engine::LoadVideoClip(row.path), nullptr) << "shipped: " << row.path;
    }
}

TEST_F(StartRoutingTest, AFreshInstallSeesBothClipsThenTheLoginEntryView) {
    StartMainApp();
    // Intro() is null until the intro object exists, so it is tested before the video id on every
    // frame.
    ASSERT_TRUE(RunUntil([this] { return Intro() && VideoIntro::lastVideoId == VideoIntro::FEATURES_VIDEO; }));
    EXPECT_EQ(PlayerPrefs::GetInt("KW_FIRST_OPEN"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("KW_VIDEO_DISPLAYED"), 1);
    EXPECT_TRUE(Intro()->skipVideoButton->gameObject()->activeSelf());
    // The captions follow their table.
    RunFor(0.5f);
    EXPECT_EQ(Intro()->textFeatureInfo->text, DataManager::GetTextUI("ui_features_1"));
    // Being displayed and being finished are stored apart: the first is already 1 while the clip
    // plays, the second only once it ends.
    EXPECT_EQ(PlayerPrefs::GetInt("KW_VIDEO_FINISH"), 0);

    ASSERT_TRUE(RunUntilScene(SCENE::LoginSignUpAccount, 64 * 40));
    EXPECT_EQ(PlayerPrefs::GetInt("KW_VIDEO_FINISH"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("KW_VIDEO_SKIP"), 0);
    ASSERT_TRUE(RunUntilHubStarted());
    EXPECT_TRUE(Hub()->lsuView->IsShown(0)) << "the entry view";
    EXPECT_FALSE(Hub()->lsuView->IsShown(1));
    EXPECT_FALSE(DataManager::UserLogged());
}

TEST_F(StartRoutingTest, SkippingTheFeaturesClipRoutesAtOnce) {
    StartMainApp();
    ASSERT_TRUE(RunUntil([this] { return Intro() && VideoIntro::lastVideoId == VideoIntro::FEATURES_VIDEO; }));
    RunFor(1.0f);
    // Invoking the click event does what a touch on the button would do, and the preferences
    // change within the call.
    Intro()->skipVideoButton->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("KW_VIDEO_SKIP"), 1);
    // A skipped clip also counts as finished; KW_VIDEO_SKIP tells the two endings apart.
    EXPECT_EQ(PlayerPrefs::GetInt("KW_VIDEO_FINISH"), 1);
    EXPECT_FALSE(Intro()->textFeatureInfo->gameObject()->activeSelf());
    EXPECT_TRUE(RunUntilScene(SCENE::LoginSignUpAccount, 64 * 3));
}

// Clips that are missing (or never prepare) are passed over: the routing still comes.
TEST_F(StartRoutingTest, MissingClipsStillLeadToTheLogin) {
    VideoIntro::clipFolder = "Videos Missing/";
    StartMainApp();
    EXPECT_TRUE(RunUntilScene(SCENE::LoginSignUpAccount, 64 * 3));
}

TEST_F(StartRoutingTest, ClipsThatNeverPrepareTimeOutAndRoute) {
    const std::string folder = data.path() + "/res/Slow/";
    std::filesystem::create_directories(folder);
    // These are the two clips a desktop device asks for. Each needs 60 seconds to prepare, so the
    // timeout comes first.
    for (const char* name : {"vandoria_opening_landscape_01", "vandoria_features_tablet_01"})
        std::ofstream(folder + name + ".json")
            << R"({"format":1,"length":3,"width":16,"height":9,"prepareSeconds":60})";
    // Resources now come from the test's own folder, where the slow clips lie under "Slow/".
    engine::Resources::SetRoot(data.path() + "/res");
    VideoIntro::clipFolder = "Slow/";
    StartMainApp();
    // The two runs end half a second before and half a second after the limit, so the change of
    // clip is pinned to the timeout. The features clip then has to time out in the same way before
    // the routing.
    RunFor(VideoIntro::PREPARE_TIMEOUT - 0.5f);
    EXPECT_EQ(VideoIntro::lastVideoId, VideoIntro::OPENING_VIDEO);
    RunFor(1.0f);
    EXPECT_EQ(VideoIntro::lastVideoId, VideoIntro::FEATURES_VIDEO);
    EXPECT_TRUE(RunUntilScene(SCENE::LoginSignUpAccount, 64 * 12));
}

TEST_F(StartRoutingTest, AStoredAccountGoesThroughSynchronisationToTheMenu) {
    StoredAccountThenRestart();
    ASSERT_TRUE(RunUntilScene(SCENE::MenuHouses, 64 * 20));
    EXPECT_EQ(VideoIntro::lastVideoId, VideoIntro::OPENING_VIDEO) << "no features clip for a logged-in parent";
    EXPECT_EQ(PlayerPrefs::GetInt("KW_VIDEO_DISPLAYED"), 0);
    EXPECT_EQ(RequestsTo("/parent/11"), 1);
    // The trailing slash matters: the prefix counts the progress requests per child and leaves out
    // the plain "/intelligence" catalogue.
    EXPECT_EQ(RequestsTo("/intelligence/"), 2) << "one child in two languages";
    EXPECT_EQ(DataManager::instance->zukaUser.parent.yearOfBirth, 1990);
}

TEST_F(StartRoutingTest, QueuedLogsAreSentOnTheWayToTheMenu) {
    StoredAccountThenRestart();
    server.On("PUT", Endpoints::CHILD_COINS, {200, "{}"});
    Frames(1);
    OfflineLogs::AddLogInCoinsWon({1, 5});
    // The advice text is read while the synchronisation is running, because the scene that holds
    // it is left afterwards.
    ASSERT_TRUE(RunUntil([] { return SyncRoad::state().running; }, 64 * 8));
    auto* app = engine::FindObjectOfType<MainApp>();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->textAdviceProcess->text, DataManager::GetTextUI("ui_advice_synchornization_logs"));
    ASSERT_TRUE(RunUntilScene(SCENE::MenuHouses, 64 * 20));
    EXPECT_EQ(RequestsTo(Endpoints::CHILD_COINS), 1);
    // With logs in the queue this road sends them and does not ask for the item catalogue.
    EXPECT_EQ(RequestsTo(Endpoints::ITEM_CATALOG), 0) << "the logs take the catalogue's place";
    EXPECT_FALSE(OfflineLogs::HaveLogs());
}

TEST_F(StartRoutingTest, AStoredAccountWithoutNetworkOpensTheMenuOnStoredData) {
    StoredAccountThenRestart();
    // The network goes away before any frame of the new start has run, so no request can have
    // slipped out.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(RunUntilScene(SCENE::MenuHouses, 64 * 10));
    EXPECT_EQ(RequestsTo("/parent/"), 0);
    EXPECT_EQ(DataManager::instance->zukaUser.parent.email, "ana@mail.com");
}

TEST_F(StartRoutingTest, AProbeWithoutAnswerStillOpensTheMenu) {
    StoredAccountThenRestart();
    // The device reports a network but the probe fails. That counts as offline: the menu opens on
    // stored data, no parent request is sent and no advice window appears.
    server.On("GET", "/probe", {500, ""});
    ASSERT_TRUE(RunUntilScene(SCENE::MenuHouses, 64 * 20));
    EXPECT_EQ(RequestsTo("/parent/"), 0);
    // The window may not exist in this scene, so a null reference also counts as not shown.
    EXPECT_FALSE(ViewManager::instance->contWindowsAdviceNeedInternet &&
                 ViewManager::instance->contWindowsAdviceNeedInternet->alpha > 0.0f);
}

TEST_F(StartRoutingTest, ALoggedFlagWithoutEmailIsNotLoggedIn) {
    StartMainApp();
    Frames(1);
    DataManager::SetUserLogged(1);  // no e-mail stored
    ASSERT_TRUE(RunUntilScene(SCENE::LoginSignUpAccount, 64 * 40));
    // The flag was set to 1 by hand, yet the user does not count as logged in without an e-mail.
    EXPECT_FALSE(DataManager::UserLogged());
}

}  // namespace
}  // namespace vandoria::startuptest
