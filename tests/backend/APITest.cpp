#include "backend/API.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "backend/Endpoints.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

using namespace vandoria;
using engine::WebRequest;
using testsupport::CannedResponse;
using namespace std::chrono_literals;

namespace {

// A component of some screen that runs a waiting routine.
class Caller : public engine::Behaviour {};

class APITest : public testsupport::EngineTest {
protected:
    // The context holds functions and not values, so the account is looked up whenever it is asked
    // for, and a test can sign out halfway by clearing `signedIn`. The token pair is joined type
    // first, as "Bearer abc.def".
    APITest() {
        API::urlServer = server.baseUrl();
        account.token = {"abc.def", "Bearer"};
        SetBackendContext({
            .account = [this]() -> const ZukaUser* { return signedIn ? &account : nullptr; },
            .languages = [this] { return &languages; },
        });
        auto* holder = engine::GameObject::Create("DataManager");
        api = holder->AddComponent<API>();
        caller = engine::GameObject::Create("Screen")->AddComponent<Caller>();
    }
    // The network stops here, before the server, the account and the language list are destroyed
    // as members.
    ~APITest() override { WebRequest::Shutdown(); }

    // Runs frames until `done` holds, polling the network in between (bounded).
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is checked after each tick and before the poll, so a result that is
        // already there costs no network wait. The 2000 rounds are a limit: false means the
        // condition never held.
        for (int i = 0; i < 2000; ++i) {
            player->Tick(1.0f / 64.0f);
            if (done()) return true;
            WebRequest::Poll(10);
        }
        return false;
    }
    // Runs frames until `request` is done and one more frame for the routine to report.
    void Settle(const engine::WebRequestPtr& request) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
        Frames(2);
    }

    testsupport::LoopbackServer server;
    ZukaUser account;
    bool signedIn = true;
    // The list starts with one blank language, so a reader that ran when it should not have would
    // show as a changed size or code.
    std::vector<Language> languages{Language()};
    API* api = nullptr;
    Caller* caller = nullptr;
};

TEST_F(APITest, RequestsCarryTheJsonTypeAndTheTokenWhenAsked) {
    EXPECT_EQ(API::GetToken(), "Bearer abc.def");
    server.On("PUT", "/child/coins", CannedResponse(200, "{}"));
    server.On("PUT", "/parent/info/user", CannedResponse(200, "{}"));

    std::vector<int> codes;
    api->WFR(API::NewRequest(WebRequest::Method::Put, Endpoints::CHILD_COINS, true, R"({"coins":3})"),
             [&](int code) { codes.push_back(code); });
    api->WFR(API::NewRequest(WebRequest::Method::Put, Endpoints::PARENT_INFO_USER, false, R"({"app":"1.0"})"),
             [&](int code) { codes.push_back(code); });
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 2; }));
    // Both canned replies are 200, which is reported as 1, not as the status itself.
    EXPECT_EQ(codes, (std::vector<int>{1, 1}));

    auto got = server.requests();
    ASSERT_EQ(got.size(), 2u);
    // The two requests are under way together and may arrive in either order. Sorting by path puts
    // "/child/coins" first for the checks below.
    std::sort(got.begin(), got.end(), [](auto& a, auto& b) { return a.path < b.path; });
    EXPECT_EQ(got[0].path, "/child/coins");
    EXPECT_EQ(got[0].Header("Authorization"), "Bearer abc.def");
    EXPECT_EQ(got[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(got[0].body, R"({"coins":3})");
    EXPECT_EQ(got[1].path, "/parent/info/user");
    // The second request was made with the token flag off, so it has no such header although
    // somebody is signed in.
    EXPECT_FALSE(got[1].HasHeader("Authorization"));
    EXPECT_EQ(got[1].Header("Content-Type"), "application/json");

    // Nobody signed in: no token to send.
    signedIn = false;
    EXPECT_EQ(API::GetToken(), "");
    EXPECT_FALSE(api->GET_Languages()->requestHeaders().contains("Authorization"));
}

TEST_F(APITest, EveryMappingTranslatesEveryStatus) {
    // 0 stands for no answer at all. No server can reply with it, so that case is sent to a closed
    // port below.
    const std::vector<long> statuses = {200, 0, 401, 403, 404, 406, 409, 422, 503};
    struct Row {
        ResultMapping mapping;
        const char* name;
        std::vector<int> codes;  // in the order of `statuses`
    };
    // Each number is the code for the status in the same position. For 401, the third column,
    // Session gives 41, PassThrough gives 401 and Maintenance gives 0. For 503 most rows give 503,
    // but Shared and Attempt give 0.
    const Row rows[] = {
        {ResultMapping::Session, "session", {1, 0, 41, 0, 0, 0, 0, 0, 503}},
        {ResultMapping::Maintenance, "maintenance", {1, 0, 0, 0, 0, 0, 0, 0, 503}},
        {ResultMapping::PassThrough, "pass-through", {1, 0, 401, 0, 404, 0, 0, 0, 503}},
        {ResultMapping::SignUp, "sign-up", {1, 0, 0, 0, 0, 46, 0, 22, 503}},
        {ResultMapping::Shared, "shared", {1, 0, 41, 41, 0, 0, 0, 0, 0}},
        {ResultMapping::Attempt, "attempt", {1, 0, 41, 0, 0, 0, 0, 0, 0}},
        {ResultMapping::Generic, "generic", {1, 41, 41, 41, 41, 41, 41, 41, 503}},
    };
    testsupport::ClosedPort closed;
    for (long status : statuses)
        if (status) server.On("POST", "/status/" + std::to_string(status), CannedResponse(int(status), R"({"id":1})"));

    for (const auto& row : rows) {
        // -1 means not reported yet. It is not among the expected codes, so the wait below is over
        // once no -1 is left.
        std::vector<int> got(statuses.size(), -1);
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            auto request =
                API::NewRequest(WebRequest::Method::Post, "/status/" + std::to_string(statuses[i]), true, "{}");
            // Only the address is swapped, so the request is otherwise built like the rest.
            if (statuses[i] == 0) request->url = closed.baseUrl() + "/status/0";
            // The index is captured by value because the callback runs after the loop has moved
            // on. The results are captured by reference and outlive the wait.
            auto report = [&got, i](int code) { got[i] = code; };
            // Shared and Generic are reached through the two forms of `WFR`, while the other
            // mappings are handed straight to `WaitForReply` on the screen's component.
            if (row.mapping == ResultMapping::Shared) {
                api->WFR(request, report);
            } else if (row.mapping == ResultMapping::Generic) {
                api->WFR<Language>(request, [report](int code, std::optional<Language>) { report(code); });
            } else {
                caller->StartCoroutine(API::WaitForReply(request, row.mapping, "<api><test>", nullptr, report));
            }
        }
        ASSERT_TRUE(RunUntil([&] { return std::count(got.begin(), got.end(), -1) == 0; })) << row.name;
        EXPECT_EQ(got, row.codes) << row.name;
    }
}

TEST_F(APITest, FailuresAreLoggedWithTheRoutinesTagAndStatus) {
    engine::Debug::Capture log;
    server.On("GET", "/language", CannedResponse(503, "down"));
    int code = -1;
    caller->StartCoroutine(api->WFR_GET_Languages(api->GET_Languages(), [&](int c) { code = c; }));
    ASSERT_TRUE(RunUntil([&] { return code != -1; }));
    EXPECT_EQ(code, 503);
    // The line is made of the routine's tag, the error text with the HTTP status line, and the
    // status number again, hence the two 503s.
    EXPECT_TRUE(
        log.Contains("<api><languages> There was an error sending request: HTTP/1.1 503 Service Unavailable 503"));
    EXPECT_EQ(languages.size(), 1u);  // readers run only on success
}

TEST_F(APITest, ATimeOutIsAFailureWithNoAnswer) {
    API::requestTimeout = 0.2;
    // The replies are held back for ten seconds, far beyond the time-out set above, so the
    // requests end without an answer.
    server.On("GET", "/language", CannedResponse(200, "[]").WithDelay(10s));
    server.On("GET", "/school/3", CannedResponse(200, "{}").WithDelay(10s));
    engine::Debug::Capture log;

    int languagesCode = -1, genericCode = -1;
    std::optional<std::pair<std::int64_t, std::string>> genericError;
    caller->StartCoroutine(api->WFR_GET_Languages(api->GET_Languages(), [&](int c) { languagesCode = c; }));
    api->WFR<Language>(API::NewRequest(WebRequest::Method::Get, "/language", true),
                       [&](int c, std::optional<Language>) { genericCode = c; });
    api->GET_Generic<std::string>(
        Endpoints::SchoolById(3), [](std::string) { ADD_FAILURE() << "no reply came"; },
        [&](std::int64_t status, std::string error) { genericError.emplace(status, error); });
    // The same time-out is seen in three ways: the languages routine reports 0, the typed `WFR`
    // reports 41, and the generic call passes status 0 with the error text.
    ASSERT_TRUE(RunUntil([&] { return languagesCode != -1 && genericCode != -1 && genericError; }));

    EXPECT_EQ(languagesCode, 0);
    EXPECT_EQ(genericCode, 41);
    EXPECT_EQ(genericError->first, 0);
    EXPECT_EQ(genericError->second, "Request timeout");
    EXPECT_TRUE(log.Contains("<api><languages> There was an error sending request: Request timeout 0"));
    EXPECT_TRUE(log.Contains("<api> GET Generic: /school/3"));
    EXPECT_EQ(languages.size(), 1u);
}

TEST_F(APITest, NonAsciiBodiesReachTheBackEndAsUtf8) {
    // The UTF-8 bytes are written as escapes, so the test does not depend on how the source file
    // is encoded.
    const std::string body = "{\"name\":\"Jos\xC3\xA9 \xD9\x85\xD8\xB1\xD9\x8A\xD9\x85\"}";
    server.On("POST", "/child", CannedResponse(200, body));
    std::string reply;
    api->POST_Generic<std::string>(
        Endpoints::CHILD, body, [&](std::string r) { reply = std::move(r); },
        [](std::int64_t status, std::string) { ADD_FAILURE() << status; });
    ASSERT_TRUE(RunUntil([&] { return !reply.empty(); }));

    auto got = server.lastRequest();
    EXPECT_EQ(got->body, body);
    // The length counts bytes, not characters: the accented letter in the first name counts as
    // two.
    EXPECT_EQ(got->Header("Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(got->Header("Authorization"), "Bearer abc.def");
    EXPECT_EQ(reply, body);
}

TEST_F(APITest, GenericRequestsReadTheirReplyAndPassFailuresThrough) {
    engine::Debug::Capture log;
    server.On("GET", "/school/3", CannedResponse(200, R"({"languageId":3,"name":"Portugu\u00eas","isoCode":"PT"})"));
    server.On("DELETE", "/course/9", CannedResponse(401, "expired"));
    // This is a success by status whose body cannot be read as a `Language`, so it must end in the
    // error callback.
    server.On("PUT", "/school-level", CannedResponse(200, "<html>"));

    std::optional<Language> read;
    std::vector<std::pair<std::int64_t, std::string>> errors;
    auto onError = [&](std::int64_t status, std::string error) { errors.emplace_back(status, error); };
    api->GET_Generic<Language>(
        Endpoints::SchoolById(3), [&](Language l) { read = l; }, onError);
    api->DELETE_Generic<std::string>(
        Endpoints::CourseById("9"), "", [](std::string) { ADD_FAILURE(); }, onError);
    api->PUT_Generic<Language>(
        Endpoints::SCHOOL_LEVEL, "{}", [](Language) { ADD_FAILURE(); }, onError);
    ASSERT_TRUE(RunUntil([&] { return read && errors.size() == 2; }));

    EXPECT_EQ(read->isoCode, "PT");
    EXPECT_EQ(read->name, "Portugu\xC3\xAAs");
    // The two failures may arrive in either order. Sorting puts status 0, the unreadable reply,
    // before 401.
    std::sort(errors.begin(), errors.end());
    EXPECT_EQ(errors[0].first, 0);  // readable as nothing: reported, not dropped
    EXPECT_EQ(errors[1], (std::pair<std::int64_t, std::string>{401, "HTTP/1.1 401 Unauthorized"}));
    EXPECT_TRUE(log.Contains("<api> - Sending DELETE " + server.baseUrl() + "/course/9"));
    EXPECT_TRUE(log.Contains("<api> - Sending PUT " + server.baseUrl() + "/school-level"));
    EXPECT_TRUE(log.Contains("<api> - Received response: {\"languageId\":3"));
}

TEST_F(APITest, RepliesAreLoggedWithoutTheirSecrets) {
    engine::Debug::Capture log;
    server.On("POST", "/user",
              CannedResponse(
                  200, R"({"user":{"name":"Ana","password":"pw-77"},"accessToken":"tok-123","tokenType":"Bearer"})"));
    bool done = false;
    api->POST_Generic<std::string>(
        Endpoints::USER, R"({"email":"a@b.c","password":"pw-77"})",
        [&](std::string r) {
            done = true;
            EXPECT_NE(r.find("tok-123"), std::string::npos);  // the caller still gets it
        },
        [](std::int64_t, std::string) { ADD_FAILURE(); });
    ASSERT_TRUE(RunUntil([&] { return done; }));

    // The password is hidden although it lies one level down, and the name beside it stays
    // readable. The token type is hidden as well as the token.
    EXPECT_TRUE(
        log.Contains("<api> - Received response: {\"user\":{\"name\":\"Ana\",\"password\":\"(set)\"},"
                     "\"accessToken\":\"(set)\",\"tokenType\":\"(set)\"}"));
    // Every captured entry is searched, not just the reply's, so the password in the request body
    // and the signed-in token are covered too.
    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.message.find("tok-123"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("pw-77"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("abc.def"), std::string::npos) << entry.message;
    }
}

TEST_F(APITest, LoggedRepliesHideEchoedAuthorizationAndTheTokenAnywhere) {
    struct Case {
        std::string reply;
        std::string logged;
    };
    // The account's token is replaced wherever it stands: in a value, as a key, in an array or in
    // plain text. The text "Bearer token= abc" does not hold that token, and is logged as its
    // length alone, 17 bytes. The last two cases nest 100000 brackets, one unclosed and one valid
    // JSON, and are also cut down to their size.
    const Case cases[] = {
        {R"j({"headers":{"Authorization":"Bearer abc.def"}})j", R"j({"headers":{"Authorization":"(set)"}})j"},
        {R"j({"echo":"you sent abc.def twice: abc.def"})j", R"j({"echo":"you sent (set) twice: (set)"})j"},
        {R"j({"abc.def":1})j", R"j({"(set)":1})j"},
        {R"j(["abc.def"])j", R"j(["(set)"])j"},
        {"plain abc.def text", "plain (set) text"},
        {"Bearer token= abc", "(17 bytes)"},
        {std::string(100000, '['), "(100000 bytes)"},
        {std::string(100000, '[') + std::string(100000, ']'), "(200000 bytes)"},
    };
    for (const auto& c : cases) {
        // Only the first 40 characters go into the trace, as the longest reply has 200000.
        SCOPED_TRACE(c.reply.substr(0, 40));
        EXPECT_EQ(API::LoggableReply(c.reply), c.logged);
    }
}

TEST_F(APITest, LanguagesReplaceTheListInReplyOrder) {
    engine::Debug::Capture log;
    struct Case {
        const char* reply;
        int code;
        std::vector<std::string> isoCodes;  // the list afterwards
    };
    // An empty array is a readable reply, so it counts as success and empties the list. The last
    // two replies also come with status 200, but report 0 and leave the list as it was.
    const Case cases[] = {
        {R"([{"languageId":2,"name":"English","isoCode":"EN"},{"languageId":1,"name":"Espa\u00f1ol","isoCode":"ES"}])",
         1,
         {"EN", "ES"}},
        {"[]", 1, {}},
        // A success that cannot be read reports a failure and keeps the list.
        {"<html>maintenance</html>", 0, {"AR"}},
        {R"([{"languageId":"one"}])", 0, {"AR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // The list is reset on each round to a single AR entry, which no reply contains. Finding
        // AR afterwards therefore proves that the list was kept.
        languages = {Language("AR")};
        languages[0].isoCode = "AR";
        server.On("GET", "/language", CannedResponse(200, c.reply));
        auto request = api->GET_Languages();
        EXPECT_EQ(request->url, server.baseUrl() + "/language");
        int code = -1;
        caller->StartCoroutine(api->WFR_GET_Languages(request, [&](int r) { code = r; }));
        ASSERT_TRUE(RunUntil([&] { return code != -1; }));
        EXPECT_EQ(code, c.code);
        std::vector<std::string> isoCodes;
        for (const auto& l : languages) isoCodes.push_back(l.isoCode);
        EXPECT_EQ(isoCodes, c.isoCodes);
        EXPECT_EQ(server.lastRequest()->method, "GET");
        EXPECT_EQ(server.lastRequest()->Header("Authorization"), "Bearer abc.def");
    }
    EXPECT_TRUE(log.Contains("<languages> - Languages count: 2"));
    EXPECT_TRUE(log.Contains("<languages> - Languages count: 0"));
}

TEST_F(APITest, NoCallbackOrReaderRunsAfterTheCallerIsDestroyed) {
    // The delay leaves time to destroy the objects before the replies come.
    server.On("GET", "/language", CannedResponse(200, R"([{"languageId":2,"isoCode":"EN"}])").WithDelay(100ms));
    server.On("PUT", "/child/items", CannedResponse(200, "{}").WithDelay(100ms));
    int calls = 0;

    // The endpoint's own routine, on the screen that asked.
    auto languagesRequest = api->GET_Languages();
    caller->StartCoroutine(api->WFR_GET_Languages(languagesRequest, [&](int) { ++calls; }));
    // The routine was started on this screen's component, so destroying its object ends the
    // routine, though the request itself goes on.
    engine::Destroy(caller->gameObject());

    // The shared routine, on the API component.
    auto itemsRequest = API::NewRequest(WebRequest::Method::Put, Endpoints::CHILD_ITEMS, true, "{}");
    api->WFR(itemsRequest, [&](int) { ++calls; });
    engine::Destroy(api->gameObject());

    // No callback will come to wait for, so the wait is on the requests themselves.
    Settle(languagesRequest);
    Settle(itemsRequest);
    // A success here shows that the callbacks were silent because their owners were gone, and not
    // because the request failed.
    EXPECT_EQ(languagesRequest->result(), WebRequest::Result::Success);  // the answer came
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(languages.size(), 1u);
    // The reply held one language too, so the size alone would not show a change. The blank code
    // shows that the reader did not run.
    EXPECT_EQ(languages[0].isoCode, "");
}

TEST(APIValuesTest, AnIntIsGivenOnlyForAnIntegerInsideIntsRange) {
    // Whatever is not a whole number within int's range gives 0, and so do other JSON types. 4.0
    // counts as whole and gives 4, while 3000000000 is above 2147483647 and gives 0. The last
    // number is 2^64 - 1, which a plain cast would typically turn into -1. The lowest int is
    // written as a subtraction because 2147483648 does not fit an int literal.
    const std::pair<const char*, int> cases[] = {
        {"7", 7},
        {"-7", -7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"3000000000", 0},
        {"-3000000000", 0},
        {"1e300", 0},
        {"-1e300", 0},
        {"2.5", 0},
        {"4.0", 4},
        {"null", 0},
        {"\"7\"", 0},
        {"true", 0},
        {"[1]", 0},
        {"18446744073709551615", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(API::GetIntValue(nlohmann::ordered_json::parse(text)), expected) << text;
}

// A write goes on a connection of its own, a read may share one.
TEST(APIRequestsTest, WritesForbidConnectionReuse) {
    using M = WebRequest::Method;
    // Only the read leaves reuse open; all three writing methods forbid it.
    for (auto [method, forbid] : {std::pair{M::Get, false}, {M::Put, true}, {M::Post, true}, {M::Delete, true}})
        EXPECT_EQ(API::NewRequest(method, "/child/coins", false)->forbidReuse, forbid);
}

TEST(EndpointsTest, UserValuesAreEncodedForTheirPlace) {
    // In a query a bare plus is commonly read as a space, so it becomes %2B.
    EXPECT_EQ(Endpoints::ParentResetPassword("ana+kids@mail.com"),
              "/parent/reset-password?email=ana%2Bkids%40mail.com");
    // A slash inside the value would split the path into another segment, so it becomes %2F. In
    // the next check a question mark, which would start a query, becomes %3F.
    EXPECT_EQ(Endpoints::Recovery("a/b c"), "/recovery/a%2Fb%20c");
    EXPECT_EQ(Endpoints::ParentChangePassword("x?y"), "/parent/change-password/x%3Fy");
    EXPECT_EQ(Endpoints::ChildAllIntelligences("ES", 42), "/intelligence/ES/child/42/la");
    // The id is larger than 32 bits can hold, so this fails if it is narrowed on the way.
    EXPECT_EQ(Endpoints::ParentById(9000000000LL), "/parent/9000000000");
}

}  // namespace
