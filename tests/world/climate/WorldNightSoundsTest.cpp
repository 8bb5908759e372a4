#include "world/climate/WorldNightSounds.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "world/support/WorldTestSupport.h"

using namespace engine;
using namespace vandoria;

namespace {

class WorldNightSoundsTest : public testsupport::EngineTest {
protected:
    static WorldNightSounds* Make() {
        auto* s = GameObject::Create("tree")->AddComponent<WorldNightSounds>();
        s->dayClip = std::make_shared<AudioClip>();
        s->dayClip->name = "day";
        s->nightClip = std::make_shared<AudioClip>();
        s->nightClip->name = "night";
        s->playOnAwake = true;
        return s;
    }
};

TEST_F(WorldNightSoundsTest, TheClipFollowsTheDayPartOnlyWithAWorldManager) {
    WorldNightSounds* alone = Make();
    Frames(1);
    EXPECT_EQ(alone->aSrc, nullptr) << "does nothing without a world manager";

    EnsureWorldServices();
    worldtest::Recorder* climate = worldtest::Recorder::Make();
    for (bool night : {false, true}) {
        climate->night = night;
        WorldNightSounds* s = Make();
        Frames(1);
        ASSERT_NE(s->aSrc, nullptr) << "a source is added";
        EXPECT_EQ(s->aSrc->clip, night ? s->nightClip : s->dayClip);
        EXPECT_TRUE(s->aSrc->isPlaying());
    }
}

}  // namespace
