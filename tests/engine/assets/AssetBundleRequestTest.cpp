/*
 * Downloads asset bundles from a local HTTP server and checks the result, the error and what ends
 * up in the version cache. The fixture builds a bundle from a test folder, serves its bytes under
 * one path and keeps their CRC for the requests. Fetch sends a request and then runs frames and
 * network polling by turns until it is done. The number of requests the server has seen tells a
 * download from a cache hit. The cache is keyed by bundle name and version hash, so several tests
 * first make sure that a failed request stored nothing.
 */
#include "engine/assets/AssetBundleRequest.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleBuilder.h"

#include "support/BundleTestData.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;
using testsupport::CannedResponse;
using Result = AssetBundleRequest::Result;

namespace {

// Serves as a version label only: it is not computed from the bundle's bytes, and the same bytes
// can be fetched under another hash as another version.
const Hash128 V1 = Hash128::Parse("11111111111111111111111111111111");
const char* PATH = "/v7/Linux/animals.bundle";

class AssetBundleRequestTest : public testsupport::EngineTest {
protected:
    AssetBundleRequestTest() {
        bundletest::MakeTestFolder(folder.path());
        AssetBundleBuilder builder("animals");
        builder.AddFolder(folder.path(), "Assets/Bundles/animals");
        // A failed build leaves the bytes empty here; the tests that expect a successful download
        // would then fail.
        bytes = builder.Build().value_or("");
        crc = Crc32(bytes);
        server.On("GET", PATH, CannedResponse(200, bytes, "application/octet-stream"));
    }
    // Runs before the members are destroyed, so the network side is shut down while the server and
    // the folder still exist.
    ~AssetBundleRequestTest() override { WebRequest::Shutdown(); }

    // Runs frames until the request is done, polling the network in between (bounded).
    bool Settle(const std::shared_ptr<AssetBundleRequest>& request) {
        // The bound keeps a request that never ends from hanging the test run: after 2000 rounds
        // the function returns false and the caller's check fails.
        for (int i = 0; i < 2000 && !request->isDone(); ++i) {
            player->Tick(1.0f / 64.0f);
            WebRequest::Poll(10);
        }
        return request->isDone();
    }
    // Uses the cache name animals and, unless told otherwise, version V1. Whether the request
    // succeeded is left to the caller; only its completion is checked here. A CRC of 0 turns the
    // CRC check off.
    std::shared_ptr<AssetBundleRequest> Fetch(const std::string& path, std::uint32_t crc_, Hash128 hash = V1) {
        auto request = AssetBundleRequest::GetAssetBundle(server.baseUrl() + path, {"animals", hash}, crc_);
        request->Send();
        EXPECT_TRUE(Settle(request));
        return request;
    }
    size_t Requests() const { return server.requests().size(); }

    testsupport::TempDir folder;
    testsupport::LoopbackServer server;
    std::string bytes;
    std::uint32_t crc = 0;
};

TEST_F(AssetBundleRequestTest, DownloadsOnceThenLoadsTheVersionFromTheCache) {
    auto first = Fetch(PATH, crc);
    ASSERT_EQ(first->result(), Result::Success) << first->error();
    EXPECT_FALSE(first->fromCache());
    EXPECT_EQ(first->responseCode(), 200);
    EXPECT_FLOAT_EQ(first->downloadProgress(), 1.0f);
    EXPECT_FLOAT_EQ(first->progress(), 1.0f);
    ASSERT_TRUE(first->assetBundle());
    EXPECT_EQ(first->assetBundle()->LoadAsset<TextAsset>("greeting")->text, "hello");
    EXPECT_TRUE(Caching::IsVersionCached("animals", V1));
    EXPECT_EQ(Requests(), 1u);

    Restart();  // a later run of the game
    auto second = AssetBundleRequest::GetAssetBundle(server.baseUrl() + PATH, {"animals", V1}, crc);
    // No frame and no poll follows, so the request must have been completed inside Send.
    second->Send();
    EXPECT_TRUE(second->isDone()) << "a cache hit is done at once";
    EXPECT_EQ(second->result(), Result::Success);
    EXPECT_TRUE(second->fromCache());
    EXPECT_EQ(second->assetBundle()->GetAllAssetNames().size(), 5u);
    EXPECT_EQ(Requests(), 1u) << "no download for a cached version";

    // The bytes and the name are the same as before and only the hash differs, which is enough for
    // a new download. The older version stays in the cache beside it.
    auto newer = Fetch(PATH, crc, Hash128::Parse("22222222222222222222222222222222"));
    EXPECT_EQ(newer->result(), Result::Success);
    EXPECT_EQ(Requests(), 2u) << "another version is downloaded";
    EXPECT_EQ(Caching::GetCachedVersions("animals").size(), 2u);
}

TEST_F(AssetBundleRequestTest, FailedDownloadsAreErrorsAndStoreNothing) {
    server.On("GET", "/v7/Linux/page.bundle", CannedResponse(200, "<html>maintenance</html>", "text/html"));
    server.On("GET", "/v7/Linux/broken.bundle", CannedResponse(500, "oops"));
    struct Case {
        const char* name;
        const char* path;
        std::uint32_t crc;
        Result result;
        long code;
        const char* errorPart;
    } cases[] = {
        {"not found", "/v7/Linux/missing.bundle", 0, Result::ProtocolError, 404, "404"},
        {"server error", "/v7/Linux/broken.bundle", 0, Result::ProtocolError, 500, "500"},
        {"CRC mismatch", PATH, crc ^ 1u, Result::DataProcessingError, 200, "CRC mismatch"},
        {"not a bundle", "/v7/Linux/page.bundle", 0, Result::DataProcessingError, 200, "not a bundle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Fetch(c.path, c.crc);
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
        EXPECT_FALSE(request->assetBundle());
        // Progress reads as complete for a failed request too, so it says nothing about success.
        EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
        EXPECT_FALSE(Caching::IsVersionCached("animals", V1));
    }

    // Nothing listens on this port, so no HTTP response arrives and the response code stays 0.
    testsupport::ClosedPort closed;
    auto refused = AssetBundleRequest::GetAssetBundle(closed.baseUrl() + PATH, {"animals", V1}, 0);
    refused->Send();
    ASSERT_TRUE(Settle(refused));
    EXPECT_EQ(refused->result(), Result::ConnectionError);
    EXPECT_EQ(refused->responseCode(), 0);
    EXPECT_FALSE(Caching::IsVersionCached("animals", V1));

    // The same version downloads well afterwards, so none of the failures above left anything
    // behind that blocks it.
    EXPECT_EQ(Fetch(PATH, crc)->result(), Result::Success) << "the right CRC passes";
}

TEST_F(AssetBundleRequestTest, AnUnreadableCachedCopyIsAnErrorUntilItsVersionIsCleared) {
    // Cuts the bundle to its first 100 bytes and puts it straight into the cache. The request then
    // fails on the cached copy and does not turn to the server, hence the count of 0.
    ASSERT_TRUE(Caching::StoreCachedVersion("animals", V1, bytes.substr(0, 100)));
    auto cached = Fetch(PATH, crc);
    EXPECT_EQ(cached->result(), Result::DataProcessingError);
    EXPECT_TRUE(cached->fromCache());
    EXPECT_EQ(Requests(), 0u);

    ASSERT_TRUE(Caching::ClearCachedVersion("animals", V1));
    auto again = Fetch(PATH, crc);
    EXPECT_EQ(again->result(), Result::Success);
    EXPECT_EQ(Requests(), 1u);
    // The cache holds the downloaded bytes unchanged, in place of the cut copy.
    EXPECT_EQ(Caching::ReadCachedVersion("animals", V1), bytes);
}

TEST_F(AssetBundleRequestTest, FileUrlsAndUncachedRequestsWork) {
    bundletest::WriteFile(folder.path() + "/out/animals.bundle", bytes);
    auto local = AssetBundleRequest::GetAssetBundle("file://" + folder.path() + "/out/animals.bundle", crc);
    // File URLs have to be allowed on the request before it is sent.
    local->allowFileUrls = true;
    local->Send();
    ASSERT_TRUE(Settle(local));
    ASSERT_EQ(local->result(), Result::Success) << local->error();
    EXPECT_TRUE(local->assetBundle()->Contains("Rabbit"));
    EXPECT_TRUE(Caching::GetCachedVersions("animals.bundle").empty()) << "no hash: not cached";

    // Without a bundle name the cache name comes from the URL: the last part of the path with the
    // query removed, so animals.bundle?v=3 is stored as animals.bundle.
    auto byUrlName = AssetBundleRequest::GetAssetBundle(server.baseUrl() + PATH + "?v=3", V1, crc);
    byUrlName->Send();
    ASSERT_TRUE(Settle(byUrlName));
    EXPECT_EQ(byUrlName->cached.name, "animals.bundle");
    EXPECT_TRUE(Caching::IsVersionCached("animals.bundle", V1));
}

TEST_F(AssetBundleRequestTest, AbortEndsTheRequestAsAConnectionErrorAndCachesNothing) {
    // The delay is far longer than the three frames below, so the abort meets a request still
    // waiting for its response.
    server.On("GET", "/v7/Linux/slow.bundle", CannedResponse(200, bytes, "application/octet-stream").WithDelay(10s));
    auto request = AssetBundleRequest::GetAssetBundle(server.baseUrl() + "/v7/Linux/slow.bundle", {"animals", V1}, 0);
    request->Send();
    Frames(3);
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->downloadProgress(), 0.0f);
    // The request is done as soon as Abort returns, with no frame or poll needed.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_FALSE(Caching::IsVersionCached("animals", V1));

    // Abort before Send is final as well: the later Send starts nothing and the result does not
    // change.
    auto unsent = AssetBundleRequest::GetAssetBundle(server.baseUrl() + PATH, {"animals", V1}, 0);
    unsent->Abort();
    EXPECT_EQ(unsent->result(), Result::ConnectionError);
    unsent->Send();
    EXPECT_EQ(WebRequest::InFlight(), 0u) << "an aborted request is not sent";
    EXPECT_EQ(unsent->result(), Result::ConnectionError);
}

TEST_F(AssetBundleRequestTest, RoutinesAwaitTheRequest) {
    struct Downloader : Behaviour {
        std::string url;
        std::uint32_t crc = 0;
        std::vector<std::string> log;
        // Kept as a member so that the test can settle the request while the routine is waiting
        // for it.
        std::shared_ptr<AssetBundleRequest> request;
        Routine Run() {
            request = AssetBundleRequest::GetAssetBundle(url, {"animals", V1}, crc);
            co_await request->Send();
            log.push_back(request->result() == Result::Success ? "ok" : "failed");
            auto text = request->assetBundle()->LoadAsset<TextAsset>("Greeting");
            log.push_back(text ? text->text : "none");
        }
    };
    auto* d = GameObject::Create("downloader")->AddComponent<Downloader>();
    d->url = server.baseUrl() + PATH;
    d->crc = crc;
    // The routine runs at once up to its first wait, so the URL and the CRC must be set before
    // this, and the request already exists when Settle takes it below.
    d->StartCoroutine(d->Run());
    EXPECT_TRUE(d->log.empty());
    ASSERT_TRUE(Settle(d->request));
    // Gives the routine frames in which to resume after the request has completed.
    Frames(2);
    EXPECT_EQ(d->log, (std::vector<std::string>{"ok", "hello"}));

    d->log.clear();
    // The first run left version V1 in the cache, so Send completes at once, the await does not
    // suspend and the whole routine ends inside StartCoroutine.
    d->StartCoroutine(d->Run());
    EXPECT_EQ(d->log, (std::vector<std::string>{"ok", "hello"})) << "a cached version goes on without waiting";
}

}  // namespace
