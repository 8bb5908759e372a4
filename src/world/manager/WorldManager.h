#pragma once
// The service that owns the running world's state: its lands, portals and teleporters, the
// companion look-up and the child's world record. Kept across scene changes; every arrival
// in the world runs one refresh once the world is built.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"

#include "companion/hints/HintWorldLinks.h"
#include "companion/onboarding/OnboardingLinks.h"
#include "companion/world/CompanionWorldLinks.h"
#include "core/Links.h"
#include "core/data/DataManager.h"
#include "core/progress/WorldSystemData.h"
#include "world/lands/CoinsInWorld.h"

namespace vandoria {

class ClimateController;
class Land;
class TilePortal;
class TileBookStory;
class TileTeleporter;
class World;
class WorldAssistant;

class WorldManager : public engine::PersistentSingleton<WorldManager>, public WorldManagerLink {
public:
    bool worldCreated = false;
    bool navMeshesCreated = false;
    bool needRefreshWorld = false;
    bool needTravelToNewWorld = false;
    std::string slugDestiny;
    std::string slugIntelligeceDestiny;
    bool activityDestiny = false;
    engine::Ref<engine::Component> companionWorldOnBoarding;
    bool enableVoices = true;
    // The intelligence of the world to show; empty takes the loaded world file's.
    std::string slugIntelligenceWorld;
    engine::Ref<WorldAssistant> worldAssistant;  // the land builder, on the manager's object
    engine::Ref<World> world;
    std::vector<engine::Ref<Land>> landsInWorld;
    WorldSystemData currentWorldSystemData;
    engine::Ref<engine::GameObject> companion;
    DataManager::LANGUAGE lastLang = DataManager::LANGUAGE::_null;
    std::vector<engine::Ref<TilePortal>> portals;
    std::vector<engine::Ref<TileBookStory>> storyPortals;
    std::vector<engine::Ref<TileTeleporter>> tileTeleporterList;
    static constexpr float TIME_DISPLAYED_VIEW_TRAVEL = 5.0f;
    // Day and night, on the manager's object (made with it, kept as long as it lives).
    engine::Ref<ClimateController> climateController;

    // Delays of the refresh's later part, from the refresh.
    static constexpr float TIME_COINS = 2.5f;
    static constexpr float TIME_EGGS_AFTER_COINS = 2.0f;
    static constexpr float TIME_HINTS_AFTER = 2.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // WorldManagerLink
    void SetNeedRefreshWorld() override { needRefreshWorld = true; }
    void SetEnableVoices(bool enable) override { enableVoices = enable; }
    // A played passport book: top bar and banners hidden, the passport window closed, the
    // travel view made from its template in the book's mode for TIME_DISPLAYED_VIEW_TRAVEL;
    // then the landing by the book's portal here, or the reload of the book's world.
    void OpenPassportPortal(const PassportHandlerInfo& info, bool activity) override;
    // The world tutorial's book: the travel view in activity mode, removed after its time.
    void OpenPassportOnboarding(const PassportHandlerInfo& info) override;
    // The travel view made from its template, in the book's mode; null without a template.
    engine::GameObject* CreatePassportTravelView(const PassportHandlerInfo& info, bool activity);
    // The end of a journey into another world, during its first refresh: the landing by the
    // destination's portal.
    void ArrivedInPortalNewWorld();
    // The companion falls from above the portal and lands beside it in TIME_PARACHUTE.
    void StartParachuteLanding(engine::GameObject* location);
    void EndParachuteLanding();
    engine::Routine RunViewPassportTravelInSameWorld();
    engine::Routine RunViewPassportTravelInOtherWorld();
    static constexpr float TIME_PARACHUTE = 3.0f;
    engine::Ref<engine::GameObject> objView;  // the travel view on screen
    engine::Ref<engine::GameObject> obj;      // the destination portal

    // The refresh of one arrival: portals, teleporters, day part, passport, then ProcessLater.
    void RefreshWorld();
    // Coins at 2.5 s, eggs at 4.5 s at Easter, hints at 5 s (7 s at Easter); it ends as soon
    // as the world scene is no longer the active one.
    engine::Routine ProcessLater();

    void FindCircleTeleporters();
    TileTeleporter* GetTeleporter(int teleportID);
    WorldData& GetCurrentWorldData();
    WorldData* GetWorldData();
    void PrepareInitialWorldData(const std::string& keylevel, const std::string& keyIntelligence);
    engine::GameObject* GetCompanion();
    // Loads the current child's world record when the current child is another than the
    // one it was loaded for.
    void ReviewWorldSystemData();

    // Portals.
    void FindActivityPortals();
    void FindStoryPortals();
    void EnablePortals();
    engine::GameObject* GetGameObjectActivityPortal(const std::string& slug);
    engine::GameObject* GetGameObjectStoryPortal(const std::string& slug);
    // Hides the three letter-tracing portals in Arabic, once per change of language.
    void ReviewArabicPortals();

    // Coins lying in the world's lands (WorldManager_Coins.cpp).
    engine::Ref<engine::AudioSource> coinSound;
    engine::Ref<engine::AudioSource> eggSound;
    engine::Ref<engine::Component> coinsIndicator;  // the top bar's counter (UICoinsIndicator)
    std::optional<CoinsInWorld> coinsInWorld;
    engine::LocalDateTime dateGenerationCoins;  // when land "L0" began the current round
    bool runGenerationCoins = false;
    bool generateCoinsByFile = false;
    bool generateCoinsByNew = false;
    int timeRest = 0;  // seconds left of a restored round
    static constexpr int TIME_LIFE_ROUND_COINS = 1800;

    // How coins start on this visit, from the world's saved record (the refresh's late part).
    void ReviewCoinsInWorld();
    void GenerateCoinsByNew();
    void GenerateCoinsByFile();
    void ResetBoolsCoinsGeneration();
    // dateGenerationCoins = now.
    void GetTimeBeginGeneration();
    // Copies dateGenerationCoins into coinsInWorld.
    void SetTimeBeginGeneration();
    // Saves the coins lying in every land, empty lands too (leaving, losing focus, pausing).
    void PersistCurrentCoinsInWorld();
    // One coin collected: paid to the child, with the coin sound and the counter refreshed.
    void PayCoinFromWorld();

    // True while the active scene is the world scene.
    static bool InWorldScene();
    // The current child's (student's) id as text; empty without one.
    static std::string CurrentChildId();

private:
    engine::Coroutine processLater_;  // this visit's late start, while it waits
    // What the companion reads of the world (its flags share the names of these fields).
    struct CompanionSide : CompanionWorldLink {
        WorldManager* manager = nullptr;
        bool worldCreated() const override { return manager->worldCreated; }
        bool navMeshesCreated() const override { return manager->navMeshesCreated; }
        bool debugWorldForced() const override;
        void SetEnableVoices(bool enable) override { manager->enableVoices = enable; }
        bool enableVoices() const override { return manager->enableVoices; }
        std::string worldId() const override;
        // NONE until the world has a climate controller.
        TimeOfTheDay timeOfTheDay() const override;
        void RefreshClimate() override;
    };
    CompanionSide companionSide_;
    // What the hint system reads of the world.
    struct HintSide : HintWorldLink {
        WorldManager* manager = nullptr;
        bool worldCreated() const override { return manager->worldCreated; }
        std::vector<engine::Ref<engine::Component>> portals() const override;
        void PlayCoinSound() override;
        std::vector<engine::TexturePtr> textureHints() const override;
        std::vector<engine::TexturePtr> texturePortals() const override;
        std::vector<engine::TexturePtr> textureEffectors() const override;
    };
    HintSide hintSide_;
    // What the world tutorial reads and keeps.
    struct OnboardingSide : OnboardingWorldLink {
        WorldManager* manager = nullptr;
        std::string slugIntelligenceWorld() const override { return manager->slugIntelligenceWorld; }
        std::string worldDataIntelligence() const override;
        void SetCompanionWorldOnBoarding(CompanionWorldOnBoarding* tutorial) override;
        void SetEnableVoices(bool enable) override { manager->enableVoices = enable; }
    };
    OnboardingSide onboardingSide_;
    void SaveOnLeave();
    std::string loadedChildId_;
    bool started_ = false;
};

}  // namespace vandoria
