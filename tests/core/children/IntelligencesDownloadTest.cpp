/*
 * Runs the progress download against canned server replies and checks which languages are asked
 * for, what ends up on disk and whether the callback runs. The fixture prepares an account with
 * one child and two languages, and a service that restores that child. Each row then sets the
 * first reply, starts a download and waits for it to end.
 */
#include <gtest/gtest.h>

#include "engine/core/Ascii.h"

#include "core/children/ChildrenManager.h"
#include "core/offline/OfflineTestSupport.h"
#include "core/progress/ChildProgressFiles.h"

namespace vandoria::offlinetest {
namespace {

using From = DataManager::childrenIntelligencesFrom;
using testsupport::CannedResponse;

constexpr const char* PROGRESS = R"({"intelligences":[{"slug":"LIN","completeness":0.5}],"learningActivities":[]})";

class IntelligencesDownloadTest : public OfflineTest {
protected:
    IntelligencesDownloadTest() {
        store->zukaUser.token = {"t", "Bearer"};
        store->zukaUser.parent.language.isoCode = "es";
        store->zukaUser.parent.secondaryLanguage.isoCode = "en";
        ZukaChild child;
        child.childId = 4;
        store->zukaUser.parent.children = {child};
        // The account and the stored id must be in place before the service is created, since it
        // restores the selection from them.
        DataManager::SetZukaChildSet("4");
        engine::GameObject::Create("ChildrenManager")->AddComponent<ChildrenManager>();
        Frames(1);
        // Standing good replies for both languages; a row replaces just the next ES one through
        // OnNext. The account says "es" while the paths use "ES".
        for (const char* iso : {"ES", "EN"}) server.On("GET", Path(iso), {200, PROGRESS});
    }
    static std::string Path(const char* iso) { return std::string("/intelligence/") + iso + "/child/4/la"; }
    std::vector<std::string> Requested() const {
        std::vector<std::string> paths;
        for (const auto& r : server.requests()) paths.push_back(r.path);
        return paths;
    }
    static bool Stored(const char* iso) {
        return ChildProgressFiles::GetIntelligencesChildInFile("4", iso).has_value();
    }
};

TEST_F(IntelligencesDownloadTest, PrimaryThenSecondaryLanguageThenDone) {
    struct Row {
        const char* name;
        int primaryStatus;
        std::vector<std::string> requested;
        bool primaryStored;
        bool secondaryStored;
        bool done;
    };
    // A 500 costs only its own language and the download still finishes, while 503 and 401 end it
    // before EN is asked for and without the callback.
    const std::vector<Row> rows = {
        {"both answered", 200, {Path("ES"), Path("EN")}, true, true, true},
        {"primary failed: skipped", 500, {Path("ES"), Path("EN")}, false, true, true},
        {"maintenance stops", 503, {Path("ES")}, false, false, false},
        {"session over stops", 401, {Path("ES")}, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.ClearRequests();
        // Files left by the row before would make Stored report success for a language that failed
        // in this one.
        std::filesystem::remove_all(store->DIR_ROOT + "/4");
        server.OnNext("GET", Path("ES"), {row.primaryStatus, row.primaryStatus == 200 ? PROGRESS : ""});
        bool done = false;
        ASSERT_TRUE(ChildrenManager::DownloadIntelligencesChild(From::AttemptPlayed, [&] { done = true; }));
        EXPECT_EQ(ChildrenManager::state().childrenIntelligencesSelected, From::AttemptPlayed);
        EXPECT_FALSE(ChildrenManager::DownloadIntelligencesChild(From::AttemptPlayed));  // one at a time
        ASSERT_TRUE(RunUntil([] { return !ChildrenManager::DownloadingIntelligences(); }));
        EXPECT_EQ(Requested(), row.requested);
        EXPECT_EQ(Stored("ES"), row.primaryStored);
        EXPECT_EQ(Stored("EN"), row.secondaryStored);
        EXPECT_EQ(done, row.done);
        EXPECT_EQ(maxInFlight, 1u);
    }
}

TEST_F(IntelligencesDownloadTest, NothingStartsWithoutAChild) {
    // The account has no child 99, so the refresh leaves none selected and there is nobody to
    // download for.
    DataManager::SetZukaChildSet("99");
    ChildrenManager::RefreshCurrentChild();
    EXPECT_FALSE(ChildrenManager::DownloadIntelligencesChild(From::AttemptPlayed));
    Frames(5);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace vandoria::offlinetest
