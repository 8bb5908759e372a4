// The pet's road in the running game, against the local back end: a child without a pet
// opens the pet house, chooses the cat and lands in the plain view with the cat; in a
// window, the plain view of a child with a dog is drawn with the pet, its bars and coins.
#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

constexpr int kWidth = 1280, kHeight = 800;

constexpr const char* kNoPetSeed = R"({"account": "ana@mail.com", "password": "pw-secret-1", "language": "EN",
  "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF4953", "coins": 40}]})";

constexpr const char* kDogSeed = R"({"account": "ana@mail.com", "password": "pw-secret-1", "language": "EN",
  "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF4953", "coins": 40,
    "pets": [{"active": true, "petId": 1, "hungry": 80, "play": 40, "sleep": 90, "activeItems": [],
              "petType": {"name": "pet_dog_1", "petTypeId": 1}},
             {"active": false, "petId": 2, "hungry": 100, "play": 100, "sleep": 100, "activeItems": [],
              "petType": {"name": "pet_cat_1", "petTypeId": 2}}]}]})";

// The pet house's play, the companion's request, the cat and continue; then the Loader, the
// pet road's start and the plain view with the cat.
constexpr const char* kChooseTheCat = R"(timeout 30
expect scene MenuHouses
wait 1
tap House_PET
wait 1.5
tap ButtonPlay
expect log companion_pet_choose_pet_friend
tap PortraitCat
tap ButtonContinue
expect scene Loader
expect scene PetView
expect scene PetViewVR
expect log <pet> - prefabNameOfPet: pet_cat_1
expect log LogScreen() pet_view
expect log RunTimeConsumeValuePet
wait 2
quit
)";

constexpr const char* kLookAtTheDog = R"(timeout 30
expect scene PetViewVR
expect log <pet> - prefabNameOfPet: pet_dog_1
wait 3
shot pet_view.png
quit
)";

// The store button, the store with its cards; the cookies' window after a tap, then the
// inventory.
constexpr const char* kOpenTheStore = R"(timeout 30
expect scene PetViewVR
expect log <pet> - prefabNameOfPet: pet_dog_1
wait 2
tap ButtonStore
wait 1
shot pet_store.png
tap pet_dog_cookies
wait 0.7
shot pet_item_window.png
tap ButtonCloseWindow
wait 0.7
tap TabInventory
wait 1
shot pet_inventory.png
quit
)";

class PetRoadTest : public ::testing::Test {
protected:
    PetRoadTest() {
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        run.KeepShotsBeside(test->name());
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
    }
    // The seed file the game logs in with; the back end knows the family too (its control
    // path), so the game's session and sends are real.
    std::string Seed(const char* text) {
        const std::string path = folder.path() + "/seed.json";
        EXPECT_TRUE(engine::WriteFileAtomic(path, text));
        const auto seed = nlohmann::json::parse(text);
        nlohmann::json children = seed["children"];
        for (auto& child : children) child.erase("childId");
        const testsupport::BackendReply r = backend.Seed(
            {{"account", {{"email", seed["account"]}}}, {"password", seed["password"]}, {"children", children}});
        EXPECT_EQ(r.status, 200) << r.body;
        return path;
    }
    engine::Texture2D Shot(const std::string& name) const { return run.Shot(name); }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    testsupport::GameRun run;
};

TEST_F(PetRoadTest, HeadlessAChildWithoutAPetChoosesTheCatAndMeetsItInThePlainView) {
    const auto r = run.Play(kChooseTheCat, {"--seed", Seed(kNoPetSeed), "--scene", "MenuHouses"});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("<pet> - Pet actived found and set: pet_cat_1"), std::string::npos);
    EXPECT_EQ(r.output.find("Pet Not Found"), std::string::npos);
}

// Counts of the shot's pixels by kind inside a box of fractions (x from the left, y from the top).
struct Pixels {
    int fur = 0, white = 0, gold = 0, grass = 0, other = 0;
};
Pixels Count(const engine::Texture2D& t, float x0, float y0, float x1, float y1) {
    Pixels p;
    for (int y = static_cast<int>(y0 * t.height()); y < static_cast<int>(y1 * t.height()); ++y)
        for (int x = static_cast<int>(x0 * t.width()); x < static_cast<int>(x1 * t.width()); ++x) {
            const engine::Color c = t.GetPixel(x, t.height() - 1 - y);
            if (c.r > 0.55f && c.g > 0.35f && c.g < 0.7f && c.b < 0.45f && c.r > c.g + 0.1f)
                ++p.fur;  // the dog's brown, lit or in shade
            else if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f)
                ++p.white;
            else if (c.r > 0.9f && c.g > 0.65f && c.b < 0.35f)
                ++p.gold;
            else if (c.g > 0.7f && c.r < 0.65f && c.b < 0.55f)
                ++p.grass;
            else
                ++p.other;
        }
    return p;
}

TEST_F(PetRoadTest, InAWindowThePlainViewShowsTheDogOnTheGrassWithItsBarsAndCoins) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const auto r = run.Play(kLookAtTheDog, {"--seed", Seed(kDogSeed), "--scene", "PetView", "--size",
                                            std::to_string(kWidth) + "x" + std::to_string(kHeight)});
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Texture2D shot = Shot("pet_view.png");
    ASSERT_EQ(shot.width(), kWidth);
    // The dog stands in the middle, on the grass.
    const Pixels pet = Count(shot, 0.38f, 0.35f, 0.62f, 0.8f);
    EXPECT_GT(pet.fur, 2000) << "the dog's fur";
    EXPECT_GT(pet.grass, 1000) << "the garden around it";
    // The bottom bar: white rounded options with their coloured icons.
    const Pixels bar = Count(shot, 0.35f, 0.86f, 0.65f, 0.99f);
    EXPECT_GT(bar.white, 1500) << "the need bars";
    EXPECT_GT(bar.other + bar.gold, 500) << "their icons and fills";
    // The coins, top right (the mode button is hidden on a desktop).
    const Pixels coins = Count(shot, 0.82f, 0.0f, 1.0f, 0.16f);
    EXPECT_GT(coins.gold, 100) << "the gold coin";
}

TEST_F(PetRoadTest, InAWindowTheStoreShowsTheCardsWithTheDearestGreyedAndTheCoins) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const auto r = run.Play(kOpenTheStore, {"--seed", Seed(kDogSeed), "--scene", "PetView", "--size",
                                            std::to_string(kWidth) + "x" + std::to_string(kHeight)});
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Texture2D shot = Shot("pet_store.png");
    ASSERT_EQ(shot.width(), kWidth);
    // The blue header with its tabs across the top.
    int blue = 0;
    for (int xx = 0; xx < kWidth; xx += 4) {
        const engine::Color c = shot.GetPixel(xx, kHeight - 1 - 20);
        blue += c.b > 0.85f && c.g > 0.7f && c.r < 0.35f;
    }
    EXPECT_GT(blue, kWidth / 8) << "the blue header";
    // The first row of cards: white panels with coloured pictures, and a greyed one (the dog
    // house costs 50, the child has 40): a card area of greys only.
    const Pixels row = Count(shot, 0.125f, 0.35f, 0.875f, 0.62f);
    EXPECT_GT(row.white, 20000) << "the cards";
    EXPECT_GT(row.other, 5000) << "their pictures";
    int greyOnly = 0, greyCard = -1;
    for (int i = 0; i < 4; ++i) {
        int coloured = 0, grey = 0;
        const float x0 = 0.125f + 0.1875f * static_cast<float>(i);
        for (int y = static_cast<int>(0.40f * kHeight); y < static_cast<int>(0.52f * kHeight); y += 2)
            for (int xx = static_cast<int>((x0 + 0.04f) * kWidth); xx < static_cast<int>((x0 + 0.15f) * kWidth); xx += 2) {
                const engine::Color c = shot.GetPixel(xx, kHeight - 1 - y);
                const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
                if (spread > 0.2f) ++coloured;
                else if (c.r < 0.85f) ++grey;
            }
        if (coloured < 20 && grey > 200) {
            ++greyOnly;
            greyCard = i;
        }
    }
    EXPECT_EQ(greyOnly, 1) << "one greyed card in the first row";
    EXPECT_EQ(greyCard, 3) << "the dog house, fourth of the dog's items";
    // The gold coins on the cards' prices.
    EXPECT_GT(row.gold, 200) << "the price coins";
    // The child's coins over the store, top right.
    const Pixels coins = Count(shot, 0.82f, 0.0f, 1.0f, 0.16f);
    EXPECT_GT(coins.gold, 100) << "the coin banner";

    // The inventory shows the dog in its frame above the grid, and nowhere else.
    const engine::Texture2D inventory = Shot("pet_inventory.png");
    ASSERT_EQ(inventory.width(), kWidth);
    const Pixels preview = Count(inventory, 0.43f, 0.16f, 0.57f, 0.40f);
    EXPECT_GT(preview.fur, 1500) << "the dog in the preview";
    EXPECT_GT(preview.grass, 300) << "on its round of grass";
    EXPECT_LT(Count(inventory, 0.0f, 0.42f, 1.0f, 1.0f).fur, 200) << "the grid hides the garden";
}

#endif

}  // namespace
