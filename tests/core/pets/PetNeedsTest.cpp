/*
 * Runs the clock of the pets' needs and the switching of pets against a loopback server, with game
 * time advanced by hand. A test puts pets on the current child, calls SetZukaPetActived to pick up
 * the active one, and then ticks frames. Every full period lowers the needs of that pet and sends
 * the pets to the back end, and a change of pet sends them too. The answer to a send is stored on
 * the child it was made for, whichever child is current by then.
 */
#include "core/pets/PetNeeds.h"

#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"

#include "backend/API.h"
#include "core/offline/InternetCheck.h"
#include "core/pets/PetsTestSupport.h"
#include "support/LoopbackServer.h"

namespace vandoria::petstest {
namespace {

using testsupport::CannedResponse;

class PetNeedsTest : public PetsTest {
protected:
    PetNeedsTest() {
        API::urlServer = server.baseUrl();
        InternetCheck::probeUrl = server.baseUrl() + "/probe";
        server.On("GET", "/probe", {204, ""});
        // Pet sends fail unless a test replaces this answer, so no reply carries pets that could
        // overwrite the values being checked.
        server.On("POST", "/child/pets", {500, ""});
        engine::SceneRegistry::Register("LoginSignUpAccount", [](engine::Scene) {});
        engine::SceneRegistry::Register("MenuHouses", [](engine::Scene) {});
    }
    ~PetNeedsTest() override { engine::WebRequest::Shutdown(); }
    // Game time in frames of 1/16 s; between frames the loopback answers of requests in flight
    // are waited for, so a probe never times out on game time that runs ahead of the network.
    void Seconds(float s) {
        // 1/16 s is exact in binary, so frame times add up without rounding: 159.5 s is 2552
        // frames. The count is cut to a whole number, so a span shorter than one frame runs none.
        for (int i = 0; i < static_cast<int>(s * 16.0f); ++i) {
            player->Tick(1.0f / 16.0f);
            engine::WebRequest::Poll(0);
            // The limit of 400 polls keeps a request that gets no answer from hanging the test.
            for (int w = 0; w < 400 && engine::WebRequest::InFlight() > 0; ++w) engine::WebRequest::Poll(5);
        }
    }
    std::size_t PetSends() const {
        std::size_t n = 0;
        // Probes reach the same server, so only the pets path counts; the comparison adds 1 or 0.
        for (const auto& r : server.requests()) n += r.path == "/child/pets";
        return n;
    }

    testsupport::LoopbackServer server;
};

TEST_F(PetNeedsTest, EachNeedFallsOnePointEvery160Seconds) {
    Child().pets = PetNeeds::GetZukaPetsInitials("pet_dog_1");
    // Starting at 1, sleep reaches 0 at the first fall and has to stay there at the second instead
    // of going negative.
    Child().pets[0].sleep = 1;
    PetNeeds::SetZukaPetActived();
    ASSERT_EQ(PetNeeds::currentPetSelected, "pet_dog_1");
    const ZukaPet& dog = Child().pets[0];

    // 159.5 s is just short of the first fall and one more second crosses 160. The next 160 s end
    // at 320.5, just past the second fall at 320.
    Seconds(159.5f);
    EXPECT_EQ(dog.hungry, 100);
    Seconds(1.0f);
    EXPECT_EQ(dog.hungry, 99);
    EXPECT_EQ(dog.play, 99);
    EXPECT_EQ(dog.sleep, 0);
    Seconds(160.0f);
    EXPECT_EQ(dog.hungry, 98);
    EXPECT_EQ(dog.sleep, 0);
    EXPECT_EQ(Child().pets[1].hungry, 100);  // only the active pet
    // The second send may still be on its way, so frames run until it arrives. 2000 frames are 125
    // s, which ends at 445.5 s at the latest, before a third fall at 480 could add a send.
    for (int i = 0; i < 2000 && PetSends() < 2; ++i) {
        player->Tick(1.0f / 16.0f);
        engine::WebRequest::Poll(5);
    }
    EXPECT_EQ(PetSends(), 2u);
}

TEST_F(PetNeedsTest, NoClockForNoPetOrInTheLoginScene) {
    // The list has an entry, yet it counts as no pet, so 161 s, one more than a full period, bring
    // no send.
    Child().pets = {ZukaPet(true, 0, ZukaPetType("pet_dog_1", 1), 0, 0, 0, {})};
    PetNeeds::SetZukaPetActived();
    EXPECT_TRUE(PetNeeds::CurrenZukaPetIsNull());
    Seconds(161.0f);
    EXPECT_EQ(PetSends(), 0u);

    // This time there is a valid active pet, so it is the login scene alone that keeps the cat at
    // 100. The scene is loaded and given a frame before the pet is made active.
    Child().pets = PetNeeds::GetZukaPetsInitials("pet_cat_1");
    engine::SceneManager::LoadScene("LoginSignUpAccount");
    Frames(1);
    PetNeeds::SetZukaPetActived();
    Seconds(161.0f);
    EXPECT_EQ(Child().pets[1].hungry, 100);
}

TEST_F(PetNeedsTest, StarterPetsAndItemsForThem) {
    struct Row {
        const char* selected;
        bool dogActive;
    };
    // With nothing selected the cat is the active one, so each row has exactly one active pet.
    for (const Row& row : {Row{"pet_dog_1", true}, Row{"pet_cat_1", false}, Row{"", false}}) {
        const auto pets = PetNeeds::GetZukaPetsInitials(row.selected);
        ASSERT_EQ(pets.size(), 2u);
        EXPECT_EQ(pets[0].petType.name, "pet_dog_1");
        EXPECT_EQ(pets[0].active, row.dogActive) << row.selected;
        EXPECT_EQ(pets[1].active, !row.dogActive) << row.selected;
    }
    Child().pets = PetNeeds::GetZukaPetsInitials("pet_dog_1");
    PetNeeds::SetZukaPetActived();
    EXPECT_TRUE(PetNeeds::ItemEnableForPet("toy_all_ball"));
    EXPECT_TRUE(PetNeeds::ItemEnableForPet("food_dog_bone"));
    EXPECT_FALSE(PetNeeds::ItemEnableForPet("food_cat_fish"));

    // Moves the active flag within the child's list: the dog's is cleared in the same call that
    // sets the cat's.
    PetNeeds::SetNewZukaPetActived("pet_cat_1");
    EXPECT_FALSE(Child().pets[0].active);
    EXPECT_TRUE(Child().pets[1].active);
    EXPECT_EQ(PetNeeds::GetPetActived(Child().pets), "pet_cat_1");
}

// Records what the pet view was asked to show.
struct FakePetView : PetViewLink {
    // Calls are kept in the order they came, so a test compares the sequence too.
    std::vector<std::string> calls;
    void RefreshCheckmarksPetSelected() override { calls.push_back("checkmarks"); }
    // Reads the selection at the moment of the call, which shows whether it had already changed
    // when the view was told.
    void ShowAvatarPetSelected() override { calls.push_back("avatar " + PetNeeds::currentPetSelected); }
    void InstantiatePet(const std::string& petID) override { calls.push_back("place " + petID); }
};

TEST_F(PetNeedsTest, ChangePetFromThePetView) {
    struct Row {
        const char* name;
        const char* petID;
        bool disconnect;
        bool changed;
        bool catActive;
        std::size_t sends;
        std::vector<std::string> viewCalls;
    };
    // In the disconnected row the call still returns true and the view is asked to place the cat,
    // but the dog stays active and selected and nothing is sent.
    const std::vector<Row> rows = {
        {"the cat", "pet_cat_1", false, true, true, 1, {"checkmarks", "avatar pet_cat_1", "place pet_cat_1"}},
        {"an unknown pet", "pet_fox_1", false, false, false, 0, {}},
        {"disconnected", "pet_cat_1", true, true, false, 0, {"checkmarks", "avatar pet_dog_1", "place pet_cat_1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.ClearRequests();
        API::disconnect = row.disconnect;
        // Rows share one child and one server, so each begins again with the dog active and no
        // requests recorded.
        Child().pets = PetNeeds::GetZukaPetsInitials("pet_dog_1");
        PetNeeds::SetZukaPetActived();
        FakePetView view;
        EXPECT_EQ(PetNeeds::ChangePet(row.petID, &view), row.changed);
        for (int i = 0; i < 400 && PetSends() < row.sends; ++i) {
            player->Tick(1.0f / 16.0f);
            engine::WebRequest::Poll(5);
        }
        EXPECT_EQ(Child().pets[1].active, row.catActive);
        EXPECT_EQ(Child().pets[0].active, !row.catActive);
        EXPECT_EQ(PetSends(), row.sends);
        EXPECT_EQ(view.calls, row.viewCalls);
    }
    // The flag is static and would otherwise still hold for the next call.
    API::disconnect = false;
    // The view is optional: with null the change still succeeds.
    EXPECT_TRUE(PetNeeds::ChangePet("pet_cat_1", nullptr));
}

// The pets of child 7 travel; the parent switches to child 12 before the answer comes. The
// answer lands on child 7 alone, and the saved account still has both children.
TEST_F(PetNeedsTest, APetReplyAfterAChildSwitchLandsOnTheChildItWasFor) {
    ZukaChild second;
    second.childId = 12;
    second.coins = 30;
    dm->zukaUser.parent.children.push_back(second);
    Child().coins = 20;
    Child().pets = PetNeeds::GetZukaPetsInitials("pet_dog_1");
    server.On("POST", "/child/pets",
              CannedResponse(200, R"({"childId":7,"coins":999,"pets":[{"petId":41,"petType":{"name":"pet_dog_1"}}]})")
                  .WithDelay(std::chrono::milliseconds(300)));
    PetNeeds::CallUpdatePetsChild(7, Child().pets);
    for (int i = 0; i < 400 && PetSends() == 0; ++i) Seconds(1.0f / 16.0f);
    ASSERT_EQ(PetSends(), 1u);
    DataManager::SetZukaChildSet("12");
    ChildrenManager::RefreshCurrentChild();
    ASSERT_EQ(ChildrenManager::GetCurrentIDChild(), 12);
    Seconds(1.0f);

    // The account in memory is emptied and loaded again, so the checks below see what was saved.
    dm->zukaUser = {};
    dm->LoadZukaUserData();
    const auto& children = dm->zukaUser.parent.children;
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].childId, 7);
    // The one pet in the answer replaces both starter pets, but its coins are not taken over: 20
    // stays, not 999.
    ASSERT_EQ(children[0].pets.size(), 1u);
    EXPECT_EQ(children[0].pets[0].petId, 41);
    EXPECT_EQ(children[0].coins, 20);
    EXPECT_EQ(children[1].childId, 12);
    EXPECT_TRUE(children[1].pets.empty());
    EXPECT_EQ(children[1].coins, 30);
}

}  // namespace
}  // namespace vandoria::petstest
