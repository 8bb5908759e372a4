#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

#include "support/BundleTestData.h"

using namespace engine;

namespace {

TEST(Texture2DTest, PixelsClampAtTheEdgesAndRoundTripThroughPng) {
    Texture2D texture(3, 2);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::clear());
    texture.SetPixel(0, 0, Color(1.5f, -1.0f, 0.5f, 1.0f));
    texture.SetPixel(2, 1, Color::green());
    texture.SetPixel(3, 0, Color::red());  // outside: ignored
    texture.Apply();
    EXPECT_EQ(texture.applyCount(), 1);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::FromBytes(255, 0, 128, 255));
    EXPECT_EQ(texture.GetPixel(-5, -5), texture.GetPixel(0, 0));
    EXPECT_EQ(texture.GetPixel(9, 9), Color::green());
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
    EXPECT_EQ(texture->GetPixel(0, 1), Color::red());
    EXPECT_EQ(texture->GetPixel(0, 0), Color::blue());

    auto sprite = Sprite::Create(texture, Rect(1, 0, 5, 1), Vector2(0, 1), 2.0f);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, Rect(1, 0, 1, 1)) << "clamped to the texture";
    EXPECT_EQ(sprite->pivot, Vector2(0, 1));
    EXPECT_EQ(sprite->size(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->GetPixel(0, 0), Color::FromBytes(255, 255, 255, 128));
    EXPECT_FALSE(Sprite::Create(nullptr));
}

}  // namespace
