/*
 * Calls the portal-redraw hook once without a world manager and once with one, and tells the two
 * apart by the log line.
 */
#include <gtest/gtest.h>

#include "activity/host/ActivityManager.h"
#include "app/Wiring.h"
#include "support/EngineFixture.h"
#include "world/loading/WorldSceneBuilder.h"
#include "world/manager/WorldManager.h"

namespace vandoria {
namespace {

class WorldWiringTest : public testsupport::EngineTest {};

TEST_F(WorldWiringTest, AProgressDownloadRedrawsTheWorldsPortalsWhenThereIsAWorld) {
    WireSources();
    ASSERT_TRUE(ActivityManager::enablePortals);
    // One capture covers both calls, so the line's absence must be checked before the world
    // services exist.
    engine::Debug::Capture log;
    ActivityManager::enablePortals();
    EXPECT_FALSE(log.Contains("<worldmanager> = EnablePortals()")) << "no world manager: nothing";
    EnsureWorldServices();
    ActivityManager::enablePortals();
    EXPECT_TRUE(log.Contains("<worldmanager> = EnablePortals()"));
}

}  // namespace
}  // namespace vandoria
