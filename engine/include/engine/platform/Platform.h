#pragma once
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

// States of the augmented-reality session, as its availability check reports them.
enum class ARAvailability {
    None,                  // not checked yet
    Unsupported,           // the device cannot run it
    CheckingAvailability,  // the check is running
    NeedsInstall,          // supported once a platform component is installed
    Installing,
    Ready,  // supported; no session running
    SessionInitializing,
    SessionTracking,
};

// A check that finishes a few frames after it starts; `state` holds the answer then.
class ARAvailabilityCheck : public AsyncOperation {
public:
    ARAvailability state = ARAvailability::CheckingAvailability;
};

// A request for the device's push-messaging token.
class PushTokenRequest : public AsyncOperation {
public:
    bool succeeded = false;
    std::string token;
};

// What the device and its platform offer beyond the engine: augmented reality, push
// messaging, sensors, the screen wake lock and the camera permission. Nothing is asked of a
// real device; the answers are settings (per player) with safe defaults for a desktop:
// no AR, no push token, no gyroscope or compass, the camera refused, the wake lock granted.
class Platform {
public:
    // The availability the next check answers with (default Unsupported).
    static ARAvailability arAvailability();
    static void SetARAvailability(ARAvailability a);
    // The session state: None until a check ends, then its answer.
    static ARAvailability arSessionState();
    // Starts a check; it ends after `arCheckFrames` frames (default 2).
    static std::shared_ptr<ARAvailabilityCheck> CheckARAvailability();
    static void SetARCheckFrames(int frames);

    // The device's push token ("" by default: requests then fail).
    static const std::string& pushToken();
    static void SetPushToken(const std::string& token);
    // Ends in the next frame; succeeds with the token when there is one.
    static std::shared_ptr<PushTokenRequest> RequestPushToken();

    static bool supportsGyroscope();
    static void SetSupportsGyroscope(bool s);
    static bool supportsCompass();
    static void SetSupportsCompass(bool s);

    // Asks to keep the screen on; true when granted. A set failure makes it fail with that
    // message (lastError) instead.
    static bool RequestWakeLock();
    static void ReleaseWakeLock();
    static bool wakeLockHeld();
    static void SetWakeLockAnswer(bool granted);
    static void SetWakeLockFailure(const std::string& message);
    static const std::string& lastError();

    // Asks for the camera; the answer is the setting (default refused). Asked counts calls.
    static bool RequestCameraPermission();
    static bool cameraPermissionGranted();
    static void SetCameraPermissionAnswer(bool granted);
    static int cameraPermissionRequests();
};

}  // namespace engine
