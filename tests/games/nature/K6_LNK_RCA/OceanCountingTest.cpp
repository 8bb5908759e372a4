// Counting the pieces that reach the basket: a second piece within a second of the first,
// and the companion's word after a piece, silent or already speaking.
#include "games/nature/common/ocean/OceanFixture.h"

namespace oceantest {
namespace {

// Two sea-floor pieces on screen above the basket at once.
std::pair<DragWasteObject*, DragWasteObject*> TwoInView(OceanTest& t, const std::vector<Ref<DragWasteObject>>& all,
                                                        const std::function<bool(DragWasteObject*)>& inView) {
    DragWasteObject* a = nullptr;
    for (const auto& p : all) {
        if (!p || p->isWasteOnAnimal || !inView(p.get())) continue;
        if (!a)
            a = p.get();
        else
            return {a, p.get()};
    }
    (void)t;
    return {a, nullptr};
}

TEST_F(OceanTest, TwoPiecesWithinASecondBothCountAndBothProgressChecksRun) {
    Debug::Capture log;
    Open();
    ASSERT_TRUE(UntilDraggable());
    auto inView = [&](DragWasteObject* p) {
        const Vector3 v = Cam()->WorldToViewportPoint(TouchPoint(p));
        return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.4f && v.y < 0.95f;
    };
    std::pair<DragWasteObject*, DragWasteObject*> two;
    for (int i = 0; i < 5 && !two.second; ++i) {
        two = TwoInView(*this, game->wasteDragScr, inView);
        if (!two.second) LookAt(TouchPoint(game->wasteDragScr[static_cast<size_t>(i)].get()));
    }
    ASSERT_TRUE(two.first && two.second) << "no two pieces in one view";
    Ref<DragWasteObject> a(two.first), b(two.second);
    const Vector2 low = ScreenOf(game->basket->transform()->position());
    const Vector2 fromB = ScreenOf(TouchPoint(b.get()));
    Hold(ScreenOf(TouchPoint(a.get())), low);
    InputSimulator::ReleaseFinger(0);
    Step();
    Hold(fromB, low);
    InputSimulator::ReleaseFinger(0);
    float first = -1, second = -1;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (first < 0 && a->onCollectedInvoked) first = Time::time();
            if (second < 0 && b->onCollectedInvoked) second = Time::time();
            return first >= 0 && second >= 0;
        },
        64 * 4));
    EXPECT_LT(std::abs(second - first), 1.0f);
    EXPECT_EQ(host->bar->winned, 2);
    Seconds(5.0f);
    // The first correct-piece routine was cut short; its progress check ran all the same.
    EXPECT_EQ(log.Count("CONTINUE"), 2u);
    EXPECT_EQ(game->indexOpt, 2);
}

TEST_F(OceanTest, APieceArrivingWhileTheBasketIsEmptiedIsReportedButNotCounted) {
    Open();
    game->levelWasteLimit = {1, 5};  // a scene whose first basket holds one piece
    ASSERT_TRUE(UntilDraggable());
    auto inView = [&](DragWasteObject* p) {
        const Vector3 v = Cam()->WorldToViewportPoint(TouchPoint(p));
        return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.4f && v.y < 0.95f;
    };
    std::pair<DragWasteObject*, DragWasteObject*> two;
    for (int i = 0; i < 5 && !two.second; ++i) {
        two = TwoInView(*this, game->wasteDragScr, inView);
        if (!two.second) LookAt(TouchPoint(game->wasteDragScr[static_cast<size_t>(i)].get()));
    }
    ASSERT_TRUE(two.first && two.second) << "no two pieces in one view";
    Ref<DragWasteObject> a(two.first), b(two.second);
    const Vector2 low = ScreenOf(game->basket->transform()->position());
    const Vector2 fromB = ScreenOf(TouchPoint(b.get()));
    Hold(ScreenOf(TouchPoint(a.get())), low);
    InputSimulator::ReleaseFinger(0);
    Step();
    Hold(fromB, low);
    InputSimulator::ReleaseFinger(0);
    // The first to arrive fills the basket; the other comes in while it is emptied.
    GameObject* first = nullptr;
    bool lateWhileCleaning = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!first && (a->onCollectedInvoked || b->onCollectedInvoked))
                first = a->onCollectedInvoked ? a->gameObject() : b->gameObject();
            const bool both = a->onCollectedInvoked && b->onCollectedInvoked;
            if (both) lateWhileCleaning = game->cleaningBasket;
            return both;
        },
        64 * 4));
    EXPECT_TRUE(lateWhileCleaning);
    // Both are reported as right on their card; only the first is in the basket and on the bar.
    ASSERT_EQ(host->attempts.size(), 2u);
    for (const auto& attempt : host->attempts) {
        EXPECT_TRUE(attempt.success);
        EXPECT_EQ(attempt.achievementCardSlug, "UAC_IRCEN");
    }
    EXPECT_EQ(host->bar->winned, 1);
    EXPECT_EQ(game->totalWasteCollected, 1);
    ASSERT_EQ(game->wasteCollectedOnLevel.size(), 1u);
    EXPECT_EQ(game->wasteCollectedOnLevel[0].get(), first);
    // The basket is emptied and comes back for the second level.
    ASSERT_TRUE(StepUntil([&] { return game->level == 1 && !game->cleaningBasket; }, 64 * 20));
    EXPECT_EQ(host->bar->winned, 1);
}

TEST_F(OceanTest, AfterAPieceTheCompanionSpeaksOnlyWhenSilent) {
    Open();
    ASSERT_TRUE(UntilDraggable());
    ASSERT_TRUE(StepUntil([&] { return Said().empty(); }, 64 * 10));
    FillFromSeaFloor(1);
    // A second later: a tip or a congratulation, the companion being silent.
    ASSERT_TRUE(StepUntil([&] { return !Said().empty(); }, 64 * 2)) << "the companion said nothing";
    ASSERT_TRUE(StepUntil([&] { return Said().empty(); }, 64 * 10));
    // Speaking already (the intro said again), the next piece brings no word of its own.
    auto* voice = game->companion->GetComponent<AudioSource>();
    const AudioClipPtr intro = game->Instruction(K6_LNK_RCA::INTRO_CLIP_INDEX);
    ASSERT_TRUE(intro);
    FillFromSeaFloor(1);
    voice->clip = intro;
    voice->Play();
    Seconds(1.5f);
    EXPECT_EQ(Said(), intro->name) << "the companion was interrupted";
}

}  // namespace
}  // namespace oceantest
