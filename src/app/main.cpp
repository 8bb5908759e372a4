// The game's executable: registers the build list and runs the player loop from MainApp,
// in a window when a display is available, else headless.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "engine/Engine.h"
#include "engine/present/loader/FrontendLoader.h"

#include "app/BuildList.h"
#include "app/Wiring.h"
#include "core/deeplinks/DeepLinkHandler.h"
#include "core/files/CipherSettings.h"
#include "core/navigation/SceneNames.h"

namespace {

struct Options {
    bool headless = false;  // also when there is no display
    double seconds = -1;    // < 0: until quit
    std::string dataDir;
    std::string screenshot;  // a PNG of the last frame, written on the way out
    std::string deepLink;    // the link the game is opened with
};

// A display to open a window on; without one the presenter is not even started.
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// The last frame as a PNG: read from the window, or drawn offscreen in a headless run (the
// presenter module is loaded for it then).
bool WriteScreenshot(engine::Frontend* frontend, const std::string& path) {
    if (frontend) return frontend->SaveScreenshot(path);
    return engine::FrontendLoader::SaveFrame(path, engine::Screen::width(), engine::Screen::height());
}

// The user's folder for `xdgVariable` (XDG_DATA_HOME, XDG_CONFIG_HOME), else HOME + `fallback`;
// empty without either: a shared temporary folder is no place for a child's account.
std::string UserFolder(const char* xdgVariable, const char* fallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return std::string(xdg) + "/vandoria";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + fallback;
    return {};
}

// Makes the data folder (owner only) and the folder of the installation's file key. False, with
// a message, when there is none to use.
bool PrepareDataFolders(Options& o) {
    if (o.dataDir.empty()) o.dataDir = UserFolder("XDG_DATA_HOME", "/.local/share/vandoria");
    if (o.dataDir.empty()) {
        std::cerr << "vandoria: HOME is not set; give the data folder with --data DIR\n";
        return false;
    }
    std::error_code ec;
    const auto root = std::filesystem::absolute(o.dataDir, ec);
    if (ec || root == root.root_path()) {
        std::cerr << "vandoria: refusing the data folder '" << o.dataDir << "'\n";
        return false;
    }
    std::filesystem::create_directories(root, ec);
    if (ec || ::chmod(root.c_str(), 0700) != 0) {
        std::cerr << "vandoria: could not prepare the data folder " << root << "\n";
        return false;
    }
    if (const std::string config = UserFolder("XDG_CONFIG_HOME", "/.config/vandoria"); !config.empty())
        vandoria::CipherSettings::SetConfigFolder(config);
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            o.seconds = std::strtod(argv[++i], &end);
            if (!end || *end || o.seconds < 0) {
                std::cerr << "--seconds needs a number of seconds\n";
                return false;
            }
        } else if (a == "--data" && i + 1 < argc) {
            o.dataDir = argv[++i];
        } else if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (a == "--deeplink" && i + 1 < argc) {
            o.deepLink = argv[++i];
        } else if (a == "--help" || a == "-h") {
            std::cout
                << "usage: vandoria [--headless] [--seconds N] [--screenshot FILE.png] [--data DIR] [--deeplink URL]\n"
                   "  --headless         no window, even with a display (also the case without one)\n"
                   "  --seconds N        quit after N seconds\n"
                   "  --screenshot FILE  write the last frame as a PNG when quitting\n"
                   "  --data DIR         the game's data folder\n"
                   "  --deeplink URL     open the game from this link\n";
            std::exit(0);
        } else {
            std::cerr << "unknown option: " << a << " (try --help)\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) return 2;
    if (!PrepareDataFolders(opt)) return 2;

    engine::Player player;
    player.UseRealClock(true);
    engine::Application::SetPersistentDataPath(opt.dataDir);
    std::unique_ptr<engine::Frontend> presenter;
    if (!opt.headless && DisplayAvailable()) presenter = engine::FrontendLoader::OpenWindow();
    if (!presenter) std::cout << "running headless" << std::endl;
    // A headless run that ends with a screenshot measures its text with the font it draws.
    if (!presenter && !opt.screenshot.empty()) engine::FrontendLoader::UseFontMetrics();
    vandoria::WireSources();
    vandoria::RegisterScenes();
    // The launch link is read by the handler, kept for the whole run.
    vandoria::DeepLinkHandler::launchUrl = opt.deepLink;
    auto* links = engine::GameObject::Create("DeepLinkHandler");
    engine::DontDestroyOnLoad(links);
    links->AddComponent<vandoria::DeepLinkHandler>();
    engine::SceneManager::AddSceneLoaded([](engine::Scene s, engine::LoadSceneMode) {
        std::cout << "scene: " << s.name() << " (" << s.buildIndex() << ")" << std::endl;
    });
    engine::SceneManager::LoadScene(vandoria::SceneName(vandoria::SCENE::MainApp));

    // Frames are paced by the display's refresh where the window has vsync and never run
    // faster than the target rate (60 by default); a long frame is capped by the engine.
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start;
    const int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
    const auto frame = std::chrono::duration<double>(1.0 / std::max(1, fps));
    while (!engine::Application::quitRequested()) {
        auto now = clock::now();
        if (opt.seconds >= 0 && std::chrono::duration<double>(now - start).count() >= opt.seconds) break;
        if (presenter) presenter->PumpEvents();
        player.Tick(static_cast<float>(std::chrono::duration<double>(now - last).count()));
        if (presenter) presenter->Present();
        last = now;
        std::this_thread::sleep_until(now + frame);
    }
    bool shotFailed = !opt.screenshot.empty() && !WriteScreenshot(presenter.get(), opt.screenshot);
    engine::Application::Quit();
    engine::PlayerPrefs::Save();
    std::cout << "quit after " << engine::Time::frameCount() << " frames" << std::endl;
    presenter.reset();
    return shotFailed ? 1 : 0;
}
