#pragma once
// The ring toss on its real scene, opened through the Loader's bundle road like its portal
// does, played by taps: the play button, then the field whenever the companion faces a
// tower (or faces none, for a miss).
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

#include "core/bundles/BundleAssets.h"
#include "games/logic/PK3_GME_RIN/PK3_GME_RIN.h"
#include "games/logic/PK3_GME_RIN/PK3_GME_RINScene.h"
#include "games/logic/PK3_GME_RIN/RIN_Ring.h"
#include "games/logic/PK3_GME_RIN/RIN_Tower.h"
#include "support/activity/ActivityRoadFixture.h"

namespace ringtosstest {

using namespace engine;
using namespace vandoria;
using Status = PK3_GME_RIN::GAME_STATUS;

class RingTossTest : public activitysupport::ActivityRoadTest {
protected:
    RingTossTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(PK3_GME_RIN::CODE, PK3_GME_RINScene::Build);
        Random::InitState(5);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<PK3_GME_RIN>(PK3_GME_RIN::CODE);
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->rinRing);
    }
    // The play button, then the intro until the game plays.
    void Play() {
        ASSERT_TRUE(StepUntil([&] { return game->buttonPlay && game->buttonPlay->gameObject()->activeInHierarchy(); }))
            << "no play button";
        Tap(game->buttonPlay.get());
        ASSERT_TRUE(StepUntil([&] { return game->gameStatus == Status::Playing; }, 64 * 15)) << "never playing";
    }
    // A point of the field, away from the banner, the bar and the hint hand.
    static Vector2 Field() { return Vector2(Screen::width() * 0.85f, Screen::height() * 0.45f); }
    // How far (degrees, about the vertical) the companion faces from the tower.
    float OffAim(Transform* tower) const {
        const Vector3 to = tower->position() - game->companionTransform->position();
        const Vector3 f = game->companionTransform->forward();
        return std::abs(std::atan2(f.x * to.z - f.z * to.x, f.x * to.x + f.z * to.z)) * Mathf::Rad2Deg;
    }
    // Waits until the ring waits at the companion and the companion faces the axis of a tower
    // standing still (one sliding in or out would be gone when the ring lands).
    bool UntilFacingATower(int frames = 64 * 30) {
        return StepUntil(
            [&] {
                return game->gameStatus == Status::Playing && !Ring()->isFlying && Ring()->niceTrow && Ring()->targetTower &&
                       !Tween::IsTweening(Ring()->targetTower.get()) && OffAim(Ring()->targetTower.get()) < 1.0f;
            },
            frames);
    }
    // Waits until the companion faces well away from every tower on the floor.
    bool UntilFacingNone(int frames = 64 * 30) {
        return StepUntil(
            [&] {
                if (game->gameStatus != Status::Playing || Ring()->isFlying || Ring()->niceTrow) return false;
                for (RIN_Tower* t : game->ShownTowers())
                    if (OffAim(t->transform()) < 10.0f) return false;
                return true;
            },
            frames);
    }
    // A tap on the field, then the flight until the ring is back at the companion.
    void ThrowAndLand() {
        Tap(Field());
        ASSERT_TRUE(StepUntil([&] { return !Ring()->isFlying; }, 64 * 6)) << "the ring never landed";
    }
    void GoodThrow() {
        ASSERT_TRUE(UntilFacingATower()) << "the companion never faced a tower";
        ThrowAndLand();
    }
    void Miss() {
        ASSERT_TRUE(UntilFacingNone()) << "the companion always faced a tower";
        ThrowAndLand();
    }
    size_t Attempts(bool ok) const {
        size_t n = 0;
        for (const auto& a : host->attempts) n += a.success == ok;
        return n;
    }

    RIN_Ring* Ring() const { return game->rinRing.get(); }

    Ref<PK3_GME_RIN> game;
};

}  // namespace ringtosstest
