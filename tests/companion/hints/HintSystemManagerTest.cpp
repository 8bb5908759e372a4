/*
 * Exercises the hint manager through its whole cycle: gathering targets, offering the nearest
 * unused one in a balloon, guiding with compass, arrow and ground marker once the balloon is
 * tapped, and paying when the companion arrives. Tests either wait for the timed offers or call
 * HandleHint and ShowHint directly, and ShowHintLocation plays the part of the tap. The flags
 * activeHint, acceptedHint and blockedHint mark the stages between them, and HideAll ends the
 * guidance. Most timing checks depend on the manager deciding about offers once a second.
 */
#include "companion/hints/HintSystemManager.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/math/Random.h"

#include "companion/hints/HintFixture.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/view/ViewManager.h"

using engine::GameObject;
using engine::Vector3;
using vandoria::HintSystemManager;
using vandoria::HintWorld;
using C = vandoria::HintWorld::CATEGORY;

namespace hinttest {
namespace {

TEST_F(HintTest, OffersAfterTheWorldIsReadyHidesAnUntappedBalloonAndOffersAgain) {
    world.created = false;
    Companion();
    OneOfEach();
    // Stops halfway between two ticks, so the world is noticed at a later tick and not in the
    // frame where it appears.
    player->RunFor(5.5f, kDt);
    EXPECT_FALSE(manager->worldLoaded);
    world.created = true;
    const float ready = RunUntil([&] { return manager->worldLoaded; }, 2);
    EXPECT_GT(ready, 5.5f) << "seen at the next one-second tick";
    EXPECT_LE(ready, 6.5f);
    EXPECT_FLOAT_EQ(manager->timeStampHint, ready);

    // Strict comparisons: now > ready + 30, then now > shown + 10, then now > shown + 10 + 30.
    const float shown = RunUntil([&] { return manager->activeHint; }, 40);
    // At ready + 30 the strict comparison still fails, so the offer comes with the tick at 31.
    EXPECT_NEAR(shown - ready, 31.0f, 1e-3f);
    EXPECT_TRUE(manager->activeHint);
    const float hidden = RunUntil([&] { return !manager->activeHint; }, 20);
    // Shown at 31, the balloon may stay until 41; the tick at 41 is not yet past that, so it goes
    // at 42.
    EXPECT_NEAR(hidden - ready, 42.0f, 1e-3f);
    EXPECT_FALSE(manager->activeHint);
    const float again = RunUntil([&] { return manager->activeHint; }, 40);
    // The next offer must be later than 31 + 10 + 30 = 71, hence 72.
    EXPECT_NEAR(again - ready, 72.0f, 1e-3f);
}

TEST_F(HintTest, AnAcceptedBalloonStaysUpAndATileHidingItLetsOffersResume) {
    Companion();
    OneOfEach();
    Ready();
    const float ready = manager->timeStampHint;
    ASSERT_GT(RunUntil([&] { return manager->activeHint; }, 40), 0.0f);
    const float offered = manager->timeStampHintDuration;
    manager->ShowHintLocation();
    EXPECT_TRUE(manager->acceptedHint);
    EXPECT_EQ(camera->objectToFollow.get(), manager->target->gameObject()) << "the tour to the target";
    // Three times the ten seconds after which an untapped balloon would be hidden.
    player->RunFor(30.0f, kDt);
    EXPECT_TRUE(BalloonUp()) << "guidance has no time-out";
    EXPECT_FLOAT_EQ(manager->timeStampHintDuration, offered) << "no further offer while guided";

    manager->HideAll();  // a portal tile
    EXPECT_FALSE(manager->acceptedHint);
    const float again = RunUntil([&] { return manager->activeHint; }, 40);
    // The same 72 as without a tap: the wait counts from when the balloon was offered, not from
    // when it was hidden, at about 61.
    EXPECT_NEAR(again - ready, 72.0f, 1e-3f);
}

TEST_F(HintTest, NothingIsOfferedOrReachedBeforeTheTutorialIsCompleted) {
    vandoria::DataManager::SetOnboardingCompleted(0);
    Companion();
    OneOfEach();
    Ready();
    // 45 s runs well past the 31 s at which a first offer would be due; a negative result means
    // that none came.
    EXPECT_LT(RunUntil([&] { return manager->activeHint; }, 45), 0.0f);
    manager->ShowHint(C::game_or_challenge);
    manager->ShowHintLocation();
    // Right on the book tile's position, so distance cannot be the reason that nothing is paid and
    // that the acceptance stays set.
    MoveCompanion({10, 0, 0});
    player->RunFor(1.0f, kDt);
    EXPECT_EQ(balance, 100);
    EXPECT_TRUE(manager->acceptedHint);
}

TEST_F(HintTest, TheCompassFollowsAndTurnsTowardTheTargetAndTheBalloonFacesTheCamera) {
    camera->SetEnabled(false);  // keeps its rotation
    camera->transform()->SetRotation(engine::Quaternion::Euler(20, 30, 0));
    Companion({2, 0, 2});
    // Straight along +x from the companion but five units up, so a compass that did not ignore
    // height would tilt.
    GameObject* tile = Tagged("tile", "x", {12, 5, 2});
    manager->hints.emplace_back(C::world_element, Picture("j"), tile->transform(), "land_effector_jumper");
    Ready();
    manager->ShowHint(C::world_element);
    manager->ShowHintLocation();
    // Gives the compass time to come round to the target.
    player->RunFor(3.0f, kDt);
    engine::Transform* balloon = companion->transform()->Find("Balloon");
    EXPECT_GT(engine::Quaternion::Angle(balloon->rotation(), camera->transform()->rotation()), 1.0f)
        << "not without the world companion";
    // The balloon's turning toward the camera depends on this component, and one frame with it is
    // enough.
    companion->AddComponent<vandoria::CompanionWorldCore>();
    Frames(1, kDt);
    const Vector3 at = manager->companionCompass->position();
    // The compass lies at the companion's feet, raised by 0.02.
    EXPECT_NEAR(Vector3::Distance(at, {2, 0.02f, 2}), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(manager->companionCompassBG->position(), at), 0.0f, 1e-4f);
    const Vector3 forward = manager->companionCompass->forward();
    EXPECT_NEAR(forward.x, 1.0f, 0.02f) << "toward the target on the ground plane";
    EXPECT_NEAR(forward.y, 0.0f, 1e-3f);
    const float angle =
        engine::Quaternion::Angle(companion->transform()->Find("Balloon")->rotation(), camera->transform()->rotation());
    EXPECT_LT(angle, 0.1f);
}

TEST_F(HintTest, GatheringFindsEveryKindOfTargetPastADestroyedPortal) {
    // Portals are matched to these by site name. The third one belongs to no portal site, yet it
    // still counts for the placeholder below.
    world.portalPictures = {Picture("PK3_LLV_DVU"), Picture("PK3_LLV_ABC"), Picture("tile_book_story")};
    Portal("PK3_LLV_DVU", true, true, {1, 0, 0});
    FakePortal* gone = Portal("PK3_LLV_GONE", true, true, {2, 0, 0});
    Portal("PK3_LLV_ABC", false, true, {3, 0, 0});
    Portal("PK3_LLV_ABC", false, false, {4, 0, 0});
    FakePortal* noActivity = Portal("PK3_LLV_DVU", true, true, {5, 0, 0});
    // A portal without an activity is passed over, although its site has a picture and it was
    // played.
    noActivity->activity = false;
    // Played, but no picture bears its site name, so it gives no hint.
    Portal("PK3_LLV_NOPICTURE", true, true, {6, 0, 0});
    Portal("MYGAMEID", false, false, {7, 0, 0});  // a placeholder matches every picture
    Tagged("book1", "TileBook", {8, 0, 0});
    Tagged("book2", "TileBook", {9, 0, 0});
    Tagged("jumper", "TileEffector", {10, 0, 0})->AddComponent<FakeEffector>()->name = "land_effector_jumper";
    // An effector whose name the manager does not know gives no hint, and neither does the next
    // tile, which has no name at all.
    Tagged("floater", "TileEffector", {11, 0, 0})->AddComponent<FakeEffector>()->name = "no_such_effector";
    Tagged("plain", "TileEffector", {12, 0, 0});
    Tagged("tele", "TileTeleporter", {13, 0, 0})->AddComponent<FakeEffector>()->name =
        "land_effector_transporter_portal";
    Tagged("eggs", "TileWorldSpecific", {14, 0, 0})->AddComponent<FakeAttraction>()->name = "hint_naturalist_eggs";
    Tagged("empty", "TileWorldSpecific", {15, 0, 0});
    Companion();
    Ready();
    // Destroyed while still in the world's list, which leaves a dead reference between two live
    // portals.
    engine::DestroyImmediate(gone->gameObject());
    // Switched on by hand so that the hiding at the end of the gathering can be seen.
    manager->companionCompass->gameObject()->SetActive(true);
    manager->arrowHint3D->gameObject()->SetActive(true);

    manager->Init();

    struct Expected {
        C category;
        const char* name;
        const char* target;
        const char* picture;
    };
    // Eleven hints in the order they are gathered: six from portals, then two books, two effectors
    // and one attraction. The placeholder portal accounts for three of the six, one for each
    // picture. A played portal shows its own picture, the others a general one for activity or
    // game.
    const Expected expected[] = {
        {C::game_or_challenge, "portal_played", "portal_PK3_LLV_DVU", "PK3_LLV_DVU"},
        {C::game_or_challenge, "portal_not_played_activity", "portal_PK3_LLV_ABC", "hint_bubble_tile_portal_activity"},
        {C::game_or_challenge, "portal_not_played_game", "portal_PK3_LLV_ABC", "hint_bubble_tile_portal_minigame"},
        {C::game_or_challenge, "portal_not_played_game", "portal_MYGAMEID", "hint_bubble_tile_portal_minigame"},
        {C::game_or_challenge, "portal_not_played_game", "portal_MYGAMEID", "hint_bubble_tile_portal_minigame"},
        {C::game_or_challenge, "portal_not_played_game", "portal_MYGAMEID", "hint_bubble_tile_portal_minigame"},
        {C::game_or_challenge, "tile_book_story", "book1", "tile_book_story"},
        {C::game_or_challenge, "tile_book_story", "book2", "tile_book_story"},
        {C::world_element, "land_effector_jumper", "jumper", "land_effector_jumper"},
        {C::world_element, "land_effector_transporter_portal", "tele", "land_effector_transporter_portal"},
        {C::world_specific, "hint_naturalist_eggs", "eggs", "hint_naturalist_eggs"},
    };
    // Must stop here on a mismatch, since the loop indexes both lists by the same number.
    ASSERT_EQ(manager->hints.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const HintWorld& h = manager->hints[i];
        EXPECT_EQ(h.category, expected[i].category);
        EXPECT_EQ(h.instanceName, expected[i].name);
        ASSERT_TRUE(h.target);
        EXPECT_EQ(h.target->gameObject()->name, expected[i].target);
        ASSERT_TRUE(h.texture);
        EXPECT_EQ(h.texture->name, expected[i].picture);
        EXPECT_FALSE(h.used);
    }
    ASSERT_TRUE(manager->textureCoin);
    EXPECT_EQ(manager->textureCoin->name, "hint_bubble_tile_coin");
    EXPECT_EQ(manager->companionCompass->parent(), nullptr) << "detached";
    EXPECT_EQ(manager->companionCompassBG->parent(), nullptr);
    EXPECT_FALSE(Shown(manager->companionCompass)) << "the gathering finished with HideAll";
    EXPECT_FALSE(Shown(manager->arrowHint3D));

    manager->Init();
    EXPECT_EQ(manager->hints.size(), 2 * std::size(expected)) << "a second gathering appends";
}

TEST_F(HintTest, AnEngineErrorWhileGatheringKeepsWhatWasFoundAndStillHidesEverything) {
    world.portalPictures = {Picture("PK3_LLV_DVU")};
    Portal("PK3_LLV_DVU", true, true, {1, 0, 0});
    // The second of three portals throws. The first has been added by then, while the third and
    // the eggs are no longer looked at.
    Portal("PK3_LLV_DVU", true, true, {2, 0, 0})->broken = true;
    Portal("PK3_LLV_DVU", true, true, {3, 0, 0});
    Tagged("eggs", "TileWorldSpecific", {14, 0, 0})->AddComponent<FakeAttraction>()->name = "hint_naturalist_eggs";
    Companion();
    Ready();
    manager->arrowHint3D->gameObject()->SetActive(true);
    engine::Debug::Capture log;
    manager->Init();
    EXPECT_TRUE(log.Contains("Hint System Warning : Tag: TilePortal is not defined."));
    ASSERT_EQ(manager->hints.size(), 1u);
    EXPECT_EQ(manager->hints[0].target->position().x, 1.0f);
    EXPECT_FALSE(Shown(manager->arrowHint3D));
    // The compass is detached even though the gathering was cut short.
    EXPECT_EQ(manager->companionCompass->parent(), nullptr);
}

TEST_F(HintTest, InTheAugmentedRealityWorldTheWorldCameraIsLeftAlone) {
    GameObject* view = GameObject::Create("ViewManager");
    view->AddComponent<vandoria::ViewManager>();
    // With this flag the camera gets no target to follow, neither from a tap nor from onboarding,
    // while the arrow and the acceptance work as usual.
    vandoria::ViewManager::instance->arWorldActive = true;
    Companion();
    GameObject* tile = Tagged("tile", "x", {10, 0, 0});
    manager->hints.emplace_back(C::world_element, Picture("j"), tile->transform(), "land_effector_jumper");
    Ready();
    manager->ShowHint(C::world_element);
    manager->ShowHintLocation();
    manager->OnBoardingHint(tile->transform(), 0);
    EXPECT_NE(camera->objectToFollow.get(), tile);
    EXPECT_TRUE(manager->acceptedHint);
    EXPECT_TRUE(Shown(manager->arrowHint3D));
}

TEST_F(HintTest, ChoosesTheNearestUnusedHintOfTheDrawnKindAndNeverOffersAnAcceptedOne) {
    Companion({0, 0, 0});
    // Distances from the companion at the origin are 9, 3 and 5 for the first kind, 7 and 2 for
    // the second and about 6.9 for the last. None repeats within a kind, so there is one nearest
    // each time.
    const std::pair<C, Vector3> targets[] = {
        {C::game_or_challenge, {0, 0, 9}}, {C::game_or_challenge, {3, 0, 0}}, {C::game_or_challenge, {0, 5, 0}},
        {C::world_element, {-7, 0, 0}},    {C::world_element, {0, 0, -2}},    {C::world_specific, {4, 4, 4}},
    };
    int n = 0;
    for (const auto& [category, at] : targets)
        manager->hints.emplace_back(category, Picture("p"), Tagged("t" + std::to_string(n++), "x", at)->transform(),
                                    "hint_naturalist_eggs");
    Ready();
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        // Fixed seeds make the draw of the kind repeatable, and several of them cover different
        // orders.
        engine::Random::InitState(seed);
        for (auto& h : manager->hints) h.used = false;
        std::set<size_t> accepted;
        // Far more rounds than the six hints need, because a round can end without an offer.
        for (int round = 0; round < 40; ++round) {
            manager->HandleHint();
            if (!manager->activeHint) continue;
            ASSERT_TRUE(manager->hintToShow);
            // The choice is kept as an index into hints, so it holds only while the list is not
            // reordered.
            const size_t chosen = *manager->hintToShow;
            EXPECT_FALSE(accepted.count(chosen)) << "offered again";
            const HintWorld& h = manager->hints[chosen];
            for (size_t i = 0; i < manager->hints.size(); ++i) {
                const HintWorld& other = manager->hints[i];
                if (other.category != h.category || other.used || i == chosen) continue;
                // The companion stands at the origin, so the length of a target's position is its
                // distance.
                EXPECT_LT(h.target->position().magnitude(), other.target->position().magnitude());
            }
            EXPECT_EQ(manager->target.get(), h.target.get());
            // The tap is what marks a hint as used; being offered alone does not.
            manager->ShowHintLocation();
            EXPECT_TRUE(manager->hints[chosen].used);
            accepted.insert(chosen);
            // Switching off drops the acceptance that would block the next offer, and switching on
            // again allows offers.
            manager->Enable(false);
            manager->Enable(true);
        }
        EXPECT_EQ(accepted.size(), manager->hints.size());
        manager->HandleHint();
        EXPECT_FALSE(manager->activeHint) << "nothing left to offer";
    }
}

TEST_F(HintTest, TapsSayTheHintsLinesInTurn) {
    struct Case {
        const char* name;
        std::vector<std::string> said;
    };
    // Each call takes the next line and wraps round: the coin has three, so its fourth tap repeats
    // the first. A name with no lines yields the key "NULL".
    const Case cases[] = {
        {"coin",
         {"companion_hint_coin_take", "companion_hint_coin_take_change", "companion_hint_coin_obtain_explore",
          "companion_hint_coin_take"}},
        {"portal_played",
         {"companion_hint_portal_uncovered_go_learn", "companion_hint_portal_uncovered_go_learn_awards",
          "companion_hint_portal_uncovered_go_learn"}},
        {"portal_not_played_game", {"companion_hint_portal_game", "companion_hint_portal_game"}},
        {"land_effector_transporter_circle", {"companion_transporter_circle_move"}},
        {"hint_visual_biped", {"companion_hint_visual_biped"}},
        {"hint_question_mark", {"NULL", "NULL"}},
        {"", {"NULL"}},
    };
    Companion();
    GameObject* place = Tagged("place", "x", {5, 0, 5});
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->HideAll();
        // Name and target are set directly, so no hint list, offer or balloon is needed.
        manager->nameStringToShowInfo = c.name;
        manager->target = place->transform();
        engine::Debug::Capture log;
        for (size_t i = 0; i < c.said.size(); ++i) manager->ShowHintLocation();
        EXPECT_EQ(ToursSaid(log), c.said);
        EXPECT_EQ(camera->objectToFollow.get(), place);
    }
}

TEST_F(HintTest, ArrowHeightByNameAndGroundMarkerOnlyOverGround) {
    const std::pair<const char*, float> heights[] = {
        {"land_effector_customizer", 2.5f},
        {"land_effector_transporter_circle", 1.0f},
        {"land_effector_transporter_portal", 1.5f},
        {"land_effector_jumper", 1.5f},
        {"coin", 1.5f},
        {"hint_linguistic_pergamine", 2.5f},
        {"hint_intra_tornado", 2.5f},
        {"hint_inter_school", 3.8f},
        {"hint_visual_atril", 2.5f},
        {"hint_visual_biped", 2.5f},
        {"hint_visual_jumper_splash", 1.0f},
        {"portal_played", 2.0f},
        {"hint_naturalist_eggs", 2.0f},
    };
    // A patch of four by four units around the origin with its top at y = 0, below the first
    // target but far from the second.
    Ground({0, 0, 0}, 0.0f);
    // Far from the targets, so that none counts as reached while the arrow is being checked.
    Companion({30, 0, 30});
    GameObject* overGround = Tagged("over", "x", {0, 1, 0});
    GameObject* overNothing = Tagged("void", "x", {50, 1, 50});
    Ready();
    for (const auto& [name, height] : heights) {
        SCOPED_TRACE(name);
        manager->HideAll();
        manager->nameStringToShowInfo = name;
        manager->target = overGround->transform();
        manager->ShowHintLocation();
        EXPECT_TRUE(Shown(manager->arrowHint3D));
        // The height is added to that of the target, which is at y = 1: for a coin the arrow
        // stands at 2.5.
        EXPECT_NEAR(manager->arrowHint3D->position().y, 1.0f + height, 1e-4f);
        EXPECT_TRUE(Shown(manager->companionCompass));
        EXPECT_TRUE(Shown(manager->companionCompassBG));
    }
    GameObject* marker = manager->groundHint->gameObject();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_NEAR(marker->transform()->position().y, 0.01f, 1e-4f) << "on the hit point, raised";
    EXPECT_TRUE(manager->groundHint->isPlaying());

    // Clears the marker left by the last case, so what follows shows what this target alone brings
    // up.
    manager->HideAll();
    manager->target = overNothing->transform();
    manager->ShowHintLocation();
    EXPECT_FALSE(marker->activeSelf()) << "no ground below";
}

TEST_F(HintTest, ReachingWithinFourUnitsIn3DPaysFiveCoinsOnceThenShowsTheCheckmark) {
    Companion({0, 0, 0});
    GameObject* land = Tagged("land", "x", {});
    // Gives the tile an elder sibling, which makes the tile's index under land 1.
    GameObject::Create("first", land);
    GameObject* tile = GameObject::Create("tile", land);
    tile->transform()->SetPosition({10, 3.5f, 0});
    manager->hints.emplace_back(C::world_specific, Picture("eggs"), tile->transform(), "hint_naturalist_eggs");
    Ready();
    manager->ShowHint(C::world_specific);
    ASSERT_TRUE(BalloonUp());
    EXPECT_EQ(BalloonPicture(), "eggs");
    player->RunFor(2.0f, kDt);
    EXPECT_EQ(balance, 100) << "offered, not accepted";
    manager->ShowHintLocation();

    // The tile is at (10, 3.5, 0), so the distance is sqrt(2 * 2 + 3.5 * 3.5) = 4.03, just outside
    // the reach of 4. Measured on the ground alone it would have counted.
    MoveCompanion({8, 0, 0});  // 2 units away on the ground, 4.03 in 3D
    player->RunFor(0.5f, kDt);
    EXPECT_EQ(balance, 100);
    EXPECT_TRUE(manager->acceptedHint);

    engine::Debug::Capture log;
    // Now the distance is sqrt(1 * 1 + 3 * 3) = 3.16. One frame is enough, so arrival does not
    // have to wait for a one-second tick.
    MoveCompanion({9, 0.5f, 0});
    Frames(1, kDt);
    EXPECT_EQ(balance, 105);
    EXPECT_EQ(world.coinSounds, 1);
    EXPECT_TRUE(log.Contains("HINT REACHED"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("hintPK_LIN_World1", 0), 1);
    EXPECT_EQ(BalloonPicture(), "checkmark");
    // Blocks taps while the checkmark is up.
    EXPECT_TRUE(manager->blockedHint);

    player->RunFor(4.5f, kDt);
    log.Clear();
    manager->ShowHintLocation();
    EXPECT_TRUE(ToursSaid(log).empty()) << "taps ignored after reaching";
    EXPECT_EQ(balance, 105) << "paid once";
    EXPECT_TRUE(BalloonUp());
    // The checkmark stays for about five seconds: it is still up at 4.5 s and gone at 5.1 s.
    player->RunFor(0.6f, kDt);
    EXPECT_FALSE(BalloonUp());
    EXPECT_FALSE(manager->blockedHint);
    EXPECT_EQ(balance, 105);
}

TEST_F(HintTest, DisablingDuringGuidanceHidesEverythingAndPaysNothing) {
    Companion({0, 0, 0});
    GameObject* tile = Tagged("tile", "x", {10, 0, 0});
    manager->hints.emplace_back(C::world_element, Picture("j"), tile->transform(), "land_effector_jumper");
    Ready();
    manager->ShowHint(C::world_element);
    manager->ShowHintLocation();
    ASSERT_TRUE(manager->acceptedHint);
    manager->Enable(false);
    EXPECT_FALSE(manager->acceptedHint);
    EXPECT_FALSE(manager->show);
    EXPECT_FALSE(BalloonUp());
    EXPECT_FALSE(Shown(manager->companionCompass));
    EXPECT_FALSE(Shown(manager->arrowHint3D));
    EXPECT_FALSE(manager->groundHint->gameObject()->activeSelf());
    // Onto the target itself, which would pay if the acceptance had survived the switch-off.
    MoveCompanion({10, 0, 0});
    player->RunFor(1.0f, kDt);
    EXPECT_EQ(balance, 100);
    // The tap had marked the hint as used. Without this reset, the missing balloon would not prove
    // that the manager is switched off.
    manager->hints[0].used = false;
    manager->ShowHint(C::world_element);
    EXPECT_FALSE(BalloonUp()) << "switched off";
    manager->Enable(true);
    manager->ShowHint(C::world_element);
    EXPECT_TRUE(BalloonUp());
}

TEST_F(HintTest, WithoutHintsTheNearestActiveCoinIsOfferedAndWithoutCoinsNothing) {
    Companion({0, 0, 0});
    Ready();
    // Finds no targets here, but still provides the coin picture that the fallback shows.
    manager->Init();
    ASSERT_TRUE(manager->hints.empty());
    engine::Debug::Capture log;
    // Long enough for two attempts. The first, at 31, moves the clock on although it finds
    // nothing, so the second comes at 72 and not at the next tick.
    const float shown = RunUntil([&] { return manager->activeHint; }, 75);
    EXPECT_LT(shown, 0.0f) << "no balloon at all";
    EXPECT_EQ(log.Count("HandleHint() No Hits Founds, fallback to Coin"), 2u) << "offers at 31 and 72";

    // The closest coin of all, but inactive, so the choice is between the ones at 9 and 5 units.
    GameObject* hidden = Tagged("hiddenCoin", "Coin", {1, 0, 0});
    hidden->SetActive(false);
    Tagged("farCoin", "Coin", {9, 0, 0});
    GameObject* coin = Tagged("nearCoin", "Coin", {0, 0, 5});
    // Called directly, so there is no wait for the next timed attempt.
    manager->HandleHint();
    ASSERT_TRUE(BalloonUp());
    EXPECT_EQ(manager->target.get(), coin->transform());
    EXPECT_EQ(manager->nameStringToShowInfo, "coin");
    EXPECT_EQ(BalloonPicture(), "hint_bubble_tile_coin");
}

TEST_F(HintTest, OnboardingPointingAndTheTappingHand) {
    Companion({0, 0, 0});
    Ground({0, 0, 0}, 0.0f);
    GameObject* coin = Tagged("coin1", "x", {0, 2, 0});
    Ready();
    // The second argument is how long the pointing lasts, in seconds: the arrow is up after 1.9
    // and gone after 2.1.
    manager->OnBoardingHint(coin->transform(), 2.0f);
    EXPECT_EQ(camera->objectToFollow.get(), coin) << "the quiet tour";
    // One unit above the coin at y = 2.
    EXPECT_NEAR(manager->arrowHint3D->position().y, 3.0f, 1e-4f);
    EXPECT_TRUE(manager->groundHint->gameObject()->activeSelf());
    EXPECT_FALSE(BalloonUp());
    player->RunFor(1.9f, kDt);
    EXPECT_TRUE(Shown(manager->arrowHint3D));
    player->RunFor(0.2f, kDt);
    EXPECT_FALSE(Shown(manager->arrowHint3D));

    auto a = std::make_shared<engine::Sprite>();
    a->name = "a";
    auto b = std::make_shared<engine::Sprite>();
    b->name = "b";
    manager->handSprites = {a, b};
    // The hand must already be visible when this call returns, before a frame is stepped.
    manager->StartCoroutine(manager->ShowHandHint());
    auto* hand = manager->handHintSprite.get();
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i) {
        // The picture is read at 0, 0.5 and 1 s. It changes each half second and starts over after
        // the last sprite, giving a, b, a.
        frames.push_back(hand->sprite->name);
        player->RunFor(0.5f, kDt);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"a", "b", "a"}));
    manager->HideAll();
    // Time for two more picture changes, so a hand animation that was still running could bring
    // the hand back.
    player->RunFor(1.0f, kDt);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hinttest
