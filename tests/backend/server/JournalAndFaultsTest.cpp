// The request journal and each injected fault, seen from the game's client.
#include <filesystem>
#include <httplib.h>

#include <gtest/gtest.h>

#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Concept.h"
#include "backend/endpoints/API_Parent.h"
#include "backend/server/BackendServerTest.h"

namespace vandoria::testing {
namespace {

using nlohmann::json;

// Seeds one account with one child before each test and gives the helpers that send requests and
// read back what the server did. Tests compare two views of the same request: the code the game's
// client reports, and the journal or coin count on the server, which differ once a fault is
// injected. The constructor uses EXPECT rather than ASSERT because an ASSERT returns from its
// function, which a constructor does not allow.
class JournalAndFaultsTest : public BackendServerTest {
protected:
    JournalAndFaultsTest() {
        auto seeded = backend.Seed(
            {{"account", {{"email", "ana@example.org"}}}, {"password", "pw"}, {"children", {{{"name", "Leo"}}}}});
        EXPECT_EQ(seeded.status, 200);
        token = seeded.Json()["accessToken"];
        // The token from the seed reply goes straight into the shared account, so tests can send
        // authorised requests without logging in first.
        account.token = {token, "Bearer"};
        account.parent.parentId = seeded.Json()["parent"]["parentId"];
        leo.childId = seeded.Json()["parent"]["children"][0]["childId"];
        // Emptied last, so that entry 0 in a test is that test's own first request.
        backend.ClearJournal();
    }
    // Sends a request down the client's common path and pumps until its callback comes. The -1
    // marks "no callback yet" and is also what comes back if the wait runs out. The tests read 1
    // as success and 0 as no answer.
    int Shared(engine::WebRequestPtr request) {
        int code = -1;
        Endpoint<API>()->WFR(std::move(request), [&code](int c) { code = c; });
        EXPECT_TRUE(RunUntil([&] { return code != -1; }));
        return code;
    }
    // Asks the server directly with the seed's token, so the count does not depend on what the
    // client believes. A refusal gives -1, which can't be mistaken for a child with 0 coins. This
    // is itself a GET of /child: call LastEntry first, and expect it to use up a pending fault on
    // that path.
    int Coins() {
        auto reply = backend.Send("GET", "/child", "", token);
        return reply.status == 200 ? reply.Json()[0]["coins"].get<int>() : -1;
    }
    // An empty journal gives a null json, because back() on an empty array is undefined. Indexing
    // the null yields null, so a comparison fails instead of crashing.
    json LastEntry() {
        json entries = backend.Journal();
        return entries.empty() ? json() : entries.back();
    }

    // Kept apart from account.token, so the seed's own token is still at hand after a test logs in
    // again.
    std::string token;
    ZukaChild leo;
};

TEST_F(JournalAndFaultsTest, TheJournalListsEveryRequestInOrderWithoutSecrets) {
    ASSERT_TRUE(started);
    API_Parent* parent = Endpoint<API_Parent>();
    // The login call reports 1 on success and the plain HTTP status on failure, as the 401 below
    // shows.
    ASSERT_EQ(Run([&](auto cb) {
                  return parent->WFR_POST_Parent_Login(parent->POST_Parent_Login("ana@example.org", "pw"), cb);
              }),
              1);
    ASSERT_EQ(Shared(Endpoint<API_Child>()->PUT_Add_Coins(leo, 4)), 1);
    EXPECT_EQ(Run([&](auto cb) {
                  return parent->WFR_POST_Parent_Login(parent->POST_Parent_Login("ana@example.org", "wrong"), cb);
              }),
              401);

    json entries = backend.Journal();
    // This has to stop the test on a mismatch: the loop runs over the entries but also indexes the
    // three-row table, so a fourth entry would read past its end.
    ASSERT_EQ(entries.size(), 3u);
    // The columns are method, path, status, applied and withToken. The refused login is listed
    // too, but as not applied, and neither login carries a token.
    const std::tuple<const char*, const char*, int, bool, bool> expected[] = {
        {"POST", "/parent/login", 200, true, false},
        {"PUT", "/child/coins", 200, true, true},
        {"POST", "/parent/login", 401, false, false},
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [method, path, status, applied, withToken] = expected[i];
        EXPECT_EQ(entries[i]["method"], method) << i;
        EXPECT_EQ(entries[i]["path"], path) << i;
        EXPECT_EQ(entries[i]["status"], status) << i;
        EXPECT_EQ(entries[i]["applied"], applied) << i;
        EXPECT_EQ(entries[i]["withToken"], withToken) << i;
        EXPECT_EQ(entries[i]["fault"], "") << i;
    }
    EXPECT_LT(entries[0]["seq"].get<int>(), entries[1]["seq"].get<int>());
    // The journal keeps the body as a string that holds JSON, so it needs a second parse before
    // the 4 coins can be read.
    EXPECT_EQ(json::parse(entries[1]["body"].get<std::string>())["coins"], 4);
    const std::string text = entries.dump();
    EXPECT_EQ(text.find("\"pw\""), std::string::npos);
    EXPECT_EQ(text.find("wrong"), std::string::npos);
    // Both the seed's token and the one the account holds after the login are looked for.
    EXPECT_EQ(text.find(token), std::string::npos);
    EXPECT_EQ(text.find(account.token.accessToken), std::string::npos);
}

// The server does the work and then withholds the reply, so the client's 0 does not mean that
// nothing happened. The coins go from 0 to 6 under the dropped reply, then to 7 with the next
// request.
TEST_F(JournalAndFaultsTest, ADroppedReplyIsNoAnswerButTheCoinsWereAdded) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(backend.Fault({{"kind", "drop"}, {"method", "PUT"}, {"path", "/child/coins"}}));
    EXPECT_EQ(Shared(Endpoint<API_Child>()->PUT_Add_Coins(leo, 6)), 0);
    json entry = LastEntry();
    EXPECT_EQ(entry["fault"], "drop");
    EXPECT_EQ(entry["applied"], true);
    EXPECT_EQ(Coins(), 6);
    // The fault took its one request: the next goes through.
    EXPECT_EQ(Shared(Endpoint<API_Child>()->PUT_Add_Coins(leo, 1)), 1);
    EXPECT_EQ(Coins(), 7);
}

// A batch whose reply was lost, sent again under its key (after a restart of the back end
// too), is answered again and adds nothing; another key adds its coins; a key too long is
// refused.
TEST_F(JournalAndFaultsTest, ACoinBatchSentAgainUnderItsKeyIsAddedOnce) {
    ASSERT_TRUE(started);
    API_Child* api = Endpoint<API_Child>();
    // The same batch goes out under different keys, so the key alone decides whether the coins
    // count.
    const ChildCoinDTO batch{leo.childId, 6};
    ASSERT_TRUE(backend.Fault({{"kind", "drop"}, {"method", "PUT"}, {"path", "/child/coins"}}));
    EXPECT_EQ(Shared(api->PUT_Add_Coins(batch, "batch-1")), 0);
    EXPECT_EQ(Coins(), 6);
    // The repeat is reported as a success although the journal marks it as not applied: the client
    // can stop resending, and the total stays at 6.
    EXPECT_EQ(Shared(api->PUT_Add_Coins(batch, "batch-1")), 1);
    EXPECT_EQ(LastEntry()["applied"], false);
    EXPECT_EQ(Coins(), 6);
    backend.Stop();
    std::string error;
    ASSERT_TRUE(backend.Start(&error)) << error;
    // The client holds its own copy of the server's address, so it must be taken again from the
    // restarted back end before the next request.
    API::urlServer = backend.baseUrl();
    EXPECT_EQ(Shared(api->PUT_Add_Coins(batch, "batch-1")), 1);
    EXPECT_EQ(Coins(), 6) << "the key was forgotten with the restart";
    // From 6 coins, the new key adds 6 and the request without a key adds another 6, giving 18.
    EXPECT_EQ(Shared(api->PUT_Add_Coins(batch, "batch-2")), 1);
    EXPECT_EQ(Shared(api->PUT_Add_Coins(batch)), 1);
    EXPECT_EQ(Coins(), 18);
    EXPECT_NE(Shared(api->PUT_Add_Coins(batch, std::string(65, 'k'))), 1);
    EXPECT_EQ(Coins(), 18);
}

TEST_F(JournalAndFaultsTest, AReplyHeldPastTheTimeOutFailsButTheAttemptWasKept) {
    ASSERT_TRUE(started);
    // The client gives up after half a second while the reply is held for 30, so the time-out is
    // certain to come first.
    API::requestTimeout = 0.5;
    ASSERT_TRUE(backend.Fault({{"kind", "delay"}, {"method", "PUT"}, {"path", "/attempt"}, {"seconds", 30}}));
    API_Concept* attempts = Endpoint<API_Concept>();
    ZukaConceptAttemptDTO attempt(leo, "K5_LML_XMN", "EN", {ZukaConceptAttempt("card", "a", true)}, 12, 1,
                                  std::chrono::system_clock::now(), false);
    EXPECT_EQ(Run([&](auto cb) { return attempts->WFR_PUT_ConceptAttempt(attempts->PUT_ConceptAttempt(attempt), cb); }),
              0);
    EXPECT_EQ(LastEntry()["fault"], "delay");
    // The attempt is looked up by a direct request, which shows that it was stored even though the
    // client was told 0.
    auto progress = backend.Send("GET", "/intelligence/EN/child/" + std::to_string(leo.childId) + "/la", "", token);
    ASSERT_EQ(progress.status, 200);
    ASSERT_EQ(progress.Json()["learningActivities"].size(), 1u);
    EXPECT_EQ(progress.Json()["learningActivities"][0]["slug"], "K5_LML_XMN");
}

TEST_F(JournalAndFaultsTest, AnInjectedStatusAnswersTheMatchingRequestsAndAppliesNothing) {
    ASSERT_TRUE(started);
    API_Child* api = Endpoint<API_Child>();
    auto children = [&] { return Run([&](auto cb) { return api->WFR_GET_Children(api->GET_Children(), cb); }); };
    ASSERT_TRUE(backend.Fault({{"kind", "status"}, {"method", "GET"}, {"path", "/child"}, {"status", 503}}));
    // The trailing star lets this fault match /child/coins, and a count of 2 makes it take two
    // requests. The 503 above names an exact path and, without a count, takes one.
    ASSERT_TRUE(
        backend.Fault({{"kind", "status"}, {"method", "PUT"}, {"path", "/child/*"}, {"status", 401}, {"count", 2}}));
    EXPECT_EQ(children(), 503);
    EXPECT_EQ(children(), 1);
    // The shared path reports a 401 as 41, whereas the children request above passes its 503 on
    // unchanged.
    EXPECT_EQ(Shared(api->PUT_Add_Coins(leo, 5)), 41);
    EXPECT_EQ(Shared(api->PUT_Add_Coins(leo, 5)), 41);
    // Neither refused request reached the child, so the third one brings the total to 5 and not
    // 15.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Shared(api->PUT_Add_Coins(leo, 5)), 1);
    EXPECT_EQ(Coins(), 5);
    json entries = backend.Journal();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0]["fault"], "status");
    EXPECT_EQ(entries[0]["status"], 503);
    EXPECT_EQ(entries[0]["applied"], false);
    // A fault that has taken its full count leaves the list by itself.
    EXPECT_TRUE(backend.Send("GET", "/__fault").Json()["faults"].empty());
}

TEST_F(JournalAndFaultsTest, AFaultThatMakesNoSenseIsRefused) {
    ASSERT_TRUE(started);
    // Each row breaks a single rule: an unknown kind, a missing status, a status of 99, a delay of
    // 0 seconds, a path without its leading slash, no method, and a count of 0.
    const json bad[] = {
        {{"kind", "explode"}, {"method", "GET"}, {"path", "/child"}},
        {{"kind", "status"}, {"method", "GET"}, {"path", "/child"}},
        {{"kind", "status"}, {"method", "GET"}, {"path", "/child"}, {"status", 99}},
        {{"kind", "delay"}, {"method", "GET"}, {"path", "/child"}, {"seconds", 0}},
        {{"kind", "drop"}, {"method", "GET"}, {"path", "child"}},
        {{"kind", "drop"}, {"path", "/child"}},
        {{"kind", "drop"}, {"method", "GET"}, {"path", "/child"}, {"count", 0}},
    };
    for (const json& fault : bad) EXPECT_EQ(backend.Send("POST", "/__fault", fault.dump()).status, 400) << fault.dump();
    EXPECT_EQ(backend.Send("POST", "/__fault", "{not json").status, 400);
    // A refused fault must not be left pending, or it would hit a later request.
    EXPECT_TRUE(backend.Send("GET", "/__fault").Json()["faults"].empty());
}

// The control paths can read recovery tokens and add accounts: they answer only with the key the
// server leaves in its data folder, readable by its owner alone.
TEST_F(JournalAndFaultsTest, TheControlPathsAnswerOnlyWithTheKeyOfTheDataFolder) {
    ASSERT_TRUE(started);
    namespace fs = std::filesystem;
    const fs::path key = fs::path(folder.path()) / "control.key";
    ASSERT_TRUE(fs::exists(key));
    // The mask keeps just the group and others bits, so a result of none means that nobody but the
    // owner has any access.
    EXPECT_EQ(fs::status(key).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    // A plain client is used because the backend helper reaches the control paths without being
    // handed a key here, which would defeat the check.
    httplib::Client client("127.0.0.1", backend.port());
    const std::pair<const char*, const char*> paths[] = {
        {"GET", "/__journal"},  {"DELETE", "/__journal"}, {"GET", "/__fault"}, {"POST", "/__fault"},
        {"DELETE", "/__fault"}, {"POST", "/__seed"},      {"GET", "/__outbox"}};
    const json seed = {{"account", {{"email", "eve@example.org"}}}, {"password", "pw"}};
    for (const auto& [method, path] : paths) {
        for (const char* given : {"", "0000"}) {
            httplib::Headers headers;
            if (*given) headers.emplace("X-Control-Key", given);
            const std::string m = method;
            // The seed body is sent to /__fault as well, where it is no valid fault. Getting 403
            // there rather than 400 shows that the key is checked before the body.
            auto result = m == "GET"      ? client.Get(path, headers)
                          : m == "DELETE" ? client.Delete(path, headers)
                                          : client.Post(path, headers, seed.dump(), "application/json");
            ASSERT_TRUE(result) << path;
            EXPECT_EQ(result->status, 403) << method << " " << path << " key '" << given << "'";
        }
    }
    // A 404 means the account is unknown, where a wrong password would give 401, so the refused
    // seeds added nobody.
    EXPECT_EQ(backend.Send("POST", "/parent/login", R"({"email":"eve@example.org","password":"pw"})").status, 404);
}

}  // namespace
}  // namespace vandoria::testing
