// The presenter in a real window, on an Xvfb server the test starts itself (skipped, with
// the reason, where Xvfb cannot start).
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/Presenter.h"
#include "engine/present/Window.h"

#include "present/ScenePixels.h"
#include "support/XvfbServer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// X11 and D-Bus keep a few allocations for the life of the process, in libraries SDL loads
// and unloads itself (so no suppression can name them): the window tests run with leak
// checks off. The offscreen tests check the presenter's own code.
using QuietLeaks = __lsan::ScopedDisabler;
#else
struct QuietLeaks {};
#endif

namespace {

using namespace engine;
using presenttest::PresentScene;
using testsupport::XvfbServer;

// QuietLeaks first: it outlasts everything the test makes.
class QuietLeaksBase {
protected:
    QuietLeaks quiet_;
};

class PresenterWindowTest : public QuietLeaksBase, public uitest::UITest {
protected:
    void SetUp() override {
        XvfbServer& x = XvfbServer::Shared();
        if (!x.running()) GTEST_SKIP() << "no Xvfb display: " << x.why;
        setenv("DISPLAY", x.display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "x11", 1);
        scene.Build();
        settings.width = PresentScene::kWidth;
        settings.height = PresentScene::kHeight;
        settings.renderDriver = "software";
        settings.audio = false;
        presenter = Presenter::Open(settings);
        ASSERT_NE(presenter, nullptr);
    }
    void TearDown() override { presenter.reset(); }

    // One frame of the game as main() runs it.
    void Frame() {
        presenter->PumpEvents();
        player->Tick(1.0f / 64);
        presenter->Present();
    }
    void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = presenter->window().id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    PresentScene scene;
    PresenterSettings settings;
    std::unique_ptr<Presenter> presenter;
};

TEST_F(PresenterWindowTest, ScreenshotShowsTheSceneAtChosenPoints) {
    EXPECT_EQ(Screen::width(), PresentScene::kWidth);
    EXPECT_EQ(Screen::height(), PresentScene::kHeight);
    for (int i = 0; i < 3; ++i) Frame();
    const std::string path = data.path() + "/screenshot.png";
    ASSERT_TRUE(FrameCapture::SavePng(presenter->Capture(), path));
    Texture2D shot;
    auto bytes = ReadFile(path);
    ASSERT_TRUE(bytes && shot.LoadImage(*bytes));
    ASSERT_NE(presenter->gl(), nullptr) << "Mesa gives the window an OpenGL context";
    // The camera clears its view to its background colour.
    presenttest::ExpectScenePixels(shot, Camera::main()->backgroundColor);
}

TEST_F(PresenterWindowTest, ForcedFallbackDrawsAFrameWithSdl) {
    presenter.reset();
    setenv("VANDORIA_RENDERER", "sdl", 1);
    presenter = Presenter::Open(settings);
    unsetenv("VANDORIA_RENDERER");
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->gl(), nullptr);
    ASSERT_NE(presenter->painter(), nullptr);
    Frame();
    presenttest::ExpectScenePixels(presenter->Capture(), settings.clearColor);
}

TEST_F(PresenterWindowTest, MinimisedWindowKeepsTheScreenAndDrawsNothing) {
    Frame();
    for (auto [event, w, h] :
         {std::tuple{SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0}, std::tuple{SDL_WINDOWEVENT_MINIMIZED, 0, 0}}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = presenter->window().id();
        e.window.event = static_cast<Uint8>(event);
        e.window.data1 = w;
        e.window.data2 = h;
        SDL_PushEvent(&e);
        Frame();
        EXPECT_TRUE(presenter->minimised()) << "event " << event;
        EXPECT_EQ(Screen::width(), PresentScene::kWidth);
        EXPECT_EQ(Screen::height(), PresentScene::kHeight);
        EXPECT_EQ(presenter->Capture().width(), 0) << "nothing drawn";
    }
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = presenter->window().id();
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_FALSE(presenter->minimised());
    EXPECT_EQ(presenter->Capture().width(), PresentScene::kWidth);
}

TEST_F(PresenterWindowTest, ClickInTheWindowReachesAButton) {
    Button* b = uitest::MakeButton("ok", scene.colour->canvas()->transform(), {280, 40}, {60, 40});
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Frame();
    // Window (280, 200) is screen (280, 40): the button's centre.
    Push(SDL_MOUSEBUTTONDOWN, 280, 200);
    Frame();
    Push(SDL_MOUSEBUTTONUP, 280, 200);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PresenterWindowTest, ClosingTheWindowQuits) {
    Frame();
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_TRUE(Application::quitRequested());
}

#ifdef VANDORIA_EXECUTABLE
// The game's executable, as scripts/run.sh starts it: `args` after it, the environment
// given; its exit status.
int RunGame(const std::string& env, const std::string& args) {
    std::string cmd = env + " ASAN_OPTIONS=detect_leaks=0 '" VANDORIA_EXECUTABLE "' " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PresenterWindowTest, GameOpensAWindowAndRunsHeadlessWithoutADisplay) {
    presenter.reset();
    const std::string shot = data.path() + "/game.png";
    const std::string dataDir = " --data '" + data.path() + "/game'";
    EXPECT_EQ(RunGame("DISPLAY=" + XvfbServer::Shared().display, "--seconds 1 --screenshot '" + shot + "'" + dataDir),
              0);
    Texture2D t;
    auto bytes = ReadFile(shot);
    ASSERT_TRUE(bytes && t.LoadImage(*bytes));
    EXPECT_EQ(t.width(), PresenterSettings{}.width);

    EXPECT_EQ(RunGame("DISPLAY= WAYLAND_DISPLAY=", "--seconds 1" + dataDir), 0);
    EXPECT_EQ(RunGame("DISPLAY=" + XvfbServer::Shared().display, "--headless --seconds 1" + dataDir), 0);
}
#endif

}  // namespace
