// Which renderers the cameras see at the end of a frame, and the calls a change makes.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Counts the visibility calls its object receives. The counts are plain fields that a copied
// object inherits, which the last check in this file depends on.
struct Watcher : Behaviour {
    int shown = 0, hidden = 0;
    void OnBecameVisible() override { ++shown; }
    void OnBecameInvisible() override { ++hidden; }
};
ENGINE_COPYABLE(Watcher);

class RendererVisibilityTest : public testsupport::EngineTest {
protected:
    // A camera at the origin looking along +z (60 degrees, square view, clip 0.3 to 100).
    Camera* MakeCamera(bool orthographic = false) {
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->orthographic = orthographic;
        cam->orthographicSize = 5.0f;
        cam->farClipPlane = 100.0f;
        // A fixed square aspect makes the horizontal half-width equal to the vertical one, so the
        // positions in the tests do not depend on a window size.
        cam->SetAspect(1.0f);
        return cam;
    }
    // A unit cube's renderer at `at`.
    static MeshRenderer* Cube(Vector3 at) {
        GameObject* g = GameObject::Create("Cube");
        g->transform()->SetPosition(at);
        g->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Cube();
        return g->AddComponent<MeshRenderer>();
    }
};

// The whole cube counts, not only its centre. At a depth of 10 the half-width is 10 * tan(30),
// about 5.77, and at the cube's back face (10.5) about 6.06. A cube centred at x = 6.1 starts at
// 5.6, so its back corner is in view, while one at y = 8 starts at 7.5 and is out.
TEST_F(RendererVisibilityTest, BoundsAgainstTheViewVolume) {
    // The orthographic view reaches 5 units each way: a cube at 4.8 covers 4.3 to 5.3 and overlaps
    // it, one at -6 ends at -5.5 and does not. The cube at 101 begins at 100.5, just past the far
    // plane, and the one at the origin reaches 0.5, beyond the near plane at 0.3.
    struct Case {
        const char* what;
        bool orthographic;
        Vector3 at;
        bool seen;
    } cases[] = {
        {"ahead", false, Vector3(0, 0, 10), true},
        {"behind", false, Vector3(0, 0, -10), false},
        {"past the far plane", false, Vector3(0, 0, 101), false},
        {"inside the near plane's box", false, Vector3(0, 0, 0), true},
        {"far to the right", false, Vector3(20, 0, 10), false},
        {"over the right edge by a corner", false, Vector3(6.1f, 0, 10), true},
        {"above the top", false, Vector3(0, 8, 10), false},
        {"orthographic, beside the centre", true, Vector3(4.8f, -4.8f, 50), true},
        {"orthographic, left of the view", true, Vector3(-6, 0, 50), false},
        {"orthographic, behind", true, Vector3(0, 0, -2), false},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.orthographic);
        MeshRenderer* r = Cube(c.at);
        EXPECT_FALSE(r->isVisible()) << c.what << ": seen before any frame ended";
        Frames(1);
        EXPECT_EQ(r->isVisible(), c.seen) << c.what;
        // All cases run in one scene, so both objects must be gone before the next one starts. A
        // perspective camera left over would see the orthographic cases' cubes ahead of it and
        // spoil their results.
        Destroy(cam->gameObject());
        Destroy(r->gameObject());
        Frames(1);
    }
}

TEST_F(RendererVisibilityTest, OnlyEnabledCamerasThatShowTheLayerCount) {
    Camera* cam = MakeCamera();
    MeshRenderer* r = Cube(Vector3(0, 0, 10));
    r->gameObject()->layer = 17;
    Frames(1);
    EXPECT_TRUE(r->isVisible());

    // Clears only bit 17, the cube's layer, and keeps every other layer in the mask.
    cam->cullingMask = ~(1 << 17);
    Frames(1);
    EXPECT_FALSE(r->isVisible()) << "a camera that leaves out the layer";

    Camera* other = MakeCamera();
    Frames(1);
    EXPECT_TRUE(r->isVisible()) << "a second camera that shows it";
    other->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(r->isVisible()) << "a disabled camera";

    // Lets the first camera show layer 17 again, so that the disabled renderer, and after it the
    // inactive object, is the only reason left for not being seen.
    cam->cullingMask = ~0;
    r->enabled = false;
    Frames(1);
    EXPECT_FALSE(r->isVisible()) << "a disabled renderer";
    r->enabled = true;
    r->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(r->isVisible()) << "an inactive object";
}

// Entering and leaving the view each call once, at the frame's end, on enabled behaviours.
TEST_F(RendererVisibilityTest, AChangeCallsItsObjectsBehavioursOnce) {
    MakeCamera();
    MeshRenderer* r = Cube(Vector3(0, 0, 10));
    auto* w = r->gameObject()->AddComponent<Watcher>();
    auto* off = r->gameObject()->AddComponent<Watcher>();
    off->SetEnabled(false);
    // Three frames instead of one show that the call comes with the change and is not repeated
    // while the cube stays in view.
    Frames(3);
    EXPECT_EQ(w->shown, 1);
    EXPECT_EQ(w->hidden, 0);

    r->transform()->SetPosition(Vector3(0, 0, -10));
    Frames(3);
    EXPECT_EQ(w->shown, 1);
    EXPECT_EQ(w->hidden, 1);

    r->transform()->SetPosition(Vector3(1, 1, 20));
    Frames(1);
    EXPECT_EQ(w->shown, 2);
    EXPECT_EQ(off->shown + off->hidden, 0) << "a disabled behaviour is not told";

    // A copy starts unseen and is told when its first frame ends.
    GameObject* copy = Object::Instantiate(r->gameObject());
    ASSERT_TRUE(copy);
    Frames(1);
    EXPECT_TRUE(copy->GetComponent<MeshRenderer>()->isVisible());
    // The original was told twice, so the copy's watcher starts at 2 and reaches 3. The original
    // stays in view during this frame and its own count remains 2. Index 0 is the copy of the
    // enabled watcher, which was added first.
    EXPECT_EQ(copy->GetComponents<Watcher>()[0]->shown, w->shown + 1) << "its watcher copied the count, then was told";
}

}  // namespace
