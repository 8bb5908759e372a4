// The party from its portal to the finish screen, played as a person does: the yes button
// tapped, answers dragged onto the companion's bubble, the ground tapped to walk into each
// area once it opens, the pinata tapped until it breaks, and the photo.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "core/bundles/BundleAssets.h"
#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"
#include "games/social/K6_LIA_PEM/K6_LIA_PEMScene.h"
#include "games/social/K6_LIA_PEM/PartyAmbientTemplate.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"
#include "widgets/drag/Drag3DSimple.h"
#include "widgets/scene/ActionOnTrigger.h"

namespace partytest {
namespace {

using namespace engine;
using namespace vandoria;

class PartyRoadTest : public activitysupport::ActivityRoadTest {
protected:
    PartyRoadTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K6_LIA_PEM::CODE, K6_LIA_PEMScene::Build);
        Random::InitState(5);
        VFS::bundleSource = BundleAsset;
    }

    // The long stretches (banners, walks, scenes) run on frames of 1/32 s: the game counts
    // seconds, not frames, and taps and drags keep the fixture's frames of 1/64 s.
    static constexpr float kWaitFrame = 1.0f / 32.0f;
    bool WaitUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += kWaitFrame) {
            if (done()) return true;
            WebRequest::Poll(10);
            player->Tick(kWaitFrame);
        }
        return done();
    }
    void Play(float seconds) {
        WaitUntil([] { return false; }, seconds);
    }

    static Vector2 OnScreen(const Vector3& world) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
    static bool Visible(const Vector3& world) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return p.z > 0.5f && p.x > 40 && p.x < Screen::width() - 40 && p.y > 40 && p.y < Screen::height() - 160;
    }
    Drag3DSimple* ButtonOf(const std::string& id) const {
        for (const auto& b : game->currentBtns)
            if (b)
                if (auto* d = b->GetComponent<Drag3DSimple>(); d && d->id == id) return d;
        return nullptr;
    }
    Vector2 Bubble() const {
        return OnScreen(game->companionBubbleDialogue->transform()->TransformPoint(Vector3(1.39f, 1.32f, 0)));
    }
    // Waits for the three buttons of a drag question and for the bubble to take drops.
    void UntilDragQuestion(int question) {
        ASSERT_TRUE(WaitUntil(
            [&] {
                return game->currentQuestionsIndex == question && game->currentBtns.size() == 3 &&
                       game->bubbleDialogueCollider && game->companionBubbleDialogueScaleAnim->CurrentScale() > 0.3f;
            }, 120))
            << "question " << question << " never waited for a drop; at " << game->currentQuestionsIndex;
        Play(0.5f);
    }
    void DropOnBubble(const std::string& id) {
        Drag3DSimple* b = ButtonOf(id);
        ASSERT_TRUE(b) << "no button " << id;
        Drag(OnScreen(b->transform()->position()), Bubble(), 10);
    }
    // Taps the ground toward `target` until the companion's body is in `area`'s trigger
    // (it acts, so the area's scene object or its trigger goes).
    void WalkInto(ActionOnTrigger* area, const std::function<bool()>& entered) {
        const Vector3 target = area->transform()->position();
        for (int tries = 0; tries < 40 && !entered(); ++tries) {
            const Vector3 from = game->companionTransform->position();
            Vector3 to = target - from;
            to.y = 0;
            const float left = to.magnitude();
            Vector3 dir = to / std::max(left, 0.001f);
            Vector3 point = left < 3.0f ? target : Vector3(from + dir * 3.0f);
            // Off screen: a nearer point turned toward where the camera looks.
            const Vector3 ahead = game->camTransform->forward();
            for (int k = 0; k < 8 && !Visible(point); ++k) {
                dir = Vector3::Slerp(dir, Vector3(ahead.x, 0, ahead.z).normalized(), 0.35f).normalized();
                point = Vector3(from + dir * 2.5f);
            }
            ASSERT_TRUE(Visible(point)) << "no ground on screen toward " << area->gameObject()->name;
            Tap(OnScreen(point));
            WaitUntil([&] { return entered() || !game->companionMvmtScr->isMoving(); }, 8);
        }
        ASSERT_TRUE(entered()) << "never walked into " << area->gameObject()->name;
    }
    std::vector<std::string> Attempts() const {
        std::vector<std::string> out;
        for (const auto& a : host->attempts)
            out.push_back(a.achievementCardSlug + " " + a.conceptSlug + (a.success ? " +" : " -"));
        return out;
    }

    Ref<K6_LIA_PEM> game;
};

TEST_F(PartyRoadTest, FromThePortalThroughSixQuestionsThreeAreasAndThePinataToThePhotoAndTheFinishScreen) {
    SendAttemptsToServer();
    game = OpenGame<K6_LIA_PEM>(K6_LIA_PEM::CODE);
    ASSERT_TRUE(game);
    // The areas open a few seconds into each free walk, not 30 to 59 (PartyCameraTest times those).
    game->freeWalkSecondsMin = 2;
    game->freeWalkSecondsMax = 3;
    EXPECT_EQ(ActivityManager::activityIntelligence, "INTRA");
    EXPECT_EQ(host->bar->toWin, 6);
    ASSERT_TRUE(game->cake && game->pinhataScr) << "the party's place did not come from its bundle";
    for (const auto& c : game->candles) ASSERT_TRUE(c);
    {
        // The children's way from the pinata to behind the cake goes round the cake's table.
        ASSERT_FALSE(game->childrenMvmtScr.empty());
        const Vector3 from = game->childrenMvmtScr[0]->transform()->position();
        const Vector3 to = PartyAmbientTemplate::CAKE_AT + Vector3(2.2f, 0, 1.1f);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path)) << "no walking mesh";
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        int onTable = 0;
        for (size_t i = 1; i < path.corners.size(); ++i)
            for (int k = 0; k <= 20; ++k) {
                const Vector3 p = Vector3::Lerp(path.corners[i - 1], path.corners[i], k / 20.0f) -
                                  PartyAmbientTemplate::CAKE_AT;
                onTable += std::abs(p.x + 0.4f) < 1.0f && std::abs(p.z) < 0.5f;
            }
        EXPECT_EQ(onTable, 0) << "the way crosses the table";
    }

    // Question 0: the yes button, wherever it came.
    ASSERT_TRUE(WaitUntil([&] { return game->currentBtns.size() == 2; }, 40)) << "no yes and no buttons";
    Play(0.5f);
    Transform* yes = nullptr;
    for (const auto& b : game->currentBtns)
        if (b->name.find("Yes") != std::string::npos) yes = b->transform();
    ASSERT_TRUE(yes);
    ASSERT_TRUE(Visible(yes->position())) << "the yes button is off screen";
    Tap(OnScreen(yes->position()));
    EXPECT_EQ(Attempts(), (std::vector<std::string>{"UAC_TDASE ashamed_yes +"}));

    // Question 1: a drop in the bubble's first second does nothing; a wrong one, then a right.
    ASSERT_TRUE(WaitUntil([&] { return game->currentQuestionsIndex == 1 && game->currentBtns.size() == 3; }, 10));
    Step();
    ASSERT_FALSE(game->bubbleDialogueCollider);
    DropOnBubble("ashamed_forget_dont_play");
    EXPECT_EQ(host->attempts.size(), 1u) << "a drop before the bubble takes them counted";
    UntilDragQuestion(1);
    DropOnBubble("ashamed_forget_dont_play");
    ASSERT_EQ(host->attempts.size(), 2u) << "the wrong drop was not seen";
    Play(1.0f);
    EXPECT_EQ(game->currentBtns.size(), 3u);
    DropOnBubble("ashamed_forget_play_with_children");

    // Question 2: new friends, on two cards.
    UntilDragQuestion(2);
    DropOnBubble("new_friends_do_greet");
    ASSERT_EQ(host->attempts.size(), 5u);

    // The free walk, then the football area once it opens.
    ASSERT_TRUE(WaitUntil([&] { return game->footballArea && game->footballArea->gameObject()->activeSelf(); }, 100))
        << "the football area never opened";
    EXPECT_TRUE(game->companionArrowHint->arrow->activeSelf());
    WalkInto(game->footballArea.get(), [&] { return !game->footballArea; });
    UntilDragQuestion(3);
    DropOnBubble("upset_enjoy_moment");

    // The pinata: eleven taps once the companion stands at it.
    ASSERT_TRUE(WaitUntil([&] { return game->pinhataArea && game->pinhataArea->gameObject()->activeSelf(); }, 100))
        << "the pinata area never opened";
    WalkInto(game->pinhataArea.get(), [&] { return !game->pinhataArea; });
    ASSERT_TRUE(WaitUntil([&] { return game->pinhataScr->enabled() && game->pinhataScr->ableToDecreaseHits; }, 20))
        << "the pinata never took hits";
    Play(0.5f);
    for (int i = 0; i < 11; ++i) {
        const Vector3 at = game->pinhataScr->transform()->position();
        ASSERT_TRUE(Visible(at)) << "the pinata is off screen, tap " << i;
        Tap(OnScreen(at));
        Play(0.3f);
    }
    EXPECT_TRUE(game->pinhataScr->fixFallingPosition) << "eleven taps left it whole, " << game->pinhataScr->hitsToBroke;
    UntilDragQuestion(4);
    DropOnBubble("share_candies");

    // Sharing the candy, the last walk, the cake.
    ASSERT_TRUE(WaitUntil([&] { return game->cakeArea && game->cakeArea->gameObject()->activeSelf(); }, 110))
        << "the cake area never opened";
    ActionOnTrigger* cake = game->cakeArea.get();
    WalkInto(cake, [&] { return !game->cakeArea; });
    UntilDragQuestion(5);
    DropOnBubble("try_new_flavors");

    // The photo, then the finish screen; the attempts go to the back end in order.
    ASSERT_TRUE(WaitUntil([&] { return game && game->takenPicture && game->takenPicture->activeSelf(); }, 40))
        << "no photo";
    ASSERT_TRUE(WaitUntil([] { return FinishScreen() != nullptr; }, 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Play(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K6_LIA_PEM");
    std::vector<std::string> sent;
    for (const auto& a : body["conceptAttempts"])
        sent.push_back(a["achievementCardSlug"].get<std::string>() + " " + a["conceptSlug"].get<std::string>() +
                       (a["success"].get<bool>() ? " +" : " -"));
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "UAC_TDASE ashamed_yes +",
                        "UAC_TDASE ashamed_forget_dont_play -",
                        "UAC_TDASE ashamed_forget_play_with_children +",
                        "UAC_TDASE new_friends_do_greet +",
                        "UAC_ASEE new_friends_do_greet +",
                        "UAC_ASEE upset_enjoy_moment +",
                        "UAC_TDE share_candies +",
                        "UAC_TDE try_new_flavors +",
                    }));
}

}  // namespace
}  // namespace partytest
