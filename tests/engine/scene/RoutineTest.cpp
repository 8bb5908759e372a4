/*
 * Checks when coroutines resume. The Runner behaviour's routines write to its log as they get past
 * their waits, and each test starts some of them, advances the player and compares the log with
 * the expected order. Starting a routine runs it at once up to its first wait, so lines written
 * before that wait show up without a frame. Frames last 1/64 s here, which makes the frame numbers
 * in the expected lines exact.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Runner : Behaviour {
    std::vector<std::string> log;
    bool flag = false;

    Routine Seconds(float s) {
        log.push_back("begin");
        co_await Wait::Seconds(s);
        // The frame number ties the resume to one exact frame, which the order of the log alone
        // could not show.
        log.push_back("end@" + std::to_string(Time::frameCount()));
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await Wait::Frame();
            log.push_back("frame" + std::to_string(Time::frameCount()));
        }
    }
    Routine Cond() {
        // The predicate reads flag through this at each check, so a test can change it between
        // frames.
        co_await Wait::Until([this] { return flag; });
        log.push_back("until");
        // Reached with flag still true, since that ended the first wait, so this one holds until a
        // test clears the flag.
        co_await Wait::While([this] { return flag; });
        log.push_back("while");
    }
    Routine Fixed() {
        co_await Wait::FixedStep();
        log.push_back("fixed");
    }
    Routine End() {
        co_await Wait::EndOfFrame();
        log.push_back("end-of-frame");
    }
    Routine Child(int n) {
        log.push_back("child-start");
        co_await Wait::Seconds(0.25f);
        log.push_back("child-done" + std::to_string(n));
    }
    Routine Parent() {
        co_await Child(1);
        log.push_back("parent-after");
        co_await Instant();
        log.push_back("parent-instant");
    }
    Routine Instant() {
        log.push_back("instant");
        // Makes the function a coroutine. Without it, and with no co_await in the body, it would
        // be a plain function that returns nothing.
        co_return;
    }
    Routine Async(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        log.push_back("async");
    }
    Routine Real(float s) {
        co_await Wait::RealSeconds(s);
        log.push_back("real");
    }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    // Initialised after the base fixture is constructed and before the test body, so each test has
    // its own runner with an empty log.
    Runner* r = GameObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, SecondsResumeInTheFirstFrameAtOrAfterTheTime) {
    r->StartCoroutine(r->Seconds(0.5f));
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    // 31 frames make 0.484375 s, just short of the wait.
    Frames(31);
    EXPECT_EQ(r->log.size(), 1u);
    Frames(1);  // 32 * 1/64 = 0.5
    EXPECT_EQ(r->log.back(), "end@32");
}

TEST_F(RoutineTest, SecondsFollowTimeScaleAndRealSecondsDoNot) {
    // At half speed 16 frames are 0.25 s of real time but only 0.125 s of game time, so the scaled
    // wait needs 32 frames.
    Time::SetTimeScale(0.5f);
    r->StartCoroutine(r->Seconds(0.25f));
    r->StartCoroutine(r->Real(0.25f));
    Frames(16);
    EXPECT_EQ(r->log.back(), "real");
    Frames(16);
    EXPECT_EQ(r->log.back(), "end@32");
}

TEST_F(RoutineTest, FrameWaitsOneFrameEach) {
    r->StartCoroutine(r->Frames(3));
    EXPECT_TRUE(r->log.empty());
    Frames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"frame1", "frame2", "frame3"}));
}

TEST_F(RoutineTest, UntilAndWhileCheckedEachFrame) {
    r->StartCoroutine(r->Cond());
    Frames(3);
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    Frames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"until"}));
    // Two frames with the flag set must leave the second wait in place.
    Frames(2);
    r->flag = false;
    Frames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"until", "while"}));
}

TEST_F(RoutineTest, FixedStepAndEndOfFrame) {
    r->StartCoroutine(r->Fixed());
    r->StartCoroutine(r->End());
    player->Tick(1.0f / 64);  // no fixed step yet, but the frame ends
    EXPECT_EQ(r->log, (std::vector<std::string>{"end-of-frame"}));
    // Two ticks add up to 0.03125 s, enough for a fixed step where 0.015625 s was not.
    player->Tick(1.0f / 64);
    EXPECT_EQ(r->log.back(), "fixed");
}

TEST_F(RoutineTest, NestedRoutinesRunInOrder) {
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->log, (std::vector<std::string>{"child-start"}));
    // The child's wait ends in the last of these frames, and the parent runs to its end in that
    // same frame because Instant never waits.
    player->RunFor(0.25f);
    EXPECT_EQ(r->log,
              (std::vector<std::string>{"child-start", "child-done1", "parent-after", "instant", "parent-instant"}));
}

TEST_F(RoutineTest, AsyncOperationResumesWhenDone) {
    auto op = std::make_shared<AsyncOperation>();
    r->StartCoroutine(r->Async(op));
    Frames(3);
    EXPECT_TRUE(r->log.empty());
    op->Complete();
    Frames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"async"}));
}

TEST_F(RoutineTest, StoppedByHandleByAllAndWithTheirObject) {
    Coroutine c = r->StartCoroutine(r->Seconds(0.1f));
    EXPECT_TRUE(c.IsRunning());
    r->StopCoroutine(c);
    EXPECT_FALSE(c.IsRunning());
    r->StartCoroutine(r->Parent());
    // Parent is suspended inside Child at this point, so stopping must reach both.
    r->StopAllCoroutines();
    EXPECT_EQ(player->routines().Count(), 0u) << "the nested child stops with its parent";

    r->StartCoroutine(r->Seconds(0.1f));
    r->gameObject()->SetActive(false);
    EXPECT_EQ(player->routines().Count(), 0u) << "deactivation stops routines";
    r->gameObject()->SetActive(true);
    r->StartCoroutine(r->Seconds(0.1f));
    Destroy(r->gameObject());
    Frames(1);
    EXPECT_EQ(player->routines().Count(), 0u);
}

TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutines) {
    r->StartCoroutine(r->Frames(2));
    // Unlike deactivating the object, this leaves the routine running, and it still logs both of
    // its frames.
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(r->log.size(), 2u);
}

TEST_F(RoutineTest, InvokeCallsLater) {
    // One counter serves both timers: the single call adds 1 and the repeating one adds 10.
    int calls = 0;
    r->Invoke([&] { ++calls; }, 0.25f);
    r->InvokeRepeating([&] { calls += 10; }, 0.5f, 0.25f);
    player->RunFor(0.25f);
    EXPECT_EQ(calls, 1);
    // At 0.75 s the repeating call has run at 0.5 and 0.75, which gives 1 + 10 + 10 = 21.
    player->RunFor(0.5f);
    EXPECT_EQ(calls, 21);
}

}  // namespace
