// Sign-up, login, logout, password recovery and refused tokens against the local back end,
// through the game's own client.
#include <gtest/gtest.h>

#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Intelligence.h"
#include "backend/endpoints/API_Parent.h"
#include "backend/server/BackendServerTest.h"

namespace vandoria::testing {
namespace {

using nlohmann::json;

// Takes a parent account through its life over HTTP: sign-up, personal details, login, password
// recovery and logout, then checks what is refused. The helpers pair a request with its waiting
// routine and hand both to Run, which ticks frames until the routine reports a code; 1 is success.
// Replies land in the fixture's account and in static lists such as API_Child::childrenParse, so a
// call that needs a token has to follow a sign-up, a login or a token set by hand. The last two
// tests use backend.Send instead, because they compare raw HTTP statuses and choose the token per
// request.
class AccountEndpointsTest : public BackendServerTest {
protected:
    API_Parent* parent() { return Endpoint<API_Parent>(); }

    // On success the new token sits in account.token. Until then the back-end context reports no
    // account, since it returns null while the access token is empty.
    int SignUp(const std::string& email, const std::string& password) {
        return Run([&](auto cb) {
            return parent()->WFR_PUT_Parent_Credentials(parent()->PUT_Parent_Credentials(email, password), cb);
        });
    }
    // The children of the account are read from API_Child::childrenParse after this call, while
    // the parent and the token are read from account.
    int Login(const std::string& email, const std::string& password) {
        return Run(
            [&](auto cb) { return parent()->WFR_POST_Parent_Login(parent()->POST_Parent_Login(email, password), cb); });
    }
    // Needs the token of an earlier sign-up. The values are fixed apart from the child's name, so
    // two calls with the same name send the same details, which the repeat check relies on.
    int Personal(const std::string& childName) {
        Parent p;
        p.firstName = "Ana";
        p.yearOfBirth = 1990;
        // Languages go out as bare ids and are expected back as full records: 1 returns with the
        // code ES and 2 with EN.
        p.language.languageId = 1;
        p.secondaryLanguage.languageId = 2;
        ChildDTO child;
        child.name = childName;
        child.age = 5;
        child.colorAvatar = "FF4953";
        child.primaryLanguage = LanguageDTO(1);
        child.secondaryLanguage = LanguageDTO(2);
        // The preference is sent by id too; intelligence 5 comes back with the slug MUS.
        child.childPreferences = {ChildPreferenceDTO{IntelligenceDTO{5}}};
        return Run(
            [&](auto cb) { return parent()->WFR_PUT_Parent_Personal(parent()->PUT_Parent_Personal(p, child), cb); });
    }
};

TEST_F(AccountEndpointsTest, SignUpLoginAndLogoutThroughTheGamesClient) {
    ASSERT_TRUE(started);
    ASSERT_EQ(SignUp("ana@example.org", "secret-1"), 1);
    // A copy, because account is reset further down and the later login must be compared with this
    // first token.
    const std::string firstToken = account.token.accessToken;
    EXPECT_EQ(account.token.tokenType, "Bearer");
    EXPECT_EQ(firstToken.size(), 64u);

    // What the sign-up flow downloads once it holds a token.
    API* api = Endpoint<API>();
    ASSERT_EQ(Run([&](auto cb) { return api->WFR_GET_Languages(api->GET_Languages(), cb); }), 1);
    // The routine writes into the fixture's own vector, which the context hands out through its
    // languages callback.
    ASSERT_EQ(languages.size(), 4u);
    EXPECT_EQ(languages[0].isoCode, "ES");
    API_Intelligence* intelligence = Endpoint<API_Intelligence>();
    ASSERT_EQ(Run([&](auto cb) { return intelligence->WFR_GET_Intelligences(intelligence->GET_Intelligences(), cb); }),
              1);
    EXPECT_EQ(intelligence->intelligencesInfoBase.size(), 8u);

    // The personal step brings back the parent with the first child; a name outside ASCII stays.
    ASSERT_EQ(Personal("Leo Ñandú"), 1);
    EXPECT_EQ(account.parent.firstName, "Ana");
    EXPECT_EQ(account.parent.language.isoCode, "ES");
    ASSERT_EQ(account.parent.children.size(), 1u);
    // A reference into the account's child list. The second Personal call below may refill that
    // list, so the checks through leo stay ahead of it.
    const ZukaChild& leo = account.parent.children[0];
    EXPECT_GT(leo.childId, 0);
    EXPECT_EQ(leo.name, "Leo Ñandú");
    EXPECT_EQ(leo.secondaryLanguage.isoCode, "EN");
    ASSERT_EQ(leo.childPreferences.size(), 1u);
    EXPECT_EQ(leo.childPreferences[0].intelligence.slug, "MUS");
    // Sent again (a reply that never came), the step adds no second child.
    ASSERT_EQ(Personal("Leo Ñandú"), 1);
    EXPECT_EQ(account.parent.children.size(), 1u);

    // Logout carries no token, so the back end takes it as it comes.
    ASSERT_EQ(Run([&](auto cb) { return parent()->WFR_POST_Parent_Logout(parent()->POST_Parent_Logout(), cb); }), 1);

    // A login (the address in another letter case) gets a new token and the children.
    account = {};
    // The list is static and outlives a reset of account. Emptied here, a size of 1 after the
    // login shows that the login itself filled it.
    API_Child::childrenParse.clear();
    ASSERT_EQ(Login(" ANA@example.org", "secret-1"), 1);
    EXPECT_NE(account.token.accessToken, firstToken);
    EXPECT_EQ(account.parent.email, "ana@example.org");
    ASSERT_EQ(API_Child::childrenParse.size(), 1u);
    EXPECT_EQ(API_Child::childrenParse[0].name, "Leo Ñandú");
    // The language list is refused without a valid token, so this success shows that the new token
    // is accepted, not merely different.
    EXPECT_EQ(Run([&](auto cb) { return api->WFR_GET_Languages(api->GET_Languages(), cb); }), 1);
}

TEST_F(AccountEndpointsTest, RefusedCredentialsGiveTheCodesTheScreensActOn) {
    ASSERT_TRUE(started);
    // The account that the table below collides with; without it, the taken address would be free
    // and the wrong password would meet an unknown address.
    ASSERT_EQ(SignUp("ana@example.org", "secret-1"), 1);
    struct Case {
        const char* what;
        // Held as a function so that nothing is sent while the table is built; the requests go out
        // one at a time, in table order, when the loop calls them.
        std::function<int()> send;
        int expected;
    };
    // Sign-up refusals arrive as the codes 22 and 46, login refusals as the HTTP statuses 401 and
    // 404. The taken address differs from the stored one in letter case alone, and the unknown
    // address comes with a password that is right for Ana, so the address must be what decides.
    const Case cases[] = {
        {"sign-up with a taken address", [&] { return SignUp("Ana@Example.org", "other"); }, 22},
        {"sign-up without a password", [&] { return SignUp("new@example.org", ""); }, 46},
        {"sign-up without an address", [&] { return SignUp("", "pw"); }, 46},
        {"login with a wrong password", [&] { return Login("ana@example.org", "secret-2"); }, 401},
        {"login with an unknown address", [&] { return Login("nobody@example.org", "secret-1"); }, 404},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the label tells
    // which one failed.
    for (const Case& c : cases) EXPECT_EQ(c.send(), c.expected) << c.what;
}

TEST_F(AccountEndpointsTest, APasswordIsRecoveredWithTheTokenOfTheOutbox) {
    ASSERT_TRUE(started);
    // The plus is deliberate: form decoding reads a bare plus as a space, so an address sent
    // without escaping would name a different account and the reset would not find it.
    ASSERT_EQ(SignUp("ana+1@example.org", "old-secret"), 1);
    auto reset = [&](const std::string& email) {
        return Run([&](auto cb) {
            return parent()->WFR_Parent_ResetPassword(parent()->POST_Parent_ResetPassword(email), cb);
        });
    };
    auto validate = [&](const std::string& token) {
        return Run([&](auto cb) {
            return parent()->WFR_Parent_ValidateRecoveyToken(parent()->POST_Parent_ValidateRecoveyToken(token), cb);
        });
    };
    EXPECT_EQ(reset("nobody@example.org"), 404);
    ASSERT_EQ(reset("ana+1@example.org"), 1);  // the plus sign arrives intact
    json outbox = backend.Outbox();
    // One message after two resets: the refused one for the unknown address left nothing in the
    // outbox.
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0]["to"], "ana+1@example.org");
    const std::string recovery = outbox[0]["token"];

    EXPECT_EQ(validate("not-a-token"), 404);
    // Checking a token must not spend it, because the same token is still needed for the password
    // change that follows.
    EXPECT_EQ(validate(recovery), 1);
    ASSERT_EQ(Run([&](auto cb) {
                  return parent()->WFR_Parent_ChangePassword(
                      parent()->POST_Parent_ChangePassword(recovery, "new-secret"), cb);
              }),
              1);
    EXPECT_EQ(validate(recovery), 404);  // used up
    // 401 and not 404: the account is still there, and it is the old password that no longer fits.
    EXPECT_EQ(Login("ana+1@example.org", "old-secret"), 401);
    EXPECT_EQ(Login("ana+1@example.org", "new-secret"), 1);
}

// Every path that needs a token, with none and with a wrong one: refused, and nothing applied.
TEST_F(AccountEndpointsTest, EveryEndpointThatNeedsATokenRefusesAWrongOne) {
    ASSERT_TRUE(started);
    // The ids in these paths need not exist. The account signed up below has no child, yet DELETE
    // /child/1 must answer 401 rather than 404, so the token has to be judged before the record is
    // looked up.
    const std::pair<const char*, const char*> paths[] = {
        {"GET", "/language"},
        {"PUT", "/parent/signup/personal"},
        {"GET", "/parent/1"},
        {"POST", "/parent"},
        {"DELETE", "/parent"},
        {"PUT", "/parent/info/device"},
        {"POST", "/user"},
        {"POST", "/user/logout"},
        {"GET", "/child"},
        {"PUT", "/child"},
        {"POST", "/child"},
        {"DELETE", "/child/1"},
        {"PUT", "/child/coins"},
        {"PUT", "/child/items"},
        {"DELETE", "/child/items"},
        {"POST", "/child/pets"},
        {"GET", "/item-type"},
        {"GET", "/item-type/1"},
        {"GET", "/item-catalog"},
        {"PUT", "/attempt"},
        {"GET", "/intelligence"},
        {"GET", "/intelligence/ES/child/1"},
        {"GET", "/intelligence/ES/child/1/la"},
        {"GET", "/school/1"},
        {"POST", "/school"},
        {"PUT", "/school-level"},
        {"POST", "/school-level"},
        {"DELETE", "/school-level/1"},
        {"PUT", "/course"},
        {"POST", "/course"},
        {"DELETE", "/course/C1"},
    };
    ASSERT_EQ(SignUp("ana@example.org", "secret-1"), 1);
    // Drops what the sign-up recorded, so that the closing loop judges nothing but the refused
    // requests.
    backend.ClearJournal();
    for (const auto& [method, path] : paths) {
        // The empty string stands for no token. The other has 16 characters where an issued token
        // has 64, so it cannot match one.
        for (const std::string token : {"", "0123456789abcdef"}) {
            const auto reply = backend.Send(method, path, R"({"childId":1,"coins":5})", token);
            EXPECT_EQ(reply.status, 401) << method << " " << path << " token '" << token << "'";
        }
    }
    // A 401 alone would not show that the record stayed untouched; the journal tells for each
    // request whether it was applied.
    for (const auto& entry : backend.Journal()) EXPECT_FALSE(entry["applied"].get<bool>()) << entry.dump();
}

TEST_F(AccountEndpointsTest, AnotherAccountsRecordsAreOutOfReach) {
    ASSERT_TRUE(started);
    // Leo's 7 coins and his name are the marks the end of the test looks for after Bea's attempts.
    auto ana = backend.Seed({{"account", {{"email", "ana@example.org"}}},
                             {"password", "pw-ana"},
                             {"children", {{{"name", "Leo"}, {"coins", 7}}}}});
    auto bea = backend.Seed({{"account", {{"email", "bea@example.org"}}}, {"password", "pw-bea"}});
    ASSERT_EQ(ana.status, 200);
    ASSERT_EQ(bea.status, 200);
    // Ids are taken from the seed reply, so the test does not depend on how the server numbers its
    // records.
    const int anaId = ana.Json()["parent"]["parentId"];
    const int leo = ana.Json()["parent"]["children"][0]["childId"];
    const std::string beaToken = bea.Json()["accessToken"];
    const std::string leoId = std::to_string(leo);
    struct Case {
        const char* method;
        std::string path;
        std::string body;
        int expected;
    };
    // Two kinds of refusal: a request that names another parent gets 403, while one that names
    // another account's child gets 404, the same answer as for a child that does not exist.
    const Case cases[] = {
        {"GET", "/parent/" + std::to_string(anaId), "", 403},
        {"PUT", "/child/coins", json{{"childId", leo}, {"coins", 100}}.dump(), 404},
        {"POST", "/child", json{{"childId", leo}, {"name", "Taken"}}.dump(), 404},
        {"DELETE", "/child/" + leoId, "", 404},
        {"PUT", "/attempt", json{{"child", {{"childId", leo}}}, {"learningActivitySlug", "PK3_LLK_DRP"}}.dump(), 404},
        {"GET", "/intelligence/ES/child/" + leoId + "/la", "", 404},
        {"PUT", "/child", json{{"name", "Cuckoo"}, {"parent", {{"parentId", anaId}}}}.dump(), 403},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backend.Send(c.method, c.path, c.body, beaToken).status, c.expected) << c.method << " " << c.path;
    // Read back with Ana's own token. Had one of the writes gone through, the coins would differ
    // from 7 or the name would be Taken.
    const auto kept = backend.Send("GET", "/child", "", ana.Json()["accessToken"]);
    ASSERT_EQ(kept.status, 200);
    EXPECT_EQ(kept.Json()[0]["coins"], 7);
    EXPECT_EQ(kept.Json()[0]["name"], "Leo");
}

}  // namespace
}  // namespace vandoria::testing
