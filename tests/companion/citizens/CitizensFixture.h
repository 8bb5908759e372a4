#pragma once
// Citizens on the companion's flat test ground: made by the real "citizen" builder and
// spawned by the manager as the placed citizens of the fake world, beside a placed companion.
#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/FileIO.h"
#include "engine/net/WebRequest.h"

#include "companion/citizens/AINPC.h"
#include "companion/citizens/AIWorldChar.h"
#include "companion/citizens/AIWorldManager.h"
#include "companion/citizens/CitizenTemplates.h"
#include "companion/world/CompanionWorldFixture.h"

namespace companiontest {

class CitizensTest : public CompanionWorldTest {
protected:
    CitizensTest() {
        vandoria::DataManager::ONBOARDING_COMPLETED_APP = 1;
        vandoria::DataManager::lang = vandoria::LANGUAGE::EN;
        vandoria::CitizenTemplates::Register();
    }

    // A placed citizen template at `at` saying `phrases`, standing still ("wave").
    static engine::ObjectTemplatePtr Placed(const std::string& name, const engine::Vector3& at,
                                            std::vector<std::string> phrases, bool still = true) {
        nlohmann::json d = {{"prefab", "citizen"}, {"start", {at.x, at.y, at.z}}, {"random", false}};
        if (still) d["fixedAnimation"] = "wave";
        d["phrases"] = nlohmann::json::array();
        for (const auto& p : phrases) d["phrases"].push_back({{"phrase", p}, {"from", 0}, {"time", 5}});
        d["voice"] = {{"pitch", 1.2}, {"formantShift", 1.2}, {"roughness", 0.1}, {"roughnessOctave", 2}};
        return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{name, d});
    }
    // The manager with these placed citizens, run until it has spawned them.
    vandoria::AIWorldManager* Spawn(std::vector<engine::ObjectTemplatePtr> placed, int randomCount = 0) {
        manager = engine::GameObject::Create("AIWorldManager")->AddComponent<vandoria::AIWorldManager>();
        manager->PK_LIN_World = std::move(placed);
        manager->citizensToGenerate = randomCount;
        player->RunUntil([this] { return manager->worldLoaded; }, 1.0f, kDt);
        player->Tick(kDt);  // the citizens' first frame
        return manager;
    }
    static vandoria::AINPC* Npc(const std::string& name) {
        for (vandoria::AINPC* npc : engine::FindObjectsOfType<vandoria::AINPC>())
            if (npc->gameObject()->name == name) return npc;
        return nullptr;
    }
    // Frames (with the network pumped) until `done`, for at most `seconds` of real time.
    bool Until(const std::function<bool()>& done, double seconds = 30.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            engine::WebRequest::Poll(1);
            player->Tick(kDt);
        }
        return done();
    }
    static std::string Mp3(const std::string& lang, const std::string& phrase) {
        return engine::ReadFile(std::string(VANDORIA_SOURCE_RESOURCES) + "/AssetBundles/Resources/NPC+Sounds/" + lang +
                                "/" + phrase + ".mp3")
            .value_or("");
    }

    vandoria::AIWorldManager* manager = nullptr;
};

}  // namespace companiontest
