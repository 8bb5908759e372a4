// The game's run: registers the build list and runs the player loop from MainApp, in a
// window when a display is available, else headless.
#include "app/GameMain.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "engine/Engine.h"
#include "engine/audio/Microphone.h"
#include "engine/core/FileIO.h"
#include "engine/platform/Gallery.h"
#include "engine/scene/PoseCache.h"
#include "engine/present/loader/FrontendLoader.h"

#include "app/BuildList.h"
#include "app/DataFolder.h"
#include "app/DeviceIdentity.h"
#include "app/RoadScript.h"
#include "app/ScriptRunner.h"
#include "app/SeedAccount.h"
#include "app/Wiring.h"
#include "core/deeplinks/DeepLinkHandler.h"
#include "core/files/CipherSettings.h"
#include "core/navigation/SceneNames.h"

namespace {

struct Options {
    bool headless = false;  // also when there is no display
    double seconds = -1;    // < 0: until quit
    std::string dataDir;
    std::string screenshot;     // a PNG of the last frame, written on the way out
    std::string deepLink;       // the link the game is opened with
    std::string script;         // a road script to play (RoadScript.h)
    std::string shots;          // where the script's shots go (default: the current folder)
    std::string scene;          // the scene to open instead of MainApp, after the seed
    std::string seed;           // an account and its children to log in as first
    std::string soundFile;      // the window's mixed sound as a WAV file, in place of the device
    std::string mic;            // the microphone: a WAV file played once, or "none"
    std::string sensors;        // "gyro": the window's simulated device has a gyroscope
    int width = 0, height = 0;  // the window's (or headless screen's) size; 0: the default
    float dpi = 0.0f;           // the screen's dots per inch as the game reads them; 0: the default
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
    std::string error;
    if (!vandoria::PrepareDataFolder(o.dataDir, &error)) {
        std::cerr << "vandoria: refusing " << error << "\n";
        return false;
    }
    if (const std::string config = UserFolder("XDG_CONFIG_HOME", "/.config/vandoria"); !config.empty())
        vandoria::CipherSettings::SetConfigFolder(config);
    return true;
}

// This installation's device identifier, kept beside the file key; the placeholder stays
// only when there is no configuration folder to keep one in.
void UseDeviceIdentity() {
    if (auto id = vandoria::DeviceIdentity::LoadOrCreate(vandoria::CipherSettings::ConfigFolder()))
        engine::SystemInfo::SetDeviceUniqueIdentifier(*id);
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
        } else if (a == "--script" && i + 1 < argc) {
            o.script = argv[++i];
        } else if (a == "--shots" && i + 1 < argc) {
            o.shots = argv[++i];
        } else if (a == "--scene" && i + 1 < argc) {
            o.scene = argv[++i];
        } else if (a == "--seed" && i + 1 < argc) {
            o.seed = argv[++i];
        } else if (a == "--sound-file" && i + 1 < argc) {
            o.soundFile = argv[++i];
        } else if (a == "--sensors" && i + 1 < argc) {
            o.sensors = argv[++i];
            if (o.sensors != "gyro" && o.sensors != "none") {
                std::cerr << "--sensors takes gyro or none\n";
                return false;
            }
        } else if (a == "--mic" && i + 1 < argc) {
            o.mic = argv[++i];
        } else if (a == "--dpi" && i + 1 < argc) {
            char* end = nullptr;
            o.dpi = std::strtof(argv[++i], &end);
            if (!end || *end || o.dpi < 10 || o.dpi > 2000) {
                std::cerr << "--dpi needs dots per inch, 10 to 2000\n";
                return false;
            }
        } else if (a == "--size" && i + 1 < argc) {
            char tail = 0;
            if (std::sscanf(argv[++i], "%dx%d%c", &o.width, &o.height, &tail) != 2 || o.width < 64 || o.height < 64 ||
                o.width > 8192 || o.height > 8192) {
                std::cerr << "--size needs WIDTHxHEIGHT, each 64 to 8192\n";
                return false;
            }
        } else if (a == "--help" || a == "-h") {
            std::cout
                << "usage: vandoria [--headless] [--seconds N] [--screenshot FILE.png] [--data DIR] [--deeplink URL]\n"
                   "                [--script FILE] [--shots DIR] [--seed FILE.json] [--scene NAME]\n"
                   "                [--sound-file FILE.wav] [--mic FILE.wav|none] [--size WxH] [--dpi N]\n"
                   "                [--sensors gyro|none]\n"
                   "  --headless         no window, even with a display (also the case without one)\n"
                   "  --seconds N        quit after N seconds\n"
                   "  --screenshot FILE  write the last frame as a PNG when quitting\n"
                   "  --data DIR         the game's data folder\n"
                   "  --deeplink URL     open the game from this link\n"
                   "  --script FILE      play a road script (taps, typing, waits, shots, expectations);\n"
                   "                     the run fails at the first unmet expectation\n"
                   "  --shots DIR        where the script's shots are written (default: here)\n"
                   "  --seed FILE.json   log in as the account and children of FILE first\n"
                   "  --scene NAME       open this scene (after the seed) instead of the intro\n"
                   "  --sound-file FILE  write the window's sound to this WAV file instead of playing it\n"
                   "  --mic FILE.wav     the microphone hears this file once, then silence; 'none': no microphone\n"
                   "  --size WxH         the window's size (headless: the screen's), in pixels\n"
                   "  --dpi N            the screen's dots per inch as the game reads them\n"
                   "  --sensors gyro     a window's device has a gyroscope, turned by right-button drags\n"
                   "                     (arrows and WASD always tilt its accelerometer)\n";
            std::exit(0);
        } else {
            std::cerr << "unknown option: " << a << " (try --help)\n";
            return false;
        }
    }
    return true;
}

// The script's runner, or null (with a message) when the script can't be read.
std::unique_ptr<vandoria::ScriptRunner> OpenScript(const Options& o, engine::Frontend* presenter, bool& failed) {
    failed = false;
    if (o.script.empty()) return nullptr;
    auto text = engine::ReadFile(o.script);
    std::string error;
    auto steps = text ? vandoria::RoadScript::Parse(*text, &error) : std::nullopt;
    if (!steps) {
        std::cerr << "vandoria: script " << o.script << ": " << (text ? error : "can't be read") << "\n";
        failed = true;
        return nullptr;
    }
    const std::string shots = o.shots.empty() ? std::string(".") : o.shots;
    std::error_code ec;
    std::filesystem::create_directories(shots, ec);
    return std::make_unique<vandoria::ScriptRunner>(
        std::move(*steps), shots, [presenter](const std::string& path) { return WriteScreenshot(presenter, path); });
}

// The script's checks after a frame, its report printed; true when the script is over.
bool ScriptFrameDone(vandoria::ScriptRunner& script) {
    script.After();
    for (const std::string& line : script.TakeReport()) std::cout << line << std::endl;
    return script.finished();
}

// The first scene: MainApp, or the asked one once the seed's account is in.
bool OpenFirstScene(engine::Player& player, const Options& o) {
    engine::SceneManager::LoadScene(vandoria::SceneName(vandoria::SCENE::MainApp));
    if (o.seed.empty() && o.scene.empty()) return true;
    player.Tick(0.0f);  // MainApp's services
    if (!o.seed.empty()) {
        std::string error;
        auto seed = vandoria::SeedAccount::Read(o.seed, &error);
        if (!seed || !vandoria::SeedAccount::Store(*seed, &error)) {
            std::cerr << "vandoria: seed " << o.seed << ": " << error << "\n";
            return false;
        }
        // The back end learns the account too, when it takes seeds; a few seconds at most.
        const auto answered = [&player](const std::shared_ptr<engine::WebRequest>& request) {
            for (int i = 0; i < 500 && !request->isDone(); ++i) {
                engine::WebRequest::Poll(10);
                player.Tick(0.0f);
            }
            return request->isDone();
        };
        if (auto offer = vandoria::SeedAccount::Offer(*seed))
            if (!answered(offer) || offer->responseCode() / 100 != 2)
                std::cout << "the back end took no seed (" << offer->responseCode() << ")" << std::endl;
        // Logged in there, the run has the back end's session and ids; else it plays locally.
        if (auto login = vandoria::SeedAccount::LogIn(*seed)) {
            std::string why;
            if (answered(login) && vandoria::SeedAccount::TakeLogin(*login, &why))
                std::cout << "logged in as the seed's account" << std::endl;
            else
                std::cout << "the seed plays without a session: " << (why.empty() ? "no answer" : why) << std::endl;
        }
    }
    if (!o.scene.empty()) {
        if (!engine::SceneRegistry::Has(o.scene)) {
            std::cerr << "vandoria: no scene named '" << o.scene << "'\n";
            return false;
        }
        engine::SceneManager::LoadScene(o.scene);
    }
    return true;
}

}  // namespace

namespace vandoria {

int GameMain(int argc, char** argv, const std::function<void()>& registerMore) {
    Options opt;
    if (!Parse(argc, argv, opt)) return 2;
    if (!PrepareDataFolders(opt)) return 2;

    engine::Player player;
    player.UseRealClock(true);
    engine::Application::SetPersistentDataPath(opt.dataDir);
    UseDeviceIdentity();
    if (!opt.mic.empty()) {
        std::string why;
        std::unique_ptr<engine::MicrophoneCapture> mic;
        if (opt.mic == "none")
            mic = std::make_unique<engine::NoMicrophone>();
        else
            mic = engine::ClipMicrophone::FromWavFile(opt.mic, false, &why);
        if (!mic) {
            std::cerr << "--mic: " << why << "\n";
            return 2;
        }
        engine::Microphone::SetCapture(std::move(mic));
    }
    std::unique_ptr<engine::Frontend> presenter;
    // The presenter module reads its window's size and where its sound goes from the
    // environment.
    if (!opt.soundFile.empty()) setenv("VANDORIA_SOUND_FILE", opt.soundFile.c_str(), 1);
    if (!opt.sensors.empty()) setenv("VANDORIA_SENSORS", opt.sensors.c_str(), 1);
    if (opt.width > 0) {
        setenv("VANDORIA_WINDOW_SIZE", (std::to_string(opt.width) + "x" + std::to_string(opt.height)).c_str(), 1);
        engine::Screen::SetResolution(opt.width, opt.height);
    }
    if (opt.dpi > 0) {
        setenv("VANDORIA_WINDOW_DPI", std::to_string(opt.dpi).c_str(), 1);
        engine::Screen::SetDpi(opt.dpi);
    }
    if (!opt.headless && DisplayAvailable()) presenter = engine::FrontendLoader::OpenWindow();
    if (!presenter) std::cout << "running headless" << std::endl;
    if (!presenter && !opt.soundFile.empty()) std::cout << "no sound is written without a window" << std::endl;
    // A headless run that ends with a screenshot measures its text with the font it draws.
    if (!presenter && !opt.screenshot.empty()) engine::FrontendLoader::UseFontMetrics();
    // Pictures a game saves to the gallery: the last drawn frame under the data folder.
    engine::Gallery::SetSaver([frontend = presenter.get(), dir = opt.dataDir](const engine::Gallery::Request& r) {
        if (r.type != "png") return false;
        const std::filesystem::path folder = std::filesystem::path(dir) / "Gallery" / r.album;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        return !ec && WriteScreenshot(frontend, (folder / (r.file + ".png")).string());
    });
    vandoria::WireSources();
    vandoria::RegisterScenes();
    if (registerMore) registerMore();
    // The launch link is read by the handler, kept for the whole run.
    vandoria::DeepLinkHandler::launchUrl = opt.deepLink;
    auto* links = engine::GameObject::Create("DeepLinkHandler");
    engine::DontDestroyOnLoad(links);
    links->AddComponent<vandoria::DeepLinkHandler>();
    engine::SceneManager::AddSceneLoaded([](engine::Scene s, engine::LoadSceneMode) {
        std::cout << "scene: " << s.name() << " (" << s.buildIndex() << ")" << std::endl;
    });
    bool scriptUnreadable = false;
    auto script = OpenScript(opt, presenter.get(), scriptUnreadable);
    if (scriptUnreadable || !OpenFirstScene(player, opt)) return 2;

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
        const float dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
        if (script) script->Before(dt);
        player.Tick(dt);
        {
            // Drawing and the script's checks read every pose on the screen and move nothing.
            engine::PoseCache poses;
            if (presenter) presenter->Present();
            if (script && ScriptFrameDone(*script)) break;
        }
        last = now;
        std::this_thread::sleep_until(now + frame);
    }
    bool shotFailed = !opt.screenshot.empty() && !WriteScreenshot(presenter.get(), opt.screenshot);
    engine::Application::Quit();
    engine::PlayerPrefs::Save();
    std::cout << "quit after " << engine::Time::frameCount() << " frames" << std::endl;
    presenter.reset();
    if (script && script->status() != vandoria::ScriptRunner::Status::Passed) {
        std::cerr << "vandoria: script failed: "
                  << (script->finished() ? script->message() : std::string("the run ended before the script"))
                  << std::endl;
        return 1;
    }
    return shotFailed ? 1 : 0;
}

}  // namespace vandoria
