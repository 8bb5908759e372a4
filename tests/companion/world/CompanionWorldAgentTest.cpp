/*
 * Checks how the companion walks: the tuning of its navigation agent, delayed destinations with a
 * receiver told on arrival, speed changes, stopping, and placement at the start tile.
 * SetAgentDestination locks user input and remembers the receiver at once, sets off after the
 * delay, then on arrival notifies the receiver and unlocks input. MoveAgent walks without that
 * lock. The companion starts at (3, 0, 3), and a probe object counts the notices it gets.
 */
#include "companion/world/CompanionWorldAgent.h"

#include <gtest/gtest.h>

#include "companion/world/CompanionWorldFixture.h"
#include "core/view/ViewManager.h"

using engine::Vector3;
using vandoria::CompanionWorldAgent;

namespace companiontest {
namespace {

class CompanionAgentTest : public CompanionWorldTest {
protected:
    void SetUp() override {
        Companion({3, 0, 3}, true);
        probe = engine::GameObject::Create("tile")->AddComponent<DoneProbe>();
    }
    DoneProbe* probe = nullptr;
};

TEST_F(CompanionAgentTest, AddedWithTheCompanionTuningOnce) {
    engine::NavMeshAgent* a = agent->GetAgent();
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->speed, 3.5f);
    EXPECT_FLOAT_EQ(a->angularSpeed, 720.0f);
    EXPECT_FLOAT_EQ(a->acceleration, 40.0f);
    EXPECT_FLOAT_EQ(a->radius, 0.1f);
    EXPECT_FALSE(a->autoBraking);
    EXPECT_FLOAT_EQ(agent->agentInitialSpeed, 3.5f);
    EXPECT_FLOAT_EQ(agent->agentInitialAcceleration, 40.0f);
    engine::Debug::Capture log;
    // A second call must keep the existing agent and only log; a new one would lose the tuning and
    // the path.
    agent->AddNavMeshAgent();
    EXPECT_TRUE(log.Contains("<world><ai> - AddNavMeshAgent() - ALREADY HAS"));
    EXPECT_EQ(agent->GetAgent(), a);
}

TEST_F(CompanionAgentTest, DestinationsStartAtTheFirstPhysicsStepAfterTheirDelayAndSayDoneOnce) {
    for (float delay : {0.0f, 1.5f}) {
        SCOPED_TRACE(delay);
        // The probe serves both cases, so its count starts over.
        probe->done = 0;
        agent->SetAgentDestination(6, 0, 3, probe->gameObject(), delay);
        EXPECT_EQ(agent->callbackObject.get(), probe->gameObject());
        EXPECT_TRUE(agent->ignoreUserInput);
        if (delay > 0) {
            // Stops 0.1 s short of the delay: no path yet, but input is already locked.
            player->RunFor(delay - 0.1f, kDt);
            EXPECT_FALSE(agent->GetAgent()->hasPath());
            EXPECT_EQ(probe->done, 0);
            EXPECT_TRUE(agent->ignoreUserInput);
            player->RunUntil([&] { return agent->GetAgent()->hasPath(); }, 0.2f, kDt);
            EXPECT_GE(engine::Time::time(), 1.5f);
        }
        player->RunUntil([&] { return probe->done > 0; }, 5.0f, kDt);
        EXPECT_EQ(probe->done, 1);
        EXPECT_LT(Flat(position(), {6, 0, 3}), 0.3f);
        EXPECT_FALSE(agent->ignoreUserInput);
        // A further second of running would reveal a second notice.
        player->RunFor(1.0f, kDt);
        EXPECT_EQ(probe->done, 1);
        // Back for the next case.
        agent->SetAgentDestination(3, 0, 3, nullptr, 0);
        player->RunUntil([&] { return !agent->ignoreUserInput; }, 5.0f, kDt);
        player->RunFor(0.5f, kDt);
        engine::Time::time();
    }
}

TEST_F(CompanionAgentTest, ANewDestinationReplacesTheReceiverAndAnInactiveCompanionStoresNothing) {
    DoneProbe* other = engine::GameObject::Create("other")->AddComponent<DoneProbe>();
    agent->SetAgentDestination({8, 0, 3}, probe->gameObject(), 1.0f);
    agent->SetAgentDestination({5, 0, 3}, other->gameObject(), 0.0f);
    // Long enough for the first request's 1 s timer to run out. If it still counted, the companion
    // would leave x = 5 for x = 8 and the probe would be told.
    player->RunFor(3.0f, kDt);
    EXPECT_EQ(probe->done, 0);
    EXPECT_EQ(other->done, 1);
    EXPECT_LT(Flat(position(), {5, 0, 3}), 0.3f);  // the earlier timer does not restart it

    // An inactive companion must refuse the request entirely, as a lock taken now would have no
    // walk to end it.
    core->gameObject()->SetActive(false);
    agent->SetAgentDestination({8, 0, 3}, probe->gameObject(), 0.0f);
    EXPECT_FALSE(agent->callbackObject);
    EXPECT_FALSE(agent->ignoreUserInput);
}

TEST_F(CompanionAgentTest, SwitchesSpeedsAndStops) {
    agent->SetAgentSpeed(2.0f);
    agent->SetAgentAcceleration(0.05f);
    // The arguments are factors on the initial values: 3.5 * 2 = 7 and 40 * 0.05 = 2.
    EXPECT_FLOAT_EQ(agent->GetAgent()->speed, 7.0f);
    EXPECT_FLOAT_EQ(agent->GetAgent()->acceleration, 2.0f);
    agent->NormalizeAgent();
    EXPECT_FLOAT_EQ(agent->GetAgent()->speed, 3.5f);
    EXPECT_FLOAT_EQ(agent->GetAgent()->acceleration, 40.0f);
    // Normalizing restores speed and acceleration but turns braking on, which was off when the
    // agent was added.
    EXPECT_TRUE(agent->GetAgent()->autoBraking);

    agent->MoveAgent({15, 0, 3});
    Frames(10, kDt);
    EXPECT_FALSE(agent->ignoreUserInput);
    agent->StopAgent();
    const Vector3 stopped = position();
    Frames(20, kDt);
    EXPECT_LT(Flat(position(), stopped), 0.3f);

    agent->DisableAgent();
    EXPECT_FALSE(agent->AgentEnabled());
    agent->MoveAgent({3, 0, 10});
    engine::Debug::Capture log;
    agent->EnableAgent();
    EXPECT_TRUE(log.Contains("<world><ai> - EnableAgent() Companion"));
    EXPECT_TRUE(agent->AgentEnabled());
}

TEST_F(CompanionAgentTest, StartTileOffsetsTowardZAndLessInAugmentedReality) {
    StartTile({10, 0, 8});
    vandoria::ViewManager* view = nullptr;
    {
        engine::AwakeBatch batch(*player);
        view = engine::GameObject::Create("ViewManager")->AddComponent<vandoria::ViewManager>();
    }
    for (bool ar : {false, true}) {
        SCOPED_TRACE(ar);
        view->arWorldActive = ar;
        // The tile is at z = 8, so the offset is +0.6 normally and -2.4 in augmented reality. It
        // is taken from the tile: measured from the spot reached in the first pass, the second
        // would give 8.6 - 2.4 = 6.2.
        const Vector3 expected(10, 0, ar ? 5.6f : 8.6f);
        agent->SetPositionCompanion();
        EXPECT_LT(Flat(position(), expected), 0.05f);
        EXPECT_LT(Flat(agent->pos, expected), 1e-4f);
        // Placement must leave the agent enabled, ready to walk.
        EXPECT_TRUE(agent->AgentEnabled());
    }
}

}  // namespace
}  // namespace companiontest
