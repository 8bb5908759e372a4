#pragma once
// The two permission requests of the application's activity: the camera (asked by the toy
// camera's screen) and the screen wake lock (asked when an activity starts).
#include "engine/platform/PlatformActivity.h"

namespace vandoria {

struct Permissions {
    // The permission's answer; a failing call reaches the caller.
    static engine::PlatformAnswer<bool> RequestCamera();
    // The answer; a failing call is logged and answered false.
    static bool RequestWakeLook();
};

}  // namespace vandoria
