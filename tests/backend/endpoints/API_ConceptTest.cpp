#include "backend/endpoints/API_Concept.h"

#include <gtest/gtest.h>

#include "backend/endpoints/EndpointTest.h"

namespace vandoria::testing {
namespace {

using testsupport::CannedResponse;

class API_ConceptTest : public EndpointTest {
protected:
    API_ConceptTest() {
        api = holder->AddComponent<API_Concept>();
        attempt.child.childId = 12;
        attempt.languageIsoCode = "ES";
        attempt.learningActivitySlug = "PK3_LLV_DVU";
        attempt.conceptAttempts = {ZukaConceptAttempt{}};
    }
    API_Concept* api = nullptr;
    ZukaConceptAttemptDTO attempt;
};

TEST_F(API_ConceptTest, TheActivitysSendQueuesTheAttemptOnlyOnZero) {
    struct Case {
        int status, code;
        bool queued;
    } cases[] = {{200, 1, false}, {401, 41, false}, {403, 0, true}, {503, 0, true}, {500, 0, true}};
    for (const auto& c : cases) {
        server.On("PUT", "/attempt", CannedResponse(c.status, ""));
        std::vector<ZukaConceptAttemptDTO> queue;
        int code;
        Run(api->SendConceptAttempt(
                attempt, [&](const ZukaConceptAttemptDTO& a) { queue.push_back(a); }, [&](int r) { code = r; }),
            code);
        EXPECT_EQ(code, c.code) << c.status;
        ASSERT_EQ(queue.size(), c.queued ? 1u : 0u) << c.status;
        if (c.queued) EXPECT_EQ(queue[0].learningActivitySlug, "PK3_LLV_DVU");
    }
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->Header("Authorization"), "Bearer abc.def");
    auto body = nlohmann::json::parse(sent->body);
    EXPECT_EQ(body["child"]["childId"], 12);
    EXPECT_EQ(body["languageIsoCode"], "ES");
}

TEST_F(API_ConceptTest, TheAttemptListFileIsBoundOnceWhenTheComponentStarts) {
    EXPECT_FALSE(api->init);
    Frames(1);
    ASSERT_TRUE(api->init && api->logsAttemps);
    EXPECT_EQ(api->logsAttemps->filename, data.path() + "/zuka_user_logs_attempts.json");
    EXPECT_EQ(api->logsAttemps->format, FMT_JSON);
}

TEST_F(API_ConceptTest, TheReplayReadsA403AsTheEndOfTheSession) {
    server.On("PUT", "/attempt", CannedResponse(403, ""));
    int code = -1;
    api->WFR(api->PUT_ConceptAttempt(attempt), [&](int c) { code = c; });
    ASSERT_TRUE(RunUntil([&] { return code != -1; }));
    EXPECT_EQ(code, 41);
}

}  // namespace
}  // namespace vandoria::testing
