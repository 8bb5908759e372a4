/*
 * Checks the helpers a learning game inherits and the loader that puts objects in front of a
 * separate camera. One test lets a game start beside a host and looks for the host's
 * congratulations; the others place, turn, re-parent and destroy objects and compare the
 * transforms. Whatever depends on start-up or on destruction is read only after a frame has run.
 */
#include "activity/base/LearningActivity.h"

#include <gtest/gtest.h>

#include "engine/scene/LayerMask.h"

#include "activity/base/CameraObject3DLoader.h"
#include "activity/host/ActivityManager.h"
#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using engine::GameObject;
using engine::Vector3;

class LearningActivityTest : public testsupport::EngineTest {};

// Compares each component with a tolerance, since positions and angles worked out through parents
// and rotations carry rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The language is set before the components exist. The list is still empty right after
// AddComponent and has three entries one frame later, so it is filled at start-up, not on
// creation.
TEST_F(LearningActivityTest, StartPreparesTheHostsCongratulations) {
    DataManager::lang = LANGUAGE::ES;
    auto* host = GameObject::Create("ActivityManager")->AddComponent<ActivityManager>();
    auto* game = GameObject::Create("Game")->AddComponent<LearningActivity>();
    EXPECT_TRUE(game->instructionsCompanion.empty());
    EXPECT_TRUE(host->companionCongrats.empty());
    Frames(1);
    EXPECT_EQ(host->companionCongrats.size(), 3u);
}

TEST_F(LearningActivityTest, HelpersPlaceRotateAndClearObjects) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->localPosition = Vector3(10, 0, 0);
    GameObject* keepWorld = GameObject::Create("KeepWorld");
    keepWorld->transform()->localPosition = Vector3(1, 2, 3);
    GameObject* keepLocal = GameObject::Create("KeepLocal");
    keepLocal->transform()->localPosition = Vector3(1, 2, 3);

    // The parent sits at x = 10. Keeping the world position leaves the first object at (1, 2, 3),
    // so its local x becomes -9. Keeping the local position moves the second to 10 + 1 = 11.
    LearningActivity::SetParent(keepWorld, parent, true);
    LearningActivity::SetParent(keepLocal, parent, false);
    ExpectNear(keepWorld->transform()->position(), Vector3(1, 2, 3));
    ExpectNear(keepLocal->transform()->position(), Vector3(11, 2, 3));

    LearningActivity::SetScale(keepLocal, 2, 3, 4);
    LearningActivity::SetPosition(keepLocal, 5, 6, 7);
    ExpectNear(keepLocal->transform()->localScale, Vector3(2, 3, 4));
    ExpectNear(keepLocal->transform()->localPosition, Vector3(5, 6, 7));

    // A yaw of 45 is set first to show that SetRotation replaces the old angles: were it to add to
    // them, the yaw would still be there.
    keepLocal->transform()->SetLocalEulerAngles(Vector3(0, 45, 0));
    LearningActivity::SetRotation(keepLocal, 0, 0, 90);
    ExpectNear(keepLocal->transform()->localEulerAngles(), Vector3(0, 0, 90));

    LearningActivity::DestroyChilds(parent);
    Frames(1);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(LearningActivityTest, ObjectsGoBeforeTheObjectCameraOnItsLayer) {
    GameObject* cam = GameObject::Create("ObjectCamera");
    auto* loader = cam->AddComponent<CameraObject3DLoader>();
    const int layer = CameraObject3DLoader::ObjectOnlyLayer();
    EXPECT_EQ(engine::LayerMask::NameToLayer("ObjectOnlyInOneCamera"), layer);

    GameObject* plain = GameObject::Create("Plain");
    GameObject* plainChild = GameObject::Create("Child", plain);
    plain->transform()->localScale = Vector3(2, 2, 2);
    // This call moves the object to a fixed place under the camera and keeps its scale. It changes
    // the layer of the object alone, unlike PutObjectInCameraPosition below.
    loader->PutObjectInCamera(plain);
    EXPECT_EQ(plain->layer, layer);
    EXPECT_EQ(plainChild->layer, 0) << "only the object itself";
    EXPECT_EQ(plain->transform()->parent(), cam->transform());
    ExpectNear(plain->transform()->localPosition, Vector3(0, 0.98f, 4.16f));
    ExpectNear(plain->transform()->localScale, Vector3(2, 2, 2));

    struct Case {
        bool rotate;
        float expectedYaw;
    };
    // Both cases start at a yaw of 100. Without rotation it stays, and with it the object ends 30
    // degrees lower, at 70.
    for (const Case& c : {Case{false, 100.0f}, Case{true, 70.0f}}) {
        GameObject* obj = GameObject::Create("Model");
        GameObject* onDefault = GameObject::Create("Mesh", obj);
        GameObject* onUI = GameObject::Create("Label", onDefault);
        // The label hangs below a mesh on the default layer. The mesh changes layer and the label
        // does not, so each object is judged by its own layer, not by its parent's.
        onUI->layer = 5;
        obj->transform()->SetEulerAngles(Vector3(0, 100, 0));
        loader->PutObjectInCameraPosition(obj, Vector3(1, 2, 3), c.rotate);
        EXPECT_EQ(obj->layer, layer);
        EXPECT_EQ(onDefault->layer, layer);
        EXPECT_EQ(onUI->layer, 5) << "other layers stay";
        EXPECT_EQ(loader->lastObjectInCam.get(), obj);
        ExpectNear(obj->transform()->localPosition, Vector3(1, 2, 3));
        EXPECT_NEAR(obj->transform()->eulerAngles().y, c.expectedYaw, 1e-3f) << c.rotate;
    }
    // The Ref is copied before the call, so the check below follows the object itself and holds
    // whether or not the loader clears its field.
    engine::Ref<GameObject> last = loader->lastObjectInCam;
    loader->DestroyObjectInCamera();
    Frames(1);
    EXPECT_FALSE(last);
    EXPECT_TRUE(engine::Ref<GameObject>(plain)) << "only the last object goes";
}

}  // namespace
}  // namespace vandoria
