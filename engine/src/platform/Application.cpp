// State of Application, Screen and SystemInfo, one copy per Player.
#include "engine/platform/Application.h"

#include <filesystem>

#include "engine/platform/Screen.h"
#include "engine/scene/Player.h"

namespace engine {

namespace {
// Nothing here asks the operating system: apart from dataPath, a getter answers the initial value
// below until a setter replaces it.
struct PlatformState : PlayerService {
    std::string dataPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "1.0.0";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    SystemLanguage language = SystemLanguage::English;
    int targetFrameRate = 60;
    std::vector<std::string> urls;
    bool quit = false;
    bool focused = true;

    int width = 1920, height = 1080;
    float dpi = 160.0f;
    // A width or height of zero or less counts as not set; Screen::safeArea then answers the whole
    // screen.
    Rect safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool sleepNever = false;

    std::string deviceModel = "Linux PC", deviceName = "vandoria", uniqueId = "00000000-0000-0000-0000-000000000000";
    std::string os = "Linux";
    // Separate from the gyro flag in Platform's settings: setting one leaves the other as it was.
    bool gyro = false;
};
// Looks up the current player on each call, so a change of player changes what the static methods
// answer. The references they return point into that player's state.
PlatformState& S() { return Player::Current().Service<PlatformState>(); }
}  // namespace

// The working directory is taken at the first read and kept, so a later change of directory does
// not move the data path. Setting an empty path makes the next read take it again. PlayerPrefs
// compares this path on its accesses and loads anew when it differs.
const std::string& Application::persistentDataPath() {
    auto& s = S();
    if (s.dataPath.empty()) s.dataPath = std::filesystem::current_path().string();
    return s.dataPath;
}
void Application::SetPersistentDataPath(const std::string& path) {
    std::error_code ec;
    // With the error_code overload, a folder that cannot be created does not raise an exception;
    // the path is stored either way.
    std::filesystem::create_directories(path, ec);
    S().dataPath = path;
}
RuntimePlatform Application::platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform p) { S().platform = p; }
bool Application::isEditor() {
    auto p = S().platform;
    return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}
bool Application::isMobilePlatform() {
    auto p = S().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
const std::string& Application::version() { return S().version; }
void Application::SetVersion(const std::string& v) { S().version = v; }
NetworkReachability Application::internetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { S().reachability = r; }
SystemLanguage Application::systemLanguage() { return S().language; }
void Application::SetSystemLanguage(SystemLanguage l) { S().language = l; }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
void Application::OpenURL(const std::string& url) { S().urls.push_back(url); }
const std::vector<std::string>& Application::openedURLs() { return S().urls; }
void Application::Quit() {
    if (S().quit) return;
    // Set before the handlers are told, so a handler that calls Quit again returns at once and
    // quitRequested already answers true.
    S().quit = true;
    Player::Current().SendApplicationQuit();
}
bool Application::quitRequested() { return S().quit; }
void Application::SetPaused(bool paused) { Player::Current().SendApplicationPause(paused); }
void Application::SetFocused(bool focused) {
    // Stored first, so that isFocused answers the new value while the focus message is handled.
    S().focused = focused;
    Player::Current().SendApplicationFocus(focused);
}
bool Application::isFocused() { return S().focused; }

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
// With no area set, the default screen gives (0, 0, 1920, 1080), and the answer follows
// SetResolution. Once set, an area is returned as stored, even after the resolution changes.
Rect Screen::safeArea() {
    auto& s = S();
    if (s.safeArea.width <= 0 || s.safeArea.height <= 0)
        return Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
    return s.safeArea;
}
ScreenOrientation Screen::orientation() { return S().orientation; }
// Orientation is a value of its own: swapping the two sides here does not change it.
void Screen::SetResolution(int w, int h) {
    S().width = w;
    S().height = h;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::SetSafeArea(const Rect& area) { S().safeArea = area; }
void Screen::SetOrientation(ScreenOrientation o) { S().orientation = o; }
bool Screen::sleepTimeoutNever() { return S().sleepNever; }
void Screen::SetSleepTimeoutNever(bool never) { S().sleepNever = never; }

const std::string& SystemInfo::deviceModel() { return S().deviceModel; }
const std::string& SystemInfo::deviceName() { return S().deviceName; }
const std::string& SystemInfo::deviceUniqueIdentifier() { return S().uniqueId; }
const std::string& SystemInfo::operatingSystem() { return S().os; }
bool SystemInfo::supportsGyroscope() { return S().gyro; }
bool SystemInfo::supportsAccelerometer() { return true; }
void SystemInfo::SetDeviceModel(const std::string& m) { S().deviceModel = m; }
void SystemInfo::SetDeviceUniqueIdentifier(const std::string& id) { S().uniqueId = id; }
void SystemInfo::SetOperatingSystem(const std::string& os) { S().os = os; }
void SystemInfo::SetSupportsGyroscope(bool g) { S().gyro = g; }

}  // namespace engine
