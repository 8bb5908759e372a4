#pragma once
// A player with the persistent services of the first scene (data store, view service with
// the shared UI and its top bar, children service), the Loader, MenuHouses and World
// scenes, and an account with two children whose progress files are stored.
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/PlayerPrefs.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/LoaderScene.h"
#include "core/navigation/SceneNames.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"
#include "ui/SharedUI.h"
#include "ui/houses/MenuHousesScene.h"
#include "ui/hud/WorldScene.h"
#include "ui/topbar/UIMain.h"

namespace uitest {

class ServicesTest : public testsupport::EngineTest {
protected:
    ServicesTest() { RegisterScenes(); }
    // The scenes above, registered again after a Restart().
    void RegisterScenes() {
        engine::Screen::SetResolution(800, 600);
        engine::SceneRegistry::Clear();
        vandoria::RegisterBuildList();
        vandoria::RegisterLoaderScene();
        vandoria::RegisterMenuHousesScene();
        vandoria::RegisterWorldScene();
        engine::SceneRegistry::Register(
            static_cast<int>(vandoria::SCENE::MainApp), vandoria::SceneName(vandoria::SCENE::MainApp),
            [](engine::Scene) {
                auto* data = engine::GameObject::Create("DataManager")->AddComponent<vandoria::DataManager>();
                data->debug = true;  // no stored account is read
                data->debugLanguage = vandoria::LANGUAGE::EN;
                data->debugLanguageExt = vandoria::LANGUAGE::ES;
                engine::GameObject* view = engine::GameObject::Create("ViewManager");
                view->AddComponent<vandoria::ViewManager>();
                view->AddComponent<vandoria::SharedUI>();
                engine::GameObject::Create("ChildrenManager")->AddComponent<vandoria::ChildrenManager>();
            });
    }
    ~ServicesTest() override {
        player.reset();
        engine::SceneRegistry::Clear();
    }

    // Loads MainApp and lets its services wake and start.
    void Boot() {
        engine::SceneManager::LoadScene("MainApp");
        Frames(2);
    }

    // An account logged in with an e-mail, children 7 and 9, child 9 selected, English with
    // Spanish, onboarding done; child 9's English progress is 45.6 % linguistic, 100 %
    // mathematical; its Spanish progress 10 % linguistic.
    void LogIn() {
        vandoria::DataManager* dm = vandoria::DataManager::instance;
        ASSERT_NE(dm, nullptr);
        vandoria::ZukaChild a, b;
        a.childId = 7;
        a.name = "Ana Maria";
        a.coins = 12;
        a.colorAvatar = "FF8800";
        b.childId = 9;
        b.name = "Luis Alberto Perez Soto";
        b.coins = 123456;
        b.colorAvatar = "0088FF";
        dm->zukaUser.parent.email = "parent@example.org";
        dm->zukaUser.parent.language = vandoria::Language("EN");
        dm->zukaUser.parent.secondaryLanguage = vandoria::Language("ES");
        dm->zukaUser.parent.children = {a, b};
        dm->zukaUser.token = {"t", "Bearer"};
        vandoria::DataManager::SetUserLogged(1);
        vandoria::DataManager::SetZukaChildSet("9");
        vandoria::DataManager::SetOnboardingCompleted(1);
        engine::PlayerPrefs::SetString(vandoria::DataManager::USER_LANG_IN_USE, "EN");
        vandoria::ChildrenManager::RefreshCurrentChild();
        StoreProgress("9", "EN", {{"LIN", 0.456f}, {"MAT", 1.0f}});
        StoreProgress("9", "ES", {{"LIN", 0.1f}});
        StoreProgress("7", "EN", {{"LIN", 0.9f}});
    }

    static void StoreProgress(const std::string& child, const std::string& iso,
                              std::vector<std::pair<std::string, float>> values) {
        vandoria::IntelligenceDataChild record;
        for (const auto& [slug, completeness] : values) {
            vandoria::Intelligence inte;
            inte.slug = slug;
            inte.completeness = completeness;
            record.intelligences.push_back(inte);
        }
        ASSERT_TRUE(vandoria::ChildProgressFiles::SaveIntelligenceChildData(record, child, iso));
    }

    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    static vandoria::UIMain* Bar() {
        return vandoria::ViewManager::instance
                   ? vandoria::LinkOf<vandoria::UIMain>(vandoria::ViewManager::instance->uIMain)
                   : nullptr;
    }
    // Steps frames until `done` holds; false after `limit` frames.
    bool StepUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool GoTo(const std::string& scene) {
        return StepUntil([&] { return Active() == scene; });
    }
};

}  // namespace uitest
