// The player notes the transforms whose pose changed, each once, so a system that follows
// them visits only those.
#include "engine/scene/TransformChanges.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TransformChangesTest : public testsupport::EngineTest {
protected:
    TransformChangesTest() {
        // Called before the objects exist. The Taken call at the end then discards whatever their
        // creation put on the list, so each test begins with an empty one.
        TransformChanges::Follow();
        parent = GameObject::Create("parent")->transform();
        child = GameObject::Create("child", parent)->transform();
        other = GameObject::Create("other")->transform();
        Taken();
    }
    // Taking also empties the list, so a second call returns only what changed since the first.
    std::vector<Transform*> Taken() {
        std::vector<Transform*> out;
        TransformChanges::Take(out);
        return out;
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
    Transform* other = nullptr;
};

TEST_F(TransformChangesTest, EveryWayOfMovingATransformListsItOnce) {
    // One way of touching a transform: change receives the child and a possible new parent, and
    // listed says whether the child must then be noted.
    struct Case {
        const char* what;
        std::function<void(Transform* c, Transform* o)> change;
        bool listed;
    };
    // Neither possible parent is ever moved here, so re-parenting leaves even the world pose as it
    // was, and the child is still expected on the list.
    const Case cases[] = {
        {"position assigned",
         [](Transform* c, Transform*) {
             c->localPosition = {1, 2, 3};
         },
         true},
        {"position added to", [](Transform* c, Transform*) { c->localPosition += Vector3(0, 1, 0); }, true},
        {"rotation multiplied", [](Transform* c, Transform*) { c->localRotation *= Quaternion::Euler(0, 30, 0); },
         true},
        {"scale assigned", [](Transform* c, Transform*) { c->localScale = Vector3(2, 2, 2); }, true},
        {"world position set",
         [](Transform* c, Transform*) {
             c->SetPosition({4, 0, 0});
         },
         true},
        {"rotated", [](Transform* c, Transform*) { c->Rotate(Vector3(0, 0, 1), 10); }, true},
        {"moved twice",
         [](Transform* c, Transform*) {
             // Two different values before the list is taken must still give a single entry.
             c->localPosition = {1, 0, 0};
             c->localPosition = {2, 0, 0};
         },
         true},
        {"re-parented keeping its local pose", [](Transform* c, Transform* o) { c->SetParent(o, false); }, true},
        {"assigned the value it has",
         [](Transform* c, Transform*) {
             // Writing back an equal value does not count as a change, so followers are not sent
             // after a transform that stayed put.
             const Vector3 p = c->localPosition;
             c->localPosition = p;
         },
         false},
        {"read only", [](Transform* c, Transform*) { (void)(c->localPosition + c->position()); }, false},
    };
    // The cases share one child and their changes pile up. A new case that expects a listing must
    // write a value different from the one the earlier cases left.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change(child, other);
        const std::vector<Transform*> taken = Taken();
        if (k.listed)
            EXPECT_EQ(taken, std::vector<Transform*>{child});
        else
            EXPECT_TRUE(taken.empty());
        EXPECT_TRUE(Taken().empty()) << "listed again";
    }
}

// The child's world pose moves with its parent, but only the parent is listed, so a system that
// follows world poses has to go on to the children itself.
TEST_F(TransformChangesTest, AParentThatMovesIsListedAloneAndADestroyedTransformIsDropped) {
    parent->localPosition = {0, 5, 0};
    other->localPosition = {1, 0, 0};
    // The transform was already noted when it is destroyed, so its entry has to leave the list
    // before anyone takes the pointer.
    DestroyImmediate(other->gameObject());
    EXPECT_EQ(Taken(), std::vector<Transform*>{parent});
    // A copy of a field is a plain value: writing it moves nothing.
    Vector3 copy = child->localPosition;
    // Deduces the type of the field itself, not Vector3, so this checks that a copied field is no
    // longer tied to the child.
    auto field = child->localPosition;
    copy.x = 3;
    field = copy;
    EXPECT_TRUE(Taken().empty());
    EXPECT_EQ(child->localPosition.value(), Vector3::zero());
}

}  // namespace
