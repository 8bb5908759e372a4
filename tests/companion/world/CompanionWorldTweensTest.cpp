/*
 * Checks the scripted moves that take the companion over from its navigation agent: straight
 * moves, parabola jumps and levitation, together with the arc function on its own. A move switches
 * the agent off, carries the companion over the following frames, then sends "Done" once to the
 * tile it was given. The agent comes back a moment after landing, unless the caller did not ask
 * for it or another jump has begun. Levitation has no such end: it goes on bobbing until another
 * move replaces it.
 */
#include "companion/world/CompanionWorldTweens.h"

#include <functional>

#include <gtest/gtest.h>

#include "companion/world/CompanionWorldFixture.h"
#include "util/math/MathParabola.h"

using engine::Vector3;
using vandoria::CompanionWorldTweens;
using TWEEN = vandoria::CompanionWorldTweens::TWEEN;

namespace companiontest {
namespace {

class CompanionTweensTest : public CompanionWorldTest {
protected:
    void SetUp() override {
        Companion({3, 0, 3}, true);
        tweens = core->m_companionWorldTweens.get();
        tile = engine::GameObject::Create("tile")->AddComponent<DoneProbe>();
    }
    CompanionWorldTweens* tweens = nullptr;
    DoneProbe* tile = nullptr;
};

TEST_F(CompanionTweensTest, MoveToOntoItselfEndsInTheFirstFrame) {
    // With no distance to cover the move still has to report: "Done" arrives after one frame. The
    // agent follows later, still off 0.1 s after that and on again by 0.2 s.
    tweens->MoveTo(position(), "walk", tile->gameObject(), true);
    EXPECT_FALSE(agent->AgentEnabled());
    Frames(1, kDt);
    EXPECT_EQ(tweens->activeTween, TWEEN::NONE);
    EXPECT_EQ(tile->done, 1);
    player->RunFor(0.1f, kDt);
    EXPECT_FALSE(agent->AgentEnabled());
    player->RunFor(0.1f, kDt);
    EXPECT_TRUE(agent->AgentEnabled());
}

TEST_F(CompanionTweensTest, MoveToGoesStraightAtTwoUnitsASecond) {
    tweens->MoveTo({7, 0, 3}, "walk", tile->gameObject(), false);
    player->RunFor(1.0f, kDt);
    EXPECT_NEAR(position().x, 5.0f, 0.05f);
    player->RunUntil([&] { return tile->done > 0; }, 5, kDt);
    // Four units at two a second take 2 s. The clock also includes the frames SetUp spent on
    // placement, so the bound leaves some room.
    EXPECT_NEAR(engine::Time::time(), 2.0f + 2 * kDt, 0.1f);
    EXPECT_LT(Vector3::Distance(position(), {7, 0, 3}), 0.1f);
    player->RunFor(0.5f, kDt);
    EXPECT_FALSE(agent->AgentEnabled());  // not asked to come back
    EXPECT_EQ(tile->done, 1);
}

TEST_F(CompanionTweensTest, ParabolaLandsOnTheTargetOnceEvenAcrossALongFrame) {
    struct Case {
        float height, speed;
        std::vector<float> frames;  // frame times
        int doneAfter;              // frames until "Done"
    };
    // A jump lasts height divided by speed: 2 s or 100 frames in the first row, 2.5 s or 125
    // frames in the last. In the middle row seven frames add up to 1.95 s, or 3.9 of the height of
    // 4, and the eighth oversteps it to 4.5, where the jump must still end on the target. The rows
    // list more frames than needed, so a late landing shows as well.
    const Case cases[] = {
        {4, 2, std::vector<float>(110, 0.02f), 100},                         // 4 / 2 = 2 s
        {4, 2, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.15f, 0.3f, 0.1f}, 8},  // 3.9, then past 4
        {2.5f, 1, std::vector<float>(135, 0.02f), 125},                      // lands at fraction 1, not below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // The row before ended on the target with its agent switched on again, so the agent goes
        // off before the companion is put back at the start.
        agent->DisableAgent();
        core->transform()->SetPosition({3, 0, 3});
        tile->done = 0;
        tweens->parabolaHeigth = c.height;
        const Vector3 target(9, 1, 3);
        tweens->Parabola(target, c.speed, tile->gameObject());
        EXPECT_FALSE(agent->AgentEnabled());
        float highest = 0;
        int frames = 0;
        for (float dt : c.frames) {
            player->Tick(dt);
            ++frames;
            highest = std::max(highest, position().y);
            if (tile->done) break;
        }
        EXPECT_EQ(tile->done, 1);
        EXPECT_NEAR(frames, c.doneAfter, 1);
        EXPECT_LT(Vector3::Distance(position(), target), 1e-4f);
        EXPECT_EQ(tweens->activeTween, TWEEN::NONE);
        player->RunFor(0.5f, kDt);
        EXPECT_EQ(tile->done, 1);
        EXPECT_TRUE(agent->AgentEnabled());
        // The straight line from height 0 to 1 is at 0.5 halfway, and the arc adds its full height
        // there. Only the finely stepped rows are checked, as long frames can step over the peak.
        if (c.frames.size() > 50) EXPECT_NEAR(highest, 0.5f + c.height, 0.05f);
    }
}

TEST_F(CompanionTweensTest, ChainedJumpsKeepTheAgentOff) {
    tweens->parabolaHeigth = 1;
    tweens->Parabola({5, 0, 3}, 1, tile->gameObject());
    player->RunUntil([&] { return tile->done > 0; }, 5, kDt);
    // Landing only schedules the agent's return. The next jump has to cancel that, or the agent
    // would switch on in mid-air.
    EXPECT_TRUE(tweens->reenablePending());
    tweens->Parabola({7, 0, 3}, 1, tile->gameObject());  // straight on
    EXPECT_FALSE(tweens->reenablePending());
    // The second jump takes 1 s, or 50 frames; 60 leave room to land. The agent is checked only
    // until then, since it may return afterwards.
    for (int i = 0; i < 60 && tile->done < 2; ++i) {
        player->Tick(kDt);
        if (tile->done < 2) EXPECT_FALSE(agent->AgentEnabled());
    }
    EXPECT_EQ(tile->done, 2);
}

TEST_F(CompanionTweensTest, LevitationRisesThenBobsWithoutDone) {
    tweens->LevitateTo({3, 2, 3});
    player->RunFor(2.0f, kDt);
    // The rise is slow: 1.6 after two seconds, with the top at 2 still to come.
    EXPECT_NEAR(position().y, 1.6f, 0.1f);
    player->RunUntil([&] { return tweens->levitateOnTop; }, 5, kDt);
    // The start values lie outside the possible range, so the first frame replaces both. Over the
    // next 8 s the companion moves between the target height and 0.5 above it, never below the
    // target by more than the tolerance.
    float low = 10, high = -10;
    for (int i = 0; i < 400; ++i) {  // 8 s
        player->Tick(kDt);
        low = std::min(low, position().y);
        high = std::max(high, position().y);
    }
    EXPECT_NEAR(low, 2.0f, 0.05f);
    EXPECT_NEAR(high, 2.5f, 0.05f);
    EXPECT_EQ(tweens->activeTween, TWEEN::LEVITATE);
    EXPECT_EQ(tile->done, 0);
    EXPECT_FALSE(agent->AgentEnabled());
}

// The jet pack on the companion's back: hidden on the ground, shown while it floats up, hidden
// again when a move takes it on.
TEST_F(CompanionTweensTest, TheJetPackShowsOnlyWhileTheCompanionFloats) {
    // Searches the children depth first and gives null when no name matches. It is a std::function
    // captured by reference so that it can call itself.
    std::function<engine::Transform*(engine::Transform*)> find = [&](engine::Transform* t) -> engine::Transform* {
        for (engine::Transform* c : t->children()) {
            if (c->gameObject()->name == "Jetpack") return c;
            if (engine::Transform* f = find(c)) return f;
        }
        return nullptr;
    };
    engine::Transform* jet = find(core->transform());
    ASSERT_NE(jet, nullptr) << "the companion's model has no jet pack";
    EXPECT_FALSE(jet->gameObject()->activeSelf());
    tweens->LevitateTo({3, 2, 3});
    player->RunFor(0.5f, kDt);
    EXPECT_TRUE(jet->gameObject()->activeSelf());
    tweens->MoveTo({5, 0, 5}, "walk", tile->gameObject(), true);
    player->RunFor(0.5f, kDt);
    EXPECT_FALSE(jet->gameObject()->activeSelf());
}

TEST(MathParabolaTest, ArcBetweenTwoPoints) {
    const Vector3 a(0, 0, 0), b(10, 2, 0);
    struct Case {
        float t;
        Vector3 expected;
    };
    // The arc adds 16 * (t - t * t) for a height of 4: at 0.5 that is 4 on top of the line's 1.
    // Outside 0 to 1 the line stops at its end point while the arc goes on downwards, so both 1.25
    // and -0.25 give -5.
    const Case cases[] = {{0, a}, {0.5f, {5, 1 + 4, 0}}, {1, b}, {1.25f, {10, 2 - 5, 0}}, {-0.25f, {0, -5, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_LT(Vector3::Distance(vandoria::MathParabola::Parabola(a, b, 4, c.t), c.expected), 1e-4f);
    }
}

}  // namespace
}  // namespace companiontest
