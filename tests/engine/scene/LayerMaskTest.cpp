/*
 * Checks the table of layer names, the masks built from it, and the clock that restarts when a
 * scene loads. Names a test sets last until Restart. The time test steps frames of 1/64 s and
 * compares both clocks.
 */
#include "engine/scene/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class LayerMaskTest : public testsupport::EngineTest {};

TEST_F(LayerMaskTest, NamesLayersAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("TILE_WALK"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    LayerMask::SetLayerName(17, "TILE_WALK");
    LayerMask::SetLayerName(12, "TILE_NOT_WALK");
    // A 32-bit mask has no bit 40, so this name must not be kept.
    LayerMask::SetLayerName(40, "nowhere");
    EXPECT_EQ(LayerMask::NameToLayer("TILE_WALK"), 17);
    EXPECT_EQ(LayerMask::LayerToName(12), "TILE_NOT_WALK");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // An unknown name adds no bit: 131072 + 32 = 131104.
    EXPECT_EQ(LayerMask::GetMask({"TILE_WALK", "UI", "unknown"}), (1 << 17) | (1 << 5));
    // A new player starts with the built-in names only.
    Restart();
    EXPECT_EQ(LayerMask::NameToLayer("TILE_WALK"), -1);
}

TEST_F(LayerMaskTest, TimeSinceLevelLoadCountsFromTheLastLoad) {
    SceneRegistry::Register(0, "First", [](Scene) {});
    Frames(32);  // half a second
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.5f);
    SceneManager::LoadScene("First");
    Frames(1);
    const float atLoad = Time::timeSinceLevelLoad();
    EXPECT_LE(atLoad, 1.0f / 64.0f);
    Frames(16);
    // 16 frames of 1/64 s add 0.25 s.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), atLoad + 0.25f);
    EXPECT_GT(Time::time(), Time::timeSinceLevelLoad());
}

}  // namespace
