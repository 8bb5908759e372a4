// A pose cache gives the same poses as none, and every change made while it is open is
// seen by the next read.
#include "engine/scene/PoseCache.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PoseCacheTest : public testsupport::EngineTest {
public:
    // A fresh tree of three under a turned root, and one beside it.
    void Build() {
        root = GameObject::Create("root")->transform();
        middle = GameObject::Create("middle", root)->transform();
        leaf = GameObject::Create("leaf", middle)->transform();
        other = GameObject::Create("other")->transform();
        root->localPosition = Vector3(1, 2, 3);
        root->localRotation = Quaternion::Euler(0, 40, 0);
        middle->localPosition = Vector3(0, 1, 0);
        middle->localScale = Vector3(2, 2, 2);
        leaf->localPosition = Vector3(0.5f, 0, -1);
        leaf->localRotation = Quaternion::Euler(10, 0, 20);
        other->localPosition = Vector3(-4, 0, 0);
    }
    struct Pose {
        Vector3 position, local;
        Quaternion rotation;
    };
    // The leaf's world pose and where a world point falls in it.
    Pose Read() const { return {leaf->position(), leaf->InverseTransformPoint(Vector3(3, 1, 2)), leaf->rotation()}; }
    static void ExpectSame(const Pose& a, const Pose& b) {
        EXPECT_EQ(a.position, b.position);
        EXPECT_EQ(a.local, b.local);
        EXPECT_EQ(a.rotation, b.rotation);
    }
    Transform* root = nullptr;
    Transform* middle = nullptr;
    Transform* leaf = nullptr;
    Transform* other = nullptr;
};

TEST_F(PoseCacheTest, EachChangeWhileOpenIsSeenAndTheValuesMatchAnUncachedRead) {
    struct Case {
        const char* what;
        std::function<void(PoseCacheTest&)> change;
        bool moves = true;  // the leaf's world position changes
    };
    const Case cases[] = {
        {"a parent moved", [](PoseCacheTest& t) { t.root->localPosition = Vector3(5, 0, 1); }},
        {"a parent turned", [](PoseCacheTest& t) { t.middle->localRotation *= Quaternion::Euler(0, 0, 30); }},
        {"a parent scaled", [](PoseCacheTest& t) { t.middle->localScale = Vector3(1, 3, 1); }},
        {"re-parented keeping its place", [](PoseCacheTest& t) { t.middle->SetParent(t.other, true); }, false},
        {"re-parented keeping its local pose", [](PoseCacheTest& t) { t.middle->SetParent(t.other, false); }},
        {"set free", [](PoseCacheTest& t) { t.leaf->SetParent(nullptr, false); }},
        {"a parent destroyed",
         [](PoseCacheTest& t) {
             t.leaf->SetParent(t.root, false);
             DestroyImmediate(t.middle->gameObject());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        const Pose plain = Read();
        Pose cachedAfter;
        {
            PoseCache cache;
            {
                PoseCache inner;  // leaves the outer one in charge
                ExpectSame(Read(), plain);
            }
            EXPECT_EQ(PoseCache::Current(), &cache);
            ExpectSame(Read(), plain);  // from what the first read kept
            c.change(*this);
            cachedAfter = Read();
        }
        EXPECT_EQ(PoseCache::Current(), nullptr);
        ExpectSame(cachedAfter, Read());
        if (c.moves) EXPECT_NE(cachedAfter.position, plain.position) << "the change moved the leaf";
    }
}

}  // namespace
