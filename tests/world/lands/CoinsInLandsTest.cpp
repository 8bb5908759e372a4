// Coins in the lands of the World scene, on a local clock the test sets: how a visit starts
// them from the saved round or anew, the rows they stand in, collecting one, and the save.
#include <algorithm>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/platform/LocalClock.h"

#include "activity/host/ActivityHostBuilder.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/children/ChildrenManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "world/lands/Land.h"
#include "world/lands/TileCoin.h"
#include "world/support/WorldSceneFixture.h"
#include "world/tiles/TileKinds.h"

using namespace engine;
using namespace vandoria;

namespace {

const LocalDateTime kNow{2026, 5, 4, 10, 0, 0};

class CoinsInLandsTest : public worldtest::WorldSceneTest {
protected:
    CoinsInLandsTest() {
        LocalClock::Set(kNow);
        ActivityHostBuilder::CreateHost();
    }
    static WorldManager* Manager() { return WorldManager::instance; }
    static Land* LandOf(const std::string& id) {
        for (const auto& l : Manager()->landsInWorld)
            if (l && l->id == id) return l.get();
        return nullptr;
    }
    static std::vector<TileCoin*> CoinsOf(Land* land) {
        std::vector<TileCoin*> out;
        for (const auto& c : land->coinsGenerated)
            if (c)
                if (auto* coin = c->GetComponent<TileCoin>()) out.push_back(coin);
        return out;
    }
    // A record of the mathematical world begun `minutesAgo` before now.
    static void Save(int minutesAgo, std::vector<Vector3> l0, int year = -1) {
        const LocalDateTime at = kNow.AddSeconds(-60 * minutesAgo);
        CoinsInWorld r;
        r.year = year >= 0 ? year : at.year;
        r.month = at.month, r.day = at.day, r.hour = at.hour, r.minute = at.minute;
        CoinsInLand land{"L0", {}};
        for (const Vector3& p : l0) land.positions.emplace_back(p);
        r.coins = {land, CoinsInLand{"L1", {}}};
        ChildProgressFiles::keyWorld = "MAT";
        ASSERT_TRUE(ChildProgressFiles::SaveCoinsInCurrentWorld(ToOrderedJson(r)));
    }
    static std::optional<CoinsInWorld> Saved() {
        ChildProgressFiles::keyWorld = "MAT";
        auto j = ChildProgressFiles::LoadCoinsPersistInWorld();
        CoinsInWorld r;
        if (!j || !TryParseJson(j->dump(), r)) return std::nullopt;
        return r;
    }
    // The mathematical world; its key names the coin file, as the house menu sets it when
    // the child opens the world (the menu left behind shows another house).
    bool EnterMat() {
        DataManager::ONBOARDING_COMPLETED_APP = 1;
        Manager()->SetNeedRefreshWorld();
        const bool in = Enter("PK_MAT_World", "MAT");
        ChildProgressFiles::keyWorld = "MAT";
        return in;
    }
    // Out of the world as a portal takes the child: the coins are saved first (which lowers
    // the flags, so the next visit's lands wait for its own decision).
    void Leave() {
        Manager()->PersistCurrentCoinsInWorld();
        SceneManager::LoadScene("MenuHouses");
        ASSERT_TRUE(GoTo("MenuHouses"));
    }
    // The tiles of the land that take coins, farthest from the companion (which would collect
    // them) first, as saved positions 1 above them.
    static std::vector<Vector3> AboveCoinTiles(Land* land) {
        const Vector3 companion = Manager()->GetCompanion()->transform()->position();
        std::vector<TileLand*> tiles;
        for (int i = 0; i < land->transform()->childCount(); ++i)
            if (auto* t = land->transform()->GetChild(i)->GetComponent<TileBasic>(); t && t->canDisplayCoin)
                tiles.push_back(t);
        std::sort(tiles.begin(), tiles.end(), [&](TileLand* a, TileLand* b) {
            return Vector3::Distance(a->transform()->position(), companion) >
                   Vector3::Distance(b->transform()->position(), companion);
        });
        std::vector<Vector3> out;
        for (TileLand* t : tiles) {
            // Nothing beside the coin's place either (a tree's crown would collect it).
            const Vector3 at = t->transform()->position() + Vector3(0, 1, 0);
            if (!Physics::OverlapSphere(at, 0.5f).empty()) continue;
            out.push_back(land->transform()->InverseTransformPoint(at));
        }
        return out;
    }
};

TEST_F(CoinsInLandsTest, EachVisitRestoresTheRoundStillRunningOrBeginsANewOne) {
    struct Visit {
        const char* what;
        bool record;
        int minutesAgo, year;
        bool run, byFile;
        int timeRest;
    } visits[] = {
        {"no record", false, 0, -1, true, false, 0},
        {"year 0", true, 10, 0, false, false, 0},
        {"10 min", true, 10, -1, true, true, 1200},
        {"30 min", true, 30, -1, true, false, 0},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        std::filesystem::remove_all(ChildProgressFiles::GetPathFolderChild(std::to_string(ChildrenManager::GetCurrentIDChild())) + "Coins/");
        ASSERT_TRUE(EnterMat());
        // The record is read 2.5 s after the refresh: saved here, on tiles of this visit.
        RunFor(0.5f);
        const auto spots = AboveCoinTiles(LandOf("L0"));
        ASSERT_GE(spots.size(), 2u) << "tiles of L0 take coins";
        if (v.record) Save(v.minutesAgo, {spots[0], spots[1]}, v.year);
        RunFor(WorldManager::TIME_COINS - 0.5f + 0.1f);
        EXPECT_EQ(Manager()->runGenerationCoins, v.run);
        EXPECT_EQ(Manager()->generateCoinsByFile, v.byFile);
        EXPECT_EQ(Manager()->generateCoinsByNew, v.run && !v.byFile);
        if (v.byFile) EXPECT_EQ(Manager()->timeRest, v.timeRest);
        RunFor(12.0f);
        Land* l0 = LandOf("L0");
        const auto coins = CoinsOf(l0);
        if (!v.run) {
            EXPECT_TRUE(coins.empty()) << "nothing starts on this visit";
        } else if (v.byFile) {
            ASSERT_EQ(coins.size(), 2u) << "the saved coins, where they were";
            EXPECT_LT(Vector3::Distance(coins[0]->originalPos, spots[0]), 1e-3f);
            EXPECT_LT(Vector3::Distance(coins[1]->originalPos, spots[1]), 1e-3f);
        } else {
            EXPECT_GT(coins.size(), 0u) << "a new round fills the land";
        }
        for (const auto& land : Manager()->landsInWorld) EXPECT_LE(CoinsOf(land.get()).size(), 8u);
        Leave();
    }
}

TEST_F(CoinsInLandsTest, ANewRoundLaysRowsAlongXOrZAndNeverMoreThanEight) {
    ASSERT_TRUE(EnterMat());
    RunFor(WorldManager::TIME_COINS + 20.0f);
    Land* l0 = LandOf("L0");
    const auto coins = CoinsOf(l0);
    ASSERT_FALSE(coins.empty());
    EXPECT_LE(coins.size(), 8u);
    EXPECT_GE(static_cast<size_t>(l0->currentCoins), coins.size()) << "collected coins still count";
    // Coins of one row share the tile's name: 3 across x, or 2 to 4 along z, 1 apart.
    std::map<std::string, std::vector<Vector3>> rows;
    for (TileCoin* c : coins) {
        const std::string& n = c->name();
        rows[n.substr(n.find('_', 5) + 1)].push_back(c->originalPos);
    }
    for (const auto& [tile, at] : rows) {
        SCOPED_TRACE(tile);
        const bool alongX = at.size() > 1 && std::abs(at[1].x - at[0].x) > 0.5f;
        for (size_t k = 1; k < at.size(); ++k) {
            EXPECT_NEAR(alongX ? at[k].x - at[k - 1].x : at[k].z - at[k - 1].z, 1.0f, 1e-3f);
            EXPECT_NEAR(alongX ? at[k].z - at[0].z : at[k].x - at[0].x, 0.0f, 1e-3f);
        }
        if (alongX) EXPECT_LE(at.size(), 3u);
        if (!alongX) EXPECT_LE(at.size(), 4u);
    }
    for (TileCoin* c : coins) {
        ASSERT_NE(c->tileBasic, nullptr) << "stands on a basic tile";
        // A coin collected by a passing citizen frees its tile while it flies off.
        EXPECT_TRUE(c->tileBasic->withCoin || c->launchCoin);
    }
}

TEST_F(CoinsInLandsTest, ACoinWithNoFloorVanishesWithinHalfASecondAndFreesItsPlace) {
    ASSERT_TRUE(EnterMat());
    RunFor(WorldManager::TIME_COINS + 0.1f);
    Land* l0 = LandOf("L0");
    const float before = l0->currentCoins;
    l0->CreateCoinInPosition(60, 1, 60);  // off the land: nothing below
    EXPECT_EQ(l0->currentCoins, before + 1);
    RunFor(TileCoin::TIME_RAY);
    EXPECT_EQ(l0->currentCoins, before);
}

TEST_F(CoinsInLandsTest, TouchingACoinPaysOneAndTheRoundDoesNotReplaceIt) {
    ASSERT_TRUE(EnterMat());
    ASSERT_TRUE(StepUntil([] { return CompanionWorldCore::instance && CompanionWorldCore::instance->worldLoaded; }));
    RunFor(WorldManager::TIME_COINS + 15.0f);
    Land* l0 = LandOf("L0");
    auto coins = CoinsOf(l0);
    ASSERT_FALSE(coins.empty());
    TileCoin* coin = coins.front();
    TileBasic* tile = coin->tileBasic.get();
    const int balance = ChildrenManager::CurrentChild()->coins;
    const float count = l0->currentCoins;
    Ref<GameObject> gone(coin->gameObject());
    // The companion is set down inside the coin: anything that touches it collects it.
    CompanionWorldCore::instance->m_companionWorldAgent->DisableAgent();
    CompanionWorldCore::instance->transform()->SetPosition(coin->transform()->position() - Vector3(0, 0.5f, 0));
    ASSERT_TRUE(StepUntil([&] { return coin->launchCoin; }, 16));
    EXPECT_EQ(ChildrenManager::CurrentChild()->coins, balance + 1);
    EXPECT_FALSE(tile && tile->withCoin) << "its tile is free";
    EXPECT_EQ(l0->currentCoins, count) << "not replaced before the next round";
    RunFor(1.1f);
    EXPECT_FALSE(gone) << "gone a second later";
    EXPECT_EQ(ChildrenManager::CurrentChild()->coins, balance + 1) << "paid once";
}

TEST_F(CoinsInLandsTest, TheSaveHoldsEveryLandAndARestoredRoundKeepsItsStart) {
    ASSERT_TRUE(EnterMat());
    RunFor(0.5f);
    const auto spots = AboveCoinTiles(LandOf("L0"));
    ASSERT_FALSE(spots.empty());
    const Vector3 spot = spots.front();
    Save(10, {spot});
    const LocalDateTime begun = kNow.AddSeconds(-600);
    RunFor(WorldManager::TIME_COINS - 0.5f + 1.2f + 1.8f);
    ASSERT_EQ(CoinsOf(LandOf("L0")).size(), 1u);
    Manager()->PersistCurrentCoinsInWorld();
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->year, begun.year);
    EXPECT_EQ(saved->hour, begun.hour);
    EXPECT_EQ(saved->minute, begun.minute) << "the restored round's own start, not the manager's older one";
    ASSERT_EQ(saved->coins.size(), Manager()->landsInWorld.size()) << "every land, empty ones too";
    EXPECT_EQ(saved->coins[0].land, "L0");
    ASSERT_EQ(saved->coins[0].positions.size(), 1u);
    EXPECT_LT(Vector3::Distance(saved->coins[0].positions[0].ToVector3(), spot), 1e-3f);
    EXPECT_TRUE(saved->coins[1].positions.empty());
    EXPECT_FALSE(Manager()->runGenerationCoins) << "the flags wait for the next visit";
    // The season's eggs are saved after the coins, only at Easter.
    EXPECT_EQ(recorder->Count("PersistEggs"), 0);
    recorder->inSeason = true;
    Manager()->PersistCurrentCoinsInWorld();
    EXPECT_EQ(recorder->Count("PersistEggs"), 0) << "another season";
    recorder->easter = true;
    Manager()->PersistCurrentCoinsInWorld();
    EXPECT_EQ(recorder->Count("PersistEggs"), 1);
    recorder->inSeason = recorder->easter = false;
}

}  // namespace
