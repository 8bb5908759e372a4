/*
 * Checks easing curves, tweens and sequences against worked-out values. A test creates its
 * targets, starts tweens on them, advances the player in steps of kDt and then compares the
 * targets, the tween counts and the log that the callbacks write. Values at the end of a tween are
 * mostly compared exactly, those along the way often with a tolerance. Tweens move only when the
 * player runs, except for calls such as Complete, Restart or a completing Kill, which act at once.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A power of two, so float sums of frame times stay exact: 0.25 s is 16 frames, with no rounding
// that could shift an end by a frame.
constexpr float kDt = 1.0f / 64.0f;

// Something with a plain colour field, as images and sprite renderers have.
struct Swatch : Behaviour {
    Color color = Color::white();
};

// A shared object with colour accessors, as materials have.
struct Paint {
    Color c = Color::white();
    Color color() const { return c; }
    void SetColor(const Color& x) { c = x; }
};

class TweenTest : public testsupport::EngineTest {
protected:
    Transform* NewTransform(const std::string& name = "t") { return GameObject::Create(name)->transform(); }
    std::vector<std::string> log;
    // Makes a callback that appends s to the log. The text is captured by value because the
    // callback runs long after this call returns.
    auto Note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
};

// Compares without a tolerance, because a finished tween must leave its exact end value and not
// one a rounding step away.
void ExpectVec(const Vector3& got, const Vector3& want) {
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
}

TEST(EaseTest, EndPointsAndMidpoints) {
    // Walks the enumeration by number, so it covers whatever lies between Linear and Spring and
    // relies on those values having no gaps.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::Spring); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), -0.5f), 0.0f) << "clamped below";
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.5f), 1.0f) << "clamped above";
    }
    // A sample point and its expected value. Several in-out curves are sampled at 0.25 or 0.75,
    // because at 0.5 they cross the middle whatever their shape: InOutQuad at 0.25 gives 2 *
    // 0.0625 = 0.125.
    struct Mid {
        Ease ease;
        float t, value;
    } mids[] = {
        {Ease::Linear, 0.5f, 0.5f},          {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},  {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},       {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},  {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::Spring, 0.5f, 1.0510158f},
    };
    for (const auto& m : mids) {
        SCOPED_TRACE(static_cast<int>(m.ease));
        // The table holds rounded decimals and the curves use float functions, so a small
        // tolerance is needed here, unlike at the end points.
        EXPECT_NEAR(Easing::Evaluate(m.ease, m.t), m.value, 2e-6f);
    }
}

TEST_F(TweenTest, EveryKindEndsExactlyOnItsEndValueWithCallbacksInOrder) {
    auto* t = NewTransform();
    auto* child = NewTransform("child");
    // The child is tweened in local space while its parent moves, turns and scales, so those
    // changes must not show in its local position.
    child->SetParent(t);
    // Start values away from zero, where start + (end - start) * 1 may miss the end.
    t->SetPosition({0.3f, 0.7f, -0.1f});
    t->localScale = Vector3(0.9f, 0.9f, 0.9f);
    child->localPosition = Vector3(0.13f, 0.37f, 0.71f);
    auto* group = t->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.9f;
    auto* swatch = t->gameObject()->AddComponent<Swatch>();
    swatch->color = Color(0.9f, 0.7f, 0.1f, 0.3f);
    auto paint = std::make_shared<Paint>();
    float value = 0.1f;
    Vector2 v2(0.3f, 0.1f);
    const Vector3 end(1.1f, -2.3f, 7.7f);
    const Quaternion turn = Quaternion::Euler(10, 20, 30);
    const Color tint(0.2f, 0.4f, 0.6f, 0.8f);

    // Durations that are no multiple of the frame time, and eases that overshoot.
    std::vector<TweenPtr> tweens = {
        Tween::Move(t, end, 0.3f)->SetEase(Ease::OutBack),
        Tween::LocalMove(child, -end, 0.21f)->SetEase(Ease::InOutElastic),
        Tween::Scale(t, 2.7f, 0.31f)->SetEase(Ease::OutElastic),
        Tween::LocalRotate(t, turn, 0.2f),
        Tween::Fade(group, 0.35f, 0.27f),
        Tween::Tint(swatch, tint, 0.33f)->SetEase(Ease::InOutBounce),
        Tween::Fade(paint, 0.15f, 0.23f),
        Tween::To<float>([&] { return value; }, [&](const float& x) { value = x; }, 3.3f, 0.29f)->SetEase(Ease::InBack),
        Tween::To<Vector2>([&] { return v2; }, [&](const Vector2& x) { v2 = x; }, Vector2(0.7f, -0.9f), 0.26f),
    };
    int updates = 0;
    // Only the first tween has callbacks, so the log holds its life alone.
    tweens[0]->OnStart(Note("start"))->OnUpdate([&] { ++updates; })->OnComplete(Note("complete"))->OnKill(Note("kill"));
    EXPECT_TRUE(Tween::IsTweening(t));
    // Longer than the longest duration, 0.33 s, so each tween has had time to end.
    player->RunFor(0.5f, kDt);

    ExpectVec(t->position(), end);
    ExpectVec(child->localPosition, -end);
    ExpectVec(t->localScale, Vector3(2.7f, 2.7f, 2.7f));
    EXPECT_EQ(t->localRotation, turn);
    EXPECT_EQ(group->alpha, 0.35f);
    EXPECT_EQ(swatch->color, tint);
    // Fading changes the alpha only; the white of the other channels must stay.
    EXPECT_EQ(paint->c, Color(1, 1, 1, 0.15f));
    EXPECT_EQ(value, 3.3f);
    EXPECT_EQ(v2.x, 0.7f);
    EXPECT_EQ(v2.y, -0.9f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(updates, 20) << "0.3 s takes 20 frames of 1/64 s, the last one at the end";
    // The pointers kept here can still be asked after the player has let go of the tweens.
    for (auto& tw : tweens) EXPECT_FALSE(tw->IsActive());
    EXPECT_FALSE(Tween::IsTweening(t));
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayAndLoopTypes) {
    // The end position depends on the loop type and the count: a yoyo ends at the far side after
    // an odd number of loops and at the start after an even one, while Incremental adds the
    // distance each time.
    struct Case {
        LoopType type;
        int loops;
        float endX;
    } cases[] = {{LoopType::Restart, 3, 1.0f},
                 {LoopType::Yoyo, 3, 1.0f},
                 {LoopType::Yoyo, 2, 0.0f},
                 {LoopType::Incremental, 3, 3.0f}};
    for (const auto& c : cases) {
        // The number combines type and count, which tells the two yoyo cases apart when one fails.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        auto* t = NewTransform();
        int steps = 0;
        bool started = false;
        Tween::MoveX(t, 1.0f, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetDelay(0.25f)
            ->SetLoops(c.loops, c.type)
            ->OnStart([&] { started = true; })
            ->OnStepComplete([&] { ++steps; });
        // 15 of the 16 frames of the delay.
        player->RunFor(0.25f - kDt, kDt);
        EXPECT_FALSE(started) << "still in the delay";
        player->RunFor(kDt, kDt);
        EXPECT_TRUE(started);
        // The frame that uses up the delay starts the tween with no time left over, so x has not
        // moved yet.
        EXPECT_EQ(t->position().x, 0.0f);
        player->RunFor(0.125f, kDt);
        EXPECT_TRUE(started);
        EXPECT_FLOAT_EQ(t->position().x, 0.25f);
        player->RunFor(0.5f, kDt);  // second loop, a quarter in
        // A quarter into the second loop: Restart is at 0.25 again, Yoyo is on its way back at 1 -
        // 0.25, and Incremental goes on from 1 to 1.25.
        float second = c.type == LoopType::Yoyo ? 0.75f : (c.type == LoopType::Incremental ? 1.25f : 0.25f);
        EXPECT_FLOAT_EQ(t->position().x, second);
        // Makes 2.125 s since the delay ended, more than the 1.5 s that three loops need.
        player->RunFor(1.5f, kDt);
        EXPECT_EQ(t->position().x, c.endX);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(Tween::IsTweening(t));
    }

    auto* endless = NewTransform();
    // A count of -1 repeats without end; ten seconds are 40 passes of 0.25 s.
    Tween::Scale(endless, 2.0f, 0.25f)->SetLoops(-1, LoopType::Yoyo);
    player->RunFor(10.0f, kDt);
    EXPECT_TRUE(Tween::IsTweening(endless));
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    auto* a = NewTransform("a");
    auto* b = NewTransform("b");
    // Only its address matters, as a key for tweens that have no object of their own to be found
    // by.
    int idTarget = 0;
    float value = 0.0f;
    Tween::Move(a, {4, 0, 0}, 1.0f)->OnComplete(Note("a.move.complete"))->OnKill(Note("a.move.kill"));
    Tween::Scale(a, 3.0f, 1.0f);
    Tween::Move(b, {0, 4, 0}, 1.0f)->OnComplete(Note("b.complete"));
    Tween::To<float>([&] { return value; }, [&](const float& x) { value = x; }, 1.0f, 1.0f)->SetTarget(&idTarget);
    player->RunFor(0.25f, kDt);
    EXPECT_TRUE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(&idTarget));
    // The move and the scale of a; b's tween and the one under the key are not counted.
    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    Vector3 held = a->position();
    player->RunFor(1.0f, kDt);
    ExpectVec(a->position(), held);
    // A plain kill calls OnKill but not OnComplete, and leaves the target where it was, while b
    // runs to its end.
    EXPECT_EQ(log, (std::vector<std::string>{"a.move.kill", "b.complete"}));
    EXPECT_EQ(b->position().y, 4.0f);

    auto* c = NewTransform("c");
    // Both moves start together, so killing the part on c takes away one of two parallel parts.
    auto seq = Sequence::Create()->Append(Tween::MoveX(c, 1.0f, 0.5f))->Join(Tween::MoveX(b, 9.0f, 0.5f));
    player->Tick(kDt);
    EXPECT_EQ(Tween::Kill(c), 1) << "a part of a sequence";
    float cx = c->position().x;
    // With the tick before, this is longer than the sequence, so the part on b and the sequence
    // itself are over.
    player->RunFor(0.5f, kDt);
    EXPECT_EQ(c->position().x, cx);
    EXPECT_EQ(b->position().x, 9.0f) << "the rest of the sequence plays on";
    EXPECT_FALSE(seq->IsActive());

    EXPECT_EQ(value, 1.0f);
    auto again = Tween::To<float>([&] { return value; }, [&](const float& x) { value = x; }, 9.0f, 1.0f);
    again->SetTarget(&idTarget);
    // The second argument finishes the tween before it is removed. No frame has run since it was
    // made, so the jump does not depend on it having started.
    EXPECT_EQ(Tween::Kill(&idTarget, true), 1);
    EXPECT_EQ(value, 9.0f) << "killing with complete jumps to the end";
    EXPECT_EQ(Tween::Kill(&idTarget), 0);
}

TEST_F(TweenTest, PauseRestartCompleteAndUnscaledTime) {
    auto* t = NewTransform();
    // Kept after its end so that it can be restarted; by default a finished tween is removed.
    auto tw = Tween::MoveX(t, 1.0f, 0.5f)->SetEase(Ease::Linear)->SetAutoKill(false);
    auto free = Tween::MoveY(t, 1.0f, 0.5f)->SetEase(Ease::Linear)->SetUpdate(true);
    player->RunFor(0.25f, kDt);
    // Paused halfway, at 0.25 of 0.5 s. The other tween on the same transform is not affected and
    // reaches its end.
    tw->Pause();
    player->RunFor(0.25f, kDt);
    EXPECT_FLOAT_EQ(t->position().x, 0.5f) << "paused";
    EXPECT_EQ(t->position().y, 1.0f);
    tw->Play();
    // The tween is playing again, but with a time scale of 0 the frames add no game time to it.
    Time::SetTimeScale(0.0f);
    player->RunFor(0.25f, kDt);
    EXPECT_FLOAT_EQ(t->position().x, 0.5f) << "game time stands still";
    Time::SetTimeScale(1.0f);
    // Jumps to the end from halfway, without a frame.
    tw->Complete();
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_TRUE(tw->IsComplete());
    EXPECT_TRUE(tw->IsActive()) << "kept: auto-kill is off";
    tw->Restart();
    // Restarting puts the start value back at once, before the next frame.
    EXPECT_EQ(t->position().x, 0.0f);
    player->RunFor(0.125f, kDt);
    EXPECT_FLOAT_EQ(t->position().x, 0.25f);
    // Ends the tween for good, which auto-kill being off would otherwise leave to the owner.
    tw->Kill();
    EXPECT_FALSE(tw->IsActive());
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrder) {
    auto* t = NewTransform();
    auto seq = Sequence::Create();
    // Builds this timeline: x from 0 to 0.25 s, with the scale inserted at 0; y from 0.25 to 0.5
    // s, with z joined at the start of y; then a gap up to 0.625 s, where the callback sits. Join
    // takes the start time of the part appended last, while Insert names its own.
    seq->Append(
           Tween::MoveX(t, 1.0f, 0.25f)->SetEase(Ease::Linear)->OnStart(Note("x.start"))->OnComplete(Note("x.done")))
        ->Insert(0.0f, Tween::Scale(t, 2.0f, 0.125f)->OnStart(Note("scale.start")))
        ->Append(Tween::MoveY(t, 1.0f, 0.25f)->SetEase(Ease::Linear)->OnStart(Note("y.start")))
        ->Join(Tween::MoveZ(t, 2.0f, 0.125f)->OnStart(Note("z.start")))
        ->AppendInterval(0.125f)
        ->AppendCallback(Note("callback"));
    seq->OnComplete(Note("sequence.done"));
    // 0.25 + 0.25 + 0.125: parts that run alongside others add no length.
    EXPECT_FLOAT_EQ(seq->Duration(), 0.625f);

    // Stops halfway through y, just as the shorter z part ends.
    player->RunFor(0.375f, kDt);
    EXPECT_EQ(t->position().x, 1.0f) << "the second move starts where the first ended";
    EXPECT_FLOAT_EQ(t->position().y, 0.5f);
    EXPECT_EQ(t->position().z, 2.0f);
    EXPECT_TRUE(Tween::IsTweening(t)) << "a part of a running sequence counts";
    player->RunFor(0.5f, kDt);
    ExpectVec(t->position(), Vector3(1, 1, 2));
    // The parts report their starts in timeline order. The callback at the very end still comes
    // before the sequence's own completion.
    EXPECT_EQ(log, (std::vector<std::string>{"x.start", "scale.start", "x.done", "y.start", "z.start", "callback",
                                             "sequence.done"}));
    EXPECT_EQ(Tween::ActiveCount(), 0);

    // Looping the whole: the parts play again from their start values, the callback each time.
    log.clear();
    // Sets the start of the looped sequence; without it x would begin at 1, already at its end
    // value.
    t->SetPosition({0, 0, 0});
    Sequence::Create()
        ->Append(Tween::MoveX(t, 1.0f, 0.25f))
        ->AppendCallback(Note("tick"))
        ->SetLoops(2, LoopType::Yoyo)
        ->OnComplete(Note("done"));
    player->RunFor(0.25f, kDt);
    EXPECT_EQ(t->position().x, 1.0f);
    player->RunFor(0.5f, kDt);
    EXPECT_EQ(t->position().x, 0.0f) << "yoyo came back";
    // One tick for the two passes, forward and back, and one completion for the whole sequence.
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "done"}));
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
    auto* doomed = GameObject::Create("doomed");
    auto* group = doomed->AddComponent<CanvasGroup>();
    auto* other = NewTransform("other");
    Tween::Move(doomed->transform(), {3, 0, 0}, 1.0f)
        ->OnUpdate(Note("update"))
        ->OnComplete(Note("complete"))
        ->OnKill(Note("kill"));
    Tween::Fade(group, 0.0f, 1.0f)->OnComplete(Note("fade.complete"));
    auto paint = std::make_shared<Paint>();
    Tween::Tint(paint, Color::red(), 1.0f)->OnComplete(Note("tint.complete"));
    // One part loses its target and the other keeps it, so the sequence must finish without the
    // first.
    Sequence::Create()
        ->Append(Tween::MoveY(doomed->transform(), 1.0f, 0.5f))
        ->Join(Tween::MoveY(other, 1.0f, 0.5f))
        ->OnComplete(Note("sequence.complete"));
    player->RunFor(0.25f, kDt);
    // Kept as an address to ask about after the object has gone; it is never dereferenced then.
    Transform* gone = doomed->transform();
    Destroy(doomed);
    // Drops the test's own reference to the paint, so the tween on it must end as quietly as those
    // on the destroyed object.
    paint.reset();
    player->Tick(kDt);  // destroyed at the end of this frame
    // Removes the update lines written so far, so any later callback from a tween with a lost
    // target would show up.
    log.clear();
    // Goes past the time at which each tween would have completed, so a missing completion line
    // means it was dropped and not merely late.
    player->RunFor(1.0f, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"sequence.complete"})) << "the rest of a sequence goes on";
    EXPECT_EQ(other->position().y, 1.0f);
    EXPECT_FALSE(Tween::IsTweening(gone));
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(Tween::Kill(gone), 0);
}

TEST_F(TweenTest, PathsAndRotations) {
    auto* t = NewTransform();
    // The path leads from the current position through both points, so its length is 1 + 2 = 3. An
    // eighth of the time covers 0.375, whereas equal time per segment would give 0.25.
    auto path = Tween::Path(t, {{1, 0, 0}, {1, 2, 0}}, 1.0f)->SetLookAhead(0.01f);
    path->SetEase(Ease::Linear);
    player->RunFor(0.125f, kDt);
    EXPECT_NEAR(t->position().x, 0.375f, 1e-5f) << "even speed over the whole length";
    // The look-ahead makes the transform face a point slightly further along, which on the first
    // segment is along x.
    EXPECT_NEAR(Vector3::Dot(t->forward(), Vector3::right()), 1.0f, 1e-4f) << "facing along the path";
    player->RunFor(1.0f, kDt);
    ExpectVec(t->position(), Vector3(1, 2, 0));

    auto* c = NewTransform("curve");
    Tween::Path(c, {{1, 0, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom)->SetEase(Ease::Linear);
    player->RunFor(0.5f, kDt);
    EXPECT_NEAR(c->position().x, 1.0f, 1e-4f) << "a curve through evenly spaced points on a line";
    player->RunFor(0.5f, kDt);
    ExpectVec(c->position(), Vector3(2, 0, 0));

    auto* wheel = NewTransform("wheel");
    // 1080 degrees in 3 s are 360 a second. The angle has to be added as it stands, because as a
    // target rotation three full turns equal none.
    Tween::LocalRotate(wheel, {0, 1080, 0}, 3.0f, RotateMode::LocalAxisAdd)->SetEase(Ease::Linear);
    player->RunFor(0.25f, kDt);
    EXPECT_NEAR(Vector3::Dot(wheel->forward(), Vector3::right()), 1.0f, 1e-4f) << "a quarter turn";
    // 1.5 s in all, so 540 degrees, which leaves the wheel facing backwards.
    player->RunFor(1.25f, kDt);
    EXPECT_NEAR(Vector3::Dot(wheel->forward(), Vector3::back()), 1.0f, 1e-4f) << "one and a half turns";
    player->RunFor(1.5f, kDt);
    EXPECT_NEAR(Vector3::Dot(wheel->forward(), Vector3::forward()), 1.0f, 1e-4f);
    EXPECT_FALSE(Tween::IsTweening(wheel));
}

}  // namespace

namespace {

// Speed-based tweens take their duration from the change they make: distance, degrees or
// value per second, worked out when they start (after the delay, from the values then).
TEST_F(TweenTest, SpeedBasedTweensTakeTheirDurationFromTheChange) {
    Transform* slide = NewTransform("slide");
    slide->SetPosition(Vector3(4, 0, 0));
    // With speed as the basis, the last argument is units per second: 4 units at 2 a second take 2
    // s.
    auto move = Tween::Move(slide, Vector3(0, 0, 0), 2.0f)->SetSpeedBased()->SetEase(Ease::Linear);
    EXPECT_TRUE(move->IsSpeedBased());
    Transform* turn = NewTransform("turn");
    // Rotations count in degrees: 90 at 45 a second take 2 s.
    auto rotate = Tween::Rotate(turn, Vector3(0, 90, 0), 45.0f)->SetSpeedBased()->SetEase(Ease::Linear);
    float v = 1.0f;
    auto value = Tween::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 4.0f, 1.5f);
    value->SetSpeedBased()->SetEase(Ease::Linear)->SetDelay(0.5f);
    v = 7.0f;  // read when it starts: 3 units at 1.5 a second
    // Already at its end value, so the distance and with it the duration are zero.
    auto still = Tween::MoveX(NewTransform("still"), 0.0f, 2.0f)->SetSpeedBased();

    player->RunFor(1.0f, kDt);
    EXPECT_NEAR(slide->position().x, 2.0f, 1e-4f) << "2 units a second";
    EXPECT_FLOAT_EQ(move->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(rotate->Duration(), 2.0f);
    EXPECT_NEAR(turn->eulerAngles().y, 45.0f, 1e-2f);
    EXPECT_FLOAT_EQ(value->Duration(), 2.0f);
    // Half of the second went into the delay, so the value has moved for 0.5 s at 1.5 a second: 7
    // - 0.75 = 6.25.
    EXPECT_NEAR(v, 6.25f, 1e-4f);
    EXPECT_FALSE(still->IsActive()) << "no change: done at once";
    player->RunFor(1.0f, kDt);
    EXPECT_FALSE(move->IsActive());
    EXPECT_NEAR(slide->position().x, 0.0f, 1e-6f);
    EXPECT_NEAR(turn->eulerAngles().y, 90.0f, 1e-3f);
    // Brings the time to 2.5 s, the 0.5 s delay plus the 2 s the value needs.
    player->RunFor(0.5f, kDt);
    EXPECT_FLOAT_EQ(v, 4.0f);

    // Set once started, it changes nothing.
    auto late = Tween::MoveX(slide, 1.0f, 0.5f);
    // One frame starts the tween, which fixes 0.5 as a duration in seconds.
    player->Tick(kDt);
    late->SetSpeedBased();
    EXPECT_FALSE(late->IsSpeedBased());
}

}  // namespace
