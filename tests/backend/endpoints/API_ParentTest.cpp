/*
 * Drives the parent account requests against a loopback server and checks both ends of each call:
 * what was sent, and what the reply left behind. A test registers a canned reply for a method and
 * path, then passes the started request to its waiting routine. Run ticks frames until the
 * callback stores a code. Codes are mostly 1 for success, 0 for an unmapped failure, or a number
 * the screens tell apart, and the mapping differs by endpoint. The account lives in the fixture,
 * while API_Child::childrenParse and the user names are static and not tied to one test.
 */
#include "backend/endpoints/API_Parent.h"

#include <gtest/gtest.h>

#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/EndpointTest.h"
#include "util/json/NotSoSimpleJSON.h"

namespace vandoria::testing {
namespace {

using testsupport::CannedResponse;

// A family account: the access level is the text "null", not a JSON null, and there is no school.
// The position is filled so that the login test can see it emptied.
const char* LOGIN_HOME =
    R"({"accessToken":"secret-access","tokenType":"Bearer","parent":{"parentId":7,"email":"a@b.c","position":"chef",)"
    R"("accessLevel":"null","school":null,"children":[{"childId":30,"name":"Ana"}]}})";
// Children sit in two places, 99 inside a course and 98 in the parent's own list, so copying
// either into the child list would show up in the staff test.
const char* LOGIN_STAFF =
    R"({"accessToken":"staff-token","tokenType":"Bearer","parent":{"parentId":8,"position":"teacher",)"
    R"("accessLevel":"TEACHER","school":{"schoolId":3,"levels":[{"courses":[{"children":[{"childId":99}]}]}]},)"
    R"("children":[{"childId":98}]}})";

class API_ParentTest : public EndpointTest {
protected:
    API_ParentTest() {
        api = holder->AddComponent<API_Parent>();
        // The base fixture answers false here. This version looks at the account when called, so a
        // refresh during login judges the parent that login has just stored.
        SchoolAccount = [this] { return API_Parent::IsSchoolAccount(account.parent); };
    }
    API_Parent* api = nullptr;
};

TEST_F(API_ParentTest, SignUpCredentialsMapTheirStatuses) {
    // Pairs of HTTP status and expected callback code. A 406 becomes 46 and a 422 becomes 22,
    // while 409 and 401 both fall to 0.
    const std::pair<int, int> cases[] = {{200, 1}, {406, 46}, {422, 22}, {409, 0}, {503, 503}, {401, 0}};
    for (const auto& [status, expected] : cases) {
        // Clearing the account empties the token, which makes the context return no account. It
        // also removes the token that the 200 case stored, so the later refusals start from
        // nothing.
        account = {};
        account.parent.email = "kept@x.org";
        // The same body goes out with every status, so a refusal that still read its body would
        // leave the token "new" behind.
        server.On("PUT", "/parent/signup/credentials",
                  CannedResponse(status, R"({"accessToken":"new","tokenType":"Bearer","parent":{"parentId":5}})"));
        int code;
        // The code needs no initial value: Run sets it to -1 before starting the routine and waits
        // for it to change.
        Run(api->WFR_PUT_Parent_Credentials(api->PUT_Parent_Credentials("ana+1@x.org", "pw"), [&](int c) { code = c; }),
            code);
        EXPECT_EQ(code, expected) << status;
        if (expected == 1) {
            EXPECT_EQ(account.token.accessToken, "new");
            // The new id is kept on the component, apart from the account's parent, which this
            // reply leaves alone.
            EXPECT_EQ(api->parentIDAux, 5);
            EXPECT_EQ(account.parent.email, "kept@x.org");  // the parent is not replaced here
        } else {
            EXPECT_EQ(account.token.accessToken, "") << status;
        }
    }
    auto sent = server.lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->HasHeader("Authorization"));
    auto body = nlohmann::json::parse(sent->body);
    EXPECT_EQ(body["email"], "ana+1@x.org");
    EXPECT_EQ(body["password"], "pw");
    EXPECT_TRUE(body.contains("deviceUid"));
}

TEST_F(API_ParentTest, LoginOfAFamilyAccount) {
    account = {};
    server.On("POST", "/parent/login", CannedResponse(200, LOGIN_HOME));
    // The capture has to exist before the request runs, or the log line written on the reply would
    // be missed.
    engine::Debug::Capture cap;
    int code;
    Run(api->WFR_POST_Parent_Login(api->POST_Parent_Login("a@b.c", "pw"), [&](int c) { code = c; }), code);
    ASSERT_EQ(code, 1);
    EXPECT_EQ(account.token.accessToken, "secret-access");
    EXPECT_EQ(account.parent.parentId, 7);
    EXPECT_EQ(account.parent.position, "");  // no school: position emptied
    EXPECT_FALSE(schoolMode);
    // With school mode off, the children of the reply become the current child list.
    ASSERT_EQ(API_Child::childrenParse.size(), 1u);
    EXPECT_EQ(API_Child::childrenParse[0].childId, 30);
    // The reply is logged masked, never with its token.
    EXPECT_TRUE(cap.Contains("<api><login> - Received response: "));
    EXPECT_FALSE(cap.Contains("secret-access"));

    auto sent = server.lastRequest();
    EXPECT_FALSE(sent->HasHeader("Authorization"));
    // The key must be present with an empty text; a missing key would read as JSON null and fail
    // the comparison.
    EXPECT_EQ(nlohmann::json::parse(sent->body)["deviceUid"], "");
}

TEST_F(API_ParentTest, LoginOfASchoolStaffAccount) {
    account = {};
    // Seeds the static list with child 1, so an untouched list can be told from one refilled with
    // 98 or 99.
    API_Child::childrenParse = {ZukaChild{}};
    API_Child::childrenParse[0].childId = 1;
    server.On("POST", "/parent/login", CannedResponse(200, LOGIN_STAFF));
    int code;
    Run(api->WFR_POST_Parent_Login(api->POST_Parent_Login("t@s.org", "pw"), [&](int c) { code = c; }), code);
    ASSERT_EQ(code, 1);
    EXPECT_TRUE(schoolMode);
    EXPECT_EQ(account.parent.position, "teacher");
    ASSERT_EQ(API_Child::childrenParse.size(), 1u);
    EXPECT_EQ(API_Child::childrenParse[0].childId, 1);  // left as it was
}

TEST_F(API_ParentTest, LoginPassesRefusalsThrough) {
    // Login hands 401, 404 and 503 on unchanged, unlike sign-up, where 401 gives 0. A 500 has no
    // code of its own and becomes 0.
    const std::pair<int, int> cases[] = {{401, 401}, {404, 404}, {503, 503}, {500, 0}};
    for (const auto& [status, expected] : cases) {
        account = {};
        server.On("POST", "/parent/login", CannedResponse(status, "{}"));
        int code;
        Run(api->WFR_POST_Parent_Login(api->POST_Parent_Login("a@b.c", "x"), [&](int c) { code = c; }), code);
        EXPECT_EQ(code, expected) << status;
        EXPECT_EQ(account.token.accessToken, "") << status;
    }
}

// One parent text with the school mode expected from it; the label names the row when a check
// fails.
struct SchoolModeCase {
    const char* label;
    const char* parent;
    bool school;
};

// School mode needs both a real access level and a school. A level that is absent, null or the
// text "null" counts as none, so school 3 alone gives false, and "TEACHER" with a null school
// gives false too.
TEST_F(API_ParentTest, SchoolModeIsDecidedByTheAccessLevelBothReadersAgreeOn) {
    const SchoolModeCase cases[] = {
        {"access level absent", R"({"school":{"schoolId":3}})", false},
        {"access level null", R"({"accessLevel":null,"school":{"schoolId":3}})", false},
        {"access level \"null\"", R"({"accessLevel":"null","school":{"schoolId":3}})", false},
        {"access level real", R"({"accessLevel":"TEACHER","school":{"schoolId":3}})", true},
        {"real level, no school", R"({"accessLevel":"TEACHER","school":null})", false},
    };
    for (const auto& c : cases) {
        auto mapped = NotSoSimpleJSON::Parse<Parent>(c.parent);
        Parent recorded;
        // Stops the test before an empty result is dereferenced below. The second reader runs only
        // if the first one succeeded.
        ASSERT_TRUE(mapped && TryParseJson(c.parent, recorded)) << c.label;
        EXPECT_EQ(mapped->accessLevel, recorded.accessLevel) << c.label;
        EXPECT_EQ(API_Parent::IsSchoolAccount(*mapped), c.school) << c.label;
        EXPECT_EQ(API_Parent::IsSchoolAccount(recorded), c.school) << c.label;
    }
}

TEST_F(API_ParentTest, PersonalDataCarriesTheFirstChildAndReplacesTheParent) {
    server.On("PUT", "/parent/signup/personal",
              CannedResponse(200, R"({"parentId":5,"email":"a@b.c","children":[{"childId":41,"name":"Ana"}]})"));
    Parent parent;
    parent.email = "a@b.c";
    parent.yearOfBirth = 1990;
    parent.language.languageId = 1;
    parent.secondaryLanguage.languageId = 2;
    ChildDTO first;
    first.name = "Ana";
    int code;
    Run(api->WFR_PUT_Parent_Personal(api->PUT_Parent_Personal(parent, first), [&](int c) { code = c; }), code);
    ASSERT_EQ(code, 1);
    ASSERT_EQ(account.parent.children.size(), 1u);
    EXPECT_EQ(account.parent.children[0].childId, 41);
    auto body = nlohmann::json::parse(server.lastRequest()->body);
    // Comparing the whole object proves that just the id is sent; an added name or ISO code would
    // break the equality.
    EXPECT_EQ(body["language"], nlohmann::json({{"languageId", 1}}));
    EXPECT_EQ(body["secondaryLanguage"], nlohmann::json({{"languageId", 2}}));
    ASSERT_EQ(body["childs"].size(), 1u);
    EXPECT_EQ(body["childs"][0]["name"], "Ana");
    EXPECT_EQ(server.lastRequest()->Header("Authorization"), "Bearer abc.def");

    // Replaces the reply for the same path. A 401 gives 0 here, not the 41 that the profile update
    // returns.
    server.On("PUT", "/parent/signup/personal", CannedResponse(401, ""));
    Run(api->WFR_PUT_Parent_Personal(api->PUT_Parent_Personal(parent, first), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 0);
}

TEST_F(API_ParentTest, LogoutCarriesNoTokenAndNoBody) {
    server.On("POST", "/parent/logout", CannedResponse(200, ""));
    int code;
    Run(api->WFR_POST_Parent_Logout(api->POST_Parent_Logout(), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 1);
    auto sent = server.lastRequest();
    // The account still holds the fixture's token, so the missing header comes from how this
    // request is built.
    EXPECT_FALSE(sent->HasHeader("Authorization"));
    EXPECT_EQ(sent->body, "");
}

TEST_F(API_ParentTest, PasswordRequestsEncodeWhatTheUserTyped) {
    // Typed text must be percent-encoded: "+" becomes %2B and "@" becomes %40 in the query, and
    // the slash in "a/b" becomes %2F so that the token stays one path segment.
    server.On("POST", "/parent/reset-password", CannedResponse(404, ""));
    server.On("POST", "/recovery/a%2Fb", CannedResponse(200, ""));
    server.On("POST", "/parent/change-password/a%2Fb", CannedResponse(401, ""));
    int code;
    Run(api->WFR_Parent_ResetPassword(api->POST_Parent_ResetPassword("ana+kids@mail.com"), [&](int c) { code = c; }),
        code);
    EXPECT_EQ(code, 404);
    EXPECT_EQ(server.lastRequest()->path, "/parent/reset-password?email=ana%2Bkids%40mail.com");
    EXPECT_FALSE(server.lastRequest()->HasHeader("Authorization"));
    Run(api->WFR_Parent_ValidateRecoveyToken(api->POST_Parent_ValidateRecoveyToken("a/b"), [&](int c) { code = c; }),
        code);
    EXPECT_EQ(code, 1);
    Run(api->WFR_Parent_ChangePassword(api->POST_Parent_ChangePassword("a/b", "new pw"), [&](int c) { code = c; }),
        code);
    EXPECT_EQ(code, 401);
    EXPECT_EQ(server.lastRequest()->body, R"({"password":"new pw"})");
}

TEST_F(API_ParentTest, AccountDownloadKnowsOnlyMaintenance) {
    const std::pair<int, int> cases[] = {{401, 0}, {503, 503}, {500, 0}};
    for (const auto& [status, expected] : cases) {
        server.On("GET", "/parent/7", CannedResponse(status, "{}"));
        int code;
        Run(api->WFR_GET_Parent(api->GET_Parent("7"), [&](int c) { code = c; }), code);
        EXPECT_EQ(code, expected) << status;
    }
    // The child's coins arrive as the text "5" instead of a number. The reply must still be
    // accepted and child 4 must reach the account.
    server.On("GET", "/parent/7",
              CannedResponse(200, R"({"parentId":7,"email":"n@x.org","children":[{"childId":4,"coins":"5"}]})"));
    int code;
    Run(api->WFR_GET_Parent(api->GET_Parent("7"), [&](int c) { code = c; }), code);
    ASSERT_EQ(code, 1);
    EXPECT_EQ(account.parent.email, "n@x.org");
    ASSERT_EQ(account.parent.children.size(), 1u);
    EXPECT_EQ(account.parent.children[0].childId, 4);
    EXPECT_EQ(server.lastRequest()->Header("Authorization"), "Bearer abc.def");
}

TEST_F(API_ParentTest, ProfileDeletionAndReportsUseTheirMappings) {
    // The same status means different things by endpoint: 401 gives 41 for the profile update but
    // 0 for the device report.
    server.On("POST", "/parent", CannedResponse(401, ""));
    server.On("DELETE", "/parent", CannedResponse(503, ""));
    server.On("PUT", "/parent/info/device", CannedResponse(401, ""));
    server.On("PUT", "/parent/info/user", CannedResponse(200, ""));
    Parent parent;
    parent.parentId = 7;
    parent.firstName = "Eva";
    int code;
    Run(api->WFR_POST_Parent(api->POST_Parent(parent), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 41);
    auto body = nlohmann::json::parse(server.lastRequest()->body);
    EXPECT_EQ(body["parentId"], 7);
    EXPECT_EQ(body["firstName"], "Eva");
    // The profile is sent through a narrower record, so the parent's password field does not
    // travel with it.
    EXPECT_FALSE(body.contains("password"));
    Run(api->WFR_DELETE_Parent(api->DELETE_Parent(), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 503);
    Run(api->WFR_PUT_Parent_DeviceInfo(api->PUT_Parent_DeviceInfo({}), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(server.lastRequest()->HasHeader("Authorization"));
    Run(api->WFR_PUT_User_AppInfo(api->PUT_User_AppInfo({}), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 1);
    // The user report goes out without the token although the account has one, while the device
    // report above carries it.
    EXPECT_FALSE(server.lastRequest()->HasHeader("Authorization"));
}

TEST_F(API_ParentTest, EveryNewLoginResetsTheUsersPreferences) {
    // The names are static and outlive the fixture. The first call raises the counter to 1; once
    // the current name equals the new one, a second call leaves it at 1.
    API_Parent::newUsernameLogged = "a@b.c";
    account.parent.email = "a@b.c";
    API_Parent::ProcessUserLogged();  // no previous user known: a new user
    EXPECT_EQ(userLoggedCalls, 1);
    API_Parent::currentUsernameLogged = "a@b.c";
    EXPECT_TRUE(API_Parent::SameUserLogged());
    API_Parent::ProcessUserLogged();
    EXPECT_EQ(userLoggedCalls, 1);
}

}  // namespace
}  // namespace vandoria::testing
