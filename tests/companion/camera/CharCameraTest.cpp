/*
 * Drives the companion's follow camera through simulated frames and checks where it stands, what
 * it follows, and how its zoom, fade and view angle change. Most tests place a companion through
 * the shared fixture, build a camera with MakeCamera, then advance time in steps of kDt. They read
 * the camera's fields directly, so an expectation depends on how much time has already run in that
 * test. The tour tests let six seconds pass first, because the camera starts with its smoothing
 * times at zero. The closing tests cover the scene's camera builder and the separate touch
 * rotation component.
 */
#include "companion/camera/CharCamera.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/FileIO.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"

#include "companion/camera/CameraClimateValues.h"
#include "companion/camera/CameraTouchRotation.h"
#include "companion/camera/CharCameraBuilder.h"
#include "companion/joystick/JoyStick.h"
#include "companion/world/CompanionWorldFixture.h"

using engine::Vector3;
using vandoria::CharCamera;
using vandoria::DataManager;

namespace companiontest {
namespace {

class CharCameraTest : public CompanionWorldTest {
protected:
    // The batch stays open until return, so the projection, offset and wait are in place before it
    // ends. The first test depends on this order: it finds the camera at offsetCamera straight
    // after the call, before a frame has run.
    CharCamera* MakeCamera(bool orthographic, float waitBeforeActive = 0.0f) {
        engine::AwakeBatch batch(*player);
        engine::GameObject* g = engine::GameObject::Create("WorldCamera");
        auto* cam = g->AddComponent<engine::Camera>();
        cam->orthographic = orthographic;
        auto* c = g->AddComponent<CharCamera>();
        c->offsetCamera = {0, 10, -10};
        c->waitTimeBeforeActive = waitBeforeActive;
        return c;
    }
    // The knob needs a parent under a canvas, so the chain is canvas, base, knob. The perspective
    // test calls this before it makes its camera.
    void Joystick() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* base = engine::RectTransform::Create("base", canvas->transform());
        engine::RectTransform::Create("knob", base)->gameObject()->AddComponent<vandoria::JoyStick>();
    }
};

TEST_F(CharCameraTest, OneInstanceAndAStartWithoutSmoothing) {
    Companion({3, 0, 3}, true);
    CharCamera* cam = MakeCamera(true);
    EXPECT_EQ(CharCamera::instance, cam);
    EXPECT_EQ(cam->transform()->position(), Vector3(0, 10, -10));
    CharCamera* second = MakeCamera(true);
    // Held as a Ref because the second camera's object is destroyed within the next frame. The Ref
    // then tests false, where a raw pointer could not be checked.
    engine::Ref<engine::GameObject> secondObject = second->gameObject();
    Frames(1, kDt);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(CharCamera::instance, cam);

    EXPECT_EQ(cam->objectToFollow.get(), core->gameObject());
    EXPECT_FLOAT_EQ(cam->smoothTimeMove, 0.0f);
    EXPECT_FLOAT_EQ(cam->smoothTimeRotate, 0.0f);
    // With both smoothing times at zero, one frame is enough to put the camera at the companion's
    // position plus the offset.
    EXPECT_LT(Vector3::Distance(cam->transform()->position(), position() + Vector3(0, 10, -10)), 0.01f);
    // The zero smoothing is temporary: five seconds later the ordinary times of 0.3 for moving and
    // 2.0 for turning are in force.
    player->RunFor(5.0f, kDt);
    EXPECT_FLOAT_EQ(cam->smoothTimeMove, 0.3f);
    EXPECT_FLOAT_EQ(cam->smoothTimeRotate, 2.0f);
}

TEST_F(CharCameraTest, OrthographicFollowWaitsSkipsPinchesAndZoomsToAFloor) {
    Companion({3, 0, 3}, true);
    CharCamera* cam = MakeCamera(true, 1.0f);
    // Two frames fall short of the 1 s wait given to MakeCamera, so the camera must still stand
    // where it was created.
    Frames(2, kDt);
    EXPECT_EQ(cam->transform()->position(), Vector3(0, 10, -10));  // not active yet
    player->RunFor(1.0f, kDt);
    const Vector3 followed = position() + Vector3(0, 10, -10);
    EXPECT_LT(Vector3::Distance(cam->transform()->position(), followed), 0.01f);

    // The agent is switched off so that the companion stays at the point written to its transform,
    // which the camera has to reach later.
    agent->DisableAgent();
    core->transform()->SetPosition({8, 0, 8});
    const Vector3 before = cam->transform()->position();
    const engine::Quaternion turned = cam->transform()->rotation();
    // Two fingers down mean a pinch. The target has just jumped away, so an unchanged position and
    // rotation over three frames show that following is skipped, not merely finished.
    engine::InputSimulator::PressFinger(0, {100, 100});
    engine::InputSimulator::PressFinger(1, {200, 100});
    Frames(3, kDt);
    EXPECT_EQ(cam->transform()->position(), before);
    EXPECT_EQ(cam->transform()->rotation(), turned);
    engine::InputSimulator::ReleaseFinger(0);
    engine::InputSimulator::ReleaseFinger(1);
    Frames(2, kDt);
    // Following resumes once the fingers are up: (8, 0, 8) plus the offset (0, 10, -10) gives (8,
    // 10, -2).
    EXPECT_LT(Vector3::Distance(cam->transform()->position(), Vector3(8, 10, -2)), 0.01f);
    EXPECT_TRUE(cam->leanCameraZoom->enabled());

    // The size starts at 2 and falls by about 1 in the first second. The longer run then has to
    // end exactly on MIN_ZOOM_SIZE, which shows that zooming stops there.
    cam->thisCamera->orthographicSize = 2.0f;
    cam->ZoomIn();
    player->RunFor(1.0f, kDt);
    EXPECT_NEAR(cam->thisCamera->orthographicSize, 1.0f, 0.05f);
    player->RunFor(5.0f, kDt);  // the Loader may take long
    EXPECT_FLOAT_EQ(cam->thisCamera->orthographicSize, CharCamera::MIN_ZOOM_SIZE);
}

// Stepping the fade twice per frame would already give 0 at 2.0 s instead of 0.5, so the middle
// cases catch a double update.
TEST_F(CharCameraTest, FadeAdvancesOncePerFrameFromOneSecondAfterCreation) {
    CharCamera* cam = MakeCamera(true);
    struct Case {
        float at, alpha;
    };
    // Opaque for the first second, then clear over 2 s at speed 0.5.
    const Case cases[] = {{0.5f, 1.0f}, {0.99f, 1.0f}, {2.0f, 0.5f}, {2.5f, 0.25f}, {3.1f, 0.0f}};
    // The times must rise from case to case, since the run only goes forward. The expected value
    // is 1 - 0.5 x (at - 1), held at zero: at 2.5 s that is 1 - 0.75 = 0.25, and at 3.1 s it would
    // be -0.05, so 0.
    for (const Case& c : cases) {
        player->RunUntil([&] { return engine::Time::time() >= c.at; }, 5, kDt);
        EXPECT_NEAR(cam->fadeAlpha(), c.alpha, 0.02f) << c.at;
        EXPECT_NEAR(cam->fadeOverlay->color.a, c.alpha, 0.02f) << c.at;
    }
    // Fading out runs the other way at the same speed: from 0, one second at 0.5 gives 0.5.
    cam->FadeOut();
    player->RunFor(1.0f, kDt);
    EXPECT_NEAR(cam->fadeAlpha(), 0.5f, 0.02f);
}

TEST_F(CharCameraTest, PerspectiveFollowNearsWallsAndEasesTheViewAngle) {
    Companion({3, 0, 3}, true);
    Joystick();
    CharCamera* cam = MakeCamera(false);
    Frames(2, kDt);
    // The lean zoom component is off for a perspective camera, while the orthographic test finds
    // it on.
    EXPECT_FALSE(cam->leanCameraZoom->enabled());
    // The two frames already run are subtracted, so the reading falls half a second after
    // creation. The view angle eases from 33 to 60 in one second, which makes the midpoint 33 +
    // 13.5 = 46.5.
    player->RunFor(0.5f - 2 * kDt, kDt);
    EXPECT_NEAR(cam->thisCamera->fieldOfView, 33 + 0.5f * 27, 1.0f);
    player->RunFor(0.6f, kDt);
    EXPECT_FLOAT_EQ(cam->thisCamera->fieldOfView, 60.0f);
    // In perspective the camera stands 3.5 up and 3 along z from the companion, the values of
    // distance3Dy and distance3Dz, and not at offsetCamera.
    EXPECT_LT(Vector3::Distance(cam->transform()->position(), position() + Vector3(0, 3.5f, 3)), 0.01f);

    // The flag is set by hand, without a real wall. The distance shrinks quickly, from 3 to about
    // 2.5 in 0.05 s, and then stops at 2.
    cam->touchingWalls = true;
    player->RunFor(0.05f, kDt);
    EXPECT_NEAR(cam->distance3Dz, 2.5f, 0.11f);
    player->RunFor(1.0f, kDt);
    EXPECT_FLOAT_EQ(cam->distance3Dz, 2.0f);
    cam->touchingWalls = false;
    const float left = engine::Time::time();
    // With the agent off the companion stands still during the wait. If it moved, the camera could
    // return to its full distance and the next check would fail.
    agent->DisableAgent();
    player->RunUntil([&] { return engine::Time::time() > left + 1.55f; }, 2, kDt);
    EXPECT_FLOAT_EQ(cam->distance3Dz, 2.0f);  // the target has not moved since the contact
    // The first movement after the wait restores the full distance in a single frame, with no
    // easing back from 2 to 3.
    core->transform()->SetPosition({5, 0, 3});
    Frames(1, kDt);
    EXPECT_FLOAT_EQ(cam->distance3Dz, 3.0f);
    EXPECT_FLOAT_EQ(cam->distance3Dy, 3.5f);
}

TEST_F(CharCameraTest, HintToursHideTheBarOnlyOnceAndBringItBack) {
    Companion({3, 0, 3}, true);
    CharCamera* cam = MakeCamera(true);
    engine::GameObject* hint = engine::GameObject::Create("hint");
    hint->transform()->SetPosition({15, 0, 15});
    // Lets the unsmoothed start pass, so that smoothTimeMove can be expected back at 0.3 after
    // each tour.
    player->RunFor(6.0f, kDt);
    struct Case {
        int onboarding;
        bool barHidden, agentBack;
    };
    // The order matters: the case with onboarding completed comes last and leaves that value set,
    // which the overlapping tours below need for the bar to be hidden.
    for (const Case c : {Case{0, false, false}, Case{1, true, true}}) {
        SCOPED_TRACE(c.onboarding);
        DataManager::ONBOARDING_COMPLETED_APP = c.onboarding;
        // Switched on again for each case, because the tour with onboarding at 0 leaves the agent
        // off.
        agent->EnableAgent();
        engine::Debug::Capture log;
        cam->ShowHintLocation(hint, "hint_missing_key");
        EXPECT_TRUE(log.Contains("<hint><onboarding> >> Not have clipHint hint_missing_key"));
        EXPECT_EQ(cam->displayedUI, !c.barHidden);
        EXPECT_FALSE(world.voices);
        EXPECT_FALSE(agent->AgentEnabled());
        EXPECT_EQ(cam->objectToFollow.get(), hint);
        EXPECT_FLOAT_EQ(cam->smoothTimeRotate, 0.0f);
        // Just past the 2 s banner time the camera has gone back to the companion. The further
        // second brings the total to 3.05 s, past the bar's return at 3 s.
        player->RunFor(2.05f, kDt);
        EXPECT_EQ(cam->objectToFollow.get(), core->gameObject());
        // The banner time is 2 s: the bar is back 1 s later.
        EXPECT_EQ(cam->displayedUI, !c.barHidden);
        player->RunFor(1.0f, kDt);
        EXPECT_TRUE(cam->displayedUI);
        EXPECT_FLOAT_EQ(cam->smoothTimeMove, 0.3f);
        EXPECT_EQ(agent->AgentEnabled(), c.agentBack);
        // The tour switched the voices off; they are set back by hand so that the next case can
        // see them go off again.
        world.voices = true;
    }
    // A second tour while the first hides the bar: not hidden again, back 1 s after its own
    // banner time.
    cam->ShowHintLocation(hint, "a");
    player->RunFor(1.0f, kDt);
    cam->ShowHintLocation(hint, "b");
    EXPECT_FALSE(cam->displayedUI);
    // The first tour alone would show the bar 3 s after its start, which is 2 s into the second
    // one. Still hidden at 2.9 s and shown at 3.1 s, the bar follows the second tour.
    player->RunFor(2.9f, kDt);
    EXPECT_FALSE(cam->displayedUI);
    player->RunFor(0.2f, kDt);
    EXPECT_TRUE(cam->displayedUI);
}

// A silent 8 kHz mono 16-bit WAV of `seconds`.
std::string SilentWav(float seconds) {
    // Two bytes per sample: 3.5 s gives 28000 samples and 56000 bytes.
    const uint32_t samples = static_cast<uint32_t>(seconds * 8000), bytes = samples * 2;
    std::string w;
    // The bytes are copied as they lie in memory, and WAV fields are little-endian, so the helper
    // relies on a little-endian host.
    auto u32 = [&](uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
    w += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + bytes);
    w += "WAVEfmt ";
    // The format chunk holds 16 bytes: PCM, one channel, 8000 samples per second, 16000 bytes per
    // second, 2 bytes per frame, 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    w += "data";
    u32(bytes);
    w.append(bytes, '\0');
    return w;
}

TEST_F(CharCameraTest, AHintClipSetsTheBannerTime) {
    Companion({3, 0, 3}, true);
    DataManager::ONBOARDING_COMPLETED_APP = 1;
    // The language picks the last folder of the clip's path, so it must match the EN folder
    // created below.
    DataManager::lang = vandoria::LANGUAGE::EN;
    CharCamera* cam = MakeCamera(true);
    player->RunFor(6.0f, kDt);
    testsupport::TempDir res;
    const std::string folder = res.path() + "/Companion/Sounds/Hints/EN";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::WriteFileAtomic(folder + "/hint_portal.wav", SilentWav(3.5f)));
    engine::Resources::SetRoot(res.path());
    engine::Debug::Capture log;
    cam->ShowHintLocation(engine::GameObject::Create("hint"), "hint_portal");
    EXPECT_FALSE(log.Contains("Not have clipHint"));
    EXPECT_FALSE(cam->displayedUI);
    player->RunFor(4.4f, kDt);  // 3.5 s and 1 s more
    EXPECT_FALSE(cam->displayedUI);
    // The bar is due at 3.5 + 1 = 4.5 s; the two readings at 4.4 s and 4.6 s enclose that moment.
    player->RunFor(0.2f, kDt);
    EXPECT_TRUE(cam->displayedUI);
    engine::Resources::SetRoot("");
}

TEST_F(CharCameraTest, QuietAndLandToursAndTheirRestores) {
    Companion({3, 0, 3}, true);
    DataManager::ONBOARDING_COMPLETED_APP = 1;
    CharCamera* cam = MakeCamera(true);
    player->RunFor(6.0f, kDt);
    engine::GameObject* spot = engine::GameObject::Create("spot");
    cam->ShowHintLocation2(spot);
    player->RunFor(3.1f, kDt);
    EXPECT_EQ(cam->objectToFollow.get(), core->gameObject());
    EXPECT_FALSE(agent->AgentEnabled());  // the tutorial moves the companion itself
    EXPECT_FLOAT_EQ(cam->smoothTimeRotate, 2.0f);

    // With no lands added the call starts no tour but switches the agent on, which the quiet tour
    // had left off.
    cam->ShowLands();
    EXPECT_TRUE(agent->AgentEnabled());  // nothing to show
    engine::GameObject* a = engine::GameObject::Create("land_a");
    engine::GameObject* b = engine::GameObject::Create("land_b");
    cam->AddLand(a);
    cam->AddLand(b);
    cam->ShowLands();
    EXPECT_EQ(cam->objectToFollow.get(), a);
    EXPECT_FLOAT_EQ(cam->smoothTimeMove, 2.0f);
    // Lands are shown in the order they were added, 5 s each. The extra 0.05 s puts every later
    // reading just past a switch.
    player->RunFor(5.05f, kDt);
    EXPECT_EQ(cam->objectToFollow.get(), b);
    player->RunFor(5.0f, kDt);
    EXPECT_EQ(cam->objectToFollow.get(), core->gameObject());
    EXPECT_FALSE(agent->AgentEnabled());
    // The camera returns to the companion after 10 s, but the agent stays off for 5 s more.
    player->RunFor(5.0f, kDt);
    EXPECT_TRUE(agent->AgentEnabled());
    EXPECT_FLOAT_EQ(cam->smoothTimeMove, 0.3f);

    cam->FollowOverride(0.5f, 0);
    cam->ShowPortalLocation(spot);
    EXPECT_FLOAT_EQ(cam->smoothTimeMove, 0.0f);
    // The restore brings back the ordinary 0.3, not the zero that was in force during the portal
    // view.
    cam->FollowRestore();
    EXPECT_FLOAT_EQ(cam->smoothTimeMove, 0.3f);
}

TEST_F(CharCameraTest, TheSceneCameraFollowsTheCompanionAndCastsItsTaps) {
    Companion({3, 0, 3}, true);
    CharCamera* cam = vandoria::BuildWorldCamera();
    Frames(1, kDt);
    EXPECT_EQ(engine::Camera::main(), cam->thisCamera.get());
    EXPECT_EQ(core->GetCamera(), cam->thisCamera.get());
    EXPECT_EQ(cam->objectToFollow.get(), core->gameObject());
    EXPECT_EQ(world.climateRefreshes, 1);
    player->RunFor(1.0f, kDt);
    EXPECT_LT(Vector3::Distance(cam->transform()->position(), position() + cam->offsetCamera), 0.01f);

    // A wall around the camera: contact while they overlap.
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->transform()->SetPosition(cam->transform()->position());
    // The box is centred on the camera and reaches 1 unit to each side, so the two overlap. A few
    // frames are allowed for the contact to be noticed, and again for it to end.
    wall->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    Frames(3, kDt);
    EXPECT_TRUE(cam->touchingWalls);
    wall->transform()->SetPosition({-50, 0, -50});
    Frames(3, kDt);
    EXPECT_FALSE(cam->touchingWalls);
}

TEST_F(CharCameraTest, ClimateRefreshAndTouchRotationWithinLimits) {
    engine::GameObject* g = engine::GameObject::Create("cam");
    g->AddComponent<vandoria::CameraClimateValues>();
    auto* rot = g->AddComponent<vandoria::CameraTouchRotation>();
    rot->MAX_HORIZONTAL_ROTATION = 30;
    rot->MAX_VERTICAL_ROTATION = 10;
    Frames(1, kDt);
    EXPECT_EQ(world.climateRefreshes, 1);
    // The pointer is placed before the button goes down, so the drag is measured from (100, 100).
    engine::InputSimulator::MoveMouse({100, 100});
    engine::InputSimulator::PressMouse(0);
    Frames(1, kDt);
    engine::InputSimulator::MoveMouse({150, 120});  // 5 and 2 per frame after 0.1 scaling
    Frames(1, kDt);
    // The angles are twice the scaled move: 50 x 0.1 x 2 = 10 and 20 x 0.1 x 2 = 4.
    EXPECT_NEAR(rot->yaw, 10.0f, 1e-3f);
    EXPECT_NEAR(rot->pitch, 4.0f, 1e-3f);
    engine::InputSimulator::MoveMouse({250, 160});
    // This move is worth 20 and 8 degrees. A step that would reach or pass its limit is dropped
    // whole, not cut to fit: 30 meets the limit of 30, and 12 passes 10.
    Frames(1, kDt);
    EXPECT_NEAR(rot->yaw, 10.0f, 1e-3f);   // 10 + 20 would reach the limit: kept
    EXPECT_NEAR(rot->pitch, 4.0f, 1e-3f);  // 4 + 8 likewise
    EXPECT_NEAR(g->transform()->eulerAngles().y, 10.0f, 1e-2f);
    EXPECT_NEAR(g->transform()->eulerAngles().x, 4.0f, 1e-2f);
}

}  // namespace
}  // namespace companiontest
