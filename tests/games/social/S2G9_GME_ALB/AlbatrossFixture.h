#pragma once
// The albatross game on its real scene, opened through the Loader's bundle road like its
// portal does, played as a person does: the play button tapped, the leading bird held and
// dragged by a finger into the good clouds' lanes and away from the bad ones.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "games/social/S2G9_GME_ALB/ALB_Enviro.h"
#include "games/social/S2G9_GME_ALB/ALB_Face.h"
#include "games/social/S2G9_GME_ALB/ALB_bird.h"
#include "games/social/S2G9_GME_ALB/S2G9_GME_ALB.h"
#include "games/social/S2G9_GME_ALB/S2G9_GME_ALBScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace albatrosstest {

using namespace engine;
using namespace vandoria;

class AlbatrossTest : public activitysupport::ActivityRoadTest {
protected:
    AlbatrossTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(S2G9_GME_ALB::CODE, S2G9_GME_ALBScene::Build);
        Random::InitState(7);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<S2G9_GME_ALB>(S2G9_GME_ALB::CODE);
        ASSERT_TRUE(game);
    }
    void Play() {
        Tap(game->playButton->GetComponent<Button>());
        ASSERT_TRUE(StepUntil([&] { return game->gameStatus == S2G9_GME_ALB::GAME_STATUS::PLAYING; }, 64 * 6));
        UntilFlockReady();
    }
    // Every bird of the level in its place (a bird still flying in may pass over the leader).
    void UntilFlockReady() {
        ASSERT_TRUE(StepUntil(
            [&] {
                for (const auto& b : game->birdList)
                    if (b->gameObject()->activeSelf() && !b->isReady) return false;
                return true;
            },
            64 * 6))
            << "the flock never arrived";
    }
    ALB_bird* Leader() const { return game->birdList[0].get(); }
    Vector2 OnScreen(Vector3 world) const {
        const Vector3 s = game->camView->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // The finger point that puts the held leader at (x, z) in the flock's plane.
    Vector2 FingerFor(float x, float z) const {
        const Vector3 s = game->camTouch->WorldToScreenPoint(Vector3(x, 40, z - game->zAdjust));
        return Vector2(s.x, s.y);
    }
    // Presses the leader where it is.
    void Hold() {
        finger = OnScreen(Leader()->transform()->position());
        InputSimulator::PressFinger(0, finger);
        Step();
    }
    void MoveTo(Vector2 at) {
        finger = at;
        InputSimulator::MoveFinger(0, at);
    }
    void Release() {
        InputSimulator::ReleaseFinger(0);
        Step();
    }
    // The active face nearest the flock ahead of it, of the kind asked; null when none.
    ALB_Face* NextFace(bool bad) const {
        ALB_Face* best = nullptr;
        for (const auto& f : game->faceList)
            if (f && f->gameObject()->activeSelf() && f->isBad == bad && f->bc->enabled() &&
                f->transform()->position().z > -1.0f &&
                (!best || f->transform()->position().z < best->transform()->position().z))
                best = f.get();
        return best;
    }
    // Steers the held leader each frame into the next good face's lane and, without one,
    // to the side of the sea where no face flies, until `done`.
    template <class F>
    bool Steer(F done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            const float side = -(game->currentLevel + 7.0f);
            ALB_Face* good = NextFace(false);
            MoveTo(good ? FingerFor(good->transform()->position().x, 0.0f) : FingerFor(side, 0.0f));
            Step();
        }
        return done();
    }

    Ref<S2G9_GME_ALB> game;
    Vector2 finger;
};

}  // namespace albatrosstest
