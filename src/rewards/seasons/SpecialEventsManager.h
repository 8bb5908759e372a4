#pragma once
// The seasonal events: the stored switches set from the season file's list (Easter,
// Christmas, school), and at Easter the order that tells the world's lands how their eggs
// start on a visit (the saved eggs again within 12 hours of their round, else new ones), the
// saving of the eggs left and each new egg's colour (from the world's SeasonResources), the
// Easter window once a year and the rabbit on each load of the world. Kept with the data
// store for the run (DataManager::specialEvents); the world finds it as its SeasonLink.
#include <string>
#include <vector>

#include "engine/platform/LocalClock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include "core/Links.h"
#include "core/navigation/SeasonData.h"
#include "world/lands/EggsInWorld.h"
#include "world/manager/WorldLinks.h"

namespace vandoria {

class SpecialEventsManager : public engine::Behaviour, public SeasonLink, public SeasonEventsLink {
public:
    static constexpr int EGGS_ROUND_SECONDS = 43200;
    static constexpr const char* EASTER_DISPLAY_WINDOWS = "EASTER_DISPLAY_WINDOWS_";

    std::vector<Season> dataSeason;
    EggsInWorld eggsInWorldRecord;
    bool generateEggsByFileFlag = false, generateEggsByNewFlag = false, runGenerationEggsFlag = false;
    int timeRestEggsValue = 0;
    engine::LocalDateTime dateGenerationEggs;  // the earliest date until a round starts
    int lastMaterialEgg = 0;
    bool foundMaterialEgg = false;
    int nr = 0;

    // The manager on the data store's object `data`, with the rabbit on a child of it, as the
    // store's `specialEvents`; the one already there when it has one.
    static SpecialEventsManager* AddTo(engine::GameObject* data);

    // Called when enabled / disabled: (un)subscribes to scene loads.
    void OnEnable() override;
    void OnDisable() override;
    // A loaded "World": its season pieces, and at Easter the first rabbit among the children.
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

    void CheckSeasonData();
    bool InSeason() const override { return IsEaster() || IsXmas(); }
    bool IsEaster() const override;
    bool IsXmas() const override;
    // Once a year at Easter (after the onboarding) the Easter window first; then how the
    // lands' eggs start.
    void ReviewEggsInWorld() override;
    void GenerateEggsByNew();
    void GenerateEggsByFile();
    void ResetBoolsEggsGeneration();
    void GetTimeBeginGeneration() override;
    void SetTimeBeginGeneration();
    void PersistCurrentEggsInWorld() override;
    // One of the world's egg materials other than the previous egg's; with a single one,
    // that one; with none, the egg keeps its own.
    void SetMaterialEgg(engine::GameObject* egg) override;

    bool runGenerationEggs() const override { return runGenerationEggsFlag; }
    bool generateEggsByNew() const override { return generateEggsByNewFlag; }
    bool generateEggsByFile() const override { return generateEggsByFileFlag; }
    int timeRestEggs() const override { return timeRestEggsValue; }
    const EggsInWorld* eggsInWorld() const override { return &eggsInWorldRecord; }

private:
    int sceneLoadedId_ = 0;
};

}  // namespace vandoria
