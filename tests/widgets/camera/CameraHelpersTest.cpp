/*
 * Exercises small camera components frame by frame, at 64 frames a second: a viewport fitter,
 * presets, a scale fit, timed zooms and gradient blends. The fitters and presets act on the first
 * frame, so their fields are set before it runs. Zooms and blends take their first step inside the
 * call that starts them, so a test counts one step more than the frames it then lets pass. A new
 * call starts from whatever the camera shows at that moment.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "widgets/camera/AnimateCamera.h"
#include "widgets/camera/CameraGradientUtils.h"
#include "widgets/camera/CameraOrthographicSizes.h"
#include "widgets/camera/CameraPositions.h"
#include "widgets/camera/CameraRotations.h"
#include "widgets/camera/ScreenRatioFit.h"

namespace vandoria {
namespace {

using namespace engine;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
// Alpha is not compared.
void ExpectNear(const Color& a, const Color& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.r, b.r, eps);
    EXPECT_NEAR(a.g, b.g, eps);
    EXPECT_NEAR(a.b, b.b, eps);
}

// Keeps the keys in the order given. They are listed by rising time, since the blends treat the
// first and last key as the two ends.
ColorGradient Keys(std::initializer_list<std::pair<float, Color>> keys) {
    ColorGradient g;
    for (auto [time, color] : keys) g.keys.push_back({time, color});
    return g;
}

class CameraHelpersTest : public testsupport::EngineTest {
protected:
    Camera* MakeCamera(const std::string& name = "Main Camera") {
        GameObject* go = GameObject::Create(name);
        go->tag = "MainCamera";
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraHelpersTest, TheAspectFixerLettersOrPillarsTheViewportAboutItsCentre) {
    struct Case {
        int w, h;
        Rect start, expected;
    } cases[] = {
        {1920, 1080, Rect(0, 0, 1, 1), Rect(0, 0, 1, 1)},                 // exact: unchanged
        {2400, 1080, Rect(0, 0, 1, 1), Rect(0.1f, 0, 0.8f, 1)},           // too wide: bars at the sides
        {1080, 2400, Rect(0, 0, 1, 1), Rect(0, 0.37344f, 1, 0.253125f)},  // too tall: above and below
        {2400, 1080, Rect(0, 0, 1, 0.5f), Rect(0.3f, 0, 0.4f, 0.5f)},     // a lower-half view narrows on its own centre
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        Camera* cam = MakeCamera();
        cam->rect = c.start;
        // The ratio is height over width: 1080 / 1920 = 0.5625. At 2400x1080 the view may be 1080
        // / 0.5625 = 1920 wide, which is 0.8 of the screen and leaves 0.1 on each side. At
        // 1080x2400 it may be 607.5 high, or 0.253125 of the screen. The half-height view is 540
        // high, so 960 wide: 0.4, starting at 0.3.
        cam->gameObject()->AddComponent<CameraAspectRationFixer>()->aspect_ratio = 0.5625f;
        Frames(1);
        const Rect r = cam->rect;
        EXPECT_NEAR(r.x, c.expected.x, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.width, c.expected.width, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height, c.expected.height, 1e-4f) << c.w << "x" << c.h;
        if (c.w == 2400 && c.start.height == 1) {
            // The same bars in pixels: 0.1 of 2400 is 240, and 1920 further on is 2160.
            EXPECT_NEAR(cam->pixelRect().xMin(), 240, 0.01f);
            EXPECT_NEAR(cam->pixelRect().xMax(), 2160, 0.01f);
        }
        Destroy(cam->gameObject());
        // The frame lets the destruction take effect, so the next case does not share the screen
        // with this camera.
        Frames(1);
    }
}

TEST_F(CameraHelpersTest, ALinearZoomLandsExactlyAndAnEasedOneMayStopShort) {
    Camera* cam = MakeCamera();
    auto* animate = cam->gameObject()->AddComponent<AnimateCamera>();
    Frames(1);
    const Vector3 target(4, 2, -8);
    animate->ZoomTo(target, 2.0f, LERP_TYPE::LINEAR);
    // The call takes the first step at once.
    Frames(63);
    // 2 s are 128 steps; the one in the call and 63 frames make 64, so u is 0.5.
    ExpectNear(cam->transform()->position(), target * 0.5f, 1e-4f);
    Frames(65);
    EXPECT_EQ(cam->transform()->position(), target) << "128 steps of 1/128: on the target exactly";
    EXPECT_FALSE(animate->zoom.IsRunning());

    // Eased, the last step's curve of a u just above 1 is below 1: a hair short, never beyond.
    animate->ZoomTo(Vector3::zero(), 0.3f, LERP_TYPE::EASE_OUT);
    // 0.3 s are 19.2 steps, so the 20th ends the run with u = 20 / 19.2, about 1.04.
    Frames(40);
    EXPECT_FALSE(animate->zoom.IsRunning());
    const Vector3 end = cam->transform()->position();
    EXPECT_LT(end.magnitude(), 0.03f);
    // More than 0 shows that the camera is not put on the target once the run ends.
    EXPECT_GT(end.magnitude(), 0.0f);
}

TEST_F(CameraHelpersTest, ANewZoomReplacesTheRunningOneFromWhereTheCameraIs) {
    Camera* cam = MakeCamera();
    auto* animate = cam->gameObject()->AddComponent<AnimateCamera>();
    Frames(1);
    animate->ZoomTo(Vector3(8, 0, 0), 1.0f, LERP_TYPE::LINEAR);
    Frames(31);  // 32 steps: half way
    EXPECT_NEAR(cam->transform()->position().x, 4, 1e-4f);
    animate->ZoomTo(Vector3(4, 4, 0), 1.0f, LERP_TYPE::LINEAR);
    // The new path leaves from x = 4, so only y still has to change; 70 frames outlast its 64
    // steps.
    Frames(70);
    ExpectNear(cam->transform()->position(), Vector3(4, 4, 0));
}

TEST_F(CameraHelpersTest, NoTimeIsOneStepToTheEndWhateverTheCurve) {
    Camera* cam = MakeCamera();
    auto* animate = cam->gameObject()->AddComponent<AnimateCamera>();
    auto* sky = cam->gameObject()->AddComponent<CameraGradientUtils>();
    Frames(1);
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    // Zero and negative times behave alike, and here even an eased curve must land exactly, unlike
    // the 0.3 s zoom, which stops a little short.
    const struct {
        float seconds;
        LERP_TYPE curve;
    } cases[] = {
        {0, LERP_TYPE::EASE_IN}, {0, LERP_TYPE::SMOOTHERSEP}, {-1, LERP_TYPE::LINEAR}, {-2, LERP_TYPE::EASE_OUT}};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Each case has its own x, so a zoom that did nothing cannot pass on the position left by
        // the case before.
        const Vector3 target(static_cast<float>(++i), 2, -3);
        animate->ZoomTo(target, c.seconds, c.curve);
        Frames(2);
        EXPECT_EQ(cam->transform()->position(), target);
        EXPECT_FALSE(animate->zoom.IsRunning());
        // Back to red for every case, so the blue checked below can only come from this case's
        // update.
        sky->SetCameraGradient(Keys({{0, red}, {1, red}}));
        sky->UpdateGradient(Keys({{0, blue}, {1, blue}}), c.seconds);
        Frames(2);
        ExpectNear(cam->backgroundGradient->keys.back().color, blue);
        EXPECT_FALSE(sky->gradientUpdate.IsRunning());
    }
}

TEST_F(CameraHelpersTest, AParentedCamerasZoomStartsFromItsWorldPositionAndWritesALocalOne) {
    GameObject* rig = GameObject::Create("Rig");
    rig->transform()->SetPosition(Vector3(10, 0, 0));
    Camera* cam = MakeCamera();
    // With false the local position is kept, so the camera moves along with the rig to world x 10.
    cam->transform()->SetParent(rig->transform(), false);
    auto* animate = cam->gameObject()->AddComponent<AnimateCamera>();
    Frames(1);
    ASSERT_EQ(cam->transform()->position(), Vector3(10, 0, 0));
    // The first step (1/64 of a second of one) starts from the world x 10 and writes locally.
    animate->ZoomTo(Vector3::zero(), 1.0f, LERP_TYPE::LINEAR);
    EXPECT_NEAR(cam->transform()->localPosition.x, 10 * (1 - 1.0f / 64), 1e-4f);
    // Local 10 x 63/64 is 9.84, and under a rig at 10 that is 19.84 in the world.
    EXPECT_NEAR(cam->transform()->position().x, 10 + 10 * (1 - 1.0f / 64), 1e-4f);
    Frames(70);
    EXPECT_EQ(cam->transform()->localPosition, Vector3::zero());
    EXPECT_EQ(cam->transform()->position(), Vector3(10, 0, 0)) << "the local target, under the rig";
}

TEST_F(CameraHelpersTest, PresetsApplyAtStartAndTheFirstReturnsOnDisable) {
    Camera* cam = MakeCamera();
    GameObject* go = cam->gameObject();
    auto* positions = go->AddComponent<CameraPositions>();
    // The position and rotation lists start with five entries each; the test replaces them with
    // shorter ones to reach past their ends.
    ASSERT_EQ(positions->positions.size(), 5u);
    positions->positions = {Vector3(0, 1, -10), Vector3(5, 1, -10), Vector3(9, 2, -6)};
    // The enumerators count from 1, so CAMERA_POSITION_3 picks index 2, while sizeIndex below is a
    // plain index from 0.
    positions->cameraPosition = CAMERA_POSITION::CAMERA_POSITION_3;
    auto* rotations = go->AddComponent<CameraRotations>();
    ASSERT_EQ(rotations->rotations.size(), 5u);
    rotations->rotations = {Vector3(10, 0, 0), Vector3(0, 90, 0)};
    rotations->cameraRotation = CAMERA_ROTATION::CAMERA_ROTATION_2;
    auto* sizes = go->AddComponent<CameraOrthographicSizes>();
    sizes->cam = cam;
    sizes->sizes = {5, 7.5f};
    sizes->sizeIndex = 1;
    Frames(1);
    EXPECT_EQ(go->transform()->position(), Vector3(9, 2, -6));
    ExpectNear(go->transform()->eulerAngles(), Vector3(0, 90, 0), 1e-3f);
    EXPECT_EQ(cam->orthographicSize, 7.5f);

    // Beyond the lists: nothing moves.
    positions->cameraPosition = CAMERA_POSITION::CAMERA_POSITION_5;
    // Position 5 is index 4 of a list of three. Rotation 10 is far past a list of two, and size
    // index 2 equals the length of its list, the nearest value out of range.
    positions->UpdatePosition();
    rotations->cameraRotation = CAMERA_ROTATION::CAMERA_ROTATION_10;
    rotations->UpdateRotation();
    sizes->sizeIndex = 2;
    sizes->UpdateSize();
    EXPECT_EQ(go->transform()->position(), Vector3(9, 2, -6));
    ExpectNear(go->transform()->eulerAngles(), Vector3(0, 90, 0), 1e-3f);
    EXPECT_EQ(cam->orthographicSize, 7.5f);

    // Switched off, whatever preset it showed: the first.
    positions->SetEnabled(false);
    // The first preset is back as soon as SetEnabled returns; no frame is needed.
    EXPECT_EQ(go->transform()->position(), Vector3(0, 1, -10));
    rotations->SetEnabled(false);
    ExpectNear(go->transform()->eulerAngles(), Vector3(10, 0, 0), 1e-3f);
}

TEST_F(CameraHelpersTest, InPortraitTheFitScalesByWidthOverHeightAndKeepsItInLandscape) {
    Screen::SetResolution(1080, 2400);
    GameObject* board = GameObject::Create("Board");
    board->AddComponent<AspectRatioFit>();
    Frames(1);
    // 1080 / 2400 = 0.45 on all three axes.
    ExpectNear(board->transform()->localScale, Vector3(0.45f, 0.45f, 0.45f));
    Screen::SetResolution(2400, 1080);
    // Landscape leaves the scale from the last portrait frame instead of returning to 1.
    Frames(2);
    ExpectNear(board->transform()->localScale, Vector3(0.45f, 0.45f, 0.45f));
    Screen::SetResolution(1000, 2000);
    board->GetComponent<AspectRatioFit>()->baseScale = 2;
    Frames(1);
    // 1000 / 2000 is 0.5, times the base scale of 2.
    ExpectNear(board->transform()->localScale, Vector3(1, 1, 1));
}

TEST_F(CameraHelpersTest, AGradientBlendMovesOnlyTheEndKeysAndLandsOnTheTarget) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1), white(1, 1, 1, 1), black(0, 0, 0, 1);
    Camera* cam = MakeCamera();
    auto* sky = cam->gameObject()->AddComponent<CameraGradientUtils>();
    Frames(1);
    sky->SetCameraGradient(Keys({{0, red}, {0.4f, green}, {1, blue}}));
    ASSERT_TRUE(cam->backgroundGradient);

    sky->UpdateGradient(Keys({{0, white}, {0.5f, red}, {1, black}}), 0.5f);
    // The first step (u = 1/32) moves each end 1/32 of the way; the next, from there, 2/32.
    ExpectNear(cam->backgroundGradient->keys.front().color, Color::LerpUnclamped(red, white, 1.0f / 32));
    Frames(1);
    // Each step starts from the colour the step before left, not from the original red. In green
    // that is 1/32 = 0.031 after one step and 0.031 + 0.969 x 2/32 = 0.092 after two, where a
    // straight line would be at 0.0625.
    const Color afterTwo = Color::LerpUnclamped(Color::LerpUnclamped(red, white, 1.0f / 32), white, 2.0f / 32);
    ExpectNear(cam->backgroundGradient->keys.front().color, afterTwo);
    EXPECT_GT(afterTwo.g, Color::LerpUnclamped(red, white, 2.0f / 32).g) << "ahead of a straight line";
    Frames(40);
    const ColorGradient& g = *cam->backgroundGradient;
    ASSERT_EQ(g.keys.size(), 3u);
    ExpectNear(g.keys[0].color, white);
    // The middle key keeps its own green and its time 0.4, although the target has a red key at
    // 0.5.
    ExpectNear(g.keys[1].color, green);
    ExpectNear(g.keys[2].color, black);
    EXPECT_EQ(g.keys[1].time, 0.4f);
    EXPECT_EQ(g.keys[2].time, 1.0f);
    EXPECT_FALSE(sky->gradientUpdate.IsRunning());
}

TEST_F(CameraHelpersTest, OneKeyGradientsBlendTheirEndsToOneColour) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1), white(1, 1, 1, 1);
    Camera* cam = MakeCamera();
    auto* sky = cam->gameObject()->AddComponent<CameraGradientUtils>();
    Frames(1);
    // A one-key target: both ends of the background take its colour.
    sky->SetCameraGradient(Keys({{0, red}, {0.5f, green}, {1, blue}}));
    sky->UpdateGradient(Keys({{0.3f, white}}), 0.25f);
    // 0.25 s are 16 steps, so 20 frames see the blend finished.
    Frames(20);
    ExpectNear(cam->backgroundGradient->keys.front().color, white);
    ExpectNear(cam->backgroundGradient->keys.back().color, white);
    ExpectNear(cam->backgroundGradient->keys[1].color, green);
    // A one-key background: its key ends with the colour of the target's last key.
    sky->SetCameraGradient(Keys({{0.2f, red}}));
    sky->UpdateGradient(Keys({{0, green}, {1, blue}}), 0.25f);
    Frames(20);
    ASSERT_EQ(cam->backgroundGradient->keys.size(), 1u);
    // The only key is first and last at once; the blend towards the target's last key settles it,
    // so it ends blue and not green.
    ExpectNear(cam->backgroundGradient->keys[0].color, blue);
    EXPECT_EQ(cam->backgroundGradient->keys[0].time, 0.2f);
}

}  // namespace
}  // namespace vandoria
