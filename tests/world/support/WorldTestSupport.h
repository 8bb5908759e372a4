#pragma once
// Pieces the world tests share: a companion with a walking agent, a recorder of the calls
// the world makes into later work, and builders of small worlds on the real catalogues.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Time.h"

#include "world/file/WorldObjects.h"
#include "world/loading/World.h"
#include "world/loading/WorldSceneBuilder.h"
#include "world/manager/WorldCompanion.h"
#include "world/manager/WorldLinks.h"
#include "world/manager/WorldManager.h"

namespace worldtest {

// A stand-in for the companion's world core: a capsule tagged "COMPANION" whose agent walks
// by the navigation mesh and sends "Done" to the receiver on arrival.
class TestCompanion : public engine::Behaviour, public vandoria::WorldCompanion {
public:
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::GameObject> receiver;
    bool inputDisabled = false;
    float agentAddedAt = -1.0f;
    int destinations = 0;

    engine::GameObject* companionObject() const override { return gameObject(); }
    void AddNavMeshAgent() override {
        agentAddedAt = engine::Time::timeSinceLevelLoad();
        if (!agent) agent = gameObject()->AddComponent<engine::NavMeshAgent>();
        agent->speed = 3.5f;
        agent->acceleration = 40.0f;
        agent->angularSpeed = 720.0f;
        agent->radius = 0.1f;
        agent->autoBraking = false;
    }
    bool AgentEnabled() const override { return agent && agent->enabled(); }
    void SetAgentDestination(const engine::Vector3& point, engine::GameObject* r, float) override {
        ++destinations;
        if (!agent) AddNavMeshAgent();
        agent->SetEnabled(true);
        receiver = r;
        agent->SetDestination(point);
    }
    void DisableAgent() override {
        if (agent) agent->SetEnabled(false);
    }
    void EnableAgent() override {
        if (agent) agent->SetEnabled(true);
    }
    void DisableInput() override { inputDisabled = true; }
    void Update() override {
        if (!receiver || !agent || !agent->enabled()) return;
        if (agent->remainingDistance() <= 0.05f) {
            engine::GameObject* r = receiver.get();
            receiver.reset();
            r->SendMessage("Done");
        }
    }

    static TestCompanion* Make(const engine::Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create("CompanionForWorld");
        go->tag = "COMPANION";
        go->transform()->SetPosition(at);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.0f;
        capsule->isTrigger = true;
        return go->AddComponent<TestCompanion>();
    }
};

// Records when the world calls into the hints, climate, coins and the seasons (the camera is
// the scene's own).
class Recorder : public engine::Behaviour,
                 public vandoria::WorldHintsLink,
                 public vandoria::ClimateLink,
                 public vandoria::SeasonLink {
public:
    struct Call {
        std::string what;
        float at;
    };
    std::vector<Call> calls;
    bool inSeason = false, easter = false, night = false;

    void Note(const std::string& what) { calls.push_back({what, engine::Time::timeSinceLevelLoad()}); }
    void Init() override { Note("HintsInit"); }
    void HideAll() override { Note("HideAll"); }
    void Refresh() override {}
    bool IsNightHour() const override { return night; }
    bool InSeason() const override { return inSeason; }
    bool IsEaster() const override { return easter; }
    void ReviewEggsInWorld() override { Note("Eggs"); }
    // A fake season: the egg flags, the restored record and the calls the lands make.
    bool eggsRun = false, eggsByNew = false, eggsByFile = false;
    int eggsRest = 0;
    std::optional<vandoria::EggsInWorld> eggsRecord;
    bool runGenerationEggs() const override { return eggsRun; }
    bool generateEggsByNew() const override { return eggsByNew; }
    bool generateEggsByFile() const override { return eggsByFile; }
    int timeRestEggs() const override { return eggsRest; }
    const vandoria::EggsInWorld* eggsInWorld() const override { return eggsRecord ? &*eggsRecord : nullptr; }
    void GetTimeBeginGeneration() override { Note("EggRound"); }
    void SetMaterialEgg(engine::GameObject*) override { Note("EggMaterial"); }
    void PersistCurrentEggsInWorld() override { Note("PersistEggs"); }

    // The manager's own coin steps, read from its log lines as they come: "Coins" for the
    // visit's decision, "PersistCoins" for a save.
    void LateUpdate() override { Sync(); }
    void Sync() {
        const auto& lines = log_->entries();
        for (; seen_ < lines.size(); ++seen_) {
            const std::string& m = lines[seen_].message;
            if (m.find("<worldmanager><coins> = ReviewCoinsInWorld()") != std::string::npos) Note("Coins");
            if (m.find("<data><coins> = SaveCoinsInCurrentWorld") != std::string::npos) Note("PersistCoins");
            // The manager refreshes its own climate controller at each refresh.
            if (m.find("<worldmanager> - REFRESH WORLD") != std::string::npos) Note("ClimateRefresh");
        }
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.what);
        return out;
    }
    int Count(const std::string& what) {
        Sync();
        int n = 0;
        for (const auto& c : calls) n += c.what == what;
        return n;
    }
    const Call* First(const std::string& what) const {
        for (const auto& c : calls)
            if (c.what == what) return &c;
        return nullptr;
    }
    static Recorder* Make() { return engine::GameObject::Create("Recorder")->AddComponent<Recorder>(); }

private:
    std::unique_ptr<engine::Debug::Capture> log_ = std::make_unique<engine::Debug::Capture>();
    size_t seen_ = 0;
};

// A tile record.
template <class T = vandoria::WorldObjects::TileJSON>
T Tile(const std::string& type, int index, engine::Vector3 pos, float scale = 1.0f,
       engine::Vector3 rot = engine::Vector3()) {
    T t;
    t.id = type + std::to_string(index);
    t.type = type;
    t.scale = scale;
    t.pos = vandoria::WorldObjects::VectorJSON(pos);
    t.rot = vandoria::WorldObjects::VectorJSON(rot);
    return t;
}

// The scene's world object with one walkable surface per area given.
inline vandoria::World* MakeWorld(std::vector<int> areas = {0}) {
    engine::GameObject* go = engine::GameObject::Create("World");
    auto* world = go->AddComponent<vandoria::World>();
    for (int area : areas) {
        auto* s = go->AddComponent<engine::NavMeshSurface>();
        s->defaultArea = area;
        world->surfaces.emplace_back(s);
    }
    return world;
}

// Builds `data` as the scene's world (services made when missing).
inline vandoria::World* Build(const vandoria::WorldObjects::WorldJSON& data, vandoria::World* world = nullptr) {
    vandoria::EnsureWorldServices();
    if (!world) world = MakeWorld();
    world->worldData = data;
    world->nameWorld = data.id;
    world->CreateLandsInWorld();
    return world;
}

}  // namespace worldtest
