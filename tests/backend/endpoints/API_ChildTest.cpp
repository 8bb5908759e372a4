/*
 * Covers reading children out of login and parent replies, then the child requests against a
 * canned server. The parser fills the static childrenParse, while the request tests follow one
 * path: a method builds the request, a WFR routine waits for it and hands a result code to the
 * callback. A 200 gives 1 and a lost session gives 41. Parsed results sit in static members that
 * outlive a single test, so tests set or replace them before looking.
 */
#include "backend/endpoints/API_Child.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

#include "backend/endpoints/EndpointTest.h"

using namespace vandoria;

namespace {

// One reply and the child ids expected from it, in the order of the reply. The label names the row
// when a check fails.
struct Case {
    const char* label;
    const char* reply;
    std::vector<int> ids;
};

TEST(API_ChildTest, ChildrenParseOfLoginAndParentReplies) {
    const Case cases[] = {
        {"normal",
         R"({"accessToken":"t","tokenType":"Bearer","parent":{"parentId":7,"children":[{"childId":30,"name":"Ana"},{"childId":5,"name":"Luz"}],"email":"a@b.c"}})",
         {30, 5}},
        {"top level, other case", R"({"Children":[{"childId":1}],"parentId":2})", {1}},
        {"empty", R"({"parent":{"children":[]}})", {}},
        {"missing", R"({"parent":{"email":"a@b.c"}})", {}},
        {"no objects", R"({"children":[1,2]})", {}},
        {"not json", "<html>", {}},
        // A school listed after the children, with a nested "children" of its own and "}]"
        // after the parent's list: the parent's children are read, the school's are not.
        {"school",
         R"({"parent":{"children":[{"childId":9}],"school":{"levels":[{"courses":[{"children":[{"childId":99}]}]}]}}})",
         {9}},
        // No "children" of the parent's own: the school's students are not its children.
        {"no key, school",
         R"({"parent":{"email":"a@b.c","school":{"levels":[{"courses":[{"children":[{"childId":99}]}]}]}}})",
         {}},
        {"parent reply, no key",
         R"({"parentId":2,"school":{"levels":[{"courses":[{"children":[{"childId":99}]}]}]}})",
         {}},
        {"one field of another type", R"({"parent":{"children":[{"childId":3,"coins":"5"},{"childId":4}]}})", {3, 4}},
    };
    for (const auto& c : cases) {
        // A leftover child from before the call makes the rows that expect no ids meaningful: the
        // parser has to clear the list even when it finds nothing.
        API_Child::childrenParse = {ZukaChild{}};
        API_Child::DoParse_Children_From_Parent(c.reply);
        std::vector<int> ids;
        for (auto& ch : API_Child::childrenParse) ids.push_back(ch.childId);
        // Comparing whole vectors checks count and order together, so the first row must give 30
        // before 5.
        EXPECT_EQ(ids, c.ids) << c.label;
    }
}

TEST(API_ChildTest, EmptyListNeverLogsTheReply) {
    engine::Debug::Capture cap;
    // The reply carries a token, so the message about an empty list may name the event but must
    // not quote the text.
    API_Child::DoParse_Children_From_Parent(R"({"accessToken":"secret-token","parent":{"children":[]}})");
    EXPECT_TRUE(API_Child::childrenParse.empty());
    EXPECT_TRUE(cap.Contains("JSON - DO PARSE - Children empty"));
    EXPECT_FALSE(cap.Contains("secret-token"));
}

TEST(API_ChildTest, AChildWithAnUnreadableFieldKeepsItsDefault) {
    engine::Debug::Capture cap;
    API_Child::DoParse_Children_From_Parent(
        R"({"parent":{"children":[{"childId":3,"name":"Ana","coins":"5"},{"childId":4,"coins":"x"}]}})");
    ASSERT_EQ(API_Child::childrenParse.size(), 2u);
    EXPECT_EQ(API_Child::childrenParse[0].name, "Ana");
    // The quoted "5" is not converted to a number, so the field stays at 0 while the name beside
    // it is still read.
    EXPECT_EQ(API_Child::childrenParse[0].coins, 0);
    // Both children have unreadable coins, yet the message appears once: it is logged per field
    // name and not per child.
    EXPECT_EQ(cap.Count("Child field not readable, default kept: coins"), 1u);
}

using testsupport::CannedResponse;

class API_ChildRequestsTest : public vandoria::testing::EndpointTest {
protected:
    API_ChildRequestsTest() { api = holder->AddComponent<API_Child>(); }
    API_Child* api = nullptr;
};

TEST_F(API_ChildRequestsTest, AddAndEditSendTheChildWithItsParent) {
    ZukaChild child;
    child.name = "Ana";
    const std::string body = API_Child::ChildWithParentBody(child, 7);
    // The parent is added as text after the child's last field, so the exact ending is checked
    // here and the validity of the whole body on the next line.
    EXPECT_TRUE(body.ends_with(R"("items":[], "parent": { "parentId":7 }})")) << body;
    EXPECT_TRUE(nlohmann::json::accept(body));

    server.On("PUT", "/child", CannedResponse(200, R"({"childId":31,"name":"Ana"})"));
    server.On("POST", "/child", CannedResponse(401, ""));
    int code;
    // PUT_Child builds the request and WFR_PUT_Child waits for it, stores the returned child in
    // childParse and passes on the code.
    Run(api->WFR_PUT_Child(api->PUT_Child(child, 7), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(API_Child::childParse.childId, 31);
    EXPECT_EQ(server.lastRequest()->body, body);
    EXPECT_EQ(server.lastRequest()->Header("Authorization"), "Bearer abc.def");

    // Editing needs the id that the server gave when the child was added.
    child.childId = 31;
    Run(api->WFR_POST_Child(api->POST_Child(child, 7), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 41);
    EXPECT_EQ(API_Child::childParse.name, "Ana");  // a failure changes nothing
}

TEST_F(API_ChildRequestsTest, DeletionAndListUseTheSessionMapping) {
    // Pairs of HTTP status and expected code: 200 becomes 1, 401 becomes 41, 404 becomes 0, and
    // 503 passes through unchanged.
    const std::pair<int, int> cases[] = {{200, 1}, {401, 41}, {404, 0}, {503, 503}};
    for (const auto& [status, expected] : cases) {
        server.On("DELETE", "/child/31", CannedResponse(status, ""));
        int code;
        Run(api->WFR_DELETE_Child(api->DELETE_Child("31"), [&](int c) { code = c; }), code);
        EXPECT_EQ(code, expected) << status;
    }
    // This reply is a bare array, without the parent object around it that the login replies have.
    server.On("GET", "/child", CannedResponse(200, R"([{"childId":1},{"childId":2}])"));
    int code;
    Run(api->WFR_GET_Children(api->GET_Children(), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(API_Child::childrenParse.size(), 2u);
}

TEST_F(API_ChildRequestsTest, CoinsGoThroughTheSharedRoutine) {
    server.On("PUT", "/child/coins", CannedResponse(403, ""));
    ZukaChild child;
    child.childId = 12;
    // The starting value -1 means that the callback has not run yet, and the wait below ends when
    // it changes.
    int code = -1;
    api->WFR(api->PUT_Add_Coins(child, 5), [&](int c) { code = c; });
    ASSERT_TRUE(RunUntil([&] { return code != -1; }));
    // The shared WFR routine reads a 403 as the end of the session, just like a 401.
    EXPECT_EQ(code, 41);
    EXPECT_EQ(server.lastRequest()->body, R"({"childId":12,"coins":5})");
}

}  // namespace
