// The scheduler keeps each kind of wait in its own queue; what must not change is which
// routines resume in a pass and in what order: the order they were started in.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

class RoutineSchedulerTest : public testsupport::EngineTest {
protected:
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    bool flag = false;

    Routine AfterSeconds(std::string name, float s) {
        co_await Wait::Seconds(s);
        log.push_back(name);
    }
    Routine AfterRealSeconds(std::string name, float s) {
        co_await Wait::RealSeconds(s);
        log.push_back(name);
    }
    Routine AfterFrames(std::string name, int n) {
        for (int i = 0; i < n; ++i) co_await Wait::Frame();
        log.push_back(name);
    }
    Routine AfterFlag(std::string name) {
        co_await Wait::Until([this] { return flag; });
        log.push_back(name);
    }
    Routine AfterOperation(std::string name, std::shared_ptr<AsyncOperation> op) {
        co_await op;
        log.push_back(name);
    }
    // Waits a frame, then does `act` and logs.
    Routine ActsNextFrame(std::string name, std::function<void()> act) {
        co_await Wait::Frame();
        act();
        log.push_back(name);
    }
};

TEST_F(RoutineSchedulerTest, RoutinesDueInOnePassResumeInTheOrderTheyStarted) {
    auto op = std::make_shared<AsyncOperation>();
    // All come due in frame 16 (16 / 64 s = 0.25 s), each through a different queue.
    host->StartCoroutine(AfterRealSeconds("real", 0.25f));
    host->StartCoroutine(AfterFlag("until"));
    host->StartCoroutine(AfterSeconds("seconds", 0.25f));
    host->StartCoroutine(AfterOperation("operation", op));
    host->StartCoroutine(AfterFrames("frames", 16));
    Frames(15);
    EXPECT_TRUE(log.empty());
    flag = true;
    op->Complete();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "until", "seconds", "operation", "frames"}));
}

TEST_F(RoutineSchedulerTest, WhatAnEarlierRoutineDoesReachesLaterOnesInTheSamePass) {
    auto op = std::make_shared<AsyncOperation>();
    // The first routine sets the flag and completes the operation; the later waiters see both
    // in the same pass.
    host->StartCoroutine(ActsNextFrame("act", [&] {
        flag = true;
        op->Complete();
    }));
    host->StartCoroutine(AfterFlag("until"));
    host->StartCoroutine(AfterOperation("operation", op));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"act", "until", "operation"}));
}

TEST_F(RoutineSchedulerTest, WhatALaterRoutineDoesReachesEarlierOnesInTheNextFrame) {
    auto op = std::make_shared<AsyncOperation>();
    host->StartCoroutine(AfterFlag("until"));
    host->StartCoroutine(AfterOperation("operation", op));
    host->StartCoroutine(ActsNextFrame("act", [&] {
        flag = true;
        op->Complete();
    }));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"act"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"act", "until", "operation"}));
}

TEST_F(RoutineSchedulerTest, AWaitThatBeginsInAFrameEndsInALaterOneEvenWhenAlreadyDue) {
    auto op = std::make_shared<AsyncOperation>();
    player->AddHook(FramePhase::Update, [&] {
        if (Time::frameCount() != 2) return;
        host->StartCoroutine(AfterSeconds("zero seconds", 0.0f));
        host->StartCoroutine(AfterOperation("operation", op));
        op->Complete();
    });
    Frames(2);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zero seconds", "operation"}));
}

TEST_F(RoutineSchedulerTest, StoppedRoutinesNeverResumeAndTheirHandlesStayEnded) {
    auto op = std::make_shared<AsyncOperation>();
    std::vector<Coroutine> stopped = {
        host->StartCoroutine(AfterSeconds("seconds", 0.25f)),
        host->StartCoroutine(AfterFlag("until")),
        host->StartCoroutine(AfterOperation("operation", op)),
        host->StartCoroutine(AfterFrames("frames", 1)),
    };
    for (Coroutine c : stopped) host->StopCoroutine(c);
    // New routines take the stopped ones' places.
    Coroutine fresh = host->StartCoroutine(AfterSeconds("fresh", 0.25f));
    for (Coroutine c : stopped) EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(fresh.IsRunning());
    flag = true;
    op->Complete();
    Frames(16);
    EXPECT_EQ(log, (std::vector<std::string>{"fresh"}));
    EXPECT_FALSE(fresh.IsRunning());
    EXPECT_EQ(player->routines().Count(), 0u);
}

TEST_F(RoutineSchedulerTest, RestartingLongWaitsOverAndOverKeepsOnlyTheLiveOnes) {
    // A behaviour switched off and on each frame restarts a long wait each time.
    for (int i = 0; i < 500; ++i) {
        host->StopAllCoroutines();
        host->StartCoroutine(AfterSeconds("long", 1000.0f));
        host->StartCoroutine(AfterSeconds("short", 1.0f / 64));
        Frames(1);
    }
    EXPECT_EQ(player->routines().Count(), 1u);
    EXPECT_EQ(log.size(), 500u) << "the stopped long waits pile up in the queue; the short ones still end";
}

}  // namespace
