#pragma once
// The beach recycling game on its real scene, opened through the Loader's bundle road like
// a portal does, and played as a person does: the view turned by dragging, a piece touched,
// the raised piece dragged into a container.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "games/nature/K5_LNK_RCL/Container.h"
#include "games/nature/K5_LNK_RCL/K5_LNK_RCL.h"
#include "games/nature/K5_LNK_RCL/K5_LNK_RCLScene.h"
#include "games/nature/K5_LNK_RCL/RecyclerCompanion.h"
#include "games/nature/K5_LNK_RCL/Trash.h"
#include "games/nature/K5_LNK_RCL/Trash2D.h"
#include "support/activity/ActivityRoadFixture.h"

namespace beachtest {

using namespace engine;
using namespace vandoria;

class BeachTest : public activitysupport::ActivityRoadTest {
protected:
    BeachTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_LNK_RCL::CODE, K5_LNK_RCLScene::Build);
        Random::InitState(42);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
    }

    static K5_LNK_RCL* Beach() { return FindObjectOfType<K5_LNK_RCL>(); }

    void Open() {
        game = OpenGame<K5_LNK_RCL>(K5_LNK_RCL::CODE);
        ASSERT_TRUE(game);
    }

    Camera* Cam() const { return Camera::main(); }
    // The screen point of a world point, if in front of the camera.
    Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 s = Cam()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    bool OnScreen(const Vector3& world, float margin = 0.15f) const {
        const Vector3 v = Cam()->WorldToViewportPoint(world);
        return v.z > 0 && v.x > margin && v.x < 1 - margin && v.y > margin && v.y < 1 - margin;
    }

    // Drags on the sky until the point is in the left part of the view (0.25 degrees a
    // pixel), clear of the raised piece and the row in the middle.
    bool InView(const Vector3& world, bool aside) const {
        if (!aside) return OnScreen(world, 0.3f);
        const Vector3 v = Cam()->WorldToViewportPoint(world);
        return v.z > 0 && v.x > 0.12f && v.x < 0.4f && v.y > 0.2f && v.y < 0.8f;
    }
    void LookAt(const Vector3& world, bool aside = false) {
        for (int tries = 0; tries < 12 && !InView(world, aside); ++tries) {
            const Vector3 local = Cam()->transform()->InverseTransformPoint(world);
            const float yaw = std::atan2(local.x, local.z) * Mathf::Rad2Deg + (aside ? 14.0f : 0.0f);
            const float pitch = -std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)) * Mathf::Rad2Deg;
            const Vector2 d(Mathf::Clamp(yaw / 0.25f, -500.0f, 500.0f), Mathf::Clamp(-pitch / 0.25f, -300.0f, 300.0f));
            const Vector2 from(640 - d.x * 0.5f, 620 - d.y * 0.5f);
            Drag(from, from + d);
        }
    }
    // The first piece still on the sand.
    K5_LNK_RCL::Trash* APiece() const {
        for (const auto& p : game->residues)
            if (p) return p.get();
        return nullptr;
    }
    Vector3 TouchPoint(K5_LNK_RCL::Trash* piece) const {
        auto* sphere = piece->GetComponent<SphereCollider>();
        return piece->transform()->TransformPoint(sphere ? sphere->center : Vector3::zero());
    }
    // Looks at the piece (to the left of the middle with `aside`) and touches it.
    void Touch(K5_LNK_RCL::Trash* piece, bool aside = false) {
        ASSERT_TRUE(piece);
        LookAt(TouchPoint(piece), aside);
        ASSERT_TRUE(OnScreen(TouchPoint(piece), 0.05f)) << "the piece never came into view";
        Tap(ScreenOf(TouchPoint(piece)));
    }
    // Touches a piece and waits for the companion to raise it.
    K5_LNK_RCL::Trash2D* Fetch() {
        K5_LNK_RCL::Trash* piece = APiece();
        EXPECT_TRUE(piece) << "no piece left on the sand";
        if (!piece) return nullptr;
        // A child waits for the companion to stand still before asking it again.
        EXPECT_TRUE(StepUntil([&] { return !game->comp->buss; }, 64 * 30)) << "the companion stays busy";
        Touch(piece);
        EXPECT_TRUE(StepUntil([&] { return game->tr_2d != nullptr; }, 64 * 60)) << "the companion never raised it";
        Step();
        return game->tr_2d.get();
    }
    K5_LNK_RCL::Container* ContainerOf(int type) const {
        for (const auto& c : game->cons)
            if (c && c->type == type) return c.get();
        return nullptr;
    }
    K5_LNK_RCL::Container* WrongContainerFor(int type) const {
        for (const auto& c : game->cons)
            if (c && c->type != type) return c.get();
        return nullptr;
    }
    // Drags the raised piece onto the container and lets go.
    void DropOn(K5_LNK_RCL::Trash2D* raised, K5_LNK_RCL::Container* container) {
        ASSERT_TRUE(raised && container);
        Drag(ScreenOf(raised->transform()->position()), ScreenOf(container->transform()->position()), 12);
    }
    // Waits until the game takes touches again (the right or wrong drop played out).
    void Settle() {
        StepUntil([&] { return !game || (!game->tr_2d && !game->comp->buss && !Running()); }, 64 * 30);
    }
    bool Running() const { return game && game->remainingResidues > 0 && game->cons.empty(); }
    // A full correct round: fetch, drop in the right container, wait for the next touch.
    void SortOne() {
        K5_LNK_RCL::Trash2D* raised = Fetch();
        ASSERT_TRUE(raised);
        const int level = K5_LNK_RCL::numLv;
        const int left = game->remainingResidues;
        DropOn(raised, ContainerOf(raised->type));
        ASSERT_TRUE(StepUntil([&] { return !game || K5_LNK_RCL::numLv != level || game->remainingResidues < left; }))
            << "the drop was not taken";
        // The congratulation and, after a level's last piece, the next level.
        Seconds(3.0f);
    }

    Ref<K5_LNK_RCL> game;
};

}  // namespace beachtest
