// The first-pet window, opened by the top bar's pet button in the houses menu and used by
// taps: the choice, the send and its answers, and the exit.
#include "pet/selector/UIPetSelectorView.h"

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"

#include "pet/selector/PetSelectorBuilder.h"
#include "pet/support/PetFixture.h"
#include "ui/houses/HouseKeys.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/houses/UIMenuHousesButtonPlay.h"

namespace pettest {
namespace {

// The back end's child after the send: child 9 with the pets it was sent.
std::string ChildReply(const std::string& activePet) {
    // Exactly one pet is active in the reply: any name other than pet_dog_1, even an unknown one,
    // makes the cat active.
    const bool dog = activePet == "pet_dog_1";
    return std::string(R"({"childId": 9, "name": "Luis Alberto Perez Soto", "coins": 123456, "pets": [)") +
           R"({"active": )" + (dog ? "true" : "false") +
           R"(, "petId": 1, "hungry": 100, "play": 100, "sleep": 100, "activeItems": [], "petType": {"name": "pet_dog_1", "petTypeId": 1}},)" +
           R"({"active": )" + (dog ? "false" : "true") +
           R"(, "petId": 2, "hungry": 100, "play": 100, "sleep": 100, "activeItems": [], "petType": {"name": "pet_cat_1", "petTypeId": 2}}]})";
}

// Starts each test in the houses menu on the pet house, with the top bar able to create the
// window. Tests prepare the server's answer themselves.
class PetSelectorTest : public PetTest {
protected:
    PetSelectorTest() {
        // The selection is static and would otherwise carry over from an earlier test, hiding the
        // default choice.
        PetNeeds::currentPetSelected.clear();
        // Stored before the menu loads, so that it comes up on the pet house, whose play button
        // opens the window.
        PlayerPrefs::SetInt(DataManager::INDEX_WORLD_OPEN, HouseKeys::PET);
        SceneManager::LoadScene("MenuHouses");
        Frames(3);
        Bar()->canvasPetSelector = [] { return PetSelectorBuilder::Create(); };
    }
    // Searched anew on each call, so null means that the window is not there; the tests use this
    // both to wait for it and to see it closed.
    UIPetSelectorView* Window() { return FindObjectOfType<UIPetSelectorView>(); }
    // The pet house's play, as a child without a pet presses it.
    UIPetSelectorView* OpenWindow() {
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. If the window never comes, null is returned and the callers stop on it.
        EXPECT_TRUE(Tap("ButtonPlay"));
        StepUntil([&] { return Window() != nullptr; }, 200);
        Frames(2);
        return Window();
    }
    static std::vector<ZukaPet>& Pets() { return ChildrenManager::CurrentChild()->pets; }
};

TEST_F(PetSelectorTest, TheCatChosenAndContinueSendBothStartersOnceAndOpenThePetRoad) {
    server.On("POST", "/child/pets", {200, ChildReply("pet_cat_1")});
    ASSERT_NE(OpenWindow(), nullptr);
    ASSERT_TRUE(Tap("PortraitCat"));
    EXPECT_EQ(PetNeeds::currentPetSelected, "pet_cat_1");
    ASSERT_TRUE(Tap("ButtonContinue"));
    ASSERT_TRUE(Tap("ButtonContinue"));  // a second press during the send
    // Each step also polls the web request, so the server's answer can arrive while the frames
    // advance.
    ASSERT_TRUE(StepUntil([&] {
        WebRequest::Poll(5);
        return Active() == "PetViewVR";
    }));
    EXPECT_EQ(PetSends(), 1u);
    // With exceptions turned off, a malformed body gives a discarded value, and the is_object
    // check fails instead of the parse throwing.
    const auto sent = nlohmann::json::parse(server.lastRequest()->body, nullptr, false);
    ASSERT_TRUE(sent.is_object());
    ASSERT_EQ(sent["pets"].size(), 2u);
    EXPECT_EQ(sent["pets"][0]["petType"]["name"], "pet_dog_1");
    // The choice moves only the active flag: the dog stays first in the list and the cat second.
    EXPECT_FALSE(sent["pets"][0]["active"].get<bool>());
    EXPECT_TRUE(sent["pets"][1]["active"].get<bool>());
    EXPECT_EQ(PetNeeds::currentPetSelected, "pet_cat_1");
    Seconds(0.5f);
    ASSERT_NE(Pet(), nullptr);
    EXPECT_EQ(Pet()->gameObject()->name, "pet_cat_1");
}

TEST_F(PetSelectorTest, FailedSendsKeepTheWindowAndThePetsOnTheDevice) {
    const struct {
        int status;
        bool expired, maintenance;
    } cases[] = {{500, false, false}, {401, true, false}, {503, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The pets of the previous case are still stored, since a failed send keeps them. Left in
        // place, they would make the size check below pass without anything new being stored.
        Pets().clear();
        // Both windows are hidden again, or the expired-session window shown for 401 would still
        // be up when the 503 case expects it closed.
        ViewManager::instance->ShowWindowAdviceExpiredSession(false);
        ViewManager::instance->ShowWindowMaintenance(false);
        server.On("POST", "/child/pets", {c.status, ""});
        // Only the first case opens the window; the later ones go on with the one that the failed
        // send left open.
        UIPetSelectorView* window = Window() ? Window() : OpenWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Tap("ButtonContinue"));
        ASSERT_TRUE(StepUntil([&] {
            WebRequest::Poll(5);
            // The end of the send is the one sign common to all three failures, as the scene does
            // not change in any of them.
            return !window->sending;
        }));
        Frames(2);
        EXPECT_EQ(Active(), "MenuHouses");
        EXPECT_NE(Window(), nullptr) << "the window stays";
        EXPECT_EQ(Pets().size(), 2u) << "the pets are stored before the answer";
        EXPECT_EQ(PetNeeds::currentPetSelected, "pet_dog_1") << "the dog by default";
        // Both windows are compared in every case, so a 500 also proves that neither opens.
        EXPECT_EQ(ViewManager::instance->contWindowsAdviceExpiredSession->alpha > 0.5f, c.expired);
        EXPECT_EQ(ViewManager::instance->uIWindowsMaintenance->alpha > 0.5f, c.maintenance);
    }
}

TEST_F(PetSelectorTest, WithoutNetworkNothingIsSentAndContinueCanBePressedAgain) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    UIPetSelectorView* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Tap("ButtonContinue"));
    // A fixed wait, because no answer is coming that could be waited for.
    Seconds(0.5f);
    EXPECT_EQ(PetSends(), 0u);
    EXPECT_FALSE(window->sending);
    // The pets are stored even though nothing was sent, so the second press starts with them
    // already in place.
    EXPECT_EQ(Pets().size(), 2u);
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    server.On("POST", "/child/pets", {200, ChildReply("pet_dog_1")});
    ASSERT_TRUE(Tap("ButtonContinue"));
    EXPECT_TRUE(StepUntil([&] {
        WebRequest::Poll(5);
        return Active() == "PetViewVR";
    }));
}

TEST_F(PetSelectorTest, AChildWithPetsKeepsThemWhateverPortraitIsTouched) {
    Pets() = PetNeeds::GetZukaPetsInitials("pet_dog_1");
    // The value 40 is a marker: replacing the pets with fresh starters would lose it.
    Pets()[0].hungry = 40;
    PetNeeds::currentPetSelected.clear();  // as after a fresh login, before the pet is set
    // Built directly, because the play button's way to the window is that of a child without pets.
    UIPetSelectorView* window = PetSelectorBuilder::Create()->GetComponent<UIPetSelectorView>();
    Frames(2);
    ASSERT_TRUE(Tap("PortraitCat"));
    // The failure brings no pets back, so the values checked below are those kept on the device.
    server.On("POST", "/child/pets", {500, ""});
    ASSERT_TRUE(Tap("ButtonContinue"));
    ASSERT_TRUE(StepUntil([&] {
        WebRequest::Poll(5);
        return !window->sending;
    }));
    EXPECT_FLOAT_EQ(Pets()[0].hungry, 40.0f);
    EXPECT_TRUE(Pets()[0].active);
    // The selection comes from the pet that is already active, not from the cat's portrait.
    EXPECT_EQ(PetNeeds::currentPetSelected, "pet_dog_1");
}

TEST_F(PetSelectorTest, ExitInTheHousesMenuBringsBackItsCloudAndPlayButton) {
    UIMenuHouses* menu = GameObject::Find("Canvas")->GetComponent<UIMenuHouses>();
    // The panel is made opaque by hand, so that the exit has a visible cloud to clear and the 0
    // below means something.
    menu->uIMenuHousesButtonPlay->whitePanel->color.a = 1.0f;
    ASSERT_NE(OpenWindow(), nullptr);
    ASSERT_TRUE(Tap("ButtonExit"));
    Frames(2);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FLOAT_EQ(menu->uIMenuHousesButtonPlay->whitePanel->color.a, 0.0f);
    EXPECT_TRUE(PetNeeds::GetCurrentPetsChild()->empty()) << "nothing is stored";

    // Elsewhere only the top bar comes back.
    SceneManager::LoadScene("World");
    Frames(3);
    // This scene has no pet house button to press, so the window is built directly; its exit has
    // to work without the houses menu.
    ASSERT_NE(PetSelectorBuilder::Create(), nullptr);
    Frames(2);
    ASSERT_TRUE(Tap("ButtonExit"));
    Frames(2);
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
}  // namespace pettest
