// The store file: accounts across a restart, secrets never in the clear, a damaged file kept.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"

#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Parent.h"
#include "backend/server/BackendServerTest.h"

namespace vandoria::testing {
namespace {

namespace fs = std::filesystem;

// Helpers for tests that stop the back end, look at or replace its store file, and start it again
// on the same folder.
class StoreFileTest : public BackendServerTest {
protected:
    // Returns 1 on success and the HTTP status otherwise, so a test can tell an unknown account
    // (404) from one that was kept.
    int Login(const std::string& password) {
        API_Parent* parent = Endpoint<API_Parent>();
        return Run([&](auto cb) {
            return parent->WFR_POST_Parent_Login(parent->POST_Parent_Login("ana@example.org", password), cb);
        });
    }
    std::string StorePath() const { return folder.path() + "/store.json"; }
};

TEST_F(StoreFileTest, ARestartKeepsAccountsChildrenAndSessions) {
    ASSERT_TRUE(started);
    auto seeded = backend.Seed(
        {{"account", {{"email", "ana@example.org"}}}, {"password", "pw-1"}, {"children", {{{"name", "Leo"}}}}});
    ASSERT_EQ(seeded.status, 200);
    ASSERT_EQ(Login("pw-1"), 1);
    // Copied out of the static list that the login filled, which is loaded again after the
    // restart.
    ZukaChild leo = API_Child::childrenParse.at(0);
    int code = -1;
    Endpoint<API>()->WFR(Endpoint<API_Child>()->PUT_Add_Coins(leo, 12), [&](int c) { code = c; });
    ASSERT_TRUE(RunUntil([&] { return code != -1; }));
    ASSERT_EQ(code, 1);

    // The first run has to end before the second starts, as two servers can't share a folder. A
    // result of 0 is required here, so a failed exit stops the test.
    ASSERT_EQ(backend.Stop(), 0);
    std::string error;
    ASSERT_TRUE(backend.Start(&error)) << error;
    API::urlServer = backend.baseUrl();

    // The session's token still holds, and the account still logs in.
    API_Child* api = Endpoint<API_Child>();
    // This comes before any new login, so it can succeed only if the session itself was stored.
    ASSERT_EQ(Run([&](auto cb) { return api->WFR_GET_Children(api->GET_Children(), cb); }), 1);
    ASSERT_EQ(API_Child::childrenParse.size(), 1u);
    EXPECT_EQ(API_Child::childrenParse[0].name, "Leo");
    EXPECT_EQ(API_Child::childrenParse[0].coins, 12);
    EXPECT_EQ(Login("pw-1"), 1);
    // Ids go on from where they were.
    auto second = backend.Seed({{"account", {{"email", "bea@example.org"}}}, {"password", "pw-2"}});
    // The new id must be higher than the old one; a counter that began again after the restart
    // could hand out an id already in use.
    EXPECT_GT(second.Json()["parent"]["parentId"].get<int>(), seeded.Json()["parent"]["parentId"].get<int>());
}

TEST_F(StoreFileTest, ASecondServerOnTheSameFolderIsRefused) {
    ASSERT_TRUE(started);
    // It is given the folder of the server that is still running. The refusal must name the
    // reason, and the first server must go on answering.
    testsupport::LocalBackend second(folder.path());
    std::string said;
    EXPECT_FALSE(second.Start(&said));
    EXPECT_NE(said.find("in use"), std::string::npos) << said;
    EXPECT_EQ(backend.Send("GET", "/probe").status, 200);
}

TEST_F(StoreFileTest, NeitherPasswordsNorTokensAreStoredInTheClear) {
    ASSERT_TRUE(started);
    auto seeded = backend.Seed({{"account", {{"email", "ana@example.org"}}}, {"password", "plain-secret"}});
    ASSERT_EQ(seeded.status, 200);
    ASSERT_EQ(Login("plain-secret"), 1);
    // Read after the login, so that the file has had both the seed's session and the login's
    // session to record.
    auto text = engine::ReadFile(StorePath());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("plain-secret"), std::string::npos);
    EXPECT_EQ(text->find(seeded.Json()["accessToken"].get<std::string>()), std::string::npos);
    EXPECT_EQ(text->find(account.token.accessToken), std::string::npos);
    // With the group and others bits masked out and nothing left, access belongs to the owner
    // alone.
    EXPECT_EQ(fs::status(StorePath()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(StoreFileTest, ADamagedStoreIsKeptAsideAndTheServerStartsEmpty) {
    ASSERT_TRUE(started);
    ASSERT_EQ(backend.Seed({{"account", {{"email", "ana@example.org"}}}, {"password", "pw"}}).status, 200);
    // Stopped first, so that the running server can't write its own store over the damaged one.
    backend.Stop();
    // The JSON breaks off in the middle of the first account, as a write cut short would leave it.
    const std::string damaged = R"({"version":1,"accounts":[{"parent":)";
    ASSERT_TRUE(engine::WriteFileAtomic(StorePath(), damaged));
    std::string error;
    ASSERT_TRUE(backend.Start(&error)) << error;
    API::urlServer = backend.baseUrl();
    EXPECT_EQ(engine::ReadFile(StorePath() + ".damaged"), damaged);
    // The account is unknown now: nothing was rescued from the damaged file.
    EXPECT_EQ(Login("pw"), 404);
    // The next change writes a fresh store beside the kept copy.
    EXPECT_EQ(backend.Seed({{"account", {{"email", "ana@example.org"}}}, {"password", "pw"}}).status, 200);
    EXPECT_EQ(Login("pw"), 1);
    // Saving the new store must leave the copy as it was, byte for byte.
    EXPECT_EQ(engine::ReadFile(StorePath() + ".damaged"), damaged);
}

}  // namespace
}  // namespace vandoria::testing
