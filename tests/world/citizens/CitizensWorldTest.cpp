// The citizens of the real World scene: spawned on the sample worlds, met by a tap.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"

#include "companion/citizens/AINPC.h"
#include "companion/citizens/AIWorldChar.h"
#include "companion/citizens/AIWorldManager.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UINPCMessage.h"
#include "util/scene/ScreenTarget.h"
#include "world/support/WorldSceneFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class CitizensWorldTest : public worldtest::WorldSceneTest {
protected:
    void SetUp() override { DataManager::ONBOARDING_COMPLETED_APP = 1; }
    std::vector<AIWorldChar*> Citizens() const { return FindObjectsOfType<AIWorldChar>(); }
    AIWorldManager* Manager() const { return FindObjectOfType<AIWorldManager>(); }
};

TEST_F(CitizensWorldTest, TheLinguisticWorldHasItsPlacedCitizensAndRandomOnesWalkingOnItsGround) {
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    ASSERT_TRUE(StepUntil([&] { return Manager() && Manager()->worldLoaded; }));
    std::vector<std::string> placed;
    int random = 0;
    for (AIWorldChar* c : Citizens()) {
        if (c->isRandom)
            ++random;
        else
            placed.push_back(c->gameObject()->name);
        EXPECT_EQ(c->transform()->parent()->gameObject()->name, "Citizens_AI");
        EXPECT_TRUE(c->m_agent->isOnNavMesh()) << c->gameObject()->name;
    }
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<std::string>{"citizen_greeter", "citizen_walker"}));
    EXPECT_GT(random, 0);
    EXPECT_LE(random, 10);
    // They walk: a random one has somewhere to go a few seconds later.
    RunFor(3.0f);
    int walking = 0;
    for (AIWorldChar* c : Citizens()) walking += c->isRandom && c->m_agent->hasPath() ? 1 : 0;
    EXPECT_GT(walking, 0);
}

// The child taps the citizen beside the start; the companion walks into it, it turns to the
// companion and says its first ready phrase, in its voice from the sounds folder, with the
// banner for as long as the clip lasts.
TEST_F(CitizensWorldTest, ATapWalksTheCompanionIntoACitizenWhoSpeaksWithTheBanner) {
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    ASSERT_TRUE(
        StepUntil([&] { return Manager() && Manager()->worldLoaded && CompanionWorldCore::instance->worldLoaded; }));
    GameObject* greeter = GameObject::Find("Citizens_AI/citizen_greeter");
    ASSERT_NE(greeter, nullptr);
    AINPC* npc = greeter->GetComponent<AINPC>();
    // Within reach of the companion its phrases load (a few frames of real work each).
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const auto& c : npc->clips)
                if (!c->clips.contains("EN") || !c->clips["EN"]) return false;
            return !npc->clips.empty();
        },
        20000));
    RunFor(1.0f);  // the follow camera settles

    auto at = ScreenTarget::CentreOf("citizen_greeter");
    ASSERT_TRUE(at);
    InputSimulator::MoveMouse(*at);
    InputSimulator::PressMouse(0);
    Frames(1);
    InputSimulator::ReleaseMouse(0);
    ASSERT_TRUE(StepUntil([&] { return npc->audioSource->isPlaying(); }, 1000)) << "touched and speaking";
    auto* banner = dynamic_cast<UINPCMessage*>(ViewManager::instance->bannerNPC.get());
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsShowingMessage());
    const std::string said = npc->clips[static_cast<size_t>(npc->lastPhraseIndex)]->phrase->GetText();
    EXPECT_FALSE(said.empty());
    EXPECT_EQ(banner->textMessage->text, said);
    const float length = npc->audioSource->clip->length;
    RunFor(length + 1.0f);
    EXPECT_FALSE(banner->IsShowingMessage()) << "gone after the clip";
}

}  // namespace
