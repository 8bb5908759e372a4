#pragma once
// The rocket on its real scene, opened through the Loader's bundle road like its portal
// does, flown as a person without a gyroscope does: one finger held on the screen and dragged
// turns the view (a quarter degree a pixel), and the rocket in the middle of the view follows.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "games/visual/PK3_GME_RKT/PK3_GME_RKT.h"
#include "games/visual/PK3_GME_RKT/PK3_GME_RKTScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace rockettest {

using namespace engine;
using namespace vandoria;

class RocketTest : public activitysupport::ActivityRoadTest {
protected:
    static constexpr uint32_t SEED = 5;
    RocketTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(PK3_GME_RKT::CODE, PK3_GME_RKTScene::Build);
        Random::InitState(SEED);
        VFS::bundleSource = BundleAsset;
    }
    ~RocketTest() override {
        if (held_) InputSimulator::ReleaseFinger(0);
    }

    void Open() {
        game = OpenGame<PK3_GME_RKT>(PK3_GME_RKT::CODE);
        ASSERT_TRUE(game);
    }
    void Play() {
        ASSERT_TRUE(game->buttonPlay && game->buttonPlay->gameObject()->activeInHierarchy()) << "no play button";
        Tap(game->buttonPlay.get());
        ASSERT_TRUE(game->beganGame) << "Play began no flight";
        ASSERT_FALSE(game->pos.empty());
    }
    Transform* View() const { return game->transform(); }

    // The finger's move that turns the view toward the world direction `d` by `fraction` of
    // the way (yaw and pitch as the drag driver turns them).
    Vector2 DragToward(const Vector3& d, float fraction) const {
        const Vector3 n = d.normalized();
        const float yaw = std::atan2(n.x, n.z) * Mathf::Rad2Deg;
        const float pitch = -std::asin(std::clamp(n.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
        const Vector3 e = View()->localEulerAngles();
        auto wrap = [](float a) { return std::remainder(a, 360.0f); };
        const float dyaw = wrap(yaw - e.y), dpitch = wrap(pitch - e.x);
        return Vector2(dyaw / 0.25f, -dpitch / 0.25f) * fraction;
    }
    // One frame of the finger's drag by `delta` pixels (pressing first when it is up, and
    // again in the middle when the move would leave the screen).
    void Move(Vector2 delta) {
        const Vector2 to = finger_ + delta;
        if (held_ && (to.x < 0 || to.y < 0 || to.x > Screen::width() || to.y > Screen::height())) Lift();
        if (!held_) {
            finger_ = Vector2(640, 400);
            InputSimulator::PressFinger(0, finger_);
            Step();
            held_ = true;
        }
        finger_ = finger_ + delta;
        InputSimulator::MoveFinger(0, finger_);
        Step();
    }
    void Lift() {
        if (!held_) return;
        InputSimulator::ReleaseFinger(0);
        Step();
        held_ = false;
    }
    // Turns the view onto the direction in a few frames (more for a long turn, a finger's
    // move at most 400 pixels a frame).
    void LookAt(const Vector3& d, int frames = 6) {
        const Vector2 all = DragToward(d, 1.0f);
        frames = std::max(frames, static_cast<int>(std::ceil(std::max(std::abs(all.x), std::abs(all.y)) / 400.0f)));
        for (int i = frames; i >= 1; --i) Move(DragToward(d, 1.0f / static_cast<float>(i)));
    }
    // Waits for the rocket at the path's start, turns onto it until it is captured.
    void Capture() {
        ASSERT_TRUE(StepUntil([&] { return !game->shipPaused && !game->flightEnding(); }, 64 * 10));
        // Near it first, 40 degrees short, then in one turn onto it, so the rocket is caught
        // right on the view's centre.
        const Vector3 start = Vector3(game->pos[0]).normalized();
        const Vector3 f = View()->forward();
        Vector3 axis = Vector3::Cross(start, f);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::up();
        LookAt(Quaternion::AngleAxis(40.0f, Vector3(axis).normalized()) * start, 4);
        LookAt(game->pos[0], 1);
        ASSERT_TRUE(game->shipCaptured) << "the rocket was not captured";
    }
    // Flies along the samples, a sample a frame, then past the end: the flight is won.
    void Fly() {
        Capture();
        if (HasFailure()) return;
        const int won = host->bar->winned;
        const std::vector<Vector3> path = game->pos;
        for (size_t i = 1; i < path.size(); ++i) LookAt(path[i], 1);
        const Vector3 beyond = path.back() + (path.back() - path[path.size() - 2]) * 1.5f;
        for (int i = 0; i < 4 && host->bar->winned == won && !game->flightEnding(); ++i) LookAt(beyond, 1);
        Lift();
        ASSERT_TRUE(StepUntil([&] { return host->bar->winned > won; }, 64 * 2)) << "the flight was not won";
    }
    // Captures, flies a stretch, then turns sharply off the path: the flight is lost.
    void Lose() {
        Capture();
        if (HasFailure()) return;
        for (size_t i = 1; i < 30; ++i) LookAt(game->pos[i], 1);
        const Vector3 off = Vector3::Cross(game->pos[30], Vector3::up()).normalized() * 20.0f + game->pos[30];
        LookAt(off, 3);
        Lift();
        ASSERT_TRUE(game->shipPaused) << "the flight off the path went on";
    }
    int RingsTaken() const {
        int n = 0;
        for (const auto& r : game->rings) n += r && r->taken;
        return n;
    }

    Ref<PK3_GME_RKT> game;

private:
    bool held_ = false;
    Vector2 finger_;
};

}  // namespace rockettest
