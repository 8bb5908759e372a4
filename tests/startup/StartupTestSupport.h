#pragma once
// The start-up scenes on a fresh data folder with a loopback back end: MainApp, the Loader,
// the synchronisation, the login scene and the menu registered, the probe, season and
// server addresses on the loopback server.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/input/InputSimulator.h"
#include "engine/net/WebRequest.h"

#include "backend/API.h"
#include "core/data/DataManager.h"
#include "core/navigation/LoaderScene.h"
#include "core/navigation/SceneNames.h"
#include "core/navigation/SyncRoad.h"
#include "core/navigation/SynchronizationScene.h"
#include "core/offline/InternetCheck.h"
#include "core/view/ViewManager.h"
#include "startup/MainAppScene.h"
#include "startup/login/LoginSignUpScene.h"
#include "startup/login/LsuManager.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "ui/houses/MenuHousesScene.h"
#include "util/scene/ScreenTarget.h"

namespace vandoria::startuptest {

class StartupTest : public testsupport::EngineTest {
protected:
    StartupTest() { Prepare(); }
    ~StartupTest() override {
        player.reset();
        engine::WebRequest::Shutdown();
    }

    // The game started again on the same data folder, process state fresh.
    void NewProcess() {
        Restart();
        engine::StaticReset::RunAll();
        Prepare();
    }

    // Frames until `done` holds, polling the network in between (bounded).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 8000) {
        for (int i = 0; i < maxFrames; ++i) {
            player->Tick(1.0f / 64.0f);
            if (done()) return true;
            engine::WebRequest::Poll(2);
        }
        return false;
    }
    void RunFor(float seconds) {
        RunUntil([] { return false; }, static_cast<int>(seconds * 64.0f));
    }

    // A finger down in one frame and up two frames later, on the middle of the object's
    // screen rectangle; false when the object is not on the screen.
    bool Tap(engine::GameObject* go) {
        const auto at = ScreenTarget::RectOf(go);
        if (!at) return false;
        engine::InputSimulator::PressFinger(0, at->center());
        RunUntil([] { return false; }, 2);
        engine::InputSimulator::ReleaseFinger(0);
        RunUntil([] { return false; }, 2);
        return true;
    }
    bool Tap(const std::string& path) { return Tap(ScreenTarget::Find(path)); }

    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    bool RunUntilScene(SCENE scene, int maxFrames = 8000) {
        return RunUntil([scene] { return Active() == SceneName(scene); }, maxFrames);
    }
    static LsuManager* Hub() { return LsuManager::instance(); }
    bool RunUntilHubStarted() {
        return RunUntil([] { return Hub() && Hub()->started; });
    }

    void StartMainApp() { engine::SceneManager::LoadScene(SceneName(SCENE::MainApp)); }

    testsupport::LoopbackServer server;

private:
    void Prepare() {
        engine::Debug::SetLogEnabled(false);
        engine::SceneRegistry::Clear();
        RegisterBuildList();
        RegisterLoaderScene();
        RegisterSynchronizationScene();
        RegisterMainAppScene();
        RegisterLoginSignUpScene();
        RegisterMenuHousesScene();
        API::urlServer = server.baseUrl();
        InternetCheck::probeUrl = server.baseUrl() + "/probe";
        SyncRoad::urlSeason = server.baseUrl() + "/season";
        server.On("GET", "/probe", {204, ""});
        server.On("GET", "/season", {404, ""});
    }
};

}  // namespace vandoria::startuptest
