/*
 * Covers sending a concept attempt, both directly and as a replay. SendConceptAttempt works
 * through three callbacks of a queue: it adds the record, marks it in flight while the request
 * travels, and takes it out again only if the result is 1. The replay goes through the general WFR
 * routine instead and maps a 403 differently. The list file belongs to the component and is set up
 * when it starts.
 */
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

// The record is queued before it goes and leaves the queue on 1 alone; while it travels it is
// marked in flight.
TEST_F(API_ConceptTest, TheActivitysSendQueuesTheAttemptFirstAndTakesItOutOnlyOnOne) {
    // stays tells whether the record must still be queued afterwards. Here a 403 gives 0, while
    // the replay test below expects 41 for the same status.
    struct Case {
        int status, code;
        bool stays;
    } cases[] = {{200, 1, false}, {401, 41, true}, {403, 0, true}, {503, 0, true}, {500, 0, true}};
    for (const auto& c : cases) {
        server.On("PUT", "/attempt", CannedResponse(c.status, "{}"));
        // Forgets the requests of earlier rounds, so that an empty request list inside add really
        // means that nothing has been sent yet.
        server.ClearRequests();
        std::vector<std::string> queue;
        int markers = 0;
        bool markedWhileSent = false, queuedFirst = false;
        API_Concept::AttemptQueue q{
            .add =
                [&](const ZukaConceptAttemptDTO& a) {
                    queue.push_back(a.learningActivitySlug);
                    queuedFirst = server.requests().empty();
                },
            .inFlight =
                [&](const ZukaConceptAttemptDTO&) {
                    ++markers;
                    // A shared_ptr built with a deleter runs it even for a null pointer, once the
                    // last copy is gone. Holding the returned handle therefore keeps the count at
                    // 1, and dropping it brings it back to 0.
                    return std::shared_ptr<void>(nullptr, [&](void*) { --markers; });
                },
            .take = [&](const ZukaConceptAttemptDTO&) { queue.pop_back(); },
        };
        int code = -1;
        Run(api->SendConceptAttempt(attempt, q,
                                    [&](int r) {
                                        code = r;
                                        // The marker must still be held when the result is
                                        // delivered, and it is gone by the time of the check after
                                        // Run.
                                        markedWhileSent = markers == 1;
                                    }),
            code);
        EXPECT_TRUE(queuedFirst) << c.status;
        EXPECT_EQ(code, c.code) << c.status;
        EXPECT_EQ(queue.size(), c.stays ? 1u : 0u) << c.status;
        EXPECT_EQ(markers, 0) << c.status;
        EXPECT_TRUE(markedWhileSent) << c.status;
    }
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->Header("Authorization"), "Bearer abc.def");
    auto body = nlohmann::json::parse(sent->body);
    EXPECT_EQ(body["child"]["childId"], 12);
    EXPECT_EQ(body["languageIsoCode"], "ES");
}

TEST_F(API_ConceptTest, TheAttemptListFileIsBoundOnceWhenTheComponentStarts) {
    // Adding the component is not enough: logsAttemps is bound in the first frame, so code that
    // needs it has to wait for init.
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
