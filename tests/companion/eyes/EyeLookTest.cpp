/*
 * Checks how an eye turns its look direction toward a target within a cone around the rest
 * direction that its parent gives it. The fixture hangs an inactive eye on a head one unit above
 * the origin and leaves the target at the origin. Tests set the eye's fields, switch it on, step
 * frames of 1/64 s and compare directions as angles in degrees.
 */
#include "companion/eyes/EyeLook.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"

#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Vector3;
using vandoria::EyeLook;

namespace {

constexpr float kDt = 1.0f / 64.0f;

float AngleBetween(const Vector3& a, const Vector3& b) {
    const float c = glm::dot<3, float>(glm::normalize(glm::vec3(a)), glm::normalize(glm::vec3(b)));
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    return std::acos(std::clamp(c, -1.0f, 1.0f)) * 180.0f / 3.1415927f;
}

class EyeLookTest : public testsupport::EngineTest {
protected:
    EyeLookTest() {
        head = GameObject::Create("head");
        head->transform()->SetPosition({0, 1, 0});
        GameObject* bone = GameObject::Create("eye", head);
        // Inactive before the component is added, so a test can set fields such as
        // targetIsMainCamera before activation acts on them.
        bone->SetActive(false);
        eye = bone->AddComponent<EyeLook>();
        eye->vec = {0, 0, 3};  // looks along +z, normalised at start
        target = GameObject::Create("target")->transform();
    }
    Vector3 Look() const { return eye->transform()->TransformDirection(eye->vec); }
    GameObject* head = nullptr;
    EyeLook* eye = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(EyeLookTest, SnapsOntoATargetInsideTheConeAndStopsAtItsEdgeOutside) {
    eye->gameObject()->SetActive(true);
    Frames(1, kDt);
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(eye->vec)), 1.0f);
    eye->target = target;

    target->SetPosition({1, 1, 5});  // about 11 degrees off the rest direction
    Frames(1, kDt);
    EXPECT_NEAR(AngleBetween(Look(), {1, 0, 5}), 0.0f, 0.05f);

    target->SetPosition({5, 1, 1});  // about 79 degrees off: held at the 30-degree edge
    Frames(1, kDt);
    EXPECT_NEAR(AngleBetween(Look(), {0, 0, 1}), 30.0f, 0.05f);
    EXPECT_NEAR(AngleBetween(Look(), {5, 0, 1}), 78.69f - 30.0f, 0.05f) << "toward the target";

    // The rest direction is the parent's: turning the head carries the cone.
    head->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // A yaw of 90 degrees carries the rest direction from +z to +x, so this target lies on the new
    // axis and is met exactly.
    target->SetPosition({5, 1, 0});
    Frames(1, kDt);
    EXPECT_NEAR(AngleBetween(Look(), {1, 0, 0}), 0.0f, 0.05f);
}

TEST_F(EyeLookTest, LookSpeedTurnsAShareOfTheAnglePerSecond) {
    eye->look_speed = 16.0f;  // a quarter per 1/64 s frame
    eye->target = target;
    eye->gameObject()->SetActive(true);
    Frames(1, kDt);
    EXPECT_EQ(eye->getInitLookSpeed(), 16.0f);
    target->SetPosition({1, 1, 5});
    // Measured, not computed: the first frame already had a target, at the origin straight below
    // the eye, so the look may have left +z.
    const float before = AngleBetween(Look(), {1, 0, 5});
    Frames(1, kDt);
    EXPECT_NEAR(AngleBetween(Look(), {1, 0, 5}), before * 0.75f, 0.05f);
}

TEST_F(EyeLookTest, TargetOnTheAxisOrNoTargetTurnsNothing) {
    eye->gameObject()->SetActive(true);
    Frames(1, kDt);
    const engine::Quaternion rest = eye->transform()->rotation();
    Frames(3, kDt);
    EXPECT_EQ(eye->transform()->rotation(), rest) << "no target";
    eye->target = target;
    target->SetPosition({0, 1, 7});
    Frames(3, kDt);
    EXPECT_EQ(eye->transform()->rotation(), rest);
}

TEST_F(EyeLookTest, MainCameraTargetWhenAskedAndAngleDifferences) {
    auto* cam = GameObject::Create("camera")->AddComponent<engine::Camera>();
    cam->gameObject()->tag = "MainCamera";
    eye->targetIsMainCamera = true;
    eye->gameObject()->SetActive(true);
    ASSERT_EQ(engine::Camera::main(), cam);
    // Checked without stepping a frame, so the camera must be taken up by the activation itself.
    EXPECT_EQ(eye->target.get(), cam->transform());

    struct Case {
        float a, b, d;
    };
    // The difference a - b is wrapped by whole turns: 10 - 350 = -340 becomes 20, and 350 - 10 =
    // 340 becomes -20. Exactly half a turn stays +180.
    for (const Case& c :
         {Case{10, 350, 20}, Case{350, 10, -20}, Case{90, 30, 60}, Case{-170, 170, 20}, Case{180, 0, 180}}) {
        EXPECT_FLOAT_EQ(EyeLook::ad(c.a, c.b), c.d) << c.a << " - " << c.b;
    }
    EXPECT_EQ(EyeLook::ad3({10, 90, 0}, {350, 30, 0}), Vector3(20, 60, 0));
}

}  // namespace
