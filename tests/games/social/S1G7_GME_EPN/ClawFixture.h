#pragma once
// The emotion claw on its real scene, opened through the Loader's bundle road as its portal
// does, played as a child plays it: the play button, then the slider held at one end until
// the claw is over a shape, and the action button. The tests set the game's tuning fields
// for short plays: fewer shapes, a faster arm and, on the road, a shorter time-out.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

#include "core/bundles/BundleAssets.h"
#include "games/social/S1G7_GME_EPN/EmotionShape3D.h"
#include "games/social/S1G7_GME_EPN/RoboticArmController.h"
#include "games/social/S1G7_GME_EPN/S1G7_GME_EPN.h"
#include "games/social/S1G7_GME_EPN/S1G7_GME_EPNScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace clawtest {

using namespace engine;
using namespace vandoria;

class ClawTest : public activitysupport::ActivityRoadTest {
protected:
    ClawTest() {
        SceneRegistry::Register(S1G7_GME_EPN::CODE, S1G7_GME_EPNScene::Build);
        Random::InitState(7);
        VFS::bundleSource = BundleAsset;
    }

    // Opens the game from its portal with its tuning set before its set-up (the shapes of a
    // play and of a time-out, the arm's speed) and waits for its play screen and the arm.
    void Open(int shapes = 4, int timeoutShapes = 2, float armSpeed = 4.0f, float timeOut = 30.0f) {
        ActivityManager::activityToPlay = S1G7_GME_EPN::CODE;
        vm->CallLoaderActivity();
        ASSERT_TRUE(StepUntil([] { return FindObjectOfType<S1G7_GME_EPN>() != nullptr; })) << "never opened";
        game = FindObjectOfType<S1G7_GME_EPN>();
        ASSERT_TRUE(game->robot);
        game->initialEmotions = shapes;
        game->emotionsToThrowOnTimerOut = timeoutShapes;
        game->initialCooldown = timeOut;
        Arm()->verticalSpeed = armSpeed;
        ASSERT_TRUE(StepUntil([&] {
            return game->playButtonScreen && game->playButtonScreen->activeSelf() && Arm()->roboticArm &&
                   Arm()->motorClip1;
        })) << "no play screen";
    }
    // The play button, then the intro until the game plays.
    void Play() {
        Tap(game->playButton.get());
        ASSERT_TRUE(StepUntil([&] { return game->gameRunning; }, 64 * 20)) << "never playing";
    }
    RoboticArmController* Arm() const { return game->robot.get(); }
    float CarriageX() const { return Arm()->roboticArm->position().x; }
    bool ArmIdle() const { return Arm()->Idle() && !Arm()->robotMovement.IsRunning(); }

    // Holds the slider at the end that moves the claw toward `x`, lets go when it is there.
    void SteerTo(float x) {
        RectTransform* rt = Arm()->slider->GetComponent<RectTransform>();
        const Rect r = rt->GetScreenRect();
        // A value above 0 sends the carriage toward -x.
        const bool towardMinus = x < CarriageX();
        const Vector2 at(towardMinus ? r.xMax() - 2.0f : r.xMin() + 2.0f, r.center().y);
        InputSimulator::PressFinger(0, at);
        Step();
        for (int i = 0; i < 64 * 15; ++i) {
            const float dx = x - CarriageX();
            if (std::abs(dx) < 0.05f || (dx < 0) != towardMinus) break;
            const float before = CarriageX();
            Step();
            if (CarriageX() == before && i > 2) break;  // at the side limit
        }
        InputSimulator::ReleaseFinger(0);
        Step();
        Step();
    }
    // The action button, then the arm's whole trip until it takes presses again.
    void Descend() {
        ASSERT_TRUE(ArmIdle()) << "the arm is busy";
        ASSERT_FALSE(game->playButtonScreen->activeSelf()) << "the play is over; " << Pile();
        Tap(Arm()->actionButton.get());
        EXPECT_FALSE(Arm()->Idle()) << "the button stays off while the arm works";
        ASSERT_TRUE(StepUntil([&] { return ArmIdle() || ActivityManager::activityFinished; }, 64 * 60))
            << "the arm never came back";

    }
    // The highest unsorted shape of a kind, or null.
    GameObject* Highest(EmotionType kind) const {
        GameObject* best = nullptr;
        for (const auto& s : game->allEmotions)
            if (s && s->GetComponent<EmotionShape3D>()->emotionType == kind &&
                (!best || s->transform()->position().y > best->transform()->position().y))
                best = s.get();
        return best;
    }
    // A point of the box floor at least `gap` from every shape, if there is one.
    bool EmptySpot(float gap, float& out) const {
        for (float x = -4.5f; x <= 4.5f; x += 0.25f) {
            bool free = true;
            for (const auto& s : game->allEmotions)
                if (s && std::abs(s->transform()->position().x - x) < gap) free = false;
            if (free) {
                out = x;
                return true;
            }
        }
        return false;
    }
    EmotionType Other(EmotionType k) const {
        return k == EmotionType::POSITIVE ? EmotionType::NEGATIVE : EmotionType::POSITIVE;
    }
    size_t Attempts(bool ok) const {
        size_t n = 0;
        for (const auto& a : host->attempts) n += a.success == ok;
        return n;
    }
    // A careful player lets a time-out that falls due within a trip pass first, so that no
    // shape is in the claw above the limit then.
    void WaitForTimeOutIfClose(float trip = 12.0f) {
        if (game->cooldown > trip) return;
        const int total = game->totalEmotions;
        ASSERT_TRUE(StepUntil([&] { return game->totalEmotions > total; }, 64 * 15)) << "no time-out";
        Settle();
    }
    // The unsorted shapes and where they are, for failure messages.
    std::string Pile() const {
        std::string out;
        for (const auto& s : game->allEmotions)
            if (s) {
                const Vector3 p = s->transform()->position();
                out += s->name + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ") ";
            }
        return out;
    }
    // Waits until the shapes lie still on the pile.
    void Settle() { Seconds(1.5f); }

    Ref<S1G7_GME_EPN> game;
};

}  // namespace clawtest
