// The seasonal events: the switches from the season list, how a world's eggs start on a
// visit (the saved round's age on the local clock), and each new egg's colour.
#include "rewards/seasons/SpecialEventsManager.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Renderer.h"

#include "core/progress/ChildProgressFiles.h"
#include "rewards/seasons/SeasonResources.h"
#include "ui/support/ServicesFixture.h"
#include "world/lands/EggTemplate.h"
#include "world/lands/Land.h"
#include "world/lands/TileEgg.h"
#include "world/manager/WorldManager.h"

namespace {

using namespace engine;
using namespace vandoria;

class SpecialEventsTest : public uitest::ServicesTest {
protected:
    SpecialEventsTest() {
        Boot();
        LogIn();
        events = SpecialEventsManager::AddTo(DataManager::instance->gameObject());
        ChildProgressFiles::keyWorld = "LIN";
        LocalClock::Set({2025, 4, 20, 12, 0, 0});
    }
    ~SpecialEventsTest() override { LocalClock::UseDevice(); }
    static Material* EggMaterial(GameObject* egg) {
        return egg->transform()->GetChild(0)->gameObject()->GetComponent<Renderer>()->sharedMaterial().get();
    }
    SpecialEventsManager* events = nullptr;
};

TEST_F(SpecialEventsTest, TheWalkEndsAtTheFirstEnabledSeason) {
    PlayerPrefs::SetInt("EVENT_XMAS", 1);
    events->dataSeason = {{"EASTER", 1}, {"XMAS", 0}};
    events->CheckSeasonData();
    EXPECT_TRUE(events->IsEaster());
    EXPECT_TRUE(events->IsXmas()) << "the entry after the enabled one keeps its switch";
    events->dataSeason = {{"XMAS", 0}, {"EASTER", 1}};
    events->CheckSeasonData();
    EXPECT_TRUE(events->IsEaster());
    EXPECT_FALSE(events->IsXmas());
    EXPECT_TRUE(events->InSeason());
    events->dataSeason = {{"EASTER", 0}, {"SCHOOL", 1}};
    events->CheckSeasonData();
    EXPECT_FALSE(events->InSeason());
    EXPECT_EQ(FindObjectOfType<SeasonLink>(), events) << "the world finds the kept manager";
}

TEST_F(SpecialEventsTest, SavedEggsComeBackWithinTwelveHours) {
    struct Case {
        const char* what;
        int year;
        int hour, minute;  // of the saved round, on 2025-04-20 (the clock reads 12:00)
        bool byFile, byNew;
        int rest;
    };
    const Case cases[] = {
        {"11:59 old", 2025, 0, 1, true, false, 60},
        {"12:00 old", 2025, 0, 0, false, true, 0},
        {"a year below 1", 0, 0, 30, false, false, 0},
    };
    for (const Case& c : cases) {
        EggsInWorld saved;
        saved.year = c.year;
        saved.month = 4;
        saved.day = 20;
        saved.hour = c.hour;
        saved.minute = c.minute;
        saved.eggs = {{"L0", {{1, 0, 2}}}, {"L1", {}}};
        ASSERT_TRUE(ChildProgressFiles::SaveEggsInCurrentWorld(ToOrderedJson(saved)));
        events->ResetBoolsEggsGeneration();
        events->ReviewEggsInWorld();
        EXPECT_EQ(events->generateEggsByFile(), c.byFile) << c.what;
        EXPECT_EQ(events->generateEggsByNew(), c.byNew) << c.what;
        EXPECT_EQ(events->runGenerationEggs(), c.byFile || c.byNew) << c.what;
        if (c.byFile) {
            EXPECT_EQ(events->timeRestEggs(), c.rest) << c.what;
            ASSERT_EQ(events->eggsInWorld()->eggs.size(), 2u);
            EXPECT_EQ(events->eggsInWorld()->eggs[0].positions[0].z, 2.0f);
        }
        if (c.byNew) EXPECT_TRUE(events->eggsInWorld()->eggs.empty()) << c.what;
    }
    // Another world has no saved eggs: new ones.
    ChildProgressFiles::keyWorld = "MAT";
    events->ResetBoolsEggsGeneration();
    events->ReviewEggsInWorld();
    EXPECT_TRUE(events->generateEggsByNew());
}

// The eggs left lie per land, in the world's land order, and come back on the next visit
// within their round; eggs only restored in this run save with the earliest date.
TEST_F(SpecialEventsTest, TheEggsLeftAreSavedPerLandInOrder) {
    auto* world = GameObject::Create("WorldManager")->AddComponent<WorldManager>();
    std::vector<Land*> lands;
    for (const char* id : {"L0", "L1"}) {
        auto* land = GameObject::Create(id)->AddComponent<Land>();
        land->id = id;
        world->landsInWorld.emplace_back(land);
        lands.push_back(land);
    }
    // No frame runs: an egg off the ground would go by itself.
    GameObject* egg = EggTemplate::Make("egg");
    GameObject* collected = EggTemplate::Make("collected");
    egg->GetComponent<TileEgg>()->originalPos = Vector3(1, 0, 2);
    lands[0]->eggsGenerated = {Ref<GameObject>(egg), Ref<GameObject>(collected)};
    DestroyImmediate(collected);  // a collected egg's entry no longer exists

    events->PersistCurrentEggsInWorld();
    events->ReviewEggsInWorld();
    EXPECT_TRUE(events->generateEggsByNew()) << "restored only: saved with the earliest date";

    events->GetTimeBeginGeneration();
    LocalClock::Advance(3600);
    events->PersistCurrentEggsInWorld();
    EXPECT_FALSE(events->runGenerationEggs());
    events->ReviewEggsInWorld();
    ASSERT_TRUE(events->generateEggsByFile());
    EXPECT_EQ(events->timeRestEggs(), 43200 - 3600);
    const auto& saved = events->eggsInWorld()->eggs;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].land, "L0");
    ASSERT_EQ(saved[0].positions.size(), 1u);
    EXPECT_EQ(saved[0].positions[0].ToVector3(), Vector3(1, 0, 2));
    EXPECT_EQ(saved[1].land, "L1");
    EXPECT_TRUE(saved[1].positions.empty());
}

TEST_F(SpecialEventsTest, EggColoursNeverRepeatOneAfterAnother) {
    Random::InitState(5);
    // The world scene's season pieces hold the colours.
    auto& materials = SeasonResources::InScene()->eggsMaterials;
    ASSERT_EQ(materials.size(), 3u);
    const Material* previous = materials[0].get();  // the start's last colour
    for (int i = 0; i < 40; ++i) {
        GameObject* egg = EggTemplate::Make("egg");
        events->SetMaterialEgg(egg);
        EXPECT_NE(EggMaterial(egg), previous) << i;
        previous = EggMaterial(egg);
    }
    // A single colour is every egg's; without colours an egg keeps its own.
    materials.resize(1);
    GameObject* one = EggTemplate::Make("egg");
    events->SetMaterialEgg(one);
    EXPECT_EQ(EggMaterial(one), materials[0].get());
    materials.clear();
    GameObject* plain = EggTemplate::Make("egg");
    const Material* own = EggMaterial(plain);
    events->SetMaterialEgg(plain);
    EXPECT_EQ(EggMaterial(plain), own);
}

}  // namespace
