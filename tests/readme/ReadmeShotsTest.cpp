// Writes the README's screenshots (docs/shots/): the houses menu and a world, as a child sees
// them at 1280 x 800, drawn by the GL renderer on Mesa's software rasteriser. Run by hand:
// `cmake --build build/debug --target readme_shots && build/debug/tests/readme_shots`.
#include <iostream>

#include <gtest/gtest.h>

#include "engine/present/FrameCapture.h"
#include "engine/present/gl/GlOffscreen.h"
#include "engine/present/gl/GlRenderer.h"
#include "engine/present/gl/GlyphAtlas.h"
#include "engine/ui/TextMetrics.h"

#include "world/support/WorldSceneFixture.h"

namespace {

using namespace engine;

class ReadmeShots : public worldtest::WorldSceneTest {
protected:
    void SetUp() override {
        Screen::SetResolution(1280, 800);
        std::string why;
        offscreen = GlOffscreen::Open(1280, 800, {}, &why);
        ASSERT_TRUE(offscreen) << why;
        TextMetrics::Set(offscreen->renderer().atlas());
    }
    void TearDown() override { TextMetrics::Set(nullptr); }
    void Write(const std::string& name) {
        offscreen->DrawScene();
        const Texture2D shot = offscreen->Read();
        ASSERT_TRUE(FrameCapture::SavePng(shot, std::string(VANDORIA_SHOTS_DIR) + "/" + name + ".png"));
        // Not a blank frame: more than one colour.
        const Color first = shot.GetPixel(0, 0);
        bool varied = false;
        for (int y = 0; y < shot.height() && !varied; y += 8)
            for (int x = 0; x < shot.width() && !varied; x += 8) {
                const Color c = shot.GetPixel(x, y);
                varied = std::fabs(c.r - first.r) + std::fabs(c.g - first.g) + std::fabs(c.b - first.b) > 0.1f;
            }
        EXPECT_TRUE(varied) << name;
    }
    std::unique_ptr<GlOffscreen> offscreen;
};

TEST_F(ReadmeShots, HousesMenu) {
    SceneManager::LoadScene("MenuHouses");
    ASSERT_TRUE(GoTo("MenuHouses"));
    Frames(60);
    Write("houses");
}

TEST_F(ReadmeShots, World) {
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    // Past the follow camera's start-up and its fade in from black.
    Frames(64 * 8);
    Write("world");
    EXPECT_LE(offscreen->renderer().drawCalls(), 300) << "the world's meshes batched by material and mesh";
    std::cout << "world frame: " << offscreen->renderer().drawCalls() << " draw calls" << std::endl;
}

}  // namespace
