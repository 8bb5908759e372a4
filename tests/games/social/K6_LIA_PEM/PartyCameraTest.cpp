// The party's camera return to follow mode, the dance floor, the football game and the
// pinata's candies, with the built-in companion.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"

#include "companion/CompanionBehavior.h"
#include "companion/CompanionTemplate.h"
#include "companion/characters/FootballPlayers.h"
#include "games/social/K6_LIA_PEM/PartyFixture.h"
#include "util/behaviours/RotateTowards.h"
#include "widgets/scene/ActionOnTrigger.h"

namespace partytest {
namespace {

// The scene callback runs before the game wakes, so the companion, camera, follow point and arrow
// it builds are already in place by then. The tests call the game's own methods and step the
// frames by hand, 64 to the second, so each wait is exact to about a frame.
class PartyCameraTest : public PartyAnswersTest {
protected:
    PartyCameraTest()
        : PartyAnswersTest([](K6_LIA_PEM& g) {
              auto t = CompanionTemplate::Load("Companion/Templates/Companion");
              // Without the template the callback stops here and leaves the companion, the camera
              // and the football area unset, which is why the tests that need them assert
              // companionScr or companionArrowHint first.
              if (!t) return;
              GameObject* companion = t->Instantiate();
              companion->transform()->SetPosition(Vector3(1, 0, 2));
              g.companion = companion;
              g.cam = Camera::main();
              g.camTransform = g.cam->transform();
              GameObject* back = GameObject::Create("Camera 3rd Person", companion);
              back->transform()->localPosition = Vector3(0, 1.6f, -3.2f);
              back->transform()->SetLocalEulerAngles(Vector3(15, 0, 0));
              g.camera3rdPersonPosition = back->transform();
              auto* hint = companion->AddComponent<ArrowHintSimple>();
              hint->arrow = GameObject::Create("Arrow", companion);
              hint->arrowRotationScr = hint->arrow->AddComponent<RotateTowards>();
              hint->arrow->SetActive(false);
              GameObject* area = GameObject::Create("Football Area");
              g.footballArea = area->AddComponent<ActionOnTrigger>();
          }) {}
};

TEST_F(PartyCameraTest, TheReturnToFollowModeHandsOverOnlyOnceConvergedWithAViewOf60) {
    ASSERT_TRUE(game->companionScr) << "no companion";
    Transform* camera = game->camTransform.get();
    // Detached, far off, turned and with a view of 45, the camera starts away from the values
    // checked at the end, so none of them can pass by chance.
    camera->SetParent(nullptr, true);
    camera->SetPosition(Vector3(-6, 4, -8));
    camera->SetEulerAngles(Vector3(30, 70, 0));
    game->cam->fieldOfView = 45.0f;
    game->PrepareTo3rdPerson();
    int frames = 0;
    // Capped at 256 frames, four seconds, so a return that never converges fails instead of
    // hanging. The parent is read before each step, so a handover in the same step that clears the
    // flag is accepted.
    while (game->adjustCameraTo3rdPerson && frames < 64 * 4) {
        EXPECT_NE(camera->parent(), game->companionTransform.get())
            << "handed over before converging, frame " << frames;
        Step();
        ++frames;
    }
    ASSERT_FALSE(game->adjustCameraTo3rdPerson) << "never converged";
    // The shortest return allowed: 122 frames give 1.906 s and pass, 121 give 1.891 s and fail.
    EXPECT_GE(frames / 64.0f, 1.9f);
    EXPECT_EQ(camera->parent(), game->companionTransform.get());
    EXPECT_LT(Vector3::Distance(camera->localPosition, game->positionFixFollowingCompanion), 1e-4f);
    EXPECT_NEAR(game->cam->fieldOfView, 60.0f, 0.01f);
}

TEST_F(PartyCameraTest, OnTheDanceFloorTheCompanionIsToldToDanceEveryThreeSecondsUnlessDancing) {
    ASSERT_TRUE(game->companionScr) << "no companion";
    Animator* animator = game->companionScr->animator.get();
    Debug::Capture log;
    // Counting from this call, checks fall at 1.5 s and 4.5 s. The readings at 1.4 s and 1.6 s
    // bracket the first, and the one at 4.7 s follows the second.
    game->OnDanceAreaEnter();
    Seconds(1.4f);
    EXPECT_EQ(log.Count("Dancing!!!"), 0u);
    Seconds(0.2f);
    EXPECT_EQ(log.Count("Dancing!!!"), 1u) << "the first check 1.5 s after stepping on";
    Seconds(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.dance"));
    // Still dancing at the next check (3 s later): not told again.
    Seconds(2.6f);
    // The count rises although the dance state is still playing, so the logged line marks a check
    // and not a new start of the dance.
    EXPECT_EQ(log.Count("Dancing!!!"), 2u);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.dance"));
    // Off the floor 1.2 s after a check: the timer keeps its 1.8 s, so back on, the check
    // comes 1.8 s later, and stopped dancing by then, it dances again.
    Seconds(1.0f);
    game->OnDanceAreaExit();
    // Ends the dance by hand; otherwise the last expectation could pass on the old dance instead
    // of a newly started one.
    game->companionScr->SetIdle();
    Seconds(5.0f);
    EXPECT_EQ(log.Count("Dancing!!!"), 2u);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.dance"));
    game->OnDanceAreaEnter();
    Seconds(1.7f);
    // Five seconds off the floor used up none of the 1.8 s left: nothing at 1.7 s, the third check
    // by 1.9 s. A timer restarted at 1.5 s would already have logged here.
    EXPECT_EQ(log.Count("Dancing!!!"), 2u);
    Seconds(0.2f);
    EXPECT_EQ(log.Count("Dancing!!!"), 3u);
    Seconds(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.dance"));
}

TEST_F(PartyCameraTest, AFreeWalkOpensTheNextAreaOneSecondPlus30To59SecondsAfterItBegins) {
    ASSERT_TRUE(game->companionArrowHint);
    GameObject* area = game->footballArea->gameObject();
    // The scene callback made this area active, so finding it off shows that the game switched it
    // off.
    EXPECT_FALSE(area->activeSelf()) << "the areas wait, switched off";
    std::set<int> waits;
    for (int seed : {1, 2}) {
        // Undoes what the previous pass left, an open area and a shown arrow, which would
        // otherwise satisfy the waits and checks below at once.
        area->SetActive(false);
        game->companionArrowHint->DeativateHint();
        Random::InitState(seed);
        const float begun = Time::time();
        const int banners = game->bannersShown;
        game->StartCoroutine(game->SetFreeWalk(2));
        ASSERT_TRUE(StepUntil([&] { return game->bannersShown > banners; }, 64 * 2));
        EXPECT_NEAR(Time::time() - begun, 1.0f, 0.05f) << "banner 10 after 1 s";
        EXPECT_EQ(game->lastBannerText, DataManager::GetTextActivities("companion_the_party_walk_and_enjoy"));
        // 62 s of frames leave room for the longest wait of 59 s.
        ASSERT_TRUE(StepUntil([&] { return area->activeSelf(); }, 64 * 62));
        const float wait = Time::time() - begun - 1.0f;
        EXPECT_GE(wait, 29.95f);
        EXPECT_LE(wait, 59.05f);
        // The distance to the nearest whole second: 41.03 passes, 41.4 fails.
        EXPECT_NEAR(wait, std::round(wait), 0.05f) << "a whole number of seconds";
        waits.insert(static_cast<int>(std::round(wait)));
        EXPECT_TRUE(game->companionArrowHint->arrow->activeSelf());
        EXPECT_EQ(game->companionArrowHint->arrowRotationScr->target.get(), area->transform());
        EXPECT_EQ(game->lastBannerText, DataManager::GetTextActivities("companion_the_party_waiting_play_football"));
    }
    // Two seeds that drew the same wait would leave one entry in the set.
    EXPECT_GT(waits.size(), 1u) << "the wait is drawn";
}

TEST_F(PartyCameraTest, LeavingTheFootballGameBeforeItsQuestionDoesNothing) {
    ASSERT_TRUE(game->companionScr) << "no companion";
    GameObject* field = GameObject::Create("Football");
    auto* players = field->AddComponent<FootballPlayers>();
    players->ball = GameObject::Create("Ball", field);
    game->footballPlayers = players;
    GameObject* watcher = GameObject::Create("Watcher");
    auto* look = watcher->AddComponent<RotateTowards>();
    look->target = players->ball->transform();
    game->rotateToLookBall = {look};
    Frames(1);
    auto playing = [&] {
        for (const auto& p : players->players)
            if (p.get() == game->companion.get()) return true;
        return false;
    };
    game->OnFootballEnter();
    // This exit follows an entry that never joined the game, so it must leave the watcher enabled
    // and its target set.
    game->OnFootballExit();
    EXPECT_FALSE(playing());
    EXPECT_TRUE(look->enabled());
    EXPECT_TRUE(look->target);
    game->readyToPlayFootball = true;
    game->OnFootballEnter();
    EXPECT_TRUE(playing());
    // After a real entry the same call takes the companion out of the players, and switches off
    // the watcher and clears its target.
    game->OnFootballExit();
    EXPECT_FALSE(playing());
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(look->target);
}

TEST_F(PartyCameraTest, ThePinatasFortyCandiesGoTwelveToSixHandAnchorsAndTheRestAreDestroyed) {
    game->world = GameObject::Create("World")->transform();
    // Seven children for six pairs of candies, so the last one shows that the handing out stops.
    for (int k = 0; k < 7; ++k) {
        GameObject* child = GameObject::Create("Child " + std::to_string(k));
        CompanionHands hands;
        hands.leftHand = GameObject::Create("Left", child)->transform();
        hands.rightHand = GameObject::Create("Right", child)->transform();
        game->childrenHands.push_back(hands);
    }
    game->CreateCandiesOnPinnata();
    // Copied before the handing out, so each candy can still be checked by its first index
    // whatever happens to the game's own list.
    std::vector<Ref<GameObject>> made(game->candies.begin(), game->candies.end());
    // A candy missing from the start would otherwise look like a destroyed one below.
    for (const auto& c : made) ASSERT_TRUE(c) << "a candy template is missing";
    game->StartCoroutine(game->HandOutCandies());
    Seconds(1.0f);
    for (size_t i = 0; i < made.size(); ++i) {
        if (i >= 12) {
            EXPECT_FALSE(made[i]) << "candy " << i << " kept";
            continue;
        }
        ASSERT_TRUE(made[i]) << "candy " << i;
        // Two candies to a child, even index left and odd right: candy 5 goes to the right hand of
        // child 2.
        const CompanionHands& hands = game->childrenHands[i / 2];
        EXPECT_EQ(made[i]->transform()->parent(), (i % 2 == 0 ? hands.leftHand : hands.rightHand).get());
        EXPECT_EQ(static_cast<Vector3>(made[i]->transform()->localPosition), Vector3::zero());
        EXPECT_EQ(static_cast<Vector3>(made[i]->transform()->localScale), Vector3::one());
    }
    EXPECT_EQ(game->childrenHands[6].leftHand->childCount(), 0);
}

}  // namespace
}  // namespace partytest
