#pragma once
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform {
    LinuxPlayer,
    Android,
    IPhonePlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxEditor,
    WindowsEditor,
    OSXEditor
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class SystemLanguage {
    Unknown,
    Spanish,
    English,
    Arabic,
    Portuguese,
    French,
    German,
    Italian,
    Chinese,
    Japanese,
    Russian
};

// Application facts and events (state of the current Player).
class Application {
public:
    // The folder for the game's own files; set at start (tests use a fresh temporary one).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);
    static bool isEditor();
    static bool isMobilePlatform();
    static const std::string& version();
    static void SetVersion(const std::string& v);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage l);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Recorded, not opened.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    static void Quit();
    static bool quitRequested();
    // Pause and focus events, sent to every active behaviour.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool isFocused();
};

}  // namespace engine
