// The emotion claw's rules on its real scene, by slider presses and button taps: the arm's
// trips (an empty descent, the button off while busy, the last shape in taken, the fingers
// spread in a release), the pile (kinds alternate, odd counts raised), the time-out, a game
// over by the held shape and the replay after it, the end's timing, and missing lines.
#include "games/social/S1G7_GME_EPN/ClawFixture.h"

#include <set>

#include "engine/core/Debug.h"
#include "engine/scene/Time.h"

namespace clawtest {
namespace {

// Taps the action button directly instead of calling Descend, because the checks need the arm in
// mid-trip: first that it ignores input while busy, then how deep it goes before it is idle again.
TEST_F(ClawTest, AnEmptyDescentGoesDownToTheBottomAndEndsIdleAtTheTop) {
    Open();
    Play();
    Settle();
    float gap = 0;
    ASSERT_TRUE(EmptySpot(1.6f, gap));
    SteerTo(gap);
    // Kept as the reference for the busy check: the carriage must still stand at exactly this x
    // after the slider has been held.
    const float x = CarriageX();
    Tap(Arm()->actionButton.get());
    ASSERT_FALSE(Arm()->Idle());
    // Busy: a second press starts nothing, the slider moves nothing.
    Seconds(0.5f);
    const float y = Arm()->roboticArm->position().y;
    Tap(Arm()->actionButton.get());
    // SteerTo stops holding after a few steps if the carriage does not move, so a blocked slider
    // costs little of the descent.
    SteerTo(x + 2.0f);
    EXPECT_FLOAT_EQ(CarriageX(), x) << "the slider moved a busy arm";
    EXPECT_LT(Arm()->roboticArm->position().y, y) << "a press restarted the descent";
    // Starts far above the arm's range, so the first sample replaces it. The condition below
    // doubles as a probe: it records the height each time it is evaluated, before it asks whether
    // the arm is idle.
    float lowest = 100.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            lowest = std::min(lowest, Arm()->roboticArm->position().y);
            return ArmIdle();
        },
        64 * 30));
    EXPECT_GE(lowest, Arm()->bottomLimit);
    // With the check above, this pins the turning point to a band of 0.1 above the bottom limit:
    // the arm neither passes the limit nor turns early.
    EXPECT_LT(lowest, Arm()->bottomLimit + 0.1f);
    EXPECT_NEAR(Arm()->roboticArm->position().y, Arm()->topLimit, 0.1f);
    EXPECT_FLOAT_EQ(Arm()->roboticArm->position().z, 0.0f) << "an empty lift stays at the back";
    EXPECT_FALSE(Arm()->grabbedToy);
    EXPECT_TRUE(host->attempts.empty());
}

// Covers the time between the first contact and the grab. The hand meets one shape, a second is
// put into the zone before the fingers have closed, and the grab must go to the newest entry of
// collidedToys.
TEST_F(ClawTest, TheLastShapeIntoTheZoneIsTakenAndTheOthersWaitWithoutGravity) {
    Open();
    Play();
    Settle();
    GameObject* first = Highest(EmotionType::POSITIVE);
    GameObject* second = Highest(EmotionType::NEGATIVE);
    ASSERT_TRUE(first && second);
    SteerTo(first->transform()->position().x);
    Tap(Arm()->actionButton.get());
    // The grab is now under way but grabbedToy is not yet settled, which leaves room to bring in
    // another shape.
    ASSERT_TRUE(StepUntil([&] { return Arm()->grabbingToy.IsRunning(); }, 64 * 10)) << "nothing met the hand";
    // While the fingers close, a second shape drops into the zone.
    GameObject* met = Arm()->collidedToys.front().get();
    // Takes whichever of the two the hand has not met: if it met the negative one, the positive
    // one is moved, otherwise the negative one.
    GameObject* later = met == second ? first : second;
    later->transform()->SetPosition(Arm()->fingersCenter->position());
    // The short limit matters: the second shape has to be registered before the grab settles on
    // one.
    ASSERT_TRUE(StepUntil([&] { return Arm()->collidedToys.size() >= 2; }, 32)) << "the second never entered";
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Arm()->grabbedToy); }, 64 * 3));
    EXPECT_EQ(Arm()->grabbedToy.get(), Arm()->collidedToys.back().get());
    EXPECT_EQ(Arm()->grabbedToy.get(), later);
    EXPECT_FALSE(met->GetComponent<Rigidbody>()->useGravity) << "a shape met and not taken floats";
    ASSERT_TRUE(StepUntil([&] { return ArmIdle(); }, 64 * 40));
}

// Gets the arm to the top with a wrong shape still in the hand, then presses at once, so that the
// release and the new descent overlap.
TEST_F(ClawTest, AWrongShapeIsLetGoFromTheTopWithTheFingersSpreadEvenWhenThePlayerPressesAgain) {
    Open();
    Play();
    Settle();
    GameObject* taken = nullptr;
    // A descent can come up empty or with a shape it was not aimed at, so it is repeated until one
    // attempt has failed, six times at most.
    for (int tries = 0; tries < 6 && Attempts(false) == 0; ++tries) {
        GameObject* other = Highest(Other(Arm()->emotionType));
        ASSERT_TRUE(other);
        SteerTo(other->transform()->position().x);
        Tap(Arm()->actionButton.get());
        ASSERT_TRUE(StepUntil([&] { return ArmIdle(); }, 64 * 30));
        // Each try overwrites this, so after the loop it is the shape of the failed attempt. The
        // arm counts as idle while it still holds that shape; waiting here for the pile to settle
        // would miss the release.
        taken = Arm()->grabbedToy.get();
    }
    ASSERT_EQ(Attempts(false), 1u);
    ASSERT_TRUE(taken);
    const auto& a = host->attempts.back();
    const FaceExpression e = taken->GetComponent<EmotionShape3D>()->expression;
    EXPECT_EQ(a.conceptSlug, FaceExpressionName(e)) << "scored on the shape's own emotion";
    EXPECT_EQ(a.achievementCardSlug, game->acchievementIDs[e]);
    // A press during the release takes the hand down again; the shape still goes free.
    Tap(Arm()->actionButton.get());
    ASSERT_TRUE(StepUntil([&] { return Arm()->toyThrownOut; }, 16));
    // Back under the world and no longer kinematic, the shape is moved by physics again and not
    // carried along by the hand.
    EXPECT_EQ(taken->transform()->parent(), game->world.get());
    EXPECT_FALSE(taken->GetComponent<Rigidbody>()->isKinematic);
    for (const auto& f : Arm()->fingers) EXPECT_NEAR(f->transform()->localEulerAngles().z, 45.0f, 0.5f);
    EXPECT_FALSE(Arm()->Idle()) << "the press sent the hand down";
}

// Asks for 5 shapes and 3 per time-out, which must have become 6 and 4 by the time Open returns,
// before the play starts.
TEST_F(ClawTest, KindsAlternateAndOddCountsAreRaised) {
    Open(5, 3);
    EXPECT_EQ(game->initialEmotions, 6);
    EXPECT_EQ(game->emotionsToThrowOnTimerOut, 4);
    Play();
    ASSERT_EQ(game->allEmotions.size(), 6u);
    for (size_t i = 0; i < game->allEmotions.size(); ++i) {
        GameObject* s = game->allEmotions[i].get();
        // Even places are positive and odd ones negative: 0, 2, 4 against 1, 3, 5. The name ends
        // in the same index.
        EXPECT_EQ(s->GetComponent<EmotionShape3D>()->emotionType, i % 2 ? EmotionType::NEGATIVE : EmotionType::POSITIVE);
        EXPECT_TRUE(s->name.ends_with("_" + std::to_string(i))) << s->name;
    }
    EXPECT_EQ(game->positiveEmotions.size(), 3u);
    EXPECT_EQ(game->negativeEmotions.size(), 3u);
    // The three positive templates each once before any comes again.
    std::set<std::string> names;
    // Cuts the index off at the last underscore, so two shapes of one template give the same name
    // and the set counts templates.
    for (const auto& s : game->positiveEmotions) names.insert(s->name.substr(0, s->name.rfind('_')));
    EXPECT_EQ(names.size(), 3u);
}

// Takes one play through both outcomes of a time-out, then replays it. The arm runs at 2 instead
// of the fixture's usual 4, so a lift takes longer.
TEST_F(ClawTest, ATimeOutBelowTheLimitAddsTwoShapesAndAHeldShapeAboveItEndsThePlay) {
    Open(4, 2, 2.0f);
    Play();
    const EmotionType asked = Arm()->emotionType;
    // 4 shapes at the start and 2 from the time-out make 6.
    ASSERT_TRUE(StepUntil([&] { return game->totalEmotions == 6; }, 64 * 31)) << "no time-out";
    EXPECT_EQ(host->bar->toWin, 6);
    EXPECT_NEAR(game->cooldown, game->initialCooldown, 0.1f);
    EXPECT_EQ(Arm()->emotionType, asked) << "the request stays";
    Seconds(2.0f);
    EXPECT_EQ(game->allEmotions.size(), 6u);

    // A shape lifted above the limit mark when the time-out falls due ends the play.
    GameObject* target = Highest(Arm()->emotionType);
    SteerTo(target->transform()->position().x);
    Tap(Arm()->actionButton.get());
    // A shape that merely touches the hand is not enough: the grab must be finished and the shape
    // 0.2 clear of the mark, so that the time-out forced below finds it above the limit.
    ASSERT_TRUE(StepUntil(
        [&] {
            GameObject* held = Arm()->grabbedToy.get();
            return held && !Arm()->grabbingToy.IsRunning() &&
                   held->transform()->position().y > game->gameLimit->position().y + 0.2f;
        },
        64 * 30))
        << "no shape lifted above the limit";
    game->cooldown = 0.01f;  // the time-out falls due now
    Seconds(0.1f);
    EXPECT_FALSE(game->gameRunning);
    ASSERT_TRUE(game->playButtonScreen->activeSelf());
    EXPECT_EQ(game->playButtonText->text, DataManager::GetTextUI("ui_play_again"));
    EXPECT_EQ(game->totalEmotions, 6) << "no shapes added at a game over";
    EXPECT_FALSE(Arm()->enabled());

    // Play again: every shape goes, the held one too, while the arm's lift runs on empty.
    Tap(game->playButton.get());
    // The step lets the destruction take effect before the arm's reference is read.
    Step();
    EXPECT_FALSE(Arm()->grabbedToy) << "the destroyed shape is held no more";
    ASSERT_TRUE(StepUntil([&] { return game->gameRunning; }, 64 * 20));
    Step();
    // The replay starts again with 4 shapes, and the time-out that ended the last play is still
    // due, so 4 + 2 = 6 one step after the start.
    EXPECT_EQ(game->totalEmotions, 6) << "the expired time-out adds two at once";
    EXPECT_EQ(host->bar->toWin, 6);
    ASSERT_TRUE(StepUntil([&] { return ArmIdle(); }, 64 * 30));
    EXPECT_FALSE(Arm()->grabbedToy);
    EXPECT_EQ(host->attempts.size(), 0u) << "nothing judged for the destroyed shape";
}

// Measures the end from the moment the last shape is judged: the bar rises after 1 second, the
// confetti shows after 3 and the activity finishes after 8.5, each within 0.05.
TEST_F(ClawTest, TheLastRightAnswerCongratulatesThenConfettiThenTheFinish) {
    Open(2);
    Play();
    Settle();
    float rightAt = -1;
    for (int tries = 0; tries < 12 && rightAt < 0; ++tries) {
        if (game->allEmotions.size() == 1) {
            // The last shape: note when the arm judges it right.
            const size_t before = Attempts(true);
            GameObject* s = Highest(Arm()->emotionType);
            // The kind asked for may have no shape left; the one remaining is then of the other
            // kind, which keeps the pointer from being null.
            if (!s) s = Highest(Other(Arm()->emotionType));
            SteerTo(s->transform()->position().x);
            Tap(Arm()->actionButton.get());
            // Stops at the judgement or at an idle arm, whichever comes first. The count is
            // compared again because an empty or wrong trip also ends idle, and that must not set
            // the time.
            if (StepUntil([&] { return Attempts(true) > before || ArmIdle(); }, 64 * 30) && Attempts(true) > before)
                rightAt = Time::time();
            else
                StepUntil([&] { return ArmIdle(); }, 64 * 30);
            continue;
        }
        // With two shapes left there is one of each kind, so this always finds one.
        GameObject* s = Highest(Arm()->emotionType);
        SteerTo(s->transform()->position().x);
        Descend();
        Seconds(3.5f);
    }
    ASSERT_GE(rightAt, 0.0f) << "the last shape was never sorted";
    // Read right after the judgement, before the delayed rise of the bar that is timed next.
    const int won = host->bar->winned;
    ASSERT_TRUE(StepUntil([&] { return host->bar->winned > won; }, 64 * 2));
    EXPECT_NEAR(Time::time() - rightAt, 1.0f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return game->confetis->activeSelf(); }, 64 * 4));
    EXPECT_NEAR(Time::time() - rightAt, 3.0f, 0.05f);
    ASSERT_TRUE(StepUntil([] { return ActivityManager::activityFinished; }, 64 * 7));
    EXPECT_NEAR(Time::time() - rightAt, 8.5f, 0.05f);
}

TEST_F(ClawTest, MissingLinesAreLoggedAndLastNothing) {
    Open(2);
    Debug::Capture log;
    // The loop variable is a reference, so the game's own list is emptied of clips while its
    // length stays three.
    for (auto& clip : game->instructionsCompanion) clip = nullptr;  // none of the three was found
    Tap(game->playButton.get());
    const float played = Time::time();
    ASSERT_TRUE(StepUntil([&] { return game->gameRunning; }, 64 * 3));
    EXPECT_NEAR(Time::time() - played, 1.0f, 0.05f) << "the intro waits only its second";
    EXPECT_TRUE(log.Contains("<claw> missing clip companion_help_me_arrange_emotions, silent"));
    Step();
    // Which line is missing depends on the kind the arm asks for, so either message will do.
    EXPECT_TRUE(log.Contains("<claw> missing clip companion_arrange_positive_emotion, silent") ||
                log.Contains("<claw> missing clip companion_arrange_negative_emotion, silent"));
}

}  // namespace
}  // namespace clawtest
