/*
 * Sends requests through WebRequest to small local servers and checks both ends: what the server
 * received, and the result, status, text and error the caller reads. In most tests nothing moves
 * by itself: Send starts a transfer, and Await then alternates PumpAll and Poll until the
 * operation is done. The tests with a routine leave the pumping to the player's Tick and call Poll
 * between frames. Transfers are static state shared by the whole process, so a reply has to be
 * registered with On before its request goes out, and TearDown ends whatever is still running.
 */
#include "engine/net/WebRequest.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

#include "support/DropReplyServer.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

using engine::WebRequest;
using Result = engine::WebRequest::Result;
using namespace std::chrono_literals;
using testsupport::CannedResponse;

namespace {

// Transfers belong to the player; the tests pump them by hand.
class WebRequestTest : public testsupport::EngineTest {
protected:
    // Runs before the server member is destroyed, so a transfer still waiting for a delayed reply
    // is ended while its far end exists.
    void TearDown() override { WebRequest::Shutdown(); }

    // Pumps the transfers until the operation is done (bounded: about 20 s of polling).
    static void Await(const std::shared_ptr<engine::WebRequestAsyncOperation>& op) {
        for (int i = 0; i < 2000 && !op->isDone(); ++i) {
            WebRequest::PumpAll();
            WebRequest::Poll(10);
        }
        // A fatal failure here returns from this helper alone; the calling test goes on to its own
        // checks, which then read an unfinished request.
        ASSERT_TRUE(op->isDone());
    }
    // The caller's pointer outlives the wait, so the request can be read once this returns.
    static void Run(const std::shared_ptr<WebRequest>& request) { Await(request->Send()); }

    testsupport::LoopbackServer server;
};

// One row of the method test: `verb` is what the server must see for `method`, and `body` is both
// what is uploaded and what must arrive, empty included.
struct MethodCase {
    const char* name;
    WebRequest::Method method;
    const char* verb;
    std::string body;
};

TEST_F(WebRequestTest, EachMethodArrivesWithItsHeadersAndBody) {
    const MethodCase cases[] = {
        {"get", WebRequest::Method::Get, "GET", ""},
        {"post", WebRequest::Method::Post, "POST", R"({"coins":12})"},
        {"put", WebRequest::Method::Put, "PUT", R"({"id":7,"name":"Ana"})"},
        {"delete", WebRequest::Method::Delete, "DELETE", ""},
        {"delete with body", WebRequest::Method::Delete, "DELETE", R"({"items":[1,2]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the case before, so lastRequest below cannot be satisfied by an older request.
        server.ClearRequests();
        // The route has no query although the request carries one: the server matches on the path,
        // and the check of got->path shows that the query still travelled.
        server.On(c.verb, "/child/items", CannedResponse(200, R"({"ok":true})").WithHeader("X-Reply", "yes"));

        auto request = std::make_shared<WebRequest>(c.method, server.baseUrl() + "/child/items?lang=es");
        request->uploadData = c.body;
        request->SetRequestHeader("Authorization", "Bearer abc.def");
        request->SetRequestHeader("Content-Type", "application/json");
        Run(request);

        EXPECT_EQ(request->result(), Result::Success);
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_EQ(request->text(), R"({"ok":true})");
        EXPECT_EQ(std::string(request->data().begin(), request->data().end()), request->text());
        // Sent as X-Reply and asked for in lower case: looking up a reply header ignores case.
        EXPECT_EQ(request->GetResponseHeader("x-reply"), "yes");
        EXPECT_TRUE(request->error().empty());
        EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);

        auto got = server.lastRequest();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->method, c.verb);
        EXPECT_EQ(got->path, "/child/items?lang=es");
        EXPECT_EQ(got->Header("Authorization"), "Bearer abc.def");
        EXPECT_EQ(got->Header("Content-Type"), "application/json");
        EXPECT_EQ(got->body, c.body);
        // libcurl can add "Expect: 100-continue" to uploads by itself, which holds the body back
        // for an interim answer; requests must go without it.
        EXPECT_FALSE(got->HasHeader("Expect"));
    }
}

TEST_F(WebRequestTest, NonAsciiTextTravelsAsUnchangedUtf8) {
    // The literal is broken before "and" because a hex escape takes in all hex digits that follow:
    // \xB1 joined to "and" would be read as \xB1a.
    const std::string name =
        "{\"name\":\"Zo\xC3\xA9 \xC3\xB1"
        "and\xC3\xBA \xD9\x85\xD8\xB1\xD9\x8A\xD9\x85 \xF0\x9F\xA6\x8A\"}";
    server.On("POST", "/child", CannedResponse(200, name));
    auto request = WebRequest::Post(server.baseUrl() + "/child", name);
    request->SetRequestHeader("Content-Type", "application/json");
    Run(request);

    ASSERT_EQ(request->result(), Result::Success);
    EXPECT_EQ(server.lastRequest()->body, name);
    // The length counts bytes, not characters: the accented letters take two each and the last
    // symbol four.
    EXPECT_EQ(server.lastRequest()->Header("Content-Length"), std::to_string(name.size()));
    EXPECT_EQ(request->text(), name);
}

TEST_F(WebRequestTest, BodyGoesChunkedOnlyWhenAsked) {
    const std::string body(20000, 'x');
    for (bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "with length");
        server.On("PUT", "/attempt", CannedResponse(200, "{}"));
        auto request = WebRequest::Put(server.baseUrl() + "/attempt", body);
        request->chunkedTransfer = chunked;
        Run(request);

        ASSERT_EQ(request->result(), Result::Success);
        auto got = server.lastRequest();
        EXPECT_EQ(got->body, body);
        // The two framings exclude each other, so each branch checks that one header is there and
        // the other is not. The body must come out the same either way.
        if (chunked) {
            EXPECT_EQ(got->Header("Transfer-Encoding"), "chunked");
            EXPECT_FALSE(got->HasHeader("Content-Length"));
        } else {
            EXPECT_EQ(got->Header("Content-Length"), std::to_string(body.size()));
            EXPECT_FALSE(got->HasHeader("Transfer-Encoding"));
        }
    }
}

// A POST without a body still states its length, so the server knows that nothing follows.
TEST_F(WebRequestTest, EmptyPostGoesWithZeroLength) {
    server.On("POST", "/parent/logout", CannedResponse(200, ""));
    auto request = WebRequest::Post(server.baseUrl() + "/parent/logout");
    Run(request);
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(server.lastRequest()->Header("Content-Length"), "0");
    EXPECT_FALSE(server.lastRequest()->HasHeader("Content-Type"));  // no form type made up
}

TEST_F(WebRequestTest, StatusDecidesTheResult) {
    struct Case {
        int status;
        Result result;
        const char* error;
    };
    // The line runs between 399 and 400: below it a reply is a success with an empty error, from
    // it on a ProtocolError whose error text is the reply's status line.
    const Case cases[] = {
        {200, Result::Success, ""},
        {204, Result::Success, ""},
        {399, Result::Success, ""},
        {400, Result::ProtocolError, "HTTP/1.1 400 Bad Request"},
        {401, Result::ProtocolError, "HTTP/1.1 401 Unauthorized"},
        {404, Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {503, Result::ProtocolError, "HTTP/1.1 503 Service Unavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Registering the same route again replaces its reply, so each pass gets its own status. A
        // 204 may carry no body, hence the empty one.
        server.On("GET", "/status", CannedResponse(c.status, c.status == 204 ? "" : R"({"detail":"x"})"));
        auto request = WebRequest::Get(server.baseUrl() + "/status");
        Run(request);
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->error(), c.error);
        if (c.status >= 400) {
            EXPECT_EQ(request->text(), R"({"detail":"x"})");  // error bodies stay readable
        }
    }

    // No route: the server's 404.
    auto missing = WebRequest::Get(server.baseUrl() + "/nowhere");
    Run(missing);
    EXPECT_EQ(missing->result(), Result::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
}

TEST_F(WebRequestTest, NothingListeningIsAConnectionErrorWithStatusZero) {
    testsupport::ClosedPort closed;
    auto request = WebRequest::Get(closed.baseUrl() + "/language");
    Run(request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    // Zero stands for no status received, which sets this apart from a ProtocolError, where the
    // server did answer.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
    EXPECT_TRUE(request->text().empty());
}

TEST_F(WebRequestTest, TimeOutIsAConnectionErrorWithStatusZero) {
    server.On("GET", "/slow", CannedResponse(200, "late", "text/plain").WithDelay(10s));
    auto request = WebRequest::Get(server.baseUrl() + "/slow");
    // The default is checked first, then cut to a fifth of a second; the reply is ten seconds
    // away, so the limit must strike long before it.
    EXPECT_DOUBLE_EQ(request->timeout, 30.0);
    request->timeout = 0.2;
    Run(request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(request->error(), "Request timeout");
}

TEST_F(WebRequestTest, AbortEndsTheTransferAtOnce) {
    server.On("GET", "/slow", CannedResponse(200, "late", "text/plain").WithDelay(10s));
    auto request = WebRequest::Get(server.baseUrl() + "/slow");
    auto op = request->Send();
    int completions = 0;
    op->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
    // Five rounds of at most 10 ms leave the transfer under way but far from its ten-second reply,
    // so Abort meets it in mid-flight.
    for (int i = 0; i < 5; ++i) {
        WebRequest::PumpAll();
        WebRequest::Poll(10);
    }
    ASSERT_FALSE(op->isDone());
    EXPECT_EQ(WebRequest::InFlight(), 1u);

    request->Abort();
    // No pump comes between: Abort itself concludes the operation and calls the completion
    // callback before it returns.
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(WebRequest::InFlight(), 0u);
    // A later pass must not conclude the aborted transfer again, so the count stays at one.
    WebRequest::PumpAll();
    EXPECT_EQ(completions, 1);

    // Aborted before sending: the operation is done as soon as it exists.
    auto unsent = WebRequest::Get(server.baseUrl() + "/slow");
    unsent->Abort();
    EXPECT_TRUE(unsent->Send()->isDone());
    EXPECT_EQ(unsent->result(), Result::ConnectionError);
}

TEST_F(WebRequestTest, RequestsInFlightFinishWithoutTheCallersPointerAndAtShutdown) {
    server.On("GET", "/language", CannedResponse(200, "[]"));
    server.On("GET", "/slow", CannedResponse(200, "late", "text/plain").WithDelay(10s));
    int finished = 0;
    // The caller's pointer is gone at the end of this statement, so the request has to be kept
    // alive without it; webRequest() hands it back below.
    auto quick = WebRequest::Get(server.baseUrl() + "/language")->Send();  // request pointer dropped
    quick->OnCompleted([&](engine::AsyncOperation&) { ++finished; });
    auto slow = WebRequest::Get(server.baseUrl() + "/slow")->Send();
    // PumpAll serves both transfers, but the slow reply is ten seconds off, so that one is still
    // open when the quick one ends.
    Await(quick);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(quick->webRequest()->text(), "[]");
    EXPECT_FALSE(slow->isDone());

    // Ends open transfers the way Abort does, with the same error. TearDown calls it once more, so
    // a second call with nothing in flight has to work.
    WebRequest::Shutdown();
    EXPECT_TRUE(slow->isDone());
    EXPECT_EQ(slow->webRequest()->error(), "Request aborted");
    EXPECT_EQ(WebRequest::InFlight(), 0u);
}

TEST_F(WebRequestTest, ReadsLocalFilesThroughFileUrls) {
    // The random suffix keeps runs at the same time from sharing a directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("vandoria-web-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    // The length is given because the text holds a zero byte, where a plain C string would end
    // after 6 characters: 6 + 3 + 4 = 13. The break before "data" keeps \xFF from taking in the
    // hex digits d and a.
    const std::string bytes(
        "bundle\0\x01\xFF"
        "data",
        13);
    {
        // The block closes the stream, so the bytes are on disk before a request reads them;
        // binary mode keeps them unchanged.
        std::ofstream out(dir / "assets.bundle", std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    auto found = WebRequest::Get("file://" + (dir / "assets.bundle").string());
    auto missing = WebRequest::Get("file://" + (dir / "absent.bundle").string());
    auto notAllowed = WebRequest::Get("file://" + (dir / "assets.bundle").string());
    // The third request keeps the default and asks for the same existing file as the first, so its
    // failure can come only from the missing permission.
    found->allowFileUrls = missing->allowFileUrls = true;
    Run(found);
    Run(missing);
    Run(notAllowed);
    // Removed after the last run but before the checks, so a fatal check that returns early leaves
    // no files behind.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(notAllowed->result(), Result::ConnectionError);
    EXPECT_TRUE(notAllowed->text().empty());

    EXPECT_EQ(found->result(), Result::Success);
    // A file has no HTTP status; a successful read reports 200 so that callers can treat it like a
    // web reply, and a missing file reports 0.
    EXPECT_EQ(found->responseCode(), 200);
    ASSERT_EQ(found->data().size(), bytes.size());
    // The sizes were asserted equal first, since this form of std::equal takes the second range's
    // length on trust. The cast matters where char is signed: \xFF would be -1 there and never
    // equal 255.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), found->data().begin(),
                           [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
    EXPECT_EQ(missing->result(), Result::ConnectionError);
    EXPECT_EQ(missing->responseCode(), 0);
}

TEST_F(WebRequestTest, RedirectsAreFollowedFiveTimesAtMost) {
    // Each hop points to the next, up to hop7. From hop2 that takes five redirects (3, 4, 5, 6,
    // 7), just within the limit; from hop0 it takes seven, so the sixth is refused.
    for (int i = 0; i < 7; ++i)
        server.On("GET", "/hop" + std::to_string(i),
                  CannedResponse(302, "").WithHeader("Location", server.baseUrl() + "/hop" + std::to_string(i + 1)));
    server.On("GET", "/hop7", CannedResponse(200, "arrived"));
    auto five = WebRequest::Get(server.baseUrl() + "/hop2");
    auto seven = WebRequest::Get(server.baseUrl() + "/hop0");
    Run(five);
    Run(seven);
    EXPECT_EQ(five->result(), Result::Success);
    EXPECT_EQ(five->text(), "arrived");
    EXPECT_EQ(seven->result(), Result::ConnectionError);
}

TEST_F(WebRequestTest, RepliesBeyondTheirCapFail) {
    server.On("GET", "/big", CannedResponse(200, std::string(5000, 'x')));
    // The cap is inclusive: a reply of 5000 bytes passes a cap of 5000 and fails one of 4999.
    for (size_t cap : {size_t{5000}, size_t{4999}}) {
        auto request = WebRequest::Get(server.baseUrl() + "/big");
        request->maxReplyBytes = cap;
        Run(request);
        if (cap == 5000) {
            EXPECT_EQ(request->result(), Result::Success);
        } else {
            EXPECT_EQ(request->result(), Result::ConnectionError);
            EXPECT_EQ(request->error(), "Reply too large");
            // Part of the reply may remain after the failure, but not more than the cap.
            EXPECT_LE(request->text().size(), cap);
        }
    }
}

TEST_F(WebRequestTest, HeaderValuesWithLineBreaksAreRefused) {
    server.On("GET", "/h", CannedResponse(200, "ok"));
    auto request = WebRequest::Get(server.baseUrl() + "/h");
    engine::Debug::Capture log;
    // Written out as it stands, the line break would end this header and start another one,
    // X-Injected. The whole header is refused, not trimmed.
    EXPECT_FALSE(request->SetRequestHeader("Authorization", "Bearer x\r\nX-Injected: 1"));
    EXPECT_FALSE(request->SetRequestHeader("X-Bad\nName", "v"));
    EXPECT_FALSE(request->SetRequestHeader("X-Colon:", "v"));
    EXPECT_TRUE(request->SetRequestHeader("X-Good", "v"));
    // The refusal may be logged, but not with the value, which can hold a token.
    EXPECT_FALSE(log.Contains("Bearer x"));
    Run(request);
    // Refused headers do not spoil the request: it still goes out once, with the good one. The
    // assertion also guards the indexing below.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(server.requests()[0].HasHeader("X-Injected"));
    EXPECT_FALSE(server.requests()[0].HasHeader("Authorization"));
    EXPECT_EQ(server.requests()[0].Header("X-Good"), "v");
    EXPECT_EQ(request->GetRequestHeader("X-Good"), "v");
}

TEST_F(WebRequestTest, AStalledReplyFailsAfterTheStallTime) {
    server.On("GET", "/slow", CannedResponse(200, "late").WithDelay(3000ms));
    auto request = WebRequest::Get(server.baseUrl() + "/slow");
    // With the overall limit set to zero, the one-second stall limit is what must end the wait,
    // two seconds before the reply is due. Both limits give the same error text.
    request->timeout = 0;
    request->stallTimeout = 1;
    Run(request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(request->error(), "Request timeout");
}

// In frames: a transfer completes before the routine pass, so the routine awaiting it goes on
// in that same frame, and the request it sends next is under way before the frame ends.
struct Chain : engine::Behaviour {
    std::string url;
    bool allowFiles = false;
    std::vector<std::pair<int64_t, int64_t>> frames;  // (completed, resumed) per request
    // Reads `url` and `allowFiles` anew for each request, so both are set before the routine is
    // started.
    engine::Routine Run(int count) {
        for (int i = 0; i < count; ++i) {
            auto request = WebRequest::Get(url);
            request->allowFileUrls = allowFiles;
            auto op = request->Send();
            // Stays -1 if the routine is resumed without the callback having run, which then shows
            // as a mismatch. The variable lives in the coroutine's frame, so the reference stays
            // valid across the co_await.
            int64_t completed = -1;
            op->OnCompleted([&completed](engine::AsyncOperation&) { completed = engine::Time::frameCount(); });
            co_await op;
            frames.emplace_back(completed, engine::Time::frameCount());
        }
    }
};

TEST_F(WebRequestTest, ARoutineResumesInTheFrameItsRequestCompletes) {
    server.On("GET", "/item", CannedResponse(200, "{}"));
    auto* chain = engine::GameObject::Create("chain")->AddComponent<Chain>();
    chain->url = server.baseUrl() + "/item";
    chain->StartCoroutine(chain->Run(3));
    // The bound makes a routine that never resumes fail the size check below instead of hanging
    // the test.
    for (int i = 0; i < 2000 && chain->frames.size() < 3; ++i) {
        player->Tick(1.0f / 64);
        WebRequest::Poll(10);  // the frame's idle time
    }
    ASSERT_EQ(chain->frames.size(), 3u);
    for (const auto& [completed, resumed] : chain->frames) EXPECT_EQ(completed, resumed);
}

// The frame's idle wait ends at once when the frame's own pass finished a transfer (a file
// read finishes in one pass, with no socket to wake the wait): a wait that held on for its
// whole time here would keep the test past its time limit.
TEST_F(WebRequestTest, TheIdleWaitEndsWhileAFinishedTransferAwaitsItsConclusion) {
    const auto file =
        std::filesystem::temp_directory_path() / ("vandoria-chain-" + std::to_string(std::random_device{}()) + ".json");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // first request.
    std::ofstream(file) << "{}";
    auto* chain = engine::GameObject::Create("chain")->AddComponent<Chain>();
    chain->url = "file://" + file.string();
    chain->allowFiles = true;
    chain->StartCoroutine(chain->Run(10));
    constexpr int kHour = 3600 * 1000;
    int frames = 0;
    for (; frames < 100 && chain->frames.size() < 10; ++frames) {
        player->Tick(1.0f / 60);
        WebRequest::Poll(kHour);
    }
    std::filesystem::remove(file);
    EXPECT_EQ(chain->frames.size(), 10u);
    // Ten requests at one a frame, with one frame to spare.
    EXPECT_LE(frames, 11);
}

// Works byte by byte with upper-case hex digits. A space becomes %20 and not a plus, and text
// already escaped is escaped again: %2F turns into %252F.
TEST(WebRequestEscapeTest, PercentEncodesEverythingButUnreservedCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Abc-09._~", "Abc-09._~"},
        {"a b", "a%20b"},
        {"ana+kids@mail.com", "ana%2Bkids%40mail.com"},
        {"a/b?c=d&e#f", "a%2Fb%3Fc%3Dd%26e%23f"},
        {"100%", "100%25"},
        {"x%2Fy", "x%252Fy"},
        {"Zo\xC3\xA9", "Zo%C3%A9"},
        {"\xF0\x9F\xA6\x8A", "%F0%9F%A6%8A"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(WebRequest::EscapeURL(in), out) << in;
}

// Transfers belong to a player; without one a request fails at once instead of hanging.
TEST(WebRequestWithoutPlayerTest, FailsAtOnceAsAConnectionError) {
    // A plain TEST without the fixture, so no player exists here to pump the transfer.
    auto request = WebRequest::Get("http://127.0.0.1:9/none");
    auto op = request->Send();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Cannot start transfer");
    EXPECT_EQ(WebRequest::InFlight(), 0u);
    // Both calls must also return normally when there is no player and nothing to work on.
    WebRequest::PumpAll();
    WebRequest::Shutdown();
}

// The far end acts on the second write and the connection drops before its answer. On a
// reused connection libcurl sends it again by itself (two copies in the journal); a request
// that forbids reuse goes once and fails, for its caller to decide.
TEST_F(WebRequestTest, AWriteThatForbidsReuseIsNeverSentASecondTimeByTheTransport) {
    for (bool forbid : {false, true}) {
        SCOPED_TRACE(forbid ? "reuse forbidden" : "reuse allowed");
        // A new server for each pass, so its journal starts empty.
        testsupport::DropReplyServer far("lost");
        // The first write is answered and leaves a connection open that the second could reuse;
        // the second is the one whose answer is lost.
        for (const char* body : {R"({"n":"first"})", R"({"n":"lost"})"}) {
            auto request = WebRequest::Put(far.baseUrl() + "/child/coins", body);
            request->forbidReuse = forbid;
            Run(request);
            // The lost write's result is not checked here; what counts is how many copies reached
            // the far end.
            if (std::string(body).find("lost") == std::string::npos) {
                EXPECT_EQ(request->result(), Result::Success);
            }
        }
        std::size_t copies = 0;
        // Each comparison adds 0 or 1, so this counts the journal entries that hold the lost body:
        // two with reuse, one without.
        for (const auto& r : far.journal()) copies += r.body.find("lost") != std::string::npos;
        EXPECT_EQ(copies, forbid ? 1u : 2u);
    }
}

}  // namespace
