/*
 * Covers the base list of intelligences and a child's progress in one language. Each GET method
 * builds a request, and its matching WFR routine waits for it, fills a member of the component on
 * success and reports a code. The two areas read a 401 differently: the base list gives 0 and the
 * progress of a child gives 41.
 */
#include "backend/endpoints/API_Intelligence.h"

#include <gtest/gtest.h>

#include "backend/endpoints/EndpointTest.h"

namespace vandoria::testing {
namespace {

using testsupport::CannedResponse;

class API_IntelligenceTest : public EndpointTest {
protected:
    API_IntelligenceTest() { api = holder->AddComponent<API_Intelligence>(); }
    API_Intelligence* api = nullptr;
};

TEST_F(API_IntelligenceTest, BaseListAndItsMapping) {
    // Two placeholder entries show that an empty reply with status 200 really empties the list.
    api->intelligencesInfoBase.resize(2);
    server.On("GET", "/intelligence", CannedResponse(200, "[]"));
    int code;
    Run(api->WFR_GET_Intelligences(api->GET_Intelligences(), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(api->intelligencesInfoBase.empty());

    server.On("GET", "/intelligence", CannedResponse(200, R"([{"intelligenceId":1,"slug":"LIN"}])"));
    Run(api->WFR_GET_Intelligences(api->GET_Intelligences(), [&](int c) { code = c; }), code);
    ASSERT_EQ(api->intelligencesInfoBase.size(), 1u);

    // The failing replies carry a valid empty array, so a list that still has one entry shows that
    // the status decides and the body is ignored.
    const std::pair<int, int> cases[] = {{401, 0}, {503, 503}};
    for (const auto& [status, expected] : cases) {
        server.On("GET", "/intelligence", CannedResponse(status, "[]"));
        Run(api->WFR_GET_Intelligences(api->GET_Intelligences(), [&](int c) { code = c; }), code);
        EXPECT_EQ(code, expected) << status;
        EXPECT_EQ(api->intelligencesInfoBase.size(), 1u) << status;  // left as it was
    }
}

TEST_F(API_IntelligenceTest, ChildProgressPerLanguage) {
    // The language comes before the child in the path. The form with /la at the end also returns
    // the learning activities, and the shorter one further down belongs to the other request.
    server.On("GET", "/intelligence/ES/child/42/la",
              CannedResponse(200, R"({"intelligences":[],"learningActivities":[]})"));
    // An old entry that the empty reply has to replace.
    api->intelligencesDataObtained.intelligences.resize(1);
    int code;
    Run(api->WFR_GET_Child_All_Intelligences(api->GET_Child_All_Intelligences(42, "ES"), [&](int c) { code = c; }),
        code);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(api->intelligencesDataObtained.intelligences.empty());
    EXPECT_TRUE(api->intelligencesDataObtained.learningActivities.empty());

    server.On("GET", "/intelligence/EN/child/42", CannedResponse(401, ""));
    Run(api->WFR_GET_Child_Intelligences(api->GET_Child_Intelligences(42, "EN"), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 41);
    EXPECT_EQ(server.lastRequest()->Header("Authorization"), "Bearer abc.def");
}

}  // namespace
}  // namespace vandoria::testing
