#pragma once
// A test that plays the game's executable on the shared X server, against a local back end of
// its own in a fresh folder. Skipped when no X server runs. The test names its shot folder
// (`run.KeepShotsBeside`) and plays its script with `run.Play`; the target defines
// VANDORIA_EXECUTABLE.
#include <string>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace testsupport {

class WindowGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!x.running()) GTEST_SKIP() << x.why;
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
        run.display = x.display;
    }

    XvfbServer& x = XvfbServer::Shared();
    TempDir folder;
    LocalBackend backend{folder.path() + "/backend"};
    GameRun run;
};

}  // namespace testsupport
