// PlatformActivity: the activity's static methods, answered from the player's settings.
#include "engine/platform/PlatformActivity.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Player.h"

namespace engine {

namespace {
// Holds what the activity itself answers; sensor support, camera and wake lock answers come from
// Platform.
struct ActivityState : PlayerService {
    // Starts as the identity matrix, so without a set rotation getR gives 1 at indexes 0, 4 and 8
    // and 0 elsewhere.
    std::array<float, 9> r{1, 0, 0, 0, 1, 0, 0, 0, 1};
    bool absent = false;
    int compassStarts = 0;
    int compassEnds = 0;
};
ActivityState& S() { return Player::Current().Service<ActivityState>(); }

// The reason a call cannot reach `method` of `className`, or "" when it can.
std::string Unreachable(const std::string& method, const std::string& className) {
    // Absence is tested first, so its message wins even when the class name is wrong too.
    if (S().absent) return "no current activity (calling " + method + ")";
    if (className != PlatformActivity::ACTIVITY_CLASS) return "class not found: " + className;
    return {};
}

template <class T>
PlatformAnswer<T> Failure(std::string error) {
    PlatformAnswer<T> a;
    // A non-empty error is what marks a failure; successful answers carry an empty one.
    a.error = std::move(error);
    return a;
}
}  // namespace

// For methods without a result: true means that the method was found and counted. An unknown name
// changes no count.
PlatformAnswer<bool> PlatformActivity::Call(const std::string& method, const std::string& className) {
    if (std::string e = Unreachable(method, className); !e.empty()) return Failure<bool>(e);
    if (method == "startCompass")
        ++S().compassStarts;
    else if (method == "endCompass")
        ++S().compassEnds;
    else
        return Failure<bool>("no method " + method + " without a result");
    return {true, {}};
}

PlatformAnswer<bool> PlatformActivity::CallBool(const std::string& method, const std::string& className) {
    if (std::string e = Unreachable(method, className); !e.empty()) return Failure<bool>(e);
    if (method == "supportsCompass") return {Platform::supportsCompass(), {}};
    if (method == "supportsGyroscope") return {Platform::supportsGyroscope(), {}};
    if (method == "requestCamera") return {Platform::RequestCameraPermission(), {}};
    // Names are compared exactly, so callers must use this spelling.
    if (method == "requestWakeLook") {
        // The request must come before lastError is read, because it sets or clears that text. A
        // refusal thus returns as a plain false, while a failure returns as an error.
        const bool granted = Platform::RequestWakeLock();
        if (!Platform::lastError().empty()) return Failure<bool>(Platform::lastError());
        return {granted, {}};
    }
    return Failure<bool>("no method " + method + " answering a bool");
}

PlatformAnswer<float> PlatformActivity::CallFloat(const std::string& method, int index, const std::string& className) {
    if (std::string e = Unreachable(method, className); !e.empty()) return Failure<float>(e);
    if (method != "getR") return Failure<float>("no method " + method + " answering a float");
    // Checked before the cast, which would turn a negative index into a huge one. Valid indexes
    // are 0 to 8, and reading the whole matrix takes nine calls.
    if (index < 0 || index > 8) return Failure<float>("getR: index " + std::to_string(index) + " out of range");
    return {S().r[static_cast<std::size_t>(index)], {}};
}

// Reads the state directly, so it answers even while the activity is set absent.
const std::array<float, 9>& PlatformActivity::rotationMatrix() { return S().r; }
void PlatformActivity::SetRotationMatrix(const std::array<float, 9>& r) { S().r = r; }
bool PlatformActivity::activityAbsent() { return S().absent; }
void PlatformActivity::SetActivityAbsent(bool absent) { S().absent = absent; }
int PlatformActivity::compassStarts() { return S().compassStarts; }
int PlatformActivity::compassEnds() { return S().compassEnds; }

}  // namespace engine
