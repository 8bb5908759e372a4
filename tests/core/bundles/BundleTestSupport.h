/*
 * Gives bundle tests a common fixture: it registers the scenes, serves the bundle files and points
 * the PROD environment at the server. Serve and RequestsFor both go through PathOf, so answers and
 * counts use the same address. A test may replace an answer, then makes a manager and steps frames
 * until a condition holds. Language, platform and scene registry are global, so the constructor
 * sets them for each test.
 */
#pragma once
// A player whose asset host is a loopback server serving the built-in bundles, with the
// build list, the Loader scene and a view service ready.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

#include "core/bundles/ABManager.h"
#include "core/bundles/BundleConstants.h"
#include "core/data/DataManager.h"
#include "core/navigation/LoaderScene.h"
#include "core/navigation/PendingActivity.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace bundletest {

inline const std::string ACTIVITY = "PK3_LLK_DRP";
inline const std::string ACTIVITY_BUNDLE = "activities-pk3_llk_drp.bundle";
constexpr int ACTIVITY_SCENE_INDEX = 40;

class BundleHostTest : public testsupport::EngineTest {
protected:
    BundleHostTest() {
        // Quiets the log output; the capture below still collects the messages that tests look
        // for.
        engine::Debug::SetLogEnabled(false);
        vandoria::DataManager::lang = vandoria::LANGUAGE::ES;
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        engine::SceneRegistry::Clear();
        vandoria::RegisterBuildList();
        vandoria::RegisterLoaderScene();
        engine::SceneRegistry::Register(ACTIVITY_SCENE_INDEX, ACTIVITY, [](engine::Scene) {});
        for (const auto& file : BundleFiles()) Serve(file);
        vandoria::BundleConstants::SetEnvironmentUrl(vandoria::BundleConstants::EnvironmentType::PROD,
                                                     server.baseUrl());
    }
    ~BundleHostTest() override {
        // Must come first: the server and log members are destroyed after this body, while the
        // player belongs to the base class and would outlive them.
        player.reset();
        engine::SceneRegistry::Clear();
    }

    static std::string BundleFolder() { return engine::Resources::root() + "/AssetBundles/v7/Linux"; }
    static std::vector<std::string> BundleFiles() {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(BundleFolder()))
            if (e.path().extension() == ".bundle") out.push_back(e.path().filename().string());
        return out;
    }
    static std::string BundleBytes(const std::string& file) {
        // A file that cannot be read gives an empty string, not an error.
        return engine::ReadFile(BundleFolder() + "/" + file).value_or("");
    }
    static std::string PathOf(const std::string& file) { return "/v7/Linux/" + file; }

    // Serves a built-in bundle file (or another answer) where the manager asks for it.
    void Serve(const std::string& file) {
        server.On("GET", PathOf(file), {200, BundleBytes(file), "application/octet-stream"});
    }
    void Serve(const std::string& file, testsupport::CannedResponse response) {
        server.On("GET", PathOf(file), std::move(response));
    }
    int RequestsFor(const std::string& file) const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path == PathOf(file);
        return n;
    }

    // One frame, giving HTTP transfers real time first.
    void Step() {
        // Polled before the tick, so the frame sees transfers that have just finished. The step of
        // 1/64 s is exact in binary, so summed frame times do not drift.
        engine::WebRequest::Poll(10);
        player->Tick(1.0f / 64.0f);
    }
    // Steps until `done` holds (checked before each frame); false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        // A last check, so that a condition met by the final frame still counts.
        return done();
    }

    // A persistent view service with its windows.
    vandoria::ViewManager* MakeViewManager() {
        auto* go = engine::GameObject::Create("ViewManager");
        return go->AddComponent<vandoria::ViewManager>();
    }
    // A manager on its own object; `configure` runs before it wakes.
    vandoria::ABManager* MakeManager(const std::function<void(vandoria::ABManager&)>& configure = {}) {
        auto* go = engine::GameObject::Create("ABManager");
        // The batch ends when the function returns, after configure has run, so the caller gets a
        // manager that is already awake.
        engine::AwakeBatch batch(*player);
        auto* ab = go->AddComponent<vandoria::ABManager>();
        if (configure) configure(*ab);
        return ab;
    }
    static bool NoConnectionWindowShown() {
        auto* vm = vandoria::ViewManager::instance;
        // Only a fully opaque window counts as shown; one still fading in does not.
        return vm && vm->contWindowsAdviceNeedInternet && vm->contWindowsAdviceNeedInternet->alpha == 1.0f;
    }

    testsupport::LoopbackServer server;
    engine::Debug::Capture log;
};

}  // namespace bundletest
