#pragma once
// The find-by-criteria game on its real scene, opened through the Loader's bundle road like
// a portal does, and played as a person without a gyroscope does: dragging on the screen
// turns the view, and holding an object in the middle of the view chooses it.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "games/visual/K5_MVL_VFR/K5_MVL_VFR.h"
#include "games/visual/K5_MVL_VFR/K5_MVL_VFRScene.h"
#include "games/visual/K5_MVL_VFR/ObjectSpace.h"
#include "support/activity/ActivityRoadFixture.h"

namespace criteriatest {

using namespace engine;
using namespace vandoria;
using Object = K5_MVL_VFR::ObjectSpace;

class CriteriaTest : public activitysupport::ActivityRoadTest {
protected:
    CriteriaTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_MVL_VFR::CODE, K5_MVL_VFRScene::Build);
        Random::InitState(7);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
    }

    static K5_MVL_VFR* Criteria() { return FindObjectOfType<K5_MVL_VFR>(); }

    void Open() {
        game = OpenGame<K5_MVL_VFR>(K5_MVL_VFR::CODE);
        ASSERT_TRUE(game);
    }

    Camera* Cam() const { return Camera::main(); }
    // How near the middle of the view the point is: the dot of the view's axis and the way to it.
    float Aim(const Vector3& world) const {
        const Vector3 d = world - Cam()->transform()->position();
        return Vector3::Dot(Cam()->transform()->forward(), d.normalized());
    }

    // Drags on the screen until the point is in the middle of the view (0.25 degrees a pixel).
    void LookAt(const Vector3& world) {
        for (int tries = 0; tries < 16 && Aim(world) < 0.9995f; ++tries) {
            const Vector3 local = Cam()->transform()->InverseTransformPoint(world);
            const float yaw = std::atan2(local.x, local.z) * Mathf::Rad2Deg;
            const float pitch = std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)) * Mathf::Rad2Deg;
            const Vector2 d(Mathf::Clamp(yaw / 0.25f, -500.0f, 500.0f), Mathf::Clamp(pitch / 0.25f, -300.0f, 300.0f));
            const Vector2 from(640 - d.x * 0.5f, 400 - d.y * 0.5f);
            Drag(from, from + d);
        }
    }
    void LookAt(const Object* o) { LookAt(o->transform()->position()); }

    // The stage's objects that match its criteria, and those that do not.
    std::vector<Object*> Objects(bool matching) const {
        std::vector<Object*> out;
        for (const auto& o : game->current)
            if (o && game->Matches(*o) == matching) out.push_back(o.get());
        return out;
    }
    // The attempts the host holds for the activity.
    const std::vector<ZukaConceptAttempt>& Attempts() const { return host->attempts; }

    // Turns to a matching object, holds it until it is chosen and waits for the next stage.
    void SolveStage() {
        std::vector<Object*> right = Objects(true);
        ASSERT_FALSE(right.empty()) << "no object matches " << game->correctShape;
        const int won = host->bar->winned;
        LookAt(right[0]);
        ASSERT_TRUE(StepUntil([&] { return host->bar->winned > won; }, 64 * 5)) << "the object was not chosen";
        // The celebration, the shrink and the next stage.
        ASSERT_TRUE(StepUntil([&] { return !game || ActivityManager::activityFinished || game->playing; }, 64 * 5));
    }

    Ref<K5_MVL_VFR> game;
};

}  // namespace criteriatest
