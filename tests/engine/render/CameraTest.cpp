/*
 * Tests how the main camera is chosen, where the aspect comes from, and how points and rays
 * convert between world, screen and viewport. The projection tests fix the screen at 1920 by 1080,
 * place a camera, and compare converted points with values worked out by hand or with the point
 * they started from. In a screen or viewport point, z is the distance in front of the camera, and
 * the way back to the world needs it.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::EngineTest {};

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("untagged")->AddComponent<Camera>();
    GameObject* off = GameObject::Create("off");
    off->tag = "MainCamera";
    off->AddComponent<Camera>()->SetEnabled(false);
    // Neither camera qualifies: one has no tag, the other has the tag but is disabled.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* on = GameObject::Create("on");
    on->tag = "MainCamera";
    Camera* cam = on->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    // The component itself stays enabled; the inactive object is enough to rule it out.
    on->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera* cam = GameObject::Create("c")->AddComponent<Camera>();
    Screen::SetResolution(1000, 500);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->SetAspect(0.75f);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
    cam->ResetAspect();
    // The screen changes after the reset, so an aspect frozen at the old 2.0 would fail: 300 / 600
    // is 0.5.
    Screen::SetResolution(300, 600);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
}

class CameraProjectionTest : public testsupport::EngineTest {
protected:
    // The pixel values in these tests, such as the centre at (960, 540), depend on this size.
    CameraProjectionTest() { Screen::SetResolution(1920, 1080); }
    Camera* MakeCamera(Vector3 position, Vector3 euler, bool ortho) {
        GameObject* go = GameObject::Create("Camera");
        Camera* c = go->AddComponent<Camera>();
        c->orthographic = ortho;
        go->transform()->localPosition = position;
        go->transform()->SetEulerAngles(euler);
        return c;
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraProjectionTest, WorldToScreenToWorldRoundTrips) {
    struct Case {
        const char* name;
        bool ortho;
        Vector3 position, euler;
    };
    const Case cameras[] = {
        {"perspective at the origin", false, {0, 0, 0}, {0, 0, 0}},
        {"perspective turned and raised", false, {3, 4, -10}, {25, -40, 10}},
        {"orthographic turned", true, {-2, 1, 5}, {0, 90, 0}},
    };
    for (const Case& c : cameras) {
        SCOPED_TRACE(c.name);
        Camera* cam = MakeCamera(c.position, c.euler, c.ortho);
        const Transform* t = cam->transform();
        // Built from the camera's own axes, so the points lie 7, 20 and 2 units ahead of it in
        // whatever pose it has.
        const Vector3 points[] = {t->position() + t->forward() * 7.0f,
                                  t->position() + t->forward() * 20.0f + t->right() * 3.0f,
                                  t->position() + t->forward() * 2.0f - t->up() * 0.5f};
        for (const Vector3& p : points) {
            Vector3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
            Vector3 v = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToWorldPoint(v), p, 1e-3f);
            // The ray through the screen point passes through the world point.
            Ray ray = cam->ScreenPointToRay(s);
            // The direction from the ray's origin to the point must equal the ray's own, which
            // also shows that the point lies ahead of the origin and not behind it.
            Vector3 toPoint = p - ray.origin;
            ExpectNear(toPoint.normalized(), ray.direction, 1e-3f);
        }
        // Removed at once, so the next case does not run beside this camera.
        DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraProjectionTest, ProjectionMatchesTheViewVolume) {
    Camera* persp = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    persp->fieldOfView = 90.0f;  // half height = distance
    ExpectNear(persp->WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(960, 540, 10), 1e-3f);
    // Half of 90 degrees has a tangent of 1, so at distance 10 the top edge is at y = 10, which is
    // pixel row 1080.
    ExpectNear(persp->WorldToScreenPoint(Vector3(0, 10, 10)), Vector3(960, 1080, 10), 1e-2f);
    float aspect = 1920.0f / 1080.0f;
    // The half width at distance 10 is 10 * 16 / 9, about 17.8, so this is the bottom left corner
    // of the view.
    ExpectNear(persp->WorldToViewportPoint(Vector3(-10 * aspect, -10, 10)), Vector3(0, 0, 10), 1e-4f);
    Ray r = persp->ScreenPointToRay(Vector3(960, 540, 0));
    ExpectNear(r.direction, Vector3::forward(), 1e-5f);
    // A ray starts on the near plane, not at the camera's position.
    EXPECT_NEAR(r.origin.z, persp->nearClipPlane, 1e-5f);

    Camera* ortho = MakeCamera({0, 0, -10}, {0, 0, 0}, true);
    // The size is half the height, so the view reaches 5 up and about 8.9 sideways at any
    // distance.
    ortho->orthographicSize = 5.0f;
    ExpectNear(ortho->WorldToScreenPoint(Vector3(5 * aspect, 5, 0)), Vector3(1920, 1080, 10), 1e-2f);
    // Three units ahead of a camera at z = -10 is z = -7.
    ExpectNear(ortho->ScreenToWorldPoint(Vector3(0, 0, 3)), Vector3(-5 * aspect, -5, -7), 1e-3f);
    // Orthographic rays are parallel: a corner pixel moves the origin and leaves the direction
    // alone.
    Ray o = ortho->ScreenPointToRay(Vector3(0, 1080, 0));
    ExpectNear(o.direction, Vector3::forward(), 1e-5f);
    ExpectNear(o.origin, Vector3(-5 * aspect, 5, -10 + ortho->nearClipPlane), 1e-3f);
    EXPECT_EQ(ortho->pixelRect(), Rect(0, 0, 1920, 1080));
}

}  // namespace
