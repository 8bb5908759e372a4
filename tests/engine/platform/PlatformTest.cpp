/*
 * Covers the platform settings: their defaults, the requests that finish in later frames, and the
 * answers a test can choose for permissions and the wake lock. A test sets the wanted answer,
 * makes the request, then steps frames or reads the state. The settings are static, so Restart()
 * is what puts them back.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PlatformSettingsTest : public testsupport::EngineTest {};

TEST_F(PlatformSettingsTest, SafeDefaults) {
    EXPECT_EQ(Platform::arAvailability(), ARAvailability::Unsupported);
    EXPECT_EQ(Platform::arSessionState(), ARAvailability::None);
    EXPECT_EQ(Platform::pushToken(), "");
    EXPECT_FALSE(Platform::supportsGyroscope());
    EXPECT_FALSE(Platform::supportsCompass());
    EXPECT_FALSE(Platform::wakeLockHeld());
    EXPECT_FALSE(Platform::cameraPermissionGranted());
    EXPECT_FALSE(Platform::RequestCameraPermission()) << "the camera is refused unless a test allows it";
    EXPECT_TRUE(Platform::RequestWakeLock());
    EXPECT_TRUE(Platform::wakeLockHeld());
    Platform::ReleaseWakeLock();
    EXPECT_FALSE(Platform::wakeLockHeld());
    Restart();
    // One request was made above, so zero here comes from the restart.
    EXPECT_EQ(Platform::cameraPermissionRequests(), 0) << "settings belong to one player";
}

TEST_F(PlatformSettingsTest, AvailabilityCheckAndPushTokenEndInLaterFrames) {
    auto check = Platform::CheckARAvailability();
    EXPECT_FALSE(check->isDone());
    // The session state shows the running check at once, and the result replaces it when the check
    // ends.
    EXPECT_EQ(Platform::arSessionState(), ARAvailability::CheckingAvailability);
    Frames(2);
    ASSERT_TRUE(check->isDone());
    EXPECT_EQ(check->state, ARAvailability::Unsupported);

    Platform::SetARAvailability(ARAvailability::Ready);
    // With five frames asked for, four leave the check open and the fifth closes it.
    Platform::SetARCheckFrames(5);
    check = Platform::CheckARAvailability();
    Frames(4);
    EXPECT_FALSE(check->isDone());
    Frames(1);
    EXPECT_EQ(check->state, ARAvailability::Ready);
    EXPECT_EQ(Platform::arSessionState(), ARAvailability::Ready);

    // With no token set the request still finishes, so isDone() alone does not mean success.
    auto none = Platform::RequestPushToken();
    Frames(1);
    ASSERT_TRUE(none->isDone());
    EXPECT_FALSE(none->succeeded);
    Platform::SetPushToken("tok-123");
    auto some = Platform::RequestPushToken();
    Frames(1);
    EXPECT_TRUE(some->succeeded);
    EXPECT_EQ(some->token, "tok-123");
}

TEST_F(PlatformSettingsTest, PermissionAnswersAndFailures) {
    Platform::SetCameraPermissionAnswer(true);
    EXPECT_TRUE(Platform::RequestCameraPermission());
    EXPECT_TRUE(Platform::cameraPermissionGranted());
    EXPECT_EQ(Platform::cameraPermissionRequests(), 1);

    Platform::SetWakeLockAnswer(false);
    EXPECT_FALSE(Platform::RequestWakeLock());
    EXPECT_FALSE(Platform::wakeLockHeld());
    // A plain refusal leaves no error text, unlike the failure set next.
    EXPECT_EQ(Platform::lastError(), "");
    Platform::SetWakeLockFailure("no activity");
    // The answer is still false from above; what the failure adds is the text in lastError().
    EXPECT_FALSE(Platform::RequestWakeLock());
    EXPECT_EQ(Platform::lastError(), "no activity");

    Platform::SetSupportsGyroscope(true);
    Platform::SetSupportsCompass(true);
    EXPECT_TRUE(Platform::supportsGyroscope());
    EXPECT_TRUE(Platform::supportsCompass());
}

}  // namespace
