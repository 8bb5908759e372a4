// Teleporter gates, the booth's colour show and the flight times of the companion's arc on
// the World scene.
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"

#include "companion/world/CompanionWorldTweens.h"
#include "world/effectors/CustomizerAvatar.h"
#include "world/effectors/RideFixture.h"
#include "world/effectors/TileCustomizer.h"
#include "world/effectors/TileTeleporter.h"

using namespace engine;
using namespace vandoria;

namespace {

// Drives gates, a colour booth and arc flights in stepped play: a test enters the world, spawns
// tiles, sends the companion walking and polls the tile's own state until a phase is reached.
// EnterWorld has to succeed first, because walking and the visibility check go through the core
// and agent pointers it fills. Gates also have to be announced to the world manager, which the
// helper does for each one it builds.
class RideGatesTest : public worldtest::RideTest {
protected:
    // A gate facing +Z at `at` (its pivot 0.5 above the floor), known to the world manager.
    TileTeleporter* Gate(const Vector3& at, int id, int destination) {
        GameObject* g = Spawn("tile_effector_teleporter", at + Vector3(0, 0.5f, 0));
        auto* t = g->GetComponent<TileTeleporter>();
        // Both IDs are in place before the world manager searches. The search runs again for each
        // gate, so the call for the second gate comes when both of a pair stand.
        t->ID = id;
        t->destinationID = destination;
        WorldManager::instance->FindCircleTeleporters();
        return t;
    }
    // Reads the body's own active flag, and a core without a body counts as not shown.
    bool Shown() const { return core->companionBody && core->companionBody->activeSelf(); }
};

// The gates name each other, 11 to 12 and 12 to 11. The companion starts near z = -1.4 and the
// first gate stands at z = 1 facing +Z, so a walk to z = 3 reaches its back first.
TEST_F(RideGatesTest, AGateSendsTheCompanionOutBehindItsPairWhichWaitsBeforeTakingItBack) {
    ASSERT_TRUE(EnterWorld());
    TileTeleporter* a = Gate({-2, 0, 1}, 11, 12);
    TileTeleporter* b = Gate({2, 0, -2}, 12, 11);
    Frames(2);
    Debug::Capture log;
    WalkTo({-2, 0, 3});  // from the back side, through the gate
    ASSERT_TRUE(Within(4, [&] { return a->isEntering; }));
    EXPECT_FALSE(a->fromFront) << "came in from behind";
    EXPECT_TRUE(log.Contains("<analytics> = LogEvent() child tile_used tile_teleporter"));
    // The body is visible both before and after the passage, so the hidden phase has to be seen
    // before waiting for the end of entering. Otherwise the later visibility check would prove
    // nothing.
    ASSERT_TRUE(Within(3, [&] { return !Shown(); })) << "hidden inside";
    ASSERT_TRUE(Within(4, [&] { return !a->isEntering; }));
    EXPECT_TRUE(Shown());
    // The wait is stored as a point in play time, not as a duration, so it is compared with the
    // clock as soon as the passage ends.
    EXPECT_GT(b->waitAfterTeleport, Time::time()) << "the pair waits";
    // Out in front of the pair (entered from the back), and the pair leaves it alone.
    ASSERT_TRUE(
        Within(3, [&] { return !agent->destinationWaiting() && agent->GetAgent()->remainingDistance() < 0.1f; }));
    // The expected spot is one unit along the pair's forward from its own destination point. The
    // distance is taken in three dimensions, so a wrong height counts against the 0.4 as well.
    const Vector3 out = b->GetDestination(true) + b->transform()->forward();
    EXPECT_LT(Vector3(Here() - out).magnitude(), 0.4f);
    EXPECT_FALSE(b->isEntering);
}

// Gate 21 leads to gate 22, which exists, so its refusal cannot come from a missing pair. Gate 22
// leads to ID 0, which no gate here carries.
TEST_F(RideGatesTest, AForwardRayThatHitsSomethingNeverLooksBackAndAOneWayGateHasNoReturn) {
    ASSERT_TRUE(EnterWorld());
    TileTeleporter* blocked = Gate({-2, 0, 1}, 21, 22);
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->SetPosition({-2, 0.5f, 1.35f});
    // The box is 0.1 deep around z = 1.35, so its near face lies at z = 1.30, 0.3 in front of the
    // gate at z = 1, and it covers heights 0.2 to 0.8.
    wall->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.1f};
    TileTeleporter* oneWay = Gate({2, 0, -2}, 22, 0);  // leads nowhere known
    Frames(2);
    WalkTo({-2, 0, 0.6f});  // behind the blocked gate, on its backward ray
    // Something that must not happen is checked after a fixed span of play, since there is no
    // state to wait for.
    RunFor(2.0f);
    EXPECT_FALSE(blocked->isEntering);
    // The one-way gate has no gate to lead to: the companion is shown again, walks back out
    // where it came in, and the gate leaves it alone for 2 s.
    Debug::Capture log;
    // First stop 0.8 in front of the gate at z = -2, so that the next walk to z = -3 enters
    // through the front and not from the side.
    WalkTo({2, 0, -1.2f});
    ASSERT_TRUE(Within(4, [&] { return agent->GetAgent()->remainingDistance() < 0.1f; }));
    WalkTo({2, 0, -3});  // into the gate from its front
    ASSERT_TRUE(Within(4, [&] { return oneWay->isEntering; }));
    ASSERT_TRUE(Within(4, [&] { return !oneWay->isEntering; }));
    EXPECT_TRUE(log.Contains(" xxxxxxxxxxx No Teleport Found with ID 0"));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(agent->AgentEnabled()) << "walking again";
    EXPECT_GT(oneWay->waitAfterTeleport, Time::time());
    RunFor(1.5f);
    // Entered from +Z, the companion has to be beyond z = -2 + 0.5 = -1.5 again after the walk
    // out.
    EXPECT_GT(Here().z, oneWay->transform()->position().z + 0.5f) << "out on the side it came in by";
}

// Stands in for the avatar source and counts how often the booth asks for a random avatar; it
// reports success each time.
struct Avatar : CustomizerAvatar {
    int calls = 0;
    bool RandomAvatar(GameObject*) override {
        ++calls;
        return true;
    }
};

// Three passes: three colours with an avatar source, no colours with one, and one colour without a
// source. The last checks only that the ride completes and no avatar is asked for.
TEST_F(RideGatesTest, TheBoothFlashesItsColoursInTurnAcrossMaterials) {
    struct Case {
        std::vector<TileCustomizer::Color32> colours;
        bool profile;
    };
    const TileCustomizer::Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    for (const Case& c : {Case{{red, green, blue}, true}, Case{{}, true}, Case{{red}, false}}) {
        SCOPED_TRACE(c.colours.size());
        ASSERT_TRUE(EnterWorld());
        Avatar avatar;
        CustomizerAvatar::source = c.profile ? &avatar : nullptr;
        GameObject* g = Spawn("tile_effector_customizer", {-2, 0.5f, 1.5f});
        auto* booth = g->GetComponent<TileCustomizer>();
        booth->colorSprectrumAnimation = c.colours;
        booth->animationLoopCycles = 2;
        auto& materials = booth->meshAnimationFrames->materials();
        ASSERT_EQ(materials.size(), 2u);
        // Copies taken before the ride, so that a material's return to its own colour can be told
        // from a show.
        const Color kept0 = materials[0]->color(), kept1 = materials[1]->color();
        WalkTo({-2, 0, 3});
        ASSERT_TRUE(Within(4, [&] { return booth->isEntering; }));
        ASSERT_TRUE(Within(3, [&] { return !Shown(); }));
        const float hidden = Time::time();
        std::vector<std::pair<int, Color>> seen;  // material, colour, at each change
        Color last0 = kept0, last1 = kept1;
        // The condition also records: each assignment inside push_back stores the new colour as
        // the last one seen, so a colour held over several steps is noted once.
        ASSERT_TRUE(Within(8, [&] {
            if (materials[0]->color() != last0) seen.push_back({0, last0 = materials[0]->color()});
            if (materials[1]->color() != last1) seen.push_back({1, last1 = materials[1]->color()});
            return Shown();
        }));
        if (c.colours.empty()) {
            EXPECT_TRUE(seen.empty());
            EXPECT_NEAR(Time::time() - hidden, 0.5f, 0.1f) << "out after the sound";
        } else if (c.colours.size() == 3) {
            // Colour 1 on material 1, colour 2 on material 2, colour 3 on material 1, colour 1...
            std::vector<std::pair<int, Color>> shows;
            for (const auto& s : seen)
                if (s.second != kept0 && s.second != kept1) shows.push_back(s);
            // Show i falls on material i % 2 with colour i % 3, so i = 3 is red on the second
            // material. Two cycles give four shows here, not the six of two rounds through three
            // colours.
            ASSERT_EQ(shows.size(), 4u);
            EXPECT_EQ(shows[0], std::make_pair(0, Color(1, 0, 0, 1)));
            EXPECT_EQ(shows[1], std::make_pair(1, Color(0, 1, 0, 1)));
            EXPECT_EQ(shows[2], std::make_pair(0, Color(0, 0, 1, 1)));
            EXPECT_EQ(shows[3], std::make_pair(1, Color(1, 0, 0, 1)));
            EXPECT_EQ(materials[0]->color(), kept0) << "each colour given back";
        }
        EXPECT_EQ(avatar.calls, c.profile ? 1 : 0);
        // The static pointer refers to an object local to this pass, so it is cleared before that
        // object goes out of scope.
        CustomizerAvatar::source = nullptr;
    }
}

TEST_F(RideGatesTest, TheArcTweenFliesForItsHeightRoundedUpOverItsSpeed) {
    ASSERT_TRUE(EnterWorld());
    CompanionWorldTweens* tweens = core->m_companionWorldTweens.get();
    GameObject* probe = GameObject::Create("probe");
    for (float speed : {1.0f, 2.0f, 2.5f, 3.0f}) {
        SCOPED_TRACE(speed);
        // Each flight starts again from z = -1, so the distance to z = 2 stays 3 and only the
        // speed differs between passes.
        agent->GetAgent()->Warp({-2, 0, -1});
        Frames(2);
        tweens->Parabola({-2, 0, 2}, speed, probe);
        const float from = Time::time();
        ASSERT_TRUE(Within(6, [&] { return tweens->activeTween == CompanionWorldTweens::TWEEN::NONE; }));
        // Speed 2.5 gives 4 / 2.5 = 1.6 s. The tolerance is one and a half steps of 1/64 s, about
        // 0.023 s, because the end is only noticed on a step.
        EXPECT_NEAR(Time::time() - from, 4.0f / speed, 1.5f / 64.0f);
        Frames(16);
    }
}

}  // namespace
