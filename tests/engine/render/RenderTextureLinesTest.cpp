/*
 * Checks the line list a RenderTexture keeps for drawing. DrawLines moves each line by the given
 * matrix and appends it, so lines pile up over calls until a colour clear or Release empties the
 * list. Nothing is stored before Create, and a depth clear leaves the lines alone. The list is
 * capped, with the oldest lines dropped first.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

using RenderTextureLinesTest = testsupport::EngineTest;

TEST_F(RenderTextureLinesTest, LinesAreKeptInWorldSpaceUntilAColourClear) {
    RenderTexture rt(256, 256, 16);
    auto material = std::make_shared<Material>("lines");
    const std::vector<RenderTexture::Line> star{{Vector3(0, 0, 0), Vector3(3, 0, 0), Color(0, 1, 0, 0.8f)},
                                                {Vector3(0, 0, 0), Vector3(0, 3, 0), Color(1, 0, 0, 0.8f)}};
    EXPECT_FALSE(rt.DrawLines(star, material, glm::mat4(1.0f))) << "not created yet";
    EXPECT_TRUE(rt.lines().empty());
    ASSERT_TRUE(rt.Create());

    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), glm::vec3(10, 20, 0));
    ASSERT_TRUE(rt.DrawLines(star, material, moved));
    ASSERT_EQ(rt.lines().size(), 2u);
    EXPECT_EQ(rt.lines()[0].from, Vector3(10, 20, 0));
    // The matrix is applied when the line is added: the end point (0, 3, 0) moved by (10, 20, 0)
    // is stored as (10, 23, 0).
    EXPECT_EQ(rt.lines()[1].to, Vector3(10, 23, 0));
    EXPECT_EQ(rt.lines()[1].color, Color(1, 0, 0, 0.8f));
    EXPECT_EQ(rt.lineMaterial(), material);

    // A depth clear keeps what was drawn; a colour clear wipes it.
    rt.Clear(true, false);
    rt.DrawLines(star, material, moved);
    EXPECT_EQ(rt.depthClears(), 1);
    EXPECT_EQ(rt.lines().size(), 4u);
    rt.Clear(false, true, Color::black());
    EXPECT_TRUE(rt.lines().empty());
    EXPECT_EQ(rt.background(), Color::black());
}

TEST_F(RenderTextureLinesTest, DrawingEveryFrameKeepsABoundedList) {
    RenderTexture rt(64, 64);
    rt.Create();
    std::vector<RenderTexture::Line> many(1000, {Vector3(0, 0, 0), Vector3(1, 1, 0), Color::white()});
    // Marks only the final line of each batch, so a red back() shows that trimming takes lines
    // from the front.
    many.back().color = Color::red();
    for (int frame = 0; frame < 40; ++frame) {
        rt.Clear(true, false);
        rt.DrawLines(many, nullptr, glm::mat4(1.0f));
    }
    EXPECT_EQ(rt.lines().size(), RenderTexture::kMaxLines);
    EXPECT_EQ(rt.lines().back().color, Color::red()) << "the newest are kept";
    rt.Release();
    EXPECT_TRUE(rt.lines().empty());
}

}  // namespace
