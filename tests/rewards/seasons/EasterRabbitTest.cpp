// The Easter rabbit in the world the game builds: at Easter it comes with the scene, runs
// between the portals once the ground is walkable, can be caught only at its check moments
// (never in its first 2 s), and once caught floats up and shrinks away in 2 s and the Easter
// window opens on its redeem view. Off season no rabbit comes.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Time.h"

#include "rewards/seasons/SeasonResources.h"
#include "rewards/seasons/SeasonWindowsBuilder.h"
#include "rewards/seasons/SpecialEventEaster.h"
#include "rewards/seasons/SpecialEventsManager.h"
#include "ui/seasons/UIWindowsSeasonEaster.h"
#include "world/support/WorldSceneFixture.h"

namespace {

using namespace engine;
using namespace vandoria;

class EasterRabbitTest : public worldtest::WorldSceneTest {
protected:
    EasterRabbitTest() {
        SpecialEventsManager::AddTo(DataManager::instance->gameObject());
        rabbit = DataManager::instance->gameObject()->GetComponentInChildren<SpecialEventEaster>();
        Bar()->windowsSeasonEaster = SeasonWindowsBuilder::Create;
        Random::InitState(3);
    }
    ~EasterRabbitTest() override { LocalClock::UseDevice(); }
    // The companion walks onto the rabbit (its agent set down there).
    static void CompanionTo(const Vector3& p) {
        GameObject* c = GameObject::FindWithTag("COMPANION");
        if (auto* agent = c->GetComponent<NavMeshAgent>()) agent->Warp(p);
        c->transform()->SetPosition(p);
    }
    UIWindowsSeasonEaster* Window() const { return Bar()->uIWindowsSeasonEaster.get(); }
    bool WindowOpen() const { return Window() && Window()->gameObject()->activeInHierarchy(); }

    SpecialEventEaster* rabbit = nullptr;
};

TEST_F(EasterRabbitTest, CaughtAtACheckMomentItOpensTheRedeemView) {
    ASSERT_NE(rabbit, nullptr);
    PlayerPrefs::SetInt("EVENT_EASTER", 1);
    PlayerPrefs::SetInt("SEASON_EGGS_9", 7);
    // This year's first view was shown already: only the rabbit opens the window.
    LocalClock::Set({2025, 4, 20, 12, 0, 0});
    PlayerPrefs::SetInt("EASTER_DISPLAY_WINDOWS_2025", 1);
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    EXPECT_NE(FindObjectOfType<SeasonResources>(), nullptr) << "the world has its egg colours";
    ASSERT_TRUE(StepUntil([&] { return rabbit->ready; }, 64 * 20)) << "the rabbit runs once the ground is built";
    ASSERT_TRUE(rabbit->rabbit);
    EXPECT_EQ(rabbit->rabbit->name, "rabbit_easter");
    EXPECT_FALSE(rabbit->portals.empty()) << "it runs between the world's portals";
    const float placed = Time::time();

    // On the rabbit from the start: not caught in its first 2 s.
    while (Time::time() < placed + 1.9f) {
        CompanionTo(rabbit->rabbit->transform()->position());
        Frames(1);
    }
    EXPECT_TRUE(rabbit->ready);
    EXPECT_FALSE(WindowOpen());

    // Staying on it, the next check catches it; the checks are whole seconds apart.
    const float delay = rabbit->escapeDelay;
    EXPECT_GE(delay - placed, 1.0f);
    while (rabbit->agent && Time::time() < placed + 8.0f) {
        CompanionTo(rabbit->rabbit->transform()->position());
        Frames(1);
    }
    ASSERT_FALSE(rabbit->agent) << "caught";
    const float caught = Time::time();
    EXPECT_GE(caught, placed + 2.0f);
    EXPECT_FALSE(WindowOpen()) << "not before it has gone";
    ASSERT_TRUE(StepUntil([&] { return WindowOpen(); }, 64 * 3));
    EXPECT_NEAR(Time::time() - caught, 2.0f, 0.1f);
    EXPECT_FALSE(rabbit->ready);
    EXPECT_NEAR(rabbit->rabbit->transform()->lossyScale().x, 0.0f, 1e-3f);
    EXPECT_NEAR(rabbit->rabbit->transform()->position().y, 10.0f, 1e-3f);
    EXPECT_TRUE(Window()->view2->activeSelf());
    EXPECT_EQ(Window()->textEggsCapturedV2->text, "7");
    EXPECT_EQ(Window()->textEggsCoins->text, "21");
}

TEST_F(EasterRabbitTest, OffSeasonNoRabbitComes) {
    PlayerPrefs::SetInt("EVENT_EASTER", 0);
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    RunFor(3.0f);
    EXPECT_FALSE(rabbit->rabbit);
    EXPECT_EQ(GameObject::Find("rabbit_easter"), nullptr);
}

}  // namespace
