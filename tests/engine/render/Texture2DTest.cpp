/*
 * Checks a texture's pixel storage through its different ways in and out: single pixels, PNG data,
 * bilinear reads and raw bytes. All of them work on the same 8-bit RGBA pixels, with row 0 at the
 * bottom. Reads outside the texture clamp to the nearest edge, while writes outside are ignored,
 * and loads of bad data return false and leave the pixels alone. Sprites cut a rectangle out of a
 * shared texture.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

#include "support/BundleTestData.h"

using namespace engine;

namespace {

TEST(Texture2DTest, PixelsClampAtTheEdgesAndRoundTripThroughPng) {
    Texture2D texture(3, 2);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::clear());
    // Components are clamped to 0..1 and stored as bytes: 1.5 becomes 255, -1 becomes 0, and 0.5
    // is 127.5, rounded to 128.
    texture.SetPixel(0, 0, Color(1.5f, -1.0f, 0.5f, 1.0f));
    texture.SetPixel(2, 1, Color::green());
    texture.SetPixel(3, 0, Color::red());  // outside: ignored
    texture.Apply();
    EXPECT_EQ(texture.applyCount(), 1);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::FromBytes(255, 0, 128, 255));
    EXPECT_EQ(texture.GetPixel(-5, -5), texture.GetPixel(0, 0));
    EXPECT_EQ(texture.GetPixel(9, 9), Color::green());
    // One colour cannot fill a 3 by 2 texture, which needs six, so the call is refused.
    EXPECT_FALSE(texture.SetPixels({Color::red()}));

    Texture2D copy;
    ASSERT_TRUE(copy.LoadImage(texture.EncodeToPNG()));
    EXPECT_EQ(copy.width(), 3);
    EXPECT_EQ(copy.height(), 2);
    EXPECT_EQ(copy.GetPixels(), texture.GetPixels());
    EXPECT_FALSE(copy.LoadImage(std::string("\x89PNG broken")));
    EXPECT_EQ(copy.width(), 3) << "a failed load leaves the texture as it was";
}

TEST(Texture2DTest, TopRowOfAPngIsTheLastTextureRowAndSpritesCutRects) {
    auto texture = std::make_shared<Texture2D>();
    ASSERT_TRUE(texture->LoadImage(bundletest::TestPng()));
    // PNG rows run from the top down and texture rows from the bottom up, so the image's first row
    // ends up at y = 1.
    EXPECT_EQ(texture->GetPixel(0, 1), Color::red());
    EXPECT_EQ(texture->GetPixel(0, 0), Color::blue());

    auto sprite = Sprite::Create(texture, Rect(1, 0, 5, 1), Vector2(0, 1), 2.0f);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, Rect(1, 0, 1, 1)) << "clamped to the texture";
    EXPECT_EQ(sprite->pivot, Vector2(0, 1));
    // The clamped rectangle is 1 by 1 pixel, and at 2 pixels per unit that makes 0.5 units each
    // way.
    EXPECT_EQ(sprite->size(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->GetPixel(0, 0), Color::FromBytes(255, 255, 255, 128));
    EXPECT_FALSE(Sprite::Create(nullptr));
}

}  // namespace

namespace {

// Bilinear reads mix the four texels around a point; texel centres are exact.
TEST(Texture2DTest, BilinearReadsMixNeighboursAndClampAtTheEdges) {
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, Color::FromBytes(0, 0, 0, 0));
    texture.SetPixel(1, 0, Color::FromBytes(255, 0, 0, 255));
    texture.SetPixel(0, 1, Color::FromBytes(0, 255, 0, 255));
    texture.SetPixel(1, 1, Color::FromBytes(255, 255, 0, 255));
    // A coordinate maps to u * 2 - 0.5 in texels: 0.25 gives 0, a texel's centre, and 0.5 gives
    // 0.5, half way between two. In the middle each texel weighs a quarter, so alpha is (0 + 1 + 1
    // + 1) / 4 = 0.75. The huge values must be clamped while still floats, since converting them
    // to int would be undefined.
    struct Case {
        float u, v;
        Color expected;
    } cases[] = {
        {0.25f, 0.25f, Color(0, 0, 0, 0)},                                                  // a texel centre
        {0.75f, 0.25f, Color(1, 0, 0, 1)},         {0.5f, 0.25f, Color(0.5f, 0, 0, 0.5f)},  // half way along x
        {0.5f, 0.5f, Color(0.5f, 0.5f, 0, 0.75f)},                                          // the middle of all four
        {0.0f, 0.0f, Color(0, 0, 0, 0)},  // outside the outer centres: clamped
        {1.0f, 1.0f, Color(1, 1, 0, 1)},           {-40.0f, 1e30f, Color(0, 1, 0, 1)},
    };
    for (const auto& c : cases) {
        const Color got = texture.GetPixelBilinear(c.u, c.v);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.u << "," << c.v;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.u << "," << c.v;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.u << "," << c.v;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.u << "," << c.v;
    }
    EXPECT_EQ(Texture2D().GetPixelBilinear(0.5f, 0.5f), Color::clear());
    // NaN fails every comparison, so it has no nearest edge to clamp to and reads as clear.
    EXPECT_EQ(texture.GetPixelBilinear(NAN, 0.5f), Color::clear());
}

TEST(Texture2DTest, RawBytesCanBeWrittenInPlaceOrLoadedWhole) {
    Texture2D texture(2, 1);
    auto bytes = texture.GetRawTextureDataMutable();
    // Two pixels of four bytes each, in the order red, green, blue, alpha, so pixel (1, 0) starts
    // at byte 4 and has its alpha at byte 7.
    ASSERT_EQ(bytes.size(), 8u);
    bytes[4] = 255;  // pixel (1, 0), red
    bytes[7] = 255;
    // The write through the view shows up at once, with no Apply or load in between.
    EXPECT_EQ(texture.GetPixel(1, 0), Color::red());

    const std::vector<std::uint8_t> whole{0, 0, 255, 255, 9, 9, 9, 9};
    EXPECT_TRUE(texture.LoadRawTextureData(whole));
    EXPECT_EQ(texture.GetPixel(0, 0), Color::blue());
    EXPECT_EQ(texture.GetRawTextureData(), whole);
    const std::vector<std::uint8_t> shorter{1, 2, 3};
    EXPECT_FALSE(texture.LoadRawTextureData(shorter));
    EXPECT_EQ(texture.GetRawTextureData(), whole) << "a wrong size changes nothing";
}

}  // namespace
