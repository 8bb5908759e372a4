/*
 * Display and device facts are reached through static getters, and static setters replace many of
 * them, so callers need no object to read or change a value.
 */
#pragma once
#include "engine/math/Math.h"

namespace engine {

// AutoRotation names a mode rather than one fixed pose, so code switching on orientation() has to
// handle it too.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The display (settable for tests and by the window presenter).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static ScreenOrientation orientation();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    // An empty rectangle means the whole screen.
    static void SetSafeArea(const Rect& area);
    static void SetOrientation(ScreenOrientation o);
    static bool sleepTimeoutNever();
    static void SetSleepTimeoutNever(bool never);
};

// Facts about the device.
class SystemInfo {
public:
    // This is a reference, so copy the string to keep it past a later SetDeviceModel.
    static const std::string& deviceModel();
    static const std::string& deviceName();
    static const std::string& deviceUniqueIdentifier();
    static const std::string& operatingSystem();
    static bool supportsGyroscope();
    // Unlike supportsGyroscope, this has no setter here.
    static bool supportsAccelerometer();
    static void SetDeviceModel(const std::string& m);
    static void SetDeviceUniqueIdentifier(const std::string& id);
    static void SetOperatingSystem(const std::string& os);
    static void SetSupportsGyroscope(bool s);
};

}  // namespace engine
