/*
 * Checks that a sound component with a day and a night clip picks its clip from the controller's
 * part of the day, starts playing, and swaps clips when the day part event is raised. The case
 * without a manager has to come first, because the services stay once EnsureWorldServices has run.
 */
#include "world/climate/WorldNightSounds.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "world/climate/ClimateController.h"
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
    ClimateController* climate = WorldManager::instance->climateController.get();
    ASSERT_NE(climate, nullptr);
    for (int hour : {12, 21}) {
        climate->ForceTime(hour);
        WorldNightSounds* s = Make();
        Frames(1);
        ASSERT_NE(s->aSrc, nullptr) << "a source is added";
        EXPECT_EQ(s->aSrc->clip, hour == 21 ? s->nightClip : s->dayClip);
        EXPECT_TRUE(s->aSrc->isPlaying());
    }
    // A change of day part switches the clip of a sound already there; once destroyed, it
    // leaves the event.
    WorldNightSounds* s = Make();
    // The loop left the hour at 21, so forcing 12 is a real change. The count is taken after this
    // frame to include the new handler; the two sounds from the loop stay subscribed, hence a drop
    // of exactly one.
    Frames(1);
    const int listeners = climate->timeOfTheDayChanged.listenerCount();
    climate->ForceTime(12);
    EXPECT_EQ(s->aSrc->clip, s->dayClip);
    climate->ForceTime(2);
    EXPECT_EQ(s->aSrc->clip, s->nightClip);
    Destroy(s->gameObject());
    Frames(1);
    EXPECT_EQ(climate->timeOfTheDayChanged.listenerCount(), listeners - 1);
}

}  // namespace
