/*
 * Calls platform methods by name and compares the answers with the settings in Platform and the
 * matrix in PlatformActivity. An answer carries a value and an error; when a call fails, ok() is
 * false, the value is false or zero, and the error names the reason. Settings, counters and matrix
 * are static state shared by the calls, so the tests depend on the fixture starting them from
 * defaults.
 */
#include "engine/platform/PlatformActivity.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PlatformActivityTest : public testsupport::EngineTest {};

TEST_F(PlatformActivityTest, AnswersFromThePlatformSettingsAndTheMatrix) {
    // A desktop: no sensors, the camera refused, the wake lock granted, the identity matrix.
    EXPECT_FALSE(PlatformActivity::CallBool("supportsCompass").value);
    EXPECT_FALSE(PlatformActivity::CallBool("supportsGyroscope").value);
    // A refusal is still an answered call and counts as a request, which is why the count reaches
    // 2 after the granted one below.
    EXPECT_FALSE(PlatformActivity::CallBool("requestCamera").value);
    EXPECT_TRUE(PlatformActivity::CallBool("requestWakeLook").value);
    // The call by name must take the real lock in Platform, not just answer true.
    EXPECT_TRUE(Platform::wakeLockHeld());
    for (int i = 0; i < 9; ++i) {
        const auto a = PlatformActivity::CallFloat("getR", i);
        ASSERT_TRUE(a.ok()) << i;
        // The nine floats are a 3 by 3 matrix laid out flat; indexes 0, 4 and 8 are its diagonal.
        EXPECT_EQ(a.value, i % 4 == 0 ? 1.0f : 0.0f) << i;
    }

    Platform::SetSupportsCompass(true);
    Platform::SetSupportsGyroscope(true);
    Platform::SetCameraPermissionAnswer(true);
    // Each element equals its own index, so a swapped or shifted read would show at once.
    PlatformActivity::SetRotationMatrix({0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(PlatformActivity::CallBool("supportsCompass").value);
    EXPECT_TRUE(PlatformActivity::CallBool("supportsGyroscope").value);
    EXPECT_TRUE(PlatformActivity::CallBool("requestCamera").value);
    EXPECT_EQ(Platform::cameraPermissionRequests(), 2);
    EXPECT_EQ(PlatformActivity::CallFloat("getR", 5).value, 5.0f);

    EXPECT_TRUE(PlatformActivity::Call("startCompass").ok());
    // Starts are counted per call and not paired with ends: two starts and one end read as 2 and
    // 1.
    EXPECT_TRUE(PlatformActivity::Call("startCompass").ok());
    EXPECT_TRUE(PlatformActivity::Call("endCompass").ok());
    EXPECT_EQ(PlatformActivity::compassStarts(), 2);
    EXPECT_EQ(PlatformActivity::compassEnds(), 1);
    Restart();
    EXPECT_EQ(PlatformActivity::compassStarts(), 0) << "one player's activity";
    // Element 1 was 1 in the matrix set above and is 0 in the identity, so this tells the two
    // apart.
    EXPECT_EQ(PlatformActivity::CallFloat("getR", 1).value, 0.0f);
}

TEST_F(PlatformActivityTest, CallsThatCannotBeAnsweredFailWithAReason) {
    // Must come before the tables, because their calls run while the arrays are being initialised.
    Platform::SetWakeLockFailure("screen lock service gone");
    const struct {
        PlatformAnswer<float> answer;
        const char* error;
    } floats[] = {
        {PlatformActivity::CallFloat("getR", 9), "getR: index 9 out of range"},
        {PlatformActivity::CallFloat("getR", -1), "getR: index -1 out of range"},
        {PlatformActivity::CallFloat("supportsCompass", 0), "no method supportsCompass answering a float"},
        {PlatformActivity::CallFloat("getR", 0, "com.other.Activity"), "class not found: com.other.Activity"},
    };
    for (const auto& c : floats) {
        EXPECT_FALSE(c.answer.ok());
        EXPECT_EQ(c.answer.error, c.error);
        EXPECT_EQ(c.answer.value, 0.0f);
    }
    // Name and result kind are matched together: getR exists but answers no bool, and
    // supportsCompass can't be called without a result.
    const struct {
        PlatformAnswer<bool> answer;
        const char* error;
    } bools[] = {
        {PlatformActivity::CallBool("requestWakeLook"), "screen lock service gone"},
        {PlatformActivity::CallBool("getR"), "no method getR answering a bool"},
        {PlatformActivity::Call("supportsCompass"), "no method supportsCompass without a result"},
    };
    for (const auto& c : bools) {
        EXPECT_FALSE(c.answer.ok());
        EXPECT_EQ(c.answer.error, c.error);
        EXPECT_FALSE(c.answer.value);
    }

    // With the activity absent, every call fails and nothing is counted or asked.
    Platform::SetSupportsCompass(true);
    // Compass support is on, so the false answers below come from the absent activity and not from
    // the setting.
    PlatformActivity::SetActivityAbsent(true);
    for (const char* m : {"supportsCompass", "supportsGyroscope", "requestCamera", "requestWakeLook"}) {
        const auto a = PlatformActivity::CallBool(m);
        EXPECT_EQ(a.error, std::string("no current activity (calling ") + m + ")");
        EXPECT_FALSE(a.value);
    }
    EXPECT_FALSE(PlatformActivity::Call("startCompass").ok());
    EXPECT_FALSE(PlatformActivity::CallFloat("getR", 0).ok());
    EXPECT_EQ(PlatformActivity::compassStarts(), 0);
    // The loop above did call requestCamera, so zero shows that the call stopped before it reached
    // Platform.
    EXPECT_EQ(Platform::cameraPermissionRequests(), 0);
    PlatformActivity::AttachCurrentThread();  // attaching asks nothing of the activity
    PlatformActivity::SetActivityAbsent(false);
    EXPECT_TRUE(PlatformActivity::CallBool("supportsCompass").value);
}

}  // namespace
