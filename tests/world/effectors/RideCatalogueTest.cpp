// The catalogue of ride and effector tiles on the World scene: each takes the companion in
// its zone, reports its label, sets the hints as it should, gives the companion back and
// re-arms.
#include <functional>

#include "engine/core/Debug.h"

#include "world/effectors/RideFixture.h"
#include "world/effectors/TileBalance.h"
#include "world/effectors/TileCustomizer.h"
#include "world/effectors/TileFloater.h"
#include "world/effectors/TileJumper.h"
#include "world/effectors/TileJumperSplash.h"
#include "world/effectors/TileParkBalance.h"
#include "world/effectors/TileParkSwing.h"
#include "world/effectors/TilePergamine.h"
#include "world/effectors/TileSlideHelix.h"
#include "world/effectors/TileSpinningWheel.h"
#include "world/effectors/TileSpiral.h"
#include "world/effectors/TileTornado.h"
#include "world/effectors/TileTrampoline.h"
#include "world/props/TilePaintDrop.h"

using namespace engine;
using namespace vandoria;

namespace {

class RideCatalogueTest : public worldtest::RideTest {};

// Gives false when the component is missing, so a tile without it fails the wait for being taken
// instead of crashing. It works for types with a readable isEntering.
template <class T>
bool Busy(GameObject* g) {
    auto* t = g->GetComponent<T>();
    return t && t->isEntering;
}

// One tile's expectations, read by the single loop below. A new tile needs a row here and no test
// code of its own, as long as it can tell when it is busy.
struct Row {
    const char* tile;
    // Added to (-2, 0, 1.5). The swing's (0, 2, 0) hangs it at height 2, and its zone takes the
    // same 2 off again.
    Vector3 spawn;                             // from the test spot
    // A function and not a point, because several zones come from the tile's own nodes, which
    // exist once it has been spawned.
    std::function<Vector3(GameObject*)> zone;  // where the companion walks
    const char* label;                         // nullptr: reports nothing
    bool hintsOff;                             // while it holds the companion
    std::function<bool(GameObject*)> busy;
    float seconds;  // from the take to the re-arm, at most
};

Vector3 At(GameObject* g) { return g->transform()->position(); }
// Subtracts the height from itself and keeps x and z, giving the ground point under the object.
Vector3 Floor(GameObject* g) { return At(g) - Vector3(0, At(g).y, 0); }

TEST_F(RideCatalogueTest, EachTileTakesTheCompanionInItsZoneReportsItAndReArms) {
    const Row rows[] = {
        {"tile_effector_jumper", {}, Floor, "tile_jumper", false, Busy<TileJumper>, 4},
        {"tile_effector_jumper_splash", {}, Floor, "tile_jumper_splash", true, Busy<TileJumperSplash>, 4},
        {"tile_effector_trampoline", {}, Floor, "tile_trampoline", true, Busy<TileTrampoline>, 14},
        {"tile_effector_tornado", {}, Floor, nullptr, true, Busy<TileTornado>, 12},
        {"tile_effector_slide_helix",
         {},
         [](GameObject* g) { return g->GetComponent<TileSlideHelix>()->path.front()->position(); },
         nullptr,
         false,
         Busy<TileSlideHelix>,
         4},
        {"tile_effector_spiral", {}, Floor, nullptr, false, Busy<TileSpiral>, 4},
        {"tile_effector_pergamine",
         {},
         [](GameObject* g) { return g->GetComponent<TilePergamine>()->startBorder->position(); },
         nullptr,
         true,
         Busy<TilePergamine>,
         4},
        {"tile_effector_spinning_wheel", {}, Floor, "tile_spinning_wheel", true, Busy<TileSpinningWheel>, 16},
        {"tile_effector_park_swing",
         {0, 2, 0},
         [](GameObject* g) { return At(g) - Vector3(0, 2, 0); },
         nullptr,
         true,
         Busy<TileParkSwing>,
         12},
        {"tile_effector_park_balance",
         {},
         [](GameObject* g) { return Floor(g) + Vector3(1.2f, 0, 0); },
         nullptr,
         true,
         Busy<TileParkBalance>,
         10},
        {"tile_effector_balance",
         {},
         [](GameObject* g) {
             // The zone lies at the node's x and z, while the companion walks at ground level, so
             // the height is dropped.
             const Vector3 end = g->GetComponent<TileBalance>()->collisionTransform->position();
             return Vector3(end.x, 0, end.z);
         },
         nullptr,
         true,
         Busy<TileBalance>,
         8},
        {"tile_effector_customizer",
         {0, 0.5f, 0},
         [](GameObject* g) { return Floor(g) + Vector3(0, 0, 1.5f); },
         "tile_customizer",
         true,
         Busy<TileCustomizer>,
         10},
        {"deco_paint_drop",
         {},
         Floor,
         "tile_paint_drop",
         false,
         [](GameObject* g) { return g->GetComponent<TilePaintDrop>()->interaction; },
         11},
    };
    // The world is entered again for each row, so a row does not depend on where the one before it
    // left the companion.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tile);
        ASSERT_TRUE(EnterWorld());
        GameObject* tile = Spawn(row.tile, Vector3(-2, 0, 1.5f) + row.spawn);
        ASSERT_NE(tile, nullptr);
        // Applies to the customizer row alone, the other tiles having no such component. The row's
        // limit of 10 seconds is meant for these two cycles.
        if (auto* booth = tile->GetComponent<TileCustomizer>()) booth->animationLoopCycles = 2;
        Frames(2);
        ASSERT_FALSE(row.busy(tile)) << "idle until the companion comes";
        // Capturing starts before the walk, so a report made at the moment of the take is
        // included. The capture belongs to one pass, which keeps one row's report from satisfying
        // the next.
        Debug::Capture log;
        WalkTo(row.zone(tile));
        ASSERT_TRUE(Within(6, [&] { return row.busy(tile); })) << "taken in its zone";
        const float taken = Time::time();
        EXPECT_EQ(HintsShown(), !row.hintsOff);
        ASSERT_TRUE(Within(row.seconds, [&] { return !row.busy(tile); })) << "re-armed";
        // A null label must not reach the string that is built from it. Such a row has to log no
        // tile_used at all, whatever the label.
        if (row.label)
            EXPECT_TRUE(log.Contains(std::string("<analytics> = LogEvent() child tile_used ") + row.label));
        else
            EXPECT_FALSE(log.Contains("tile_used"));
        // The wait above gives just an upper limit. This lower one catches a tile that takes the
        // companion and drops its busy flag at once.
        EXPECT_GT(Time::time() - taken, 0.9f) << "not before its delay";
        EXPECT_TRUE(HintsShown()) << "hints back on";
        // Walking may return later than the re-arm, so it gets its own wait of up to 4 seconds.
        EXPECT_TRUE(Within(4, [&] { return agent->AgentEnabled(); })) << "the companion walks again";
        // Some rides carry the companion as a child of a moving part. A parent left here would
        // keep dragging it along.
        EXPECT_EQ(core->transform()->parent(), nullptr) << "released";
    }
}

TEST_F(RideCatalogueTest, TheSplashPadCountsItsTwoDonesAndLeavesAMarkPerJump) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_jumper_splash", {-2, 0, 1.5f});
    auto* pad = g->GetComponent<TileJumperSplash>();
    WalkTo(Floor(g));
    // The status runs 0, 1, 0: still 0 when the pad takes the companion, 1 during the flight, and
    // back to 0 at the landing, when isEntering must have cleared too.
    ASSERT_TRUE(Within(6, [&] { return pad->isEntering; }));
    EXPECT_EQ(pad->doneStatus, 0) << "walking on";
    ASSERT_TRUE(Within(4, [&] { return pad->doneStatus == 1; })) << "in flight";
    // The agent has to be off in flight, or walking and the jump would both move the companion.
    EXPECT_FALSE(agent->AgentEnabled());
    ASSERT_TRUE(Within(3, [&] { return pad->doneStatus == 0; })) << "landed";
    EXPECT_FALSE(pad->isEntering);
    EXPECT_EQ(pad->marks, 1);
    EXPECT_LT(Vector3::Distance(Here(), pad->LandingPoint()), 0.3f);
}

TEST_F(RideCatalogueTest, AWalkRequestThatReplacesATilesReArmsItAndGivesTheHintsBack) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_trampoline", {-2, 0, 1.5f});
    auto* trampoline = g->GetComponent<TileTrampoline>();
    WalkTo(Floor(g));
    ASSERT_TRUE(Within(6, [&] { return trampoline->isEntering; }));
    EXPECT_FALSE(HintsShown());
    // A later request wins: the trampoline never hears "Done" from this walk.
    GameObject* other = GameObject::Create("other");
    // No frame runs between this call and the checks, so the tile must be re-armed and the hints
    // restored inside the request itself. Zero boings confirm that the bounce had not begun.
    agent->SetAgentDestination(Vector3(-2, 0, -3), other, 0.0f);
    EXPECT_FALSE(trampoline->isEntering) << "re-armed";
    EXPECT_TRUE(HintsShown());
    EXPECT_EQ(trampoline->boings, 0);
}

TEST_F(RideCatalogueTest, TheTrampolineBouncesThreeTimesAndJumpsOffAlongItsOwnAxis) {
    ASSERT_TRUE(EnterWorld());
    // A turn of 90 degrees about Y points the tile's forward() along world +X. The expected exit
    // is therefore two units in +X from tpos, which a jump along an unturned axis would miss.
    GameObject* g = Spawn("tile_effector_trampoline", {-2, 0, 1.5f}, {0, 90, 0});
    auto* trampoline = g->GetComponent<TileTrampoline>();
    WalkTo(Floor(g));
    ASSERT_TRUE(Within(6, [&] { return trampoline->isEntering; }));
    ASSERT_TRUE(Within(14, [&] { return !trampoline->isEntering; }));
    EXPECT_EQ(trampoline->boings, 4);
    const Vector3 exit = trampoline->tpos + g->transform()->forward() * 2.0f;
    EXPECT_LT(Vector3::Distance(Here(), exit), 0.5f) << "along the trampoline's +X, whatever the companion faced";
}

TEST_F(RideCatalogueTest, AJumpPadThrowsAtOnceWhenTheCompanionCannotWalk) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_jumper", {-2, 0, 1.5f});
    auto* pad = g->GetComponent<TileJumper>();
    Frames(1);
    // With the agent off, no walk can finish and start the throw. The companion is placed on the
    // pad by hand, and the three frames below leave no time for an approach.
    agent->DisableAgent();
    core->transform()->SetPosition(g->transform()->position());  // set down on the pad, not walking
    // Taken after the placing, so the rise is measured from the pad and does not include the move
    // onto it.
    const Vector3 from = Here();
    Frames(3);
    EXPECT_TRUE(pad->isEntering);
    EXPECT_GT(Here().y, from.y) << "in the air without walking";
}

TEST_F(RideCatalogueTest, AFloaterHoversThroughATapOnTheBarAndFliesOffAtAWorldTap) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_floater", {-2, 0, 1.5f});
    auto* floater = g->GetComponent<TileFloater>();
    WalkTo(Floor(g));
    ASSERT_TRUE(Within(6, [&] { return floater->isFloating; }));
    ASSERT_TRUE(Within(4, [&] { return Here().y > 1.9f; })) << "hovering";
    // The wait above ends while the companion may still be rising, so a few more frames pass
    // before its height is taken as the reference.
    Frames(8);
    const float high = Here().y;
    const int music = DataManager::SOUND_BACKGROUND_APP;
    TapOn("SwitchSound");
    // A fatal assertion inside a helper returns from the helper alone. This check stops the test
    // here instead of going on without a tap.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(DataManager::SOUND_BACKGROUND_APP, music) << "the bar over the world took the tap";
    // Gives a wrongly accepted tap time to show itself, as it could end the hover some frames
    // later.
    Frames(16);
    EXPECT_TRUE(floater->isFloating) << "a tap on the bar does not end the hover";
    EXPECT_NEAR(Here().y, high, 0.3f) << "still over the spot";
    // The tapped point is 1.5 across and 2 along from the floater, 2.5 units away, so landing
    // within 1.0 of it cannot be mistaken for dropping on the spot.
    TapAt({-3.5f, 0, -0.5f});
    Frames(2);
    EXPECT_FALSE(floater->isFloating) << "tap at " << input->touchPosition.x << "," << input->touchPosition.z;
    // The flags clear in steps: isFloating goes at the tap, isEntering may stay set during the
    // flight, and the agent gets its own wait after that.
    ASSERT_TRUE(Within(4, [&] { return !floater->isEntering; })) << "re-armed";
    ASSERT_TRUE(Within(4, [&] { return agent->AgentEnabled(); })) << "landed and walking";
    EXPECT_LT(Vector3::Distance(Here(), {-3.5f, 0, -0.5f}), 1.0f)
        << "flew to the tapped point, now at " << Here().x << "," << Here().y << "," << Here().z;
    EXPECT_TRUE(HintsShown());
}

}  // namespace

namespace {

class RideHintsTest : public worldtest::RideTest {};

TEST_F(RideHintsTest, TheSlideAndTheSpiralOnlyHideTheMarkersAndNeverSwitchHintsOn) {
    for (const char* name : {"tile_effector_slide_helix", "tile_effector_spiral"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(EnterWorld());
        GameObject* g = Spawn(name, {-2, 0, 1.5f});
        // Hints are switched off before the ride. A tile that turned them on when finishing, as
        // the trampoline does, would then be noticed.
        HintSystemManager::instance->Enable(false);
        const Vector3 zone = std::string(name) == "tile_effector_spiral"
                                 ? g->transform()->position()
                                 : g->GetComponent<TileSlideHelix>()->path.front()->position();
        WalkTo({zone.x, 0, zone.z});
        // Serves both tiles: without a slide component the object must be the spiral, whose
        // component is then used without a null check.
        auto busy = [&] {
            if (auto* s = g->GetComponent<TileSlideHelix>()) return s->isEntering;
            return g->GetComponent<TileSpiral>()->isEntering;
        };
        ASSERT_TRUE(Within(4, busy));
        ASSERT_TRUE(Within(4, [&] { return !busy(); }));
        EXPECT_FALSE(HintsShown()) << "left as they were";
        // Puts the hints back on, so the next pass does not inherit the state this one set.
        HintSystemManager::instance->Enable(true);
    }
}

TEST_F(RideHintsTest, TheSeeSawZoneSitsAlongWorldXWhateverTheTilesTurn) {
    for (float turn : {0.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(EnterWorld());
        GameObject* g = Spawn("tile_effector_park_balance", {-3, 0, 1.5f}, {0, turn, 0});
        auto* seesaw = g->GetComponent<TileParkBalance>();
        // The target is x = -3 + 1.2 = -1.8 for every turn. A zone that turned with the tile would
        // move off the X axis at 90 degrees and to the far side at 180, and the companion would
        // not be taken here.
        WalkTo({-3 + 1.2f, 0, 1.5f});
        ASSERT_TRUE(Within(4, [&] { return seesaw->isEntering; }));
        EXPECT_NEAR(seesaw->collisionNode.x, -3 + 1.2f, 1e-4f);
        EXPECT_NEAR(seesaw->collisionNode.z, 1.5f, 1e-4f);
    }
}

TEST_F(RideHintsTest, AWheelWithOneSeatAlwaysUsesIt) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_spinning_wheel", {-2, 0, 2.5f});
    auto* wheel = g->GetComponent<TileSpinningWheel>();
    // Cut down before the companion arrives, so the choice is made among one seat and index 0 is
    // the sole valid result.
    wheel->holders.resize(1);
    WalkTo({-2, 0, 1.0f});
    ASSERT_TRUE(Within(4, [&] { return wheel->isEntering; }));
    EXPECT_EQ(wheel->holderSelected, 0);
    // The parent is checked once the wheel turns, since being taken does not yet mean being
    // seated.
    ASSERT_TRUE(Within(4, [&] { return wheel->isRotating; }));
    EXPECT_EQ(core->transform()->parent(), wheel->holders[0].get());
}

}  // namespace
