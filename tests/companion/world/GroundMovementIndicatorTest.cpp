/*
 * Checks the marker that shows where a tap landed: its click sound, its place slightly above the
 * given point, and its colour. The test shows it once for a free path and once for a blocked one,
 * with a tick in between so that particles are alive when the colour changes.
 */
#include "companion/world/GroundMovementIndicator.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"

using engine::Color;

namespace {

class GroundMovementIndicatorTest : public testsupport::EngineTest {};

// The marker clicks with its own sound; a blocked path turns it red, and the particles still
// alive in its local space turn red with it.
TEST_F(GroundMovementIndicatorTest, TheMarkerClicksAndRecoloursItsLiveParticles) {
    engine::ParticleSystem* ps = nullptr;
    vandoria::GroundMovementIndicator* marker = nullptr;
    {
        // The particle system is fully set up before the batch closes and the first tick runs.
        engine::AwakeBatch batch(*player);
        engine::GameObject* go = engine::GameObject::Create("marker");
        ps = go->AddComponent<engine::ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.loop = false;
        // A 5 s lifetime outlasts the few ticks of 1/64 s, and the burst of 6 is the only source,
        // so the particles of the first showing are still alive at the second.
        ps->main.startLifetime = 5.0f;
        ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
        ps->emission.rateOverTime = 0.0f;
        ps->emission.bursts = {{0.0f, 6}};
        marker = go->AddComponent<vandoria::GroundMovementIndicator>();
    }
    player->Tick(1.0f / 64.0f);
    ASSERT_TRUE(marker->sound);
    EXPECT_FALSE(marker->sound->loop);
    EXPECT_FALSE(marker->sound->playOnAwake);
    ASSERT_TRUE(marker->clickClip) << "Sounds/Effects/water_pick";
    EXPECT_EQ(marker->sound->clip, marker->clickClip);

    marker->ShowGroundIndicator({2, 1, 3}, true);
    EXPECT_TRUE(marker->sound->isPlaying());
    EXPECT_EQ(marker->transform()->position(), engine::Vector3(2, 1.1f, 3));
    // The burst needs a tick to come out; without it there would be nothing to recolour.
    player->Tick(1.0f / 64.0f);
    ASSERT_GT(ps->particleCount(), 0);
    const int live = ps->particleCount();

    marker->ShowGroundIndicator({5, 0, 5}, false);
    EXPECT_EQ(ps->main.startColor, Color(1, 0, 0, 1));
    ASSERT_GE(ps->particleCount(), live) << "kept, not cleared";
    // A start colour by itself only reaches particles emitted later, so the live ones must be
    // changed too. The loop stops at the earlier count because the second showing may add more.
    for (int i = 0; i < live; ++i) EXPECT_EQ(ps->particles()[static_cast<size_t>(i)].color, Color(1, 0, 0, 1)) << i;
}

}  // namespace
