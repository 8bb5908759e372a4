/*
 * Checks the jet pack flight, first as a bare path whose progress is set by hand, then as a
 * component that flies an object over real frames and reports "Done". The last test covers two
 * timed effects: a stun that switches the agent off for a while, and props that bob around their
 * starting height.
 */
#include "companion/world/Jetpack.h"

#include <gtest/gtest.h>

#include "companion/world/CompanionWorldFixture.h"
#include "companion/world/CompanionWorldStatuses.h"
#include "companion/world/FloatingWorldObjects.h"

using engine::Vector3;
using vandoria::JetPackPath;

namespace companiontest {
namespace {

TEST(JetPackPathTest, DefaultFlightSlowsInItsSecondHalfAndPeaksThreeAbove) {
    JetPackPath path({0, 0, 0}, {10, 2, 4}, 1.0, 3.0, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(path.decayWindow, 0.5);
    EXPECT_DOUBLE_EQ(path.width, 0.5);
    struct Case {
        double progress, speed, arc;
    };
    // Speed is 1 up to the halfway point and then falls evenly to 0.5 at the end: at 0.75 it is
    // 0.75. The arc is half an ellipse, 3 * sqrt(1 - ((p - 0.5) / 0.5)^2), so 0.25 and 0.75 match.
    // Past the end the arc stays 0 while x runs on, giving 12 at 1.2.
    const Case cases[] = {{0.0, 1.0, 0.0}, {0.25, 1.0, 3.0 * std::sqrt(0.75)},
                          {0.5, 1.0, 3.0}, {0.75, 0.75, 3.0 * std::sqrt(0.75)},
                          {1.0, 0.5, 0.0}, {1.2, 0.3, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        path.position = c.progress;
        EXPECT_NEAR(path.GetSpeed(), c.speed, 1e-9);
        EXPECT_NEAR(path.GetArc(), c.arc, 1e-9);
        EXPECT_NEAR(path.GetX(), 10 * c.progress, 1e-6);
        EXPECT_NEAR(path.GetY(), 2 * c.progress + c.arc, 1e-6);
        EXPECT_EQ(path.Finished(), c.progress >= 1.0);
    }
}

class JetpackTest : public CompanionWorldTest {};

TEST_F(JetpackTest, FliesToTheEndExactlyAndSaysDoneOnce) {
    engine::GameObject* flyer = engine::GameObject::Create("flyer");
    auto* jet = flyer->AddComponent<vandoria::Jetpack>();
    auto* tile = engine::GameObject::Create("tile")->AddComponent<DoneProbe>();
    EXPECT_DOUBLE_EQ(jet->speed, 1.0);
    EXPECT_DOUBLE_EQ(jet->height, 3.0);
    EXPECT_DOUBLE_EQ(jet->decayStart, 0.5);
    EXPECT_DOUBLE_EQ(jet->decayAmount, 0.5);
    EXPECT_FALSE(jet->jetPackOn);
    jet->InitializeJetPackSequence({6, 0, 0}, tile->gameObject(), 0);
    EXPECT_DOUBLE_EQ(jet->path.height, 3.0);
    // At speed 1 half a second reaches the middle of the flight, where the arc peaks at 3.
    player->RunFor(0.5f, kDt);
    EXPECT_NEAR(flyer->transform()->position().y, 3.0f, 0.1f);
    // The slowing half takes about 0.69 s, so the flight lasts about 1.19 s: still on at 1.1 s and
    // long over at 2.1 s.
    player->RunFor(0.6f, kDt);
    EXPECT_TRUE(jet->jetPackOn);  // slower in the second half: 0.5 / 0.75 on average
    player->RunFor(1.0f, kDt);
    EXPECT_FALSE(jet->jetPackOn);
    // Compared exactly: the last step may overshoot, yet the flyer must rest on the target itself.
    EXPECT_EQ(flyer->transform()->position(), Vector3(6, 0, 0));
    EXPECT_EQ(tile->done, 1);
}

TEST_F(JetpackTest, StunSwitchesTheAgentOffForItsTimeAndFloatingPropsBob) {
    Companion({3, 0, 3}, true);
    auto* statuses = core->m_companionWorldStatuses.get();
    statuses->Stun(2.0f);
    EXPECT_FALSE(agent->AgentEnabled());
    // The two checks bracket the 2 s stun, at 1.9 s and at 2.1 s.
    player->RunFor(1.9f, kDt);
    EXPECT_FALSE(agent->AgentEnabled());
    player->RunFor(0.2f, kDt);
    EXPECT_TRUE(agent->AgentEnabled());

    engine::GameObject* prop = engine::GameObject::Create("prop");
    prop->transform()->SetPosition({1, 2, 3});
    auto* f = prop->AddComponent<vandoria::FloatingWorldObjects>();
    f->amplitude = 0.5f;
    f->speed = 2.0f;
    float low = 10, high = -10;
    // Six seconds are enough for the prop to reach both ends of its swing, 0.5 below and above its
    // starting height of 2; x stays as it was.
    for (int i = 0; i < 300; ++i) {
        player->Tick(kDt);
        low = std::min(low, prop->transform()->position().y);
        high = std::max(high, prop->transform()->position().y);
    }
    EXPECT_NEAR(low, 1.5f, 0.01f);
    EXPECT_NEAR(high, 2.5f, 0.01f);
    EXPECT_FLOAT_EQ(prop->transform()->position().x, 1.0f);
}

}  // namespace
}  // namespace companiontest
