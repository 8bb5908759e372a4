#pragma once
// The spiral runner on its real scene, opened through the Loader's bundle road like its
// portal does, then ridden on a phone: the play button tapped, a tap on the sky to jump.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"

#include "core/bundles/BundleAssets.h"
#include "games/letters/PK3_GME_SPI/PK3_GME_SPI.h"
#include "games/letters/PK3_GME_SPI/PK3_GME_SPIScene.h"
#include "games/letters/PK3_GME_SPI/SPI_Chunk.h"
#include "games/letters/PK3_GME_SPI/SPI_Companion.h"
#include "support/activity/ActivityRoadFixture.h"

namespace spiraltest {

using namespace engine;
using namespace vandoria;
using Status = PK3_GME_SPI::GAME_STATUS;

class SpiralTest : public activitysupport::ActivityRoadTest {
protected:
    SpiralTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(PK3_GME_SPI::CODE, PK3_GME_SPIScene::Build);
        Random::InitState(11);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<PK3_GME_SPI>(PK3_GME_SPI::CODE);
        ASSERT_TRUE(game);
        rider = game->rider;
        ASSERT_TRUE(rider);
        Application::SetPlatform(RuntimePlatform::Android);
        host->PrepareCongratsCompanion();  // the road fixture cleared them; the cadence is heard
    }
    // The play button, then the countdown until the ride runs.
    void Play() {
        Tap(game->buttonPlay->GetComponent<Button>());
        ASSERT_TRUE(StepUntil([&] { return game->gameStatus == Status::Playing; }, 64 * 8)) << "never riding";
    }
    // A finger on the sky above the road.
    void JumpTap() { Tap(Vector2(Screen::width() * 0.5f, Screen::height() * 0.8f)); }

    // Degrees around the axis, growing the way the rider rides.
    static float Angle(const Vector3& p) { return std::atan2(-p.z, p.x) * 57.29578f; }
    static float Ahead(const Vector3& from, const Vector3& to) {
        float d = Angle(to) - Angle(from);
        while (d < 0.0f) d += 360.0f;
        while (d >= 360.0f) d -= 360.0f;
        return d;
    }
    // How far ahead (degrees) the nearest danger on the rider's turn of the road starts: a hole
    // tile's front edge, or a shown obstacle in the rider's lane; 360 for none.
    float DangerAhead() const {
        const Vector3 me = rider->transform()->position();
        const float myRadius = Vector3(me.x, 0.0f, me.z).magnitude();
        float best = 360.0f;
        for (const auto& piece : game->listOfChunksIngame) {
            if (!piece || !piece->gameObject()->activeSelf()) continue;
            for (size_t i = 0; i < piece->meshes.size(); ++i) {
                auto& mesh = piece->meshes[i];
                if (!mesh || mesh->enabled) continue;
                const Vector3 at = mesh->transform()->position();
                if (std::abs(at.y - me.y) > 1.2f) continue;
                const float half = 75.6f / static_cast<float>(piece->meshes.size()) / 2.0f;
                const float edge = Ahead(me, at) - half;
                if (edge > -half && edge < best) best = edge;
            }
            if (piece->obstacle && piece->obstacle->gameObject()->activeInHierarchy()) {
                const Vector3 at = piece->obstacle->position();
                const float radius = Vector3(at.x, 0.0f, at.z).magnitude();
                if (std::abs(at.y - me.y) < 1.2f && std::abs(radius - myRadius) < 0.55f) {
                    // Jumped early enough to be above it when the boxes meet.
                    const float edge = Ahead(me, at) - 9.0f;
                    if (edge > -9.0f && edge < best) best = edge;
                }
            }
        }
        return best;
    }
    // One frame of riding like a child who jumps just before each danger.
    void RideStep(bool jumpOverDangers = true) {
        const float d = DangerAhead();
        if (jumpOverDangers && !rider->isJumping && d < 3.0f) {
            JumpTap();
            return;
        }
        Step();
    }

    Ref<PK3_GME_SPI> game;
    Ref<SPI_Companion> rider;
};

}  // namespace spiraltest
