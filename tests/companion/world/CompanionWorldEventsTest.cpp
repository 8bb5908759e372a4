/*
 * Checks how the companion reacts to the tagged objects it stands on or touches: pools, citizens
 * and ice. SetUp places the companion first; each test then lays pads around (3, 0, 3) and steps
 * frames, reading the result from the message counts of the pads or from the agent's settings.
 */
#include "companion/world/CompanionWorldEvents.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"

#include "companion/world/CompanionWorldFixture.h"
#include "companion/world/CompanionWorldInput.h"

using engine::Vector3;

namespace companiontest {
namespace {

// Counts the messages it gets.
class MessageProbe : public engine::Behaviour {
public:
    std::map<std::string, int> got;
    void OnMessage(const std::string& name, const std::any&) override { ++got[name]; }
};

class CompanionEventsTest : public CompanionWorldTest {
protected:
    void SetUp() override {
        // With no start tile the companion stays at (3, 0, 3), so the pads can be laid at known
        // distances from it.
        Companion({3, 0, 3}, true);
        events = core->m_companionWorldEvents.get();
    }
    // A small pad on the ground (outside the navigation bake) at `at`.
    MessageProbe* Pad(const std::string& tag, const Vector3& at) {
        engine::GameObject* g = engine::GameObject::Create(tag);
        g->tag = tag;
        g->transform()->SetPosition(at);
        g->AddComponent<engine::BoxCollider>()->size = {0.8f, 0.1f, 0.8f};
        return g->AddComponent<MessageProbe>();
    }
    vandoria::CompanionWorldEvents* events = nullptr;
};

TEST_F(CompanionEventsTest, APoolSplashesOnceAndSendsInteractionSplashEveryThreeSeconds) {
    // The pad is 0.1 thick, so at -0.03 its top lies at 0.02, just above the ground, and the
    // companion meets the pool before the land.
    MessageProbe* pool = Pad("TileWaterPool", {3, -0.03f, 3});
    Frames(2, kDt);
    EXPECT_TRUE(core->m_fallInPool);
    ASSERT_TRUE(events->waterSplash);
    EXPECT_TRUE(events->waterSplash->isPlaying());
    EXPECT_NEAR(events->waterSplash->transform()->position().y, position().y - 0.2f, 1e-3f);
    EXPECT_EQ(pool->got["InteractionSplash"], 1);
    // The first message came within the two frames above. After 2.9 s more the three seconds are
    // not yet over; another 0.2 s takes it past them.
    player->RunFor(2.9f, kDt);
    EXPECT_EQ(pool->got["InteractionSplash"], 1);
    player->RunFor(0.2f, kDt);
    EXPECT_EQ(pool->got["InteractionSplash"], 2);
}

TEST_F(CompanionEventsTest, OnlyTheFirstCitizenIsTouched) {
    MessageProbe* near = Pad("Citizen", {3.2f, 0.3f, 3});
    // The nearer pad reaches from x 2.8 to 3.6 and the other starts at 3.1, only 0.1 from the
    // companion. Still only one citizen is told, once a frame: three frames, three messages.
    MessageProbe* far = Pad("Citizen", {3.5f, 0.3f, 3});
    Frames(3, kDt);
    EXPECT_EQ(near->got["TouchedByCompanion"], 3);
    EXPECT_EQ(far->got["TouchedByCompanion"], 0);
}

TEST_F(CompanionEventsTest, IceTuningLastsUntilOtherGroundThenATripleTapRunsAgain) {
    engine::GameObject* pad = Pad("TileIce", {3, -0.03f, 3})->gameObject();
    Frames(1, kDt);
    engine::NavMeshAgent* a = agent->GetAgent();
    EXPECT_FLOAT_EQ(a->speed, 7.0f);
    EXPECT_FLOAT_EQ(a->acceleration, 2.0f);
    EXPECT_FALSE(a->autoBraking);
    EXPECT_TRUE(events->isAgentModifierActive);

    // Changing the tag swaps the ground without moving the collider, so the reset comes from the
    // tag alone.
    pad->tag = "Untagged";  // the companion now stands on ordinary ground
    Frames(1, kDt);
    EXPECT_FLOAT_EQ(a->speed, 3.5f);
    EXPECT_FLOAT_EQ(a->acceleration, 40.0f);
    EXPECT_TRUE(a->autoBraking);
    // A run set afterwards holds over ordinary ground.
    agent->SetAgentSpeed(2.0f);
    Frames(5, kDt);
    EXPECT_FLOAT_EQ(a->speed, 7.0f);

    pad->tag = "TileIce";
    Frames(1, kDt);
    // The agent is switched off first because an enabled one would hold the companion to the
    // navigation mesh instead of letting it hang at height 5.
    agent->DisableAgent();
    core->transform()->SetPosition({3, 5, 3});
    Frames(5, kDt);  // nothing under the sphere: the ice tuning stays
    EXPECT_FLOAT_EQ(a->acceleration, 2.0f);
}

}  // namespace
}  // namespace companiontest
