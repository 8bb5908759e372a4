// The game's executable driven by a road script, as a person uses it: headless, and in a
// window on an X server with its shots checked by their pixels. The back end is the tests'
// loopback server, named through the game's address variables.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LoopbackServer.h"
#include "support/XvfbServer.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

// The intro skipped, the entry view's two buttons seen, the login form reached by a tap and a
// field filled by typing.
constexpr const char* kEntryRoad = R"(timeout 30
tap SkipVideo
expect scene LoginSignUpAccount
expect text Log in visible
expect text Sign up visible
wait 1
shot entry.png
tap ViewEntry/ButtonLogin
wait 2
tap ViewLoginForm/InputEmail
type ana@mail.com
expect text ana@mail.com visible
shot login.png
quit
)";

class GameRoadTest : public ::testing::Test {
protected:
    GameRoadTest() {
        server.On("GET", "/probe", {204, ""});
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
        run.shotsFolder = folder.path() + "/shots";
        run.environment = {{"VANDORIA_API_URL", server.baseUrl()},
                           {"VANDORIA_PROBE_URL", server.baseUrl() + "/probe"},
                           {"VANDORIA_ASSETS_URL", server.baseUrl() + "/"}};
    }
    // The shot as a picture, or an empty one.
    engine::Texture2D Shot(const std::string& name) const {
        engine::Texture2D t;
        auto bytes = engine::ReadFile(run.shotsFolder + "/" + name);
        if (bytes) t.LoadImage(*bytes);
        return t;
    }
    // The entry view as a child sees it: more than one colour, and in the middle band the
    // white buttons with dark writing on them.
    static void ExpectEntryView(const engine::Texture2D& t) {
        ASSERT_GT(t.width(), 0);
        int white = 0, ink = 0, other = 0;
        for (int y = t.height() * 45 / 100; y < t.height() * 70 / 100; ++y)
            for (int x = t.width() * 40 / 100; x < t.width() * 60 / 100; ++x) {
                const engine::Color c = t.GetPixel(x, y);
                const float sum = c.r + c.g + c.b;
                if (sum > 2.9f)
                    ++white;
                else if (sum < 0.9f)
                    ++ink;
                else
                    ++other;
            }
        EXPECT_GT(white, 0) << "no button face";
        EXPECT_GT(ink, 0) << "no writing on the buttons";
        EXPECT_GT(other, 0) << "the frame is one colour";
    }

    testsupport::TempDir folder;
    testsupport::LoopbackServer server;
    testsupport::GameRun run;
};

TEST_F(GameRoadTest, HeadlessTheIntroIsSkippedAndTheLoginFormTakesTyping) {
    const testsupport::GameRunResult r = run.Play(kEntryRoad);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("scene: LoginSignUpAccount"), std::string::npos);
    ExpectEntryView(Shot("entry.png"));
    EXPECT_GT(Shot("login.png").width(), 0);
}

TEST_F(GameRoadTest, InAWindowTheSameRoadIsDrawn) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const testsupport::GameRunResult r = run.Play(kEntryRoad);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("running headless"), std::string::npos) << "the game ran without its window";
    ExpectEntryView(Shot("entry.png"));
}

TEST_F(GameRoadTest, AnUnmetExpectationFailsTheRunWithItsLine) {
    const testsupport::GameRunResult r = run.Play("timeout 3\nexpect scene World\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("script failed: line 2 (expect scene World): not met within 3 s"), std::string::npos)
        << r.output;
}

#endif

}  // namespace
