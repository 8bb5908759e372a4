#pragma once
// The game's services with an account logged in (ui/support/ServicesFixture.h), the world's
// own World scene registered, and a recorder of the calls into later work kept across scenes.
#include <string>

#include "engine/scene/Time.h"

#include "ui/support/ServicesFixture.h"
#include "world/loading/WorldSceneBuilder.h"
#include "world/manager/WorldManager.h"
#include "world/support/WorldTestSupport.h"

namespace worldtest {

class WorldSceneTest : public uitest::ServicesTest {
protected:
    WorldSceneTest() {
        vandoria::RegisterWorld();
        Boot();
        LogIn();
        vandoria::EnsureWorldServices();
        recorder = Recorder::Make();
        engine::DontDestroyOnLoad(recorder->gameObject());
    }

    // Loads the World scene for a world and waits for its first refresh.
    bool Enter(const std::string& worldId, const std::string& key) {
        vandoria::DataManager::instance->worldToLoad = worldId;
        vandoria::DataManager::instance->keyWorld = key;
        engine::SceneManager::LoadScene("World");
        if (!GoTo("World")) return false;
        loadedAt = engine::Time::time();
        const int before = recorder->Count("ClimateRefresh");
        return StepUntil([&] { return recorder->Count("ClimateRefresh") > before; });
    }
    // Seconds of play since the World scene loaded.
    float Since() const { return engine::Time::time() - loadedAt; }
    void RunFor(float seconds) { player->RunFor(seconds); }

    Recorder* recorder = nullptr;
    float loadedAt = 0.0f;
};

}  // namespace worldtest
