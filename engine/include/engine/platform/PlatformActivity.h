#pragma once
#include <array>
#include <string>

namespace engine {

// The answer of one call into the application's activity: a value, or the reason the call
// failed (then `value` is its default).
template <class T>
struct PlatformAnswer {
    T value{};
    std::string error;
    bool ok() const { return error.empty(); }
};

// The static methods of the application's activity, answered by this layer in place of a
// phone's runtime: sensor support, the camera permission and the wake lock come from
// `Platform`'s settings; "getR" from a settable 3 x 3 rotation matrix (the identity until
// set); "startCompass" and "endCompass" are counted. Per player, like every setting.
//
// Methods: "startCompass", "endCompass" (no result); "supportsCompass",
// "supportsGyroscope", "requestCamera", "requestWakeLook" (bool); "getR" with an index
// 0 to 8 (float, row by row). A call fails with a message for another class than the
// activity's, an unknown method, a method asked for the wrong kind of result, an index out
// of range, a wake lock the platform refused with an error, and every call while the
// activity is switched absent.
class PlatformActivity {
public:
    static constexpr const char* ACTIVITY_CLASS = "com.nuvix.vandoria.NuvixActivity";

    // Attaches the calling thread to the platform's runtime: nothing to do on this one.
    static void AttachCurrentThread() {}

    // A method with no result; `value` is true once it ran.
    static PlatformAnswer<bool> Call(const std::string& method, const std::string& className = ACTIVITY_CLASS);
    static PlatformAnswer<bool> CallBool(const std::string& method, const std::string& className = ACTIVITY_CLASS);
    static PlatformAnswer<float> CallFloat(const std::string& method, int index,
                                           const std::string& className = ACTIVITY_CLASS);

    // The matrix "getR" answers, row by row.
    static const std::array<float, 9>& rotationMatrix();
    static void SetRotationMatrix(const std::array<float, 9>& r);
    // While set, every call fails ("no current activity").
    static bool activityAbsent();
    static void SetActivityAbsent(bool absent);
    // How often "startCompass" and "endCompass" ran.
    static int compassStarts();
    static int compassEnds();
};

}  // namespace engine
