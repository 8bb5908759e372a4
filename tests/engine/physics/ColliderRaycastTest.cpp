/*
 * Casts rays at one chosen collider instead of the whole world, and checks the trigger calls a
 * kinematic body receives when its transform is moved by hand. Box makes a collider without a
 * body, and the fixture sets the fixed step to 1/64 s. The ray test casts straight after building
 * its boxes, with no frame between; the trigger test runs the player for a moment after each move,
 * so that steps see the piece outside, inside and outside again.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ColliderRaycastTest : public testsupport::EngineTest {
protected:
    ColliderRaycastTest() { player->clock().fixedDeltaTime = 1.0f / 64.0f; }
    BoxCollider* Box(const std::string& name, const Vector3& pos, const Vector3& size) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        auto* box = g->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
};

TEST_F(ColliderRaycastTest, OnlyItsOwnShapeCountsEvenBehindAnother) {
    BoxCollider* ground = Box("ground", {0, 0, 0}, {10, 1, 10});
    BoxCollider* roof = Box("roof", {0, 5, 0}, {10, 1, 10});
    roof->gameObject()->layer = 2;  // "Ignore Raycast" does not hide it from its own cast
    RaycastHit hit;
    // The ray passes through the roof on its way down, but the ground's cast tests the ground
    // alone: its top is at 0 + 1/2 = 0.5, which is 99.5 below the start.
    ASSERT_TRUE(ground->Raycast(Ray(Vector3(1, 100, 2), Vector3::down()), hit, 1000));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 99.5f, 1e-3f);
    ASSERT_TRUE(roof->Raycast(Ray(Vector3(1, 100, 2), Vector3::down()), hit, 1000));
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-4f);
    // Too short, beside it, or switched off: no hit.
    EXPECT_FALSE(ground->Raycast(Ray(Vector3(1, 100, 2), Vector3::down()), hit, 50));
    // x = 20 is far beyond the ground's half width of 5.
    EXPECT_FALSE(ground->Raycast(Ray(Vector3(20, 100, 2), Vector3::down()), hit, 1000));
    ground->SetEnabled(false);
    EXPECT_FALSE(ground->Raycast(Ray(Vector3(1, 100, 2), Vector3::down()), hit, 1000));
}

TEST_F(ColliderRaycastTest, AKinematicTriggerReportsTheStaticCollidersItEnters) {
    struct Seen : Behaviour {
        std::vector<std::string> names;
        void OnTriggerEnter(Collider& c) override { names.push_back("+" + c.gameObject()->name); }
        void OnTriggerExit(Collider& c) override { names.push_back("-" + c.gameObject()->name); }
    };
    Box("bin", {0, 0, 0}, {1, 1, 1});
    GameObject* piece = GameObject::Create("piece");
    piece->transform()->SetPosition({-3, 0, 0});
    auto* sphere = piece->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.25f;
    auto* body = piece->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* seen = piece->AddComponent<Seen>();
    // Steps have to see the piece outside first, or the move to the origin would not be an entry.
    player->RunFor(0.1f, 1.0f / 64.0f);
    piece->transform()->SetPosition({0, 0, 0});  // moved by its transform, as a dragged piece is
    player->RunFor(0.1f, 1.0f / 64.0f);
    piece->transform()->SetPosition({3, 0, 0});
    player->RunFor(0.1f, 1.0f / 64.0f);
    // Comparing the whole list also rules out a repeated call or an exit before the entry.
    EXPECT_EQ(seen->names, (std::vector<std::string>{"+bin", "-bin"}));
}

}  // namespace
