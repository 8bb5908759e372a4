/*
 * Checks when the device report is sent to the back end and when it counts as delivered. The
 * fixture meets the conditions for sending, a token, initialised analytics and a push token, and a
 * helper saves and waits for the reply. A stored flag, API_DEVICE_INFO_SAVED, links the attempts:
 * it stays 0 after a failed reply and stops further requests once it is 1.
 */
#include "core/navigation/DeviceInfo.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"

#include "backend/Endpoints.h"
#include "core/analytics/VandoriaAnalytics.h"
#include "core/offline/OfflineTestSupport.h"

namespace vandoria::offlinetest {
namespace {

using engine::PlayerPrefs;

class DeviceInfoTest : public OfflineTest {
protected:
    DeviceInfoTest() {
        store->zukaUser.token = {"t", "Bearer"};
        VandoriaAnalytics::sdkInitialized = true;
        engine::Platform::SetPushToken("push-1");
    }
    // Waits for a new request to appear and for none to be in flight, then gives two more frames
    // for the reply to be handled. The wait's result is not checked, so this also serves when no
    // request is expected; it then runs to its limit.
    void Save() {
        const std::size_t before = server.requests().size();
        DeviceInfo::SaveDeviceInfo(*store);
        RunUntil([&] { return server.requests().size() > before && engine::WebRequest::InFlight() == 0; }, 400);
        Frames(2);
    }
};

TEST_F(DeviceInfoTest, SentUntilTheBackEndTakesItThenNeverAgain) {
    for (int status : {500, 401, 503}) {
        server.OnNext("PUT", Endpoints::PARENT_INFO_DEVICE, {status, ""});
        Save();
        EXPECT_EQ(PlayerPrefs::GetInt(DataManager::API_DEVICE_INFO_SAVED), 0) << status;
    }
    server.On("PUT", Endpoints::PARENT_INFO_DEVICE, {200, "{}"});
    Save();
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::API_DEVICE_INFO_SAVED), 1);
    // Three refused attempts plus the accepted one.
    ASSERT_EQ(server.requests().size(), 4u);
    ParentDeviceInfo sent;
    ASSERT_TRUE(TryParseJson(server.requests().back().body, sent));
    EXPECT_EQ(sent.deviceUid, engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(sent.devicePlatform, DeviceInfo::PlatformName());
    EXPECT_EQ(sent.pushToken, "push-1");

    // The server would still answer 200, so an unchanged count means that nothing was sent.
    Save();
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(DeviceInfoTest, NothingGoesBeforeAnalyticsAndAPushToken) {
    server.On("PUT", Endpoints::PARENT_INFO_DEVICE, {200, "{}"});
    struct Row {
        bool analytics;
        const char* token;
    };
    // Each row takes away one of the two conditions and keeps the other.
    for (const Row& row : {Row{false, "push-1"}, Row{true, ""}}) {
        VandoriaAnalytics::sdkInitialized = row.analytics;
        engine::Platform::SetPushToken(row.token);
        DeviceInfo::SaveDeviceInfo(*store);
        // The condition is never true, so this runs to its limit and gives a stray request time to
        // show up.
        RunUntil([] { return false; }, 20);
        EXPECT_TRUE(server.requests().empty()) << row.analytics << " '" << row.token << "'";
        EXPECT_EQ(PlayerPrefs::GetInt(DataManager::API_DEVICE_INFO_SAVED), 0);
    }
}

}  // namespace
}  // namespace vandoria::offlinetest
