/*
 * Runs the whole synchronisation road against a local test server and checks where it ends and
 * what it asked for on the way. The fixture gives a good answer to each step: connection probe,
 * seasons, item catalogue, parent, then progress for each child and language. Tests replace single
 * answers to make a step fail, or change the stored data to make the road branch, for example to
 * replay offline logs or fetch a school. Run starts the road and waits for its one result, an End
 * value, while the server's request list shows how far it got.
 */
#include "core/navigation/SyncRoad.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Ascii.h"
#include "engine/net/WebRequest.h"

#include "backend/Endpoints.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/files/FileCatalog.h"
#include "core/offline/OfflineTestSupport.h"

namespace vandoria::offlinetest {
namespace {

using End = SyncRoad::End;
using testsupport::CannedResponse;

// Two languages and two children, which makes four progress requests when the road runs to its
// end.
constexpr const char* PARENT_REPLY = R"({"parentId":11,"language":{"languageId":1,"name":"Spanish","isoCode":"es"},)"
                                     R"("secondaryLanguage":{"languageId":2,"name":"English","isoCode":"en"},)"
                                     R"("children":[{"childId":1,"name":"Ana"},{"childId":2,"name":"Leo"}]})";

class SyncRoadTest : public OfflineTest {
protected:
    SyncRoadTest() {
        // These addresses and the season hook are static, so they are pointed at this test's
        // server and members before any run.
        InternetCheck::probeUrl = server.baseUrl() + "/probe";
        SyncRoad::urlSeason = server.baseUrl() + "/season";
        server.On("GET", "/probe", {204, ""});
        server.On("GET", "/season",
                  {200, R"({"seasons":[{"id":"winter","enabled":0},{"id":"carnival","enabled":1}]})"});
        server.On("GET", Endpoints::ITEM_CATALOG, {200, R"([{"name":"food_dog_bone","quantity":3}])"});
        server.On("GET", "/parent/11", {200, PARENT_REPLY});
        // Registers both spellings of the language code, so a path is answered whichever case it
        // is built with.
        for (const char* iso : {"es", "ES", "en", "EN"})
            for (int child : {1, 2})
                server.On("GET", std::string("/intelligence/") + iso + "/child/" + std::to_string(child) + "/la",
                          {200, R"({"intelligences":[],"learningActivities":[]})"});
        store->zukaUser.token = {"t", "Bearer"};
        // Must match the "/parent/11" route above, as the id is part of the path asked for.
        store->zukaUser.parent.parentId = 11;
        SyncRoad::applySeasons = [this](const std::vector<Season>& seasons) { applied = seasons; };
    }
    // Returns the End passed to the callback. If the road never finishes, the result is empty and
    // compares unequal to every End, so the caller's check fails as well.
    std::optional<End> Run() {
        std::optional<End> end;
        EXPECT_TRUE(SyncRoad::Start(*store, [&](End e) { end = e; }));
        EXPECT_TRUE(RunUntil([&] { return end.has_value(); }, 6000));
        return end;
    }
    // Keeps the order of arrival and raises the paths to upper case, so that comparisons do not
    // depend on the case of the language code.
    std::vector<std::string> ProgressRequests() const {
        std::vector<std::string> paths;
        for (const auto& r : server.requests())
            if (r.path.rfind("/intelligence/", 0) == 0) paths.push_back(engine::Ascii::ToUpper(r.path));
        return paths;
    }

    std::vector<Season> applied;
};

TEST_F(SyncRoadTest, TwoChildrenInTwoLanguagesInOrderThenTheMenu) {
    EXPECT_EQ(Run(), End::Menu);
    EXPECT_EQ(ProgressRequests(),
              (std::vector<std::string>{"/INTELLIGENCE/ES/CHILD/1/LA", "/INTELLIGENCE/ES/CHILD/2/LA",
                                        "/INTELLIGENCE/EN/CHILD/1/LA", "/INTELLIGENCE/EN/CHILD/2/LA"}));
    // The requests go out one after another and never overlap, which is what makes their order
    // fixed.
    EXPECT_EQ(maxInFlight, 1u);
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].id, "carnival");
    EXPECT_EQ(store->zukaUser.parent.children.size(), 2u);
    EXPECT_TRUE(SyncRoad::state().donePrimaryLang && SyncRoad::state().doneSecondaryLang);
    EXPECT_TRUE(CatalogueFiles::HaveInfoBaseItems());
}

// One stored coin entry is enough to switch the step: its PUT takes the place of the catalogue
// request and comes before the parent request. The logs are gone once they have been sent.
TEST_F(SyncRoadTest, LogsAreReplayedInPlaceOfTheItemCatalogue) {
    server.On("PUT", Endpoints::CHILD_COINS, {200, "{}"});
    OfflineLogs::AddLogInCoinsWon({1, 5});
    EXPECT_EQ(Run(), End::Menu);
    std::vector<std::string> order;
    // Leaves out the probe, the seasons and the progress requests, so only the step that varies
    // and the parent request remain.
    for (const auto& r : server.requests())
        if (r.path != "/probe" && r.path != "/season" && r.path.rfind("/intelligence/", 0) != 0)
            order.push_back(r.path);
    EXPECT_EQ(order, (std::vector<std::string>{Endpoints::CHILD_COINS, "/parent/11"}));
    EXPECT_FALSE(OfflineLogs::HaveLogs());
}

// Every way the road can stop ends in a visible state; nothing but 41 leads to the login.
TEST_F(SyncRoadTest, EachErrorEndsInAVisibleState) {
    struct Row {
        const char* name;
        const char* path;
        CannedResponse answer;
        End end;
        // How far the road got: 0 means it stopped before any progress, 1 that it stopped at the
        // first child, and 4 that it carried on through two children in two languages.
        std::size_t progressRequests;
    };
    const std::string firstChild = "/intelligence/ES/child/1/la";
    const std::vector<Row> rows = {
        {"item catalogue error", Endpoints::ITEM_CATALOG, {500, ""}, End::Menu, 4},
        {"item catalogue session over", Endpoints::ITEM_CATALOG, {401, ""}, End::ExpiredSession, 0},
        {"item catalogue maintenance", Endpoints::ITEM_CATALOG, {503, ""}, End::Maintenance, 0},
        {"parent error", "/parent/11", {500, ""}, End::Menu, 0},
        {"parent no answer", "/parent/11", CannedResponse{200, PARENT_REPLY}.WithDelay(std::chrono::milliseconds(1500)),
         End::Menu, 0},
        {"parent session over", "/parent/11", {401, ""}, End::ExpiredSession, 0},
        {"parent maintenance", "/parent/11", {503, ""}, End::Maintenance, 0},
        {"child error", firstChild.c_str(), {500, ""}, End::Menu, 4},
        {"child session over", firstChild.c_str(), {401, ""}, End::ExpiredSession, 1},
        {"child maintenance", firstChild.c_str(), {503, ""}, End::Maintenance, 1},
        {"unknown code", firstChild.c_str(), {418, ""}, End::Menu, 4},
    };
    API::requestTimeout = 0.5;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.ClearRequests();
        DataManager::SetUserLogged(1);
        // Only the next request to this path gets the bad answer. Later ones, and later rows, fall
        // back to the good answers of the fixture.
        server.OnNext("GET", row.path, row.answer);
        EXPECT_EQ(Run(), row.end);
        EXPECT_EQ(ProgressRequests().size(), row.progressRequests);
        // Not even an expired session logs the user out here; that is left to whatever handles the
        // End value.
        EXPECT_EQ(DataManager::USER_LOGGED_APP, 1);
    }
}

// The parent reply has no children, so the road takes them from the school's courses: students 1
// and 2, each in "es" and "en", make four progress requests. The second half fails the school
// request instead, and then no progress is asked for.
TEST_F(SyncRoadTest, ASchoolIsDownloadedThenItsStudentsProgress) {
    const char* teacher =
        R"({"parentId":11,"accessLevel":"TEACHER","school":{"schoolId":3},"language":{"isoCode":"es"},)"
        R"("secondaryLanguage":{"isoCode":"en"}})";
    server.On("GET", "/parent/11", {200, teacher});
    server.On("GET", "/school/3",
              {200, R"({"schoolId":3,"levels":[{"schoolLevelId":4,"courses":[{"courseId":"c1",)"
                    R"("children":[{"childId":1},{"childId":2}]}]}]})"});
    store->zukaUser.parent.accessLevel = "TEACHER";
    store->zukaUser.parent.school = School();
    store->zukaUser.parent.school->schoolId = 3;
    EXPECT_EQ(Run(), End::Menu);
    EXPECT_EQ(ProgressRequests().size(), 4u);
    ASSERT_TRUE(store->school.has_value());
    EXPECT_EQ(store->school->levels.size(), 1u);

    struct Row {
        int status;
        End end;
    };
    for (const Row& row : {Row{401, End::ExpiredSession}, Row{503, End::Maintenance}, Row{500, End::Menu}}) {
        SCOPED_TRACE(row.status);
        server.ClearRequests();
        DataManager::SetUserLogged(1);
        server.OnNext("GET", "/school/3", {row.status, ""});
        EXPECT_EQ(Run(), row.end);
        EXPECT_TRUE(ProgressRequests().empty());
        EXPECT_EQ(DataManager::USER_LOGGED_APP, 1);
    }
}

TEST_F(SyncRoadTest, OfflineAtTheStartShowsTheNoConnectionWindow) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Run(), End::NoConnection);
    // Reachability is global to the process, so it is put back for the tests that follow.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(SyncRoadTest, NoChildrenFinishAtOnce) {
    // Replaces the fixture's parent reply with one whose list is empty; the road must end by
    // itself although no child reply will ever arrive to finish it.
    server.On("GET", "/parent/11", {200, R"({"parentId":11,"children":[]})"});
    EXPECT_EQ(Run(), End::Menu);
    EXPECT_TRUE(ProgressRequests().empty());
}

TEST_F(SyncRoadTest, ABrokenSeasonFileNeverReplacesTheStoredOne) {
    EXPECT_EQ(Run(), End::Menu);
    ASSERT_TRUE(SyncRoad::ExistSeasonFile());
    // Cut off in the middle of an object, so it cannot be parsed although the status is 200.
    server.On("GET", "/season", {200, R"({"seasons":[{"id":)"});
    applied.clear();
    EXPECT_EQ(Run(), End::Menu);
    EXPECT_TRUE(applied.empty());
    // Reads the file stored by the first run. Getting both of its seasons back shows that the
    // broken reply did not overwrite it.
    SyncRoad::LoadSeasonData();
    EXPECT_EQ(applied.size(), 2u);
}

}  // namespace
}  // namespace vandoria::offlinetest
