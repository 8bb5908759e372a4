#include "rewards/seasons/SpecialEventsManager.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/navigation/SeasonSwitches.h"
#include "core/progress/ChildProgressFiles.h"
#include "world/lands/Land.h"
#include "world/lands/TileEgg.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

using engine::Debug;
using engine::PlayerPrefs;

ENGINE_COPYABLE(SpecialEventsManager);

void SpecialEventsManager::Awake() {
    if (!eggsMaterials.empty()) return;
    const engine::Color colours[] = {engine::Color::FromBytes(0xFF, 0x9C, 0xC8),
                                     engine::Color::FromBytes(0x9C, 0xE0, 0x6E),
                                     engine::Color::FromBytes(0xFF, 0xD8, 0x4A)};
    int i = 0;
    for (const auto& c : colours) {
        auto m = std::make_shared<engine::Material>("egg_easter_" + std::to_string(++i));
        m->SetColor(c);
        eggsMaterials.push_back(std::move(m));
    }
}

void SpecialEventsManager::CheckSeasonData() { SeasonSwitches::CheckSeasonData(dataSeason); }

bool SpecialEventsManager::IsEaster() const { return PlayerPrefs::GetInt(SeasonSwitches::EVENT_EASTER, 0) == 1; }

bool SpecialEventsManager::IsXmas() const { return PlayerPrefs::GetInt(SeasonSwitches::EVENT_XMAS, 0) == 1; }

void SpecialEventsManager::ReviewEggsInWorld() {
    Debug::Log("<world><season><eggs> ReviewEggsInWorld()");
    eggsInWorldRecord = EggsInWorld{};
    bool loaded = false;
    if (auto json = ChildProgressFiles::LoadEggsPersistInWorld()) {
        EggsInWorld record;
        loaded = TryParseJson(json->dump(), record);
        if (loaded) eggsInWorldRecord = std::move(record);
    }
    if (!loaded || eggsInWorldRecord.eggs.empty()) {
        Debug::Log("<worldmanager><eggs> - Not have eggs data");
        GenerateEggsByNew();
        return;
    }
    if (eggsInWorldRecord.year < 1) return;
    const engine::LocalDateTime saved{eggsInWorldRecord.year, eggsInWorldRecord.month,  eggsInWorldRecord.day,
                                      eggsInWorldRecord.hour, eggsInWorldRecord.minute, 0};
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
    SetTimeBeginGeneration();
    if (WorldManager::instance)
        for (const auto& land : WorldManager::instance->landsInWorld) {
            if (!land) continue;
            EggsInLand entry;
            entry.land = land->id;
            for (const auto& egg : land->eggsGenerated)
                if (egg)
                    if (auto* tile = egg->GetComponent<TileEgg>()) entry.positions.emplace_back(tile->originalPos);
            eggsInWorldRecord.eggs.push_back(std::move(entry));
        }
    ChildProgressFiles::SaveEggsInCurrentWorld(ToOrderedJson(eggsInWorldRecord));
}

void SpecialEventsManager::SetMaterialEgg(engine::GameObject* egg) {
    const int n = static_cast<int>(eggsMaterials.size());
    if (!egg || n == 0 || egg->transform()->childCount() == 0) return;
    auto* renderer = egg->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) return;
    foundMaterialEgg = false;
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
