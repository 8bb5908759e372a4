#pragma once
// One land of the running world, on the land's scene object; the coins and eggs that grow
// on its tiles keep their state here.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "world/tiles/TileLand.h"

namespace vandoria {

class Land : public engine::Behaviour {
public:
    static constexpr int MAX_EGGS = 5;
    static constexpr float TIME_BETWEEN_CREATION_EGGS = 0.1f;
    static constexpr float TIME_LIFE_ROUND_EGGS = 43200.0f;
    static constexpr int MAX_COINS = 8;
    static constexpr float TIME_BETWEEN_CREATION = 0.8f;
    static constexpr float TIME_LIFE_ROUND = 1800.0f;
    // Before the candidates are collected: the tiles' own tests run first.
    static constexpr float TIME_PREPARE_TILES = 1.5f;

    std::string id;
    bool enabledByDefault = false;
    bool done = true;            // coin generation not started yet
    bool doneEggsSeason = true;  // egg generation not started yet
    std::vector<engine::Ref<TileLand>> tilesEnablesEggs;
    std::vector<engine::Ref<engine::GameObject>> eggsGenerated;
    float currentEggs = 0.0f;
    bool doneCreation = false;
    float nZ = 0.3f, nX = 0.3f;
    std::vector<engine::Ref<TileLand>> tilesEnablesCoin;
    float currentCoins = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> coinsGenerated;

    // Called before the first frame: the once-a-second check, first call at once.
    void Start() override;
    // The check: a land not active in the scene (culled) is skipped; the first time the
    // manager lets coins run (the season eggs), they start anew or from the record.
    void UpdateCR();

    engine::Routine PrepareTilesEnableCoin();
    engine::Routine BeginCreationByNewCoins();
    engine::Routine CreateCoins();
    engine::Routine BeginCreationByFileCoins();
    engine::Routine RunRoundGenerationCoins(float seconds);
    void DoPrepareTilesEnableCoin();
    void DoCreateRowCoinsVertical(TileLand* tile);
    void DoCreateRowCoinsHorizontal(TileLand* tile);
    // A restored coin at a position relative to the land.
    void CreateCoinInPosition(float x, float y, float z);
    // Removes the round's coins still there, freeing their tiles.
    void DestroyCoinsInLand();
    void MinusCoin();

    engine::Routine PrepareTilesEnableEgg();
    engine::Routine BeginCreationByNewEggs();
    engine::Routine CreateEggs();
    engine::Routine BeginCreationByFileEggs();
    engine::Routine RunRoundGenerationEggs(float seconds);
    void DoPrepareTilesEnableEgg();
    // A new egg beside the tile's centre, the side alternating along x.
    void CreateEgg(TileLand* tile);
    // A restored egg at a position relative to the land.
    void CreateEggInPosition(float x, float y, float z);
    // Removes the round's eggs still there, freeing their tiles.
    void DestroyEggsInLand();
    void MinusEgg();

private:
    engine::GameObject* MakeCoin(const std::string& name, const engine::Vector3& worldPosition, float bobBase);
    engine::GameObject* MakeEgg(const std::string& name, const engine::Vector3& worldPosition);
    void CollectCandidates(std::vector<engine::Ref<TileLand>>& into) const;
};

}  // namespace vandoria
