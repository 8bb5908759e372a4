// The world a person picks on the houses carousel is the one the World scene builds: taps on
// a side house and on the play button, then the lands of that world.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"

#include "ui/houses/HouseKeys.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "util/scene/ScreenTarget.h"
#include "world/loading/World.h"
#include "world/support/WorldSceneFixture.h"

namespace worldtest {
namespace {

using namespace vandoria;

class WorldChoiceTest : public WorldSceneTest {
protected:
    bool Tap(const std::string& path) {
        const auto at = ScreenTarget::CentreOf(path);
        if (!at) return false;
        engine::InputSimulator::PressFinger(0, *at);
        Frames(2);
        engine::InputSimulator::ReleaseFinger(0);
        Frames(2);
        return true;
    }
};

TEST_F(WorldChoiceTest, TheCarouselsHouseIsTheWorldThePlayButtonOpens) {
    engine::PlayerPrefs::SetInt(DataManager::INDEX_WORLD_OPEN, 0);
    engine::SceneManager::LoadScene("MenuHouses");
    ASSERT_TRUE(GoTo("MenuHouses"));
    Frames(3);
    const int chosen = 1;
    ASSERT_TRUE(Tap("House_" + HouseKeys::keys[chosen]));
    Frames(40);
    ASSERT_EQ(UIMenuHousesSwipe::indexSwipe, chosen);
    ASSERT_TRUE(Tap("ButtonPlay"));
    ASSERT_TRUE(GoTo("World"));
    ASSERT_TRUE(StepUntil([] { return World::_instance && !World::_instance->nameWorld.empty(); }));
    const std::string expected = "PK_" + HouseKeys::keys[chosen] + "_World";
    EXPECT_EQ(World::_instance->nameWorld, expected);
    EXPECT_EQ(DataManager::instance->keyWorld, HouseKeys::keys[chosen]);
}

}  // namespace
}  // namespace worldtest
