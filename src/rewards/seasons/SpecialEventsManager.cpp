/*
 * Ties the seasonal events to the World scene: a scene-load hook places the season's pieces and,
 * at Easter, the rabbit, while the egg methods pass their orders through shared flags and
 * eggsInWorldRecord. ReviewEggsInWorld turns the saved file into one of two orders, restore or
 * make new, by the age of the saved round. GetTimeBeginGeneration stamps the start of a round and
 * PersistCurrentEggsInWorld writes that stamp with the eggs still in the lands, so the stamp has
 * to be taken before the save.
 */
#include "rewards/seasons/SpecialEventsManager.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/navigation/SeasonSwitches.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/view/ViewManager.h"
#include "rewards/seasons/SeasonResources.h"
#include "rewards/seasons/SpecialEventEaster.h"
#include "ui/topbar/UIMain.h"
#include "world/lands/Land.h"
#include "world/lands/TileEgg.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

using engine::Debug;
using engine::PlayerPrefs;

ENGINE_COPYABLE(SpecialEventsManager);

SpecialEventsManager* SpecialEventsManager::AddTo(engine::GameObject* data) {
    if (!data) return nullptr;
    auto* events = data->GetComponent<SpecialEventsManager>();
    // The manager and the rabbit's child object are made together, so a second call on the same
    // object adds neither again. OnSceneLoaded later looks for the rabbit among these children.
    if (!events) {
        events = data->AddComponent<SpecialEventsManager>();
        engine::GameObject::Create("SpecialEventEaster", data->transform())->AddComponent<SpecialEventEaster>();
    }
    // Done on each call, also when the manager was there already, so a DataManager added to the
    // object afterwards still gets its link.
    if (auto* store = data->GetComponent<DataManager>()) store->specialEvents = engine::Ref<engine::Component>(events);
    return events;
}

void SpecialEventsManager::OnEnable() {
    sceneLoadedId_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

// The callback holds this, so it must not stay subscribed while the manager is disabled; the id
// kept by OnEnable picks out the right subscription.
void SpecialEventsManager::OnDisable() { engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_); }

void SpecialEventsManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (scene.name() != "World") return;
    SeasonResources::InScene();
    if (!IsEaster()) return;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* rabbit = transform()->GetChild(i)->gameObject()->GetComponent<SpecialEventEaster>()) {
            rabbit->Load();
            return;
        }
}

void SpecialEventsManager::CheckSeasonData() { SeasonSwitches::CheckSeasonData(dataSeason); }

bool SpecialEventsManager::IsEaster() const { return PlayerPrefs::GetInt(SeasonSwitches::EVENT_EASTER, 0) == 1; }

bool SpecialEventsManager::IsXmas() const { return PlayerPrefs::GetInt(SeasonSwitches::EVENT_XMAS, 0) == 1; }

void SpecialEventsManager::ReviewEggsInWorld() {
    if (DataManager::ONBOARDING_COMPLETED_APP == 1 && IsEaster()) {
        // The key ends in the current year, so the mark of one Easter does not hold back the
        // window of the next and never has to be cleared.
        const std::string shown = EASTER_DISPLAY_WINDOWS + std::to_string(engine::LocalClock::Now().year);
        if (PlayerPrefs::GetInt(shown, 0) == 0) {
            if (auto* bar = ViewManager::instance ? LinkOf<UIMain>(ViewManager::instance->uIMain) : nullptr)
                bar->DisplaySeasonWindows();
            PlayerPrefs::SetInt(shown, 1);
        }
    }
    Debug::Log("<world><season><eggs> ReviewEggsInWorld()");
    eggsInWorldRecord = EggsInWorld{};
    bool loaded = false;
    if (auto json = ChildProgressFiles::LoadEggsPersistInWorld()) {
        // Parsed into a separate record, so a failed parse leaves eggsInWorldRecord empty instead
        // of half filled.
        EggsInWorld record;
        loaded = TryParseJson(json->dump(), record);
        if (loaded) eggsInWorldRecord = std::move(record);
    }
    if (!loaded || eggsInWorldRecord.eggs.empty()) {
        Debug::Log("<worldmanager><eggs> - Not have eggs data");
        GenerateEggsByNew();
        return;
    }
    // Without a real year no age can be worked out, and the flags stay as they were.
    if (eggsInWorldRecord.year < 1) return;
    const engine::LocalDateTime saved{eggsInWorldRecord.year, eggsInWorldRecord.month,  eggsInWorldRecord.day,
                                      eggsInWorldRecord.hour, eggsInWorldRecord.minute, 0};
    // A round saved at 08:00 and read at 13:00 the same day is 18000 s old. That is below 43200,
    // so the saved eggs return and 25200 s are left of the round.
    const std::int64_t age = engine::LocalClock::Now().TotalSeconds() - saved.TotalSeconds();
    if (age < EGGS_ROUND_SECONDS) {
        Debug::Log("<worldmanager><eggs> - In time eggs, generate in world - Seconds " + std::to_string(age));
        generateEggsByFileFlag = true;
        generateEggsByNewFlag = false;
        timeRestEggsValue = static_cast<int>(EGGS_ROUND_SECONDS - age);
        runGenerationEggsFlag = true;
        return;
    }
    Debug::Log("<worldmanager><eggs>- Pass the time, we create news - Seconds " + std::to_string(age));
    GenerateEggsByNew();
}

void SpecialEventsManager::GenerateEggsByNew() {
    eggsInWorldRecord = EggsInWorld{};
    generateEggsByFileFlag = false;
    generateEggsByNewFlag = true;
    runGenerationEggsFlag = true;
}

void SpecialEventsManager::GenerateEggsByFile() {
    generateEggsByFileFlag = true;
    generateEggsByNewFlag = false;
    runGenerationEggsFlag = true;
}

void SpecialEventsManager::ResetBoolsEggsGeneration() {
    generateEggsByFileFlag = generateEggsByNewFlag = runGenerationEggsFlag = false;
}

void SpecialEventsManager::GetTimeBeginGeneration() { dateGenerationEggs = engine::LocalClock::Now(); }

void SpecialEventsManager::SetTimeBeginGeneration() {
    eggsInWorldRecord.year = dateGenerationEggs.year;
    eggsInWorldRecord.month = dateGenerationEggs.month;
    eggsInWorldRecord.day = dateGenerationEggs.day;
    eggsInWorldRecord.hour = dateGenerationEggs.hour;
    eggsInWorldRecord.minute = dateGenerationEggs.minute;
    eggsInWorldRecord.seconds = dateGenerationEggs.second;
}

void SpecialEventsManager::PersistCurrentEggsInWorld() {
    Debug::LogWarning("<worldmanager><eggs> = PersistCurrentEggsInWorld");
    ResetBoolsEggsGeneration();
    eggsInWorldRecord = EggsInWorld{};
    // Copied in after the record was emptied, which would have wiped the date.
    SetTimeBeginGeneration();
    if (WorldManager::instance)
        for (const auto& land : WorldManager::instance->landsInWorld) {
            if (!land) continue;
            EggsInLand entry;
            entry.land = land->id;
            for (const auto& egg : land->eggsGenerated)
                if (egg)
                    if (auto* tile = egg->GetComponent<TileEgg>()) entry.positions.emplace_back(tile->originalPos);
            // A land without eggs gets its entry too. A world whose eggs are all gone therefore
            // still saves a filled list, and ReviewEggsInWorld does not take it for missing data
            // and start a new round early.
            eggsInWorldRecord.eggs.push_back(std::move(entry));
        }
    ChildProgressFiles::SaveEggsInCurrentWorld(ToOrderedJson(eggsInWorldRecord));
}

void SpecialEventsManager::SetMaterialEgg(engine::GameObject* egg) {
    auto* resources = engine::FindObjectOfType<SeasonResources>();
    if (!resources) return;
    const auto& eggsMaterials = resources->eggsMaterials;
    const int n = static_cast<int>(eggsMaterials.size());
    if (!egg || n == 0 || egg->transform()->childCount() == 0) return;
    auto* renderer = egg->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) return;
    foundMaterialEgg = false;
    // A single material needs its own branch, because the loop below would never end once that
    // material was the previous one. With three materials and 1 used last, the loop ends on 0 or
    // 2.
    if (n == 1) {
        nr = 0;
    } else {
        // Another colour than the previous egg's (a draw that repeats it is drawn again).
        do nr = engine::Random::Range(0, n);
        while (nr == lastMaterialEgg);
    }
    lastMaterialEgg = nr;
    foundMaterialEgg = true;
    renderer->sharedMaterials = {eggsMaterials[static_cast<std::size_t>(nr)]};
}

}  // namespace vandoria
