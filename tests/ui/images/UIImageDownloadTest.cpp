/*
 * Downloads pictures from a loopback server and checks what reaches the image, the loader and the
 * cache folder. LoadImgByUrl looks in the cache under the file name first; on a miss it shows the
 * loader and sends a request, which finishes while the test ticks the player and polls WebRequest.
 * A good answer is decoded, shown and saved under that name. The server's request list tells a
 * cached picture from a downloaded one.
 */
#include "ui/images/UIImageDownload.h"

#include <filesystem>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"

#include "support/BundleTestData.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "ui/images/ImageCache.h"

using namespace engine;
using namespace vandoria;
namespace fs = std::filesystem;

namespace {

class UIImageDownloadTest : public testsupport::EngineTest {
protected:
    UIImageDownloadTest() {
        GameObject* go = GameObject::Create("Cover");
        view = go->AddComponent<Image>();
        loader = GameObject::Create("Loader");
        loader->SetActive(false);
        download = go->AddComponent<UIImageDownload>();
        download->imageView = view;
        download->loader = loader;
    }
    // The destructor's body runs before the members are destroyed, so the requests are shut down
    // while the server still exists.
    ~UIImageDownloadTest() override { WebRequest::Shutdown(); }

    // Ticks before it tests the condition, so at least one frame runs even if the condition
    // already holds. After 2000 rounds it gives up with false instead of hanging.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            player->Tick(1.0f / 64.0f);
            if (done()) return true;
            WebRequest::Poll(10);
        }
        return false;
    }
    // Runs until the loader went away again and a couple of frames more.
    void Settle() {
        // Relies on LoadImgByUrl having switched the loader on before it returned; with an
        // inactive loader this would end after one tick. A failed ASSERT leaves only this helper,
        // and the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return !loader->activeSelf(); }));
        Frames(2);
    }

    testsupport::LoopbackServer server;
    Image* view;
    GameObject* loader;
    UIImageDownload* download;
};

TEST_F(UIImageDownloadTest, DownloadsOnceThenShowsTheCachedCopyWhateverTheUrl) {
    server.On("GET", "/Resources/Passports+Covers/pk3_llk_drp_en_cover.png", {200, bundletest::TestPng(), "image/png"});
    const std::string url = server.baseUrl() + "/Resources/Passports+Covers/pk3_llk_drp_en_cover.png";
    download->LoadImgByUrl(url, "pk3_llk_drp_en_cover.png");
    EXPECT_TRUE(loader->activeSelf());
    Settle();
    ASSERT_TRUE(view->sprite);
    EXPECT_EQ(view->sprite->rect.width, 2.0f);
    EXPECT_EQ(view->sprite->pivot, Vector2(1.0f, 1.0f));                          // the centre, in pixels
    // Row 0 is the bottom one, so in a picture two pixels high the top left pixel is (0, 1).
    EXPECT_EQ(download->texture->GetPixel(0, 1), Color(1.0f, 0.0f, 0.0f, 1.0f));  // top left red
    EXPECT_TRUE(fs::exists(ImageCache::Folder() + "pk3_llk_drp_en_cover.png"));
    EXPECT_EQ(server.requests().size(), 1u);

    // Cleared so that a sprite seen below must come from the second call.
    view->sprite = nullptr;
    // Another address with the same file name: the name alone is the cache key, so the server is
    // not asked.
    download->LoadImgByUrl(server.baseUrl() + "/elsewhere.png", "pk3_llk_drp_en_cover.png");
    EXPECT_FALSE(loader->activeSelf());
    ASSERT_TRUE(view->sprite);  // at once, from the cache
    Frames(5);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(UIImageDownloadTest, FailedDownloadLeavesTheImageAndNoFileSoTheNextCallRetries) {
    const SpritePtr before = Sprite::Create("before", 4, 4);
    view->sprite = before;
    // One answer fails by its status, the other arrives with 200 but cannot be decoded. Neither
    // may change the image or leave a file.
    struct Case {
        const char* name;
        testsupport::CannedResponse answer;
    } const cases[] = {
        {"server error", {500, "oops", "text/plain"}},
        {"not a picture", {200, "<html>nope</html>", "text/html"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", "/cover.png", c.answer);
        // Without this the second case would count two requests. Both cases use the same file
        // name, so the second request also shows that the first failure left nothing in the cache.
        server.ClearRequests();
        download->LoadImgByUrl(server.baseUrl() + "/cover.png", "cover.png");
        Settle();
        EXPECT_EQ(view->sprite, before);
        EXPECT_FALSE(fs::exists(ImageCache::Folder() + "cover.png"));
        EXPECT_EQ(server.requests().size(), 1u);
    }
    server.On("GET", "/cover.png", {200, bundletest::TestPng(), "image/png"});
    download->LoadImgByUrl(server.baseUrl() + "/cover.png", "cover.png");
    Settle();
    EXPECT_NE(view->sprite, before);
}

TEST_F(UIImageDownloadTest, CacheFileThatDoesNotDecodeIsAMissAndIsReplaced) {
    // Planted under the name the download looks up. The single request counted below shows that
    // the file was found unusable and not shown.
    ASSERT_TRUE(WriteFileAtomic(ImageCache::Folder() + "broken.png", "not a png"));
    server.On("GET", "/broken.png", {200, bundletest::TestPng(), "image/png"});
    download->LoadImgByUrl(server.baseUrl() + "/broken.png", "broken.png");
    Settle();
    EXPECT_EQ(server.requests().size(), 1u);
    ASSERT_TRUE(view->sprite);
    EXPECT_TRUE(ImageCache::Load("broken.png"));
    // Written through a temporary file that does not stay behind.
    EXPECT_FALSE(fs::exists(AtomicTempPath(ImageCache::Folder() + "broken.png")));
}

TEST_F(UIImageDownloadTest, AbandonedDownloadIsStoppedAndCachesNothing) {
    // The answer takes 3 s, far longer than the few frames run here, so the object is destroyed
    // while the request is still open.
    server.On("GET", "/slow.png",
              testsupport::CannedResponse(200, bundletest::TestPng(), "image/png")
                  .WithDelay(std::chrono::milliseconds(3000)));
    download->LoadImgByUrl(server.baseUrl() + "/slow.png", "slow.png");
    Frames(2);
    EXPECT_EQ(WebRequest::InFlight(), 1u);
    Destroy(download->gameObject());
    Frames(2);
    EXPECT_EQ(WebRequest::InFlight(), 0u);
    EXPECT_FALSE(fs::exists(ImageCache::Folder() + "slow.png"));
}

TEST_F(UIImageDownloadTest, NamesThatLeaveTheCacheFolderAreRefused) {
    server.On("GET", "/x.png", {200, bundletest::TestPng(), "image/png"});
    // The last name is built with an explicit length of 3, because a plain literal would end at
    // its zero byte and become the harmless "a".
    const std::vector<std::string> names = {"../x.png", "a/b.png", "a\\b.png", "..", "", std::string("a\0b", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ImageCache::IsSafeName(name));
        download->LoadImgByUrl(server.baseUrl() + "/x.png", name);
        // Refused before the loader is shown, so there is nothing to wait for with Settle.
        EXPECT_FALSE(loader->activeSelf());
    }
    Frames(5);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(fs::exists(Application::persistentDataPath() + "/x.png"));
    // Save checks the name itself as well, so the rule also holds for callers that do not go
    // through a download.
    EXPECT_FALSE(ImageCache::Save("../x.png", Texture2D(1, 1)));
    EXPECT_TRUE(ImageCache::IsSafeName("story_es_cover.png"));
}

}  // namespace
