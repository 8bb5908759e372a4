// The world manager's share of the coins in lands: deciding on each visit whether the lands
// restore the saved round or begin a new one, and saving what still lies in the world.
#include "engine/core/Debug.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/view/ViewManager.h"
#include "ui/buttons/UICoinsIndicator.h"
#include "ui/topbar/UIMain.h"
#include "world/loading/HandlerResources.h"
#include "world/lands/Land.h"
#include "world/lands/TileCoin.h"
#include "world/manager/WorldLinks.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

namespace {
// The start is taken to the full minute: 10:15:40 becomes 10:15:00, so a round's age can come out
// up to 59 seconds higher.
engine::LocalDateTime StartOf(const CoinsInWorld& r) {
    return {r.year, r.month, r.day, r.hour, r.minute, 0};
}
}  // namespace

// A stored round is restored when it has land entries and is younger than TIME_LIFE_ROUND_COINS. A
// missing, unreadable, entryless or expired record leads to a new round.
void WorldManager::ReviewCoinsInWorld() {
    engine::Debug::Log("<worldmanager><coins> = ReviewCoinsInWorld()");
    coinsInWorld.reset();
    if (auto stored = ChildProgressFiles::LoadCoinsPersistInWorld()) {
        CoinsInWorld record;
        if (TryParseJson(stored->dump(), record))
            coinsInWorld = std::move(record);
        else
            engine::Debug::LogError("<worldmanager><coins> - The coins record does not read: a new round");
    }
    if (coinsInWorld && !coinsInWorld->coins.empty()) {
        if (coinsInWorld->year <= 0) return;  // nothing starts on this visit
        const int64_t age = engine::LocalClock::Now().TotalSeconds() - StartOf(*coinsInWorld).TotalSeconds();
        // A round begun 600 seconds ago leaves timeRest at 1200; at exactly 1800 it is over. A
        // negative age, as after the clock was set back, also begins a new round.
        if (age >= 0 && age < TIME_LIFE_ROUND_COINS) {
            timeRest = static_cast<int>(TIME_LIFE_ROUND_COINS - age);
            // The restored round keeps its own start, so the next save writes it again.
            dateGenerationCoins = StartOf(*coinsInWorld);
            GenerateCoinsByFile();
            return;
        }
    }
    GenerateCoinsByNew();
}

// The fresh record drops the entries of an expired round. The two source flags exclude each other,
// so this method and GenerateCoinsByFile each clear the other's.
void WorldManager::GenerateCoinsByNew() {
    coinsInWorld = CoinsInWorld();
    generateCoinsByFile = false;
    generateCoinsByNew = true;
    runGenerationCoins = true;
}

void WorldManager::GenerateCoinsByFile() {
    generateCoinsByNew = false;
    generateCoinsByFile = true;
    runGenerationCoins = true;
}

void WorldManager::ResetBoolsCoinsGeneration() {
    runGenerationCoins = false;
    generateCoinsByFile = false;
    generateCoinsByNew = false;
}

void WorldManager::GetTimeBeginGeneration() { dateGenerationCoins = engine::LocalClock::Now(); }

void WorldManager::SetTimeBeginGeneration() {
    // An existing record keeps its land entries; only its start is overwritten.
    if (!coinsInWorld) coinsInWorld = CoinsInWorld();
    coinsInWorld->year = dateGenerationCoins.year;
    coinsInWorld->month = dateGenerationCoins.month;
    coinsInWorld->day = dateGenerationCoins.day;
    coinsInWorld->hour = dateGenerationCoins.hour;
    coinsInWorld->minute = dateGenerationCoins.minute;
    coinsInWorld->seconds = dateGenerationCoins.second;
}

void WorldManager::PersistCurrentCoinsInWorld() {
    ResetBoolsCoinsGeneration();
    coinsInWorld = CoinsInWorld();
    // Copies the round's own start, not the current time, so repeated saves do not prolong the
    // round.
    SetTimeBeginGeneration();
    for (const auto& land : landsInWorld) {
        if (!land) continue;
        CoinsInLand entry;
        entry.land = land->id;
        // Coins already destroyed are skipped, and the position saved is originalPos rather than
        // where the coin is now.
        for (const auto& coin : land->coinsGenerated)
            if (coin)
                if (auto* c = coin->GetComponent<TileCoin>())
                    entry.positions.emplace_back(c->originalPos);
        // A land without coins still gets an entry. A fully collected round thus keeps a non-empty
        // list, and ReviewCoinsInWorld restores it as collected instead of handing out new coins
        // before its time is up.
        coinsInWorld->coins.push_back(std::move(entry));
    }
    ChildProgressFiles::SaveCoinsInCurrentWorld(ToOrderedJson(*coinsInWorld));
    if (auto* season = FindWorldLink<SeasonLink>(); season && season->InSeason() && season->IsEaster())
        season->PersistCurrentEggsInWorld();
}

void WorldManager::PayCoinFromWorld() {
    if (ActivityManager::instance && ActivityManager::instance->coins)
        ActivityManager::instance->coins->AddCoinsFromWorld(1);
    // The manager's own source is preferred and the shared effect is the fallback, so one coin
    // never plays both.
    if (coinSound)
        coinSound->Play();
    else if (HandlerResources::instance)
        HandlerResources::instance->PlayEffect(HandlerResources::EFFECT::Coin);
    // The counter is looked up once and kept, then searched again when its reference has become
    // null.
    if (!coinsIndicator && ViewManager::instance)
        if (auto* main = dynamic_cast<UIMain*>(ViewManager::instance->uIMain.get()))
            if (main->coinsIndicator) coinsIndicator = engine::Ref<engine::Component>(main->coinsIndicator.get());
    // Comes after the payment, so the counter refreshes with the coin already added.
    if (auto* indicator = dynamic_cast<UICoinsIndicator*>(coinsIndicator.get())) indicator->RefreshCoins();
}

}  // namespace vandoria
