/*
 * Starts the app with a stored campaign name and source and checks the PUT that reports them. The
 * loop makes one app start per reply status: 500 and 503 must leave the stored name in place,
 * while 200 must remove it. A last start, with the name gone, must reach the hub without that
 * request.
 */
#include "startup/login/LsuCampaign.h"

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"

#include "backend/Endpoints.h"
#include "startup/StartupTestSupport.h"
#include "startup/intro/VideoIntro.h"

namespace vandoria::startuptest {
namespace {

using engine::PlayerPrefs;

class LsuCampaignTest : public StartupTest {};

// The stored campaign is reported when the login scene starts and kept until taken.
TEST_F(LsuCampaignTest, TheCampaignIsReportedAndKeptUntilTaken) {
    VideoIntro::clipFolder = "Videos Missing/";
    struct Row {
        int status;
        bool kept;
    };
    // 200 comes last because it removes the stored name, which the start after the loop relies on.
    const Row rows[] = {{500, true}, {503, true}, {200, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        PlayerPrefs::SetString(DataManager::PREF_CAMP_NAME, "spring");
        PlayerPrefs::SetString(DataManager::PREF_CAMP_SOURCE, "mail");
        server.ClearRequests();
        server.On("PUT", Endpoints::PARENT_INFO_USER, {row.status, "{}"});
        StartMainApp();
        ASSERT_TRUE(RunUntilHubStarted());
        ASSERT_TRUE(RunUntil([this] { return server.lastRequest() && server.lastRequest()->method == "PUT"; }));
        // Gives the app time to act on the reply before the stored key is read.
        RunFor(0.2f);
        const auto request = *server.lastRequest();
        EXPECT_NE(request.body.find(R"("campaignName":"spring")"), std::string::npos) << request.body;
        EXPECT_FALSE(request.HasHeader("Authorization"));
        EXPECT_EQ(PlayerPrefs::HasKey(DataManager::PREF_CAMP_NAME), row.kept);
    }
    // Nothing stored, nothing sent.
    server.ClearRequests();
    StartMainApp();
    ASSERT_TRUE(RunUntilHubStarted());
    RunFor(0.5f);
    for (const auto& r : server.requests()) EXPECT_NE(r.path, Endpoints::PARENT_INFO_USER);
}

}  // namespace
}  // namespace vandoria::startuptest
