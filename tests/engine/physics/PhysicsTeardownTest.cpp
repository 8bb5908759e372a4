// Colliders and bodies leaving the world: one at a time during play (the next query no
// longer meets them) and all at once when the player ends (nothing is read after it is
// freed and nothing leaks, which the sanitizers' run checks).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 64.0f;

class PhysicsTeardownTest : public testsupport::EngineTest {
protected:
    PhysicsTeardownTest() { player->clock().fixedDeltaTime = kDt; }

    static BoxCollider* Box(const std::string& name, const Vector3& pos, const Vector3& size = Vector3::one()) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        auto* box = g->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    static Rigidbody* Ball(const std::string& name, const Vector3& pos) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        g->AddComponent<SphereCollider>();
        return g->AddComponent<Rigidbody>();
    }
    // What a ray along +Z from the origin meets, nearest first, as "name" or "name(body)".
    static std::vector<std::string> Ahead() {
        std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 100.0f);
        std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(h.gameObject()->name + (h.rigidbody() ? "(body)" : ""));
        return out;
    }
};

TEST_F(PhysicsTeardownTest, WhatLeavesDuringPlayIsGoneFromTheNextQuery) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void(BoxCollider* crate, Rigidbody* ball)> change;
        Names seen;
    };
    const Case cases[] = {
        {"static collider's object destroyed", [](BoxCollider* c, Rigidbody*) { Destroy(c->gameObject()); },
         {"ball(body)", "far"}},
        {"static collider destroyed", [](BoxCollider* c, Rigidbody*) { Destroy(c); }, {"ball(body)", "far"}},
        {"body's object destroyed", [](BoxCollider*, Rigidbody* b) { Destroy(b->gameObject()); }, {"crate", "far"}},
        {"body destroyed, its collider stays static", [](BoxCollider*, Rigidbody* b) { Destroy(b); },
         {"crate", "ball", "far"}},
        {"both destroyed at once and a box made where the crate was",
         [](BoxCollider* c, Rigidbody* b) {
             DestroyImmediate(c->gameObject());
             DestroyImmediate(b->gameObject());
             Box("new", {0, 0, 3});
         },
         {"new", "far"}},
        {"collider disabled and enabled again",
         [](BoxCollider* c, Rigidbody*) {
             c->SetEnabled(false);
             c->SetEnabled(true);
         },
         {"crate", "ball(body)", "far"}},
        {"body disabled and enabled again",
         [](BoxCollider*, Rigidbody* b) {
             b->SetEnabled(false);
             b->SetEnabled(true);
         },
         {"crate", "ball(body)", "far"}},
        {"body's object deactivated and activated again",
         [](BoxCollider*, Rigidbody* b) {
             b->gameObject()->SetActive(false);
             b->gameObject()->SetActive(true);
         },
         {"crate", "ball(body)", "far"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Restart();
        player->clock().fixedDeltaTime = kDt;
        BoxCollider* crate = Box("crate", {0, 0, 3});
        Rigidbody* ball = Ball("ball", {0, 0, 6});
        ball->isKinematic = true;
        Box("far", {0, 0, 9});
        Frames(2);
        ASSERT_EQ(Ahead(), (Names{"crate", "ball(body)", "far"}));
        k.change(crate, ball);
        Frames(1);  // what Destroy takes goes at the end of the frame
        EXPECT_EQ(Ahead(), k.seen);
        // And stays out through the steps after.
        Frames(4);
        EXPECT_EQ(Ahead(), k.seen);
    }
}

// Casts a ray when its object leaves, from whatever order the teardown takes.
struct LastLook : Behaviour {
    static inline int looks = 0, hits = 0;
    void OnDisable() override {
        ++looks;
        hits += static_cast<int>(Physics::RaycastAll({0, 10, 0}, Vector3::down(), 100.0f).size());
    }
};

TEST_F(PhysicsTeardownTest, ThePlayerEndingWithManyBodiesFreesEverything) {
    Box("floor", {0, 0, 0}, {60, 1, 60});
    auto* mesh = GameObject::Create("ramp")->AddComponent<MeshCollider>();
    mesh->transform()->SetPosition({40, 0, 0});
    mesh->sharedMesh = Mesh::Box({4, 1, 4});
    mesh->convex = false;
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 400; ++i) {
        Rigidbody* b = Ball("ball", {-25.0f + static_cast<float>(i % 20) * 2.5f, 1.5f,
                                     -25.0f + static_cast<float>(i / 20) * 2.5f});
        if (i % 5 == 0) b->isKinematic = true;
        if (i % 4 == 0) {
            // A trigger riding on the body.
            GameObject* sensor = GameObject::Create("sensor");
            sensor->transform()->SetParent(b->transform(), false);
            sensor->AddComponent<SphereCollider>()->isTrigger = true;
        }
        balls.push_back(b);
    }
    // A body of two boxes, and a pair in the plane.
    Rigidbody* cart = GameObject::Create("cart")->AddComponent<Rigidbody>();
    cart->transform()->SetPosition({0, 3, 30});
    for (float x : {-1.0f, 1.0f}) {
        GameObject* part = GameObject::Create("part");
        part->transform()->SetParent(cart->transform(), false);
        part->transform()->localPosition = {x, 0, 0};
        part->AddComponent<BoxCollider>();
    }
    GameObject* flat = GameObject::Create("flat");
    flat->transform()->SetPosition({0, 0, 100});
    flat->AddComponent<BoxCollider2D>()->size = Vector2(10, 1);
    GameObject* coin = GameObject::Create("coin");
    coin->transform()->SetPosition({0, 2, 100});
    coin->AddComponent<CircleCollider2D>();
    coin->AddComponent<Rigidbody2D>();
    Frames(64);
    ASSERT_NEAR(balls[1]->transform()->position().y, 1.0f, 0.05f);  // resting, in contact

    // Some leave just before the end, without a step after.
    Destroy(balls[1]->gameObject());
    DestroyImmediate(balls[2]->gameObject());
    balls[3]->SetEnabled(false);
    GameObject::Create("last look")->AddComponent<LastLook>();
    LastLook::looks = LastLook::hits = 0;
    player.reset();
    // It left last, after every collider: its ray met none of them.
    EXPECT_EQ(LastLook::looks, 1);
    EXPECT_EQ(LastLook::hits, 0);

    // A new player starts from an empty world.
    Restart();
    Box("box", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit, 100.0f));
    EXPECT_EQ(hit.gameObject()->name, "box");
}

}  // namespace
