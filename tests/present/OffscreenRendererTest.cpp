/*
 * Draws the shared PresentScene through OffscreenRenderer and checks the pixels, the PNG output
 * and the painter's caches of textures and text lines. SetUp builds the scene and runs a frame;
 * each test then opens its own renderer. Tests change the scene's widgets between calls to
 * DrawScene, then look at Read or at the cache sizes to see what the last draw did.
 */
#include "engine/present/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/present/FrameCapture.h"

#include "present/ScenePixels.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using presenttest::PresentScene;

class OffscreenRendererTest : public uitest::UITest {
protected:
    void SetUp() override {
        scene.Build();
        Frames(1);
    }
    // ASSERT macros need a void function, so a failure is only recorded here and null is returned;
    // callers must assert on the result before using it.
    std::unique_ptr<OffscreenRenderer> Open(PresenterSettings s = {}) {
        auto r = OffscreenRenderer::Open(PresentScene::kWidth, PresentScene::kHeight, s);
        EXPECT_NE(r, nullptr);
        return r;
    }
    PresentScene scene;
};

TEST_F(OffscreenRendererTest, DrawsTheSceneWhereTheEnginePlacesIt) {
    PresenterSettings s;
    auto r = Open(s);
    ASSERT_TRUE(r);
    r->DrawScene();
    // The background expected is the presenter's clear colour, not the camera's.
    presenttest::ExpectScenePixels(r->Read(), s.clearColor);
    if (const char* keep = std::getenv("VANDORIA_KEEP_FRAME")) FrameCapture::SavePng(r->Read(), keep);
}

TEST_F(OffscreenRendererTest, ScreenshotRoundTripsThroughPng) {
    auto r = Open();
    ASSERT_TRUE(r);
    r->DrawScene();
    const std::string path = data.path() + "/shots/frame.png";
    ASSERT_TRUE(FrameCapture::SavePng(r->Read(), path));
    auto bytes = ReadFile(path);
    ASSERT_TRUE(bytes);
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(*bytes));
    EXPECT_TRUE(presenttest::Near(back, 40, 200, Color::red()));
    // A texture without pixels is refused with false.
    EXPECT_FALSE(FrameCapture::SavePng(Texture2D(), data.path() + "/empty.png"));
}

TEST_F(OffscreenRendererTest, SpriteTexturesAreFreedWithTheirAsset) {
    auto r = Open();
    ASSERT_TRUE(r);
    r->DrawScene();
    // Just the sprite's 2 x 2 texture: images with a plain colour add no entry.
    EXPECT_EQ(r->painter().textures().size(), 1u);
    scene.sprite->sprite.reset();  // the last holder of the texture
    // The cache lets go of the texture during the next draw, not at the moment the sprite is
    // reset.
    r->DrawScene();
    EXPECT_EQ(r->painter().textures().size(), 0u);

    // Re-applied pixels are uploaded again.
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->SetPixel(0, 0, Color::red());
    scene.sprite->sprite = Sprite::Create(tex);
    r->DrawScene();
    EXPECT_TRUE(presenttest::Near(r->Read(), 100, 200, Color::red()));
    tex->SetPixel(0, 0, Color::blue());
    // SetPixel changes the pixels in memory; Apply marks them for upload. The texture object is
    // the same, so without it the cached red copy could stay in use.
    tex->Apply();
    r->DrawScene();
    EXPECT_TRUE(presenttest::Near(r->Read(), 100, 200, Color::blue()));
}

TEST_F(OffscreenRendererTest, TextLinesAreCachedAndDroppedWhenNoLongerDrawn) {
    auto r = Open();
    ASSERT_TRUE(r);
    r->DrawScene();
    EXPECT_EQ(r->painter().texts().size(), 2u);
    r->DrawScene();
    EXPECT_EQ(r->painter().texts().size(), 2u);
    scene.latin->text = "Bye";
    // Makes kKeepFrames + 2 draws, so "Hello" goes unused long enough to be dropped; until then
    // the cache would hold three lines.
    for (int i = 0; i <= TextCache::kKeepFrames + 1; ++i) r->DrawScene();
    EXPECT_EQ(r->painter().texts().size(), 2u);  // "Bye" and the Arabic line
}

TEST_F(OffscreenRendererTest, OverlongLinesAndHugeSizesAreBounded) {
    auto r = Open();
    ASSERT_TRUE(r);
    std::string longLine;
    for (int i = 0; i < 3000; ++i) longLine += "\xd8\xa8";  // 6000 bytes of two-byte letters
    // Uncut, 3000 letters could take up to 36000 px at size 12; the cut holds the line to 2048 *
    // 12 = 24576.
    TextCache::Line line = r->painter().texts().Get(longLine, 12);
    ASSERT_NE(line.texture, nullptr);
    // Cut to kMaxLineBytes: 2048 letters, none wider than the font size.
    EXPECT_LE(line.width, static_cast<int>(TextCache::kMaxLineBytes / 2) * 12);
    line = r->painter().texts().Get("A", 100000);
    ASSERT_NE(line.texture, nullptr);
    // The limit is twice kMaxPx because a line of text can be taller than its font size.
    EXPECT_LE(line.height, TextCache::kMaxPx * 2);
}

TEST_F(OffscreenRendererTest, MissingFontIsLoggedOnceAndTextsBecomeBoxes) {
    PresenterSettings s;
    s.fontPath = data.path() + "/no-such-font.ttf";
    auto r = Open(s);
    ASSERT_TRUE(r);
    // Opened before the first draw, which is when the missing font is reported; the second draw
    // must not report it again.
    Debug::Capture capture;
    r->DrawScene();
    r->DrawScene();
    Texture2D t = r->Read();
    // The text's box is 30 high around y 200, so it spans 185 to 215: this point is inside it, and
    // y 225 below is clear of it.
    EXPECT_FALSE(presenttest::Near(t, 230, 200, s.clearColor, 0.02f)) << "a box where the text stands";
    EXPECT_TRUE(presenttest::Near(t, 230, 225, s.clearColor, 0.02f));
    EXPECT_TRUE(presenttest::Near(t, 40, 200, Color::red())) << "the rest is drawn";
    EXPECT_EQ(capture.Count("[present] font missing"), 1u);
}

}  // namespace
