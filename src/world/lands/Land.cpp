/*
 * Runs the coins and eggs of one land in timed rounds: fill, wait, clear, begin again. A check
 * once a second starts each kind, either afresh from the tiles or from a saved record with the
 * time left of its round. Both ways start a RunRoundGeneration routine, which clears the land when
 * its time is up and opens a new round, so the cycle feeds itself. The routines share a count,
 * which caps creation, and a list of the objects to clear.
 */
#include "world/lands/Land.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

#include "world/lands/CoinTemplate.h"
#include "world/lands/EggTemplate.h"
#include "world/lands/TileCoin.h"
#include "world/lands/TileEgg.h"
#include "world/manager/WorldLinks.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(Land);

void Land::Start() {
    InvokeRepeating([this] { UpdateCR(); }, 0.0f, 1.0f);
}

void Land::UpdateCR() {
    // An inactive land keeps its done flags, so its start is put off rather than lost.
    if (!gameObject()->activeInHierarchy()) return;
    WorldManager* wm = WorldManager::instance;
    if (done && wm && wm->runGenerationCoins) {
        // Cleared before the launch so that later ticks do not start a second cycle while the
        // manager's flag stays up.
        done = false;
        if (wm->generateCoinsByNew)
            StartCoroutine(PrepareTilesEnableCoin());
        else if (wm->generateCoinsByFile)
            StartCoroutine(BeginCreationByFileCoins());
    }
    // The season is looked up only while this land's eggs wait to start.
    SeasonLink* season = doneEggsSeason ? FindWorldLink<SeasonLink>() : nullptr;
    if (season && season->runGenerationEggs()) {
        doneEggsSeason = false;
        if (season->generateEggsByNew())
            StartCoroutine(PrepareTilesEnableEgg());
        else if (season->generateEggsByFile())
            StartCoroutine(BeginCreationByFileEggs());
    }
}

engine::Routine Land::PrepareTilesEnableCoin() {
    co_await engine::Wait::Seconds(TIME_PREPARE_TILES);
    DoPrepareTilesEnableCoin();
    StartCoroutine(BeginCreationByNewCoins());
}

// Looks at direct children only. Eggs depend on the same canDisplayCoin mark as coins, as both
// lists are filled here.
void Land::CollectCandidates(std::vector<engine::Ref<TileLand>>& into) const {
    into.clear();
    const engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* tile = t->GetChild(i)->GetComponent<TileLand>(); tile && tile->canDisplayCoin)
            into.emplace_back(tile);
}

void Land::DoPrepareTilesEnableCoin() { CollectCandidates(tilesEnablesCoin); }

engine::Routine Land::BeginCreationByNewCoins() {
    // DestroyCoinsInLand empties the list but leaves the count, so a new round must zero it here.
    currentCoins = 0;
    coinsGenerated.clear();
    // Land L0 alone reports the start, so the manager gets one call per round rather than one from
    // each land.
    if (id == "L0" && WorldManager::instance) WorldManager::instance->GetTimeBeginGeneration();
    co_await engine::Wait::Seconds(TIME_BETWEEN_CREATION);
    StartCoroutine(RunRoundGenerationCoins(TIME_LIFE_ROUND));
    while (currentCoins < MAX_COINS) {
        StartCoroutine(CreateCoins());
        co_await engine::Wait::Seconds(TIME_BETWEEN_CREATION);
    }
}

engine::Routine Land::CreateCoins() {
    co_await engine::Wait::Seconds(TIME_BETWEEN_CREATION);
    // A round restored from a file does not collect tiles, so the first fresh round after it finds
    // the list empty and collects here.
    if (tilesEnablesCoin.empty()) DoPrepareTilesEnableCoin();
    std::vector<TileLand*> candidates;
    for (const auto& t : tilesEnablesCoin)
        if (t) candidates.push_back(t.get());
    if (candidates.empty()) co_return;
    // A pass ends at its first row; when no candidate can start one, it ends without.
    const bool anyRow = std::any_of(candidates.begin(), candidates.end(), [](TileLand* t) {
        return !t->withCoin && (t->canRowCoinHorizontal || t->canRowCoinVertical);
    });
    if (!anyRow) co_return;
    while (true) {
        TileLand* tile = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        // A 1 ends the pass even if the tile cannot take a horizontal row; a 0 on a tile unfit for
        // a vertical one draws again.
        if (engine::Random::Range(0, 2) == 1) {
            if (!tile->withCoin && tile->canRowCoinHorizontal) DoCreateRowCoinsHorizontal(tile);
            co_return;
        }
        if (!tile->withCoin && tile->canRowCoinVertical) {
            DoCreateRowCoinsVertical(tile);
            co_return;
        }
    }
}

// Shared by fresh and restored coins. The world position is set first and the parent afterwards,
// with the world pose kept, so callers pass world coordinates. bobBase is the height handed to
// RefreshLimits.
engine::GameObject* Land::MakeCoin(const std::string& name, const engine::Vector3& worldPosition, float bobBase) {
    engine::GameObject* coin = CoinTemplate::Make(name);
    auto* c = coin->GetComponent<TileCoin>();
    c->RefreshLimits(bobBase);
    c->landOrigin = this;
    coin->transform()->SetPosition(worldPosition);
    coin->transform()->SetParent(transform(), true);
    coinsGenerated.emplace_back(coin);
    currentCoins += 1;
    return coin;
}

// Three coins along world x, one unit above the tile: a tile at x 10 gives 9, 10 and 11. The row
// is cut short when the land is full.
void Land::DoCreateRowCoinsHorizontal(TileLand* tile) {
    const engine::Vector3 p = tile->transform()->position();
    for (int k = 0; k < 3 && currentCoins < MAX_COINS; ++k)
        MakeCoin("coin_" + std::to_string(k) + "_" + tile->name(), {p.x + k - 1, p.y + 1, p.z}, p.y + 1);
}

void Land::DoCreateRowCoinsVertical(TileLand* tile) {
    const engine::Vector3 p = tile->transform()->position();
    // The upper bound is exclusive, as in the index draws, so a row has 2 to 4 coins; four from a
    // tile at z 10 stand at 9, 10, 11 and 12.
    const int n = engine::Random::Range(2, 5);
    for (int k = 0; k < n && currentCoins < MAX_COINS; ++k)
        MakeCoin("coin_" + std::to_string(k) + "_" + tile->name(), {p.x, p.y + 1, p.z + k - 1}, p.y + 1);
}

engine::Routine Land::BeginCreationByFileCoins() {
    currentCoins = 0;
    coinsGenerated.clear();
    WorldManager* wm = WorldManager::instance;
    const int rest = wm ? wm->timeRest : 0;
    if (wm && wm->coinsInWorld)
        for (const CoinsInLand& entry : wm->coinsInWorld->coins) {
            if (entry.land != id) continue;
            // A damaged or hostile record restores no more than one round can hold.
            for (const auto& p : entry.positions) {
                if (currentCoins >= MAX_COINS) break;
                CreateCoinInPosition(p.x, p.y, p.z);
            }
            break;
        }
    // Restored coins are not topped up; they last for the rest of the old round.
    StartCoroutine(RunRoundGenerationCoins(static_cast<float>(rest)));
    co_return;
}

void Land::CreateCoinInPosition(float x, float y, float z) {
    const engine::Vector3 world = transform()->TransformPoint({x, y, z});
    MakeCoin("coin_" + std::to_string(static_cast<int>(currentCoins)) + "_" + id, world, world.y);
}

engine::Routine Land::RunRoundGenerationCoins(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    DestroyCoinsInLand();
    StartCoroutine(BeginCreationByNewCoins());
}

void Land::DestroyCoinsInLand() {
    // A coin may already be gone, hence the test of each reference; the status is reset while the
    // component is still there.
    for (const auto& coin : coinsGenerated)
        if (coin) {
            if (auto* c = coin->GetComponent<TileCoin>()) c->SetStatusWithCoin(false);
            engine::Destroy(coin.get());
        }
    coinsGenerated.clear();
}

void Land::MinusCoin() {
    if (currentCoins >= 1) currentCoins -= 1;
}

engine::Routine Land::PrepareTilesEnableEgg() {
    co_await engine::Wait::Seconds(TIME_PREPARE_TILES);
    DoPrepareTilesEnableEgg();
    StartCoroutine(BeginCreationByNewEggs());
}

void Land::DoPrepareTilesEnableEgg() { CollectCandidates(tilesEnablesEggs); }

engine::Routine Land::BeginCreationByNewEggs() {
    // Reopens creation, which MakeEgg closes at the maximum; left set, the flag would keep the
    // loop below from running.
    doneCreation = false;
    currentEggs = 0;
    eggsGenerated.clear();
    if (id == "L0")
        if (auto* season = FindWorldLink<SeasonLink>()) season->GetTimeBeginGeneration();
    co_await engine::Wait::Seconds(TIME_BETWEEN_CREATION_EGGS);
    StartCoroutine(RunRoundGenerationEggs(TIME_LIFE_ROUND_EGGS));
    while (!doneCreation) {
        StartCoroutine(CreateEggs());
        co_await engine::Wait::Seconds(TIME_BETWEEN_CREATION_EGGS);
    }
}

engine::Routine Land::CreateEggs() {
    co_await engine::Wait::Seconds(TIME_BETWEEN_CREATION_EGGS);
    if (tilesEnablesEggs.empty()) DoPrepareTilesEnableEgg();
    // Passes started before the land was full can wake up afterwards, so the limit is tested after
    // the wait.
    if (currentEggs >= MAX_EGGS) co_return;
    // Only tiles without an egg: when every candidate holds one, the pass ends without.
    std::vector<TileLand*> free;
    for (const auto& t : tilesEnablesEggs)
        if (t && !t->withEgg) free.push_back(t.get());
    if (free.empty()) co_return;
    CreateEgg(free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]);
}

engine::GameObject* Land::MakeEgg(const std::string& name, const engine::Vector3& worldPosition) {
    engine::GameObject* egg = EggTemplate::Make(name);
    if (auto* season = FindWorldLink<SeasonLink>()) season->SetMaterialEgg(egg);
    egg->transform()->localRotation = engine::Quaternion::identity();
    egg->transform()->SetEulerAngles(engine::Vector3(static_cast<float>(engine::Random::Range(-30, 30)), 0.0f,
                                                     static_cast<float>(engine::Random::Range(-30, 30))));
    egg->GetComponent<TileEgg>()->landOrigin = this;
    egg->transform()->SetPosition(worldPosition);
    egg->transform()->SetParent(transform(), true);
    eggsGenerated.emplace_back(egg);
    currentEggs += 1;
    // The flag stays set when MinusEgg lowers the count, so eggs taken after the land was full are
    // not replaced in this round.
    if (currentEggs >= MAX_EGGS) doneCreation = true;
    return egg;
}

void Land::CreateEgg(TileLand* tile) {
    if (currentEggs >= MAX_EGGS) return;
    // The sign flips with each egg, so successive eggs lie on opposite sides of the tile centre
    // along x: with nX at 0.2, first -0.2, then 0.2.
    nX = -nX;
    nZ = -nZ;
    std::string lower = id;
    // The cast matters because tolower is undefined for negative char values; L0 gives names that
    // begin with egg_l0_.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const engine::Vector3 p = tile->transform()->position();
    MakeEgg("egg_" + lower + "_" + tile->name(), {p.x + nX, p.y + 0.65f, p.z});
}

engine::Routine Land::BeginCreationByFileEggs() {
    SeasonLink* season = FindWorldLink<SeasonLink>();
    // Without a season nothing is restored, the rest is 0 and a new round follows almost at once.
    const int rest = season ? season->timeRestEggs() : 0;
    engine::Debug::Log("<season><egg> BeginCreationByFileEggs() " + id + "TR: " + std::to_string(rest));
    currentEggs = 0;
    eggsGenerated.clear();
    if (const EggsInWorld* record = season ? season->eggsInWorld() : nullptr)
        for (const EggsInLand& entry : record->eggs) {
            if (entry.land != id) continue;
            // A damaged or hostile record restores no more than one round can hold.
            for (const auto& p : entry.positions) {
                if (currentEggs >= MAX_EGGS) break;
                CreateEggInPosition(p.x, p.y, p.z);
            }
            break;
        }
    StartCoroutine(RunRoundGenerationEggs(static_cast<float>(rest)));
    co_return;
}

void Land::CreateEggInPosition(float x, float y, float z) {
    MakeEgg("egg_" + std::to_string(static_cast<int>(currentEggs)) + "_" + id, transform()->TransformPoint({x, y, z}));
}

engine::Routine Land::RunRoundGenerationEggs(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    DestroyEggsInLand();
    StartCoroutine(BeginCreationByNewEggs());
}

void Land::DestroyEggsInLand() {
    for (const auto& egg : eggsGenerated)
        if (egg) {
            if (auto* e = egg->GetComponent<TileEgg>()) e->SetStatusWithEgg(false);
            engine::Destroy(egg.get());
        }
    eggsGenerated.clear();
}

void Land::MinusEgg() {
    // Zero is the floor, so a late call after a reset cannot make the count negative.
    if (currentEggs >= 1) currentEggs -= 1;
}

}  // namespace vandoria
