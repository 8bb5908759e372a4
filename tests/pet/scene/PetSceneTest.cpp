// The pet scenes as their builders make them: the view the stored mode leads to, the pet
// placed on the ground, the screen set up once the pet is known, and the items spawned.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Time.h"

#include "core/data/DataManager.h"
#include "core/pets/PetItems.h"
#include "pet/behaviour/PetObject.h"
#include "pet/items/PetObjectItem.h"
#include "pet/scene/PetHandler.h"
#include "pet/support/PetFixture.h"
#include "pet/view/UIPetOptionBar.h"
#include "pet/view/UIPetSelectorOption.h"
#include "pet/view/UIPetValueIndicator.h"

namespace pettest {
namespace {

// Only the name is filled and the other fields keep their defaults; callers look up the matching
// PetItem by the same name and pass it beside this entry.
ZukaItemCatalog Entry(const std::string& name) {
    ZukaItemCatalog entry;
    entry.name = name;
    return entry;
}

using PetHandlerChoice = testsupport::EngineTest;

// The mode is matched by exact case: "ar" on a phone leads to PetViewVR, just as the empty string
// does. On the two desktop platforms even "AR" gives PetViewVR.
TEST_F(PetHandlerChoice, TheStoredModeChoosesTheSceneOnAPhoneAndADesktopAlwaysGetsThePlainView) {
    const struct {
        RuntimePlatform platform;
        const char* mode;
        const char* scene;
    } cases[] = {
        {RuntimePlatform::Android, "AR", "PetViewAR"},     {RuntimePlatform::Android, "VR", "PetViewVR"},
        {RuntimePlatform::Android, "", "PetViewVR"},       {RuntimePlatform::IPhonePlayer, "ar", "PetViewVR"},
        {RuntimePlatform::LinuxPlayer, "AR", "PetViewVR"}, {RuntimePlatform::WindowsPlayer, "AR", "PetViewVR"}};
    for (const auto& c : cases) {
        // SceneForMode takes only the mode and gets the platform from the application, so the
        // platform has to be set before each lookup.
        Application::SetPlatform(c.platform);
        EXPECT_STREQ(PetHandler::SceneForMode(c.mode), c.scene) << c.mode;
    }
}

TEST(PetViewLayout, TheTopRightContainerScalesByTheCanvasWidth) {
    // Both limits belong to the smaller step: 145 still gives 0.7 and 146 gives 0.8, 200 still
    // gives 0.8 and 201 gives 1.0.
    const std::pair<float, float> cases[] = {{100, 0.7f}, {145, 0.7f}, {146, 0.8f}, {200, 0.8f}, {201, 1.0f}};
    for (const auto& [width, scale] : cases) EXPECT_FLOAT_EQ(UIPetView::TopRightScale(width), scale) << width;
}

using PetSceneTest = PetTest;

TEST_F(PetSceneTest, TheCatStandsOnTheGroundAndTheScreenIsSetUpOnce) {
    // The capture starts before the scene opens, because the screen's log line is written while
    // the view is being set up.
    Debug::Capture log;
    // The child gets both pets, with the named one current. This comes before the scene opens,
    // since without a current pet the scene finds none to place.
    GivePets("pet_cat_1");
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    // Long enough for the pet to be spawned and to settle, so that its height can be compared with
    // the ground at 0.
    Seconds(1.5f);
    PetObject* cat = Pet();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->gameObject()->name, "pet_cat_1");
    EXPECT_NEAR(cat->transform()->position().y, 0.0f, 0.05f) << "on the ground below the camera's look";
    UIPetView* view = PetsManager::instance->petView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->childSet);
    EXPECT_EQ(view->uIPetValueIndicators.size(), 3u);
    EXPECT_EQ(view->uIPetSelectorOptions.size(), 2u) << "a switcher entry for each of the child's pets";
    EXPECT_TRUE(log.Contains("LogScreen() pet_view"));
    EXPECT_TRUE(PetNeeds::state().timeConsume) << "the needs timer runs";
    EXPECT_EQ(Bar()->currentMode, UIMain::MODE_UI_MAIN::Pet);
    // The button's holder is checked, not the image: the image's parent is what gets switched off.
    EXPECT_FALSE(view->imgModeView->transform()->parent()->gameObject()->activeSelf())
        << "a desktop player has no mode button";
    EXPECT_FALSE(PetsManager::instance->inARMode);
    // The three indicators share one static instance, and the sleep indicator is the one expected
    // to hold it once the screen is built.
    EXPECT_EQ(UIPetValueIndicator::instance->valueIndicator, UIPetValueIndicator::INDICATOR::SLEEP);
}

TEST_F(PetSceneTest, WithoutACurrentPetThePetIsNotFoundAndTheBarIgnoresTouches) {
    Debug::Capture log;
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Seconds(0.5f);
    EXPECT_EQ(Pet(), nullptr);
    EXPECT_TRUE(log.Contains("<pet> - Pet Not Found: "));
    UIPetView* view = PetsManager::instance->petView.get();
    // The tap itself has to land, as the bar is on screen even without a pet. That it was ignored
    // shows in the option staying unselected.
    ASSERT_TRUE(Tap("BarFood"));
    EXPECT_FALSE(view->optionsBar[1]->selected);
    EXPECT_FALSE(view->childSet);
}

TEST_F(PetSceneTest, AsAPhoneTheStoredARModeOpensTheARViewAndTheModeButtonFlipsIt) {
    // The platform is set before the view opens: a desktop player would get PetViewVR whatever
    // mode is stored, and would have no mode button to tap.
    Application::SetPlatform(RuntimePlatform::Android);
    GivePets("pet_dog_1");
    PlayerPrefs::SetString(DataManager::MODE_VIEW_PET, "AR");
    ASSERT_TRUE(OpenPetView("PetViewAR"));
    Seconds(0.5f);
    ASSERT_NE(Pet(), nullptr);
    EXPECT_TRUE(PetsManager::instance->inARMode);
    const Vector3 at = Pet()->transform()->position();
    // In the AR view the pet stands one unit ahead along z, not where the garden would put it.
    EXPECT_NEAR(at.x, 0.0f, 0.01f);
    EXPECT_NEAR(at.z, 1.0f, 0.01f);
    EXPECT_NEAR(at.y, 0.0f, 0.05f) << "on the floor below its pose";
    ASSERT_TRUE(Tap("ButtonModeView"));
    // The new mode is already stored when the tap returns, while the scene change takes further
    // steps and is waited for below.
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::MODE_VIEW_PET, ""), "VR");
    // The scene's name alone is not enough: the manager is dereferenced right after this wait, so
    // it has to exist as well.
    EXPECT_TRUE(StepUntil([] { return Active() == "PetViewVR" && PetsManager::instance; }, 200));
    Seconds(0.3f);
    EXPECT_FALSE(PetsManager::instance->inARMode);
    ASSERT_TRUE(Tap("ButtonModeView"));
    EXPECT_TRUE(StepUntil([] { return Active() == "PetViewAR"; }, 200));
}

TEST_F(PetSceneTest, ANewPetComesBeforeTheCameraWithTheWornCostumeAndTheItemsAreCleared) {
    ZukaPet& dog = GivePets("pet_dog_1");
    // Three ways of showing an active item: the hat hangs on the pet's head point, the coat
    // switches on the pet's clothes object, and the house stands on its own in the scene.
    dog.activeItems = {"pet_all_hat_party", "pet_dog_coat_sunshine", "pet_dog_house"};
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Seconds(0.5f);
    PetsManager* manager = PetsManager::instance.get();
    ASSERT_NE(Pet(), nullptr);
    // The hat and the shovel are the costumes of the catalogue.
    ASSERT_EQ(manager->costumeListActive.size(), 2u);
    // The hat is searched by name, so the order of the list does not matter. The pointer is used
    // again after the pet changes, which works because costumes are moved to the new pet and not
    // made anew.
    PetObjectItem* hat = nullptr;
    for (auto& costume : manager->costumeListActive)
        if (costume->referenceItemName == "pet_all_hat_party") hat = costume.get();
    ASSERT_NE(hat, nullptr);
    EXPECT_TRUE(hat->gameObject()->activeSelf());
    EXPECT_EQ(hat->transform()->parent(), Pet()->headPoint.get());
    EXPECT_TRUE(Pet()->clothes->activeSelf()) << "the coat switches the pet's clothes on";
    EXPECT_NE(GameObject::Find("pet_dog_house"), nullptr) << "the house stands in the pet view scene";
    EXPECT_NE(manager->housePosition, Vector3::zero());

    // A toy before the camera, then the cat: the toy goes, the hat moves to the cat.
    manager->InstantiateItem(Entry("pet_all_ball"), *PetItems::GetPetItem("pet_all_ball"));
    ASSERT_EQ(manager->itemsHistory.size(), 1u);
    // A Ref tests false once its object is destroyed, so it can still be asked about the ball
    // after the change of pet.
    Ref<PetObjectItem> ball = manager->itemsHistory[0];
    ZukaChild* child = ChildrenManager::CurrentChild();
    // Each pet has its own activeItems. The hat must be on the cat's list before the change, or it
    // would have no reason to follow from the dog.
    child->pets[1].activeItems = {"pet_all_hat_party"};
    PetNeeds::ChangePet("pet_cat_1", manager);
    Seconds(0.5f);
    ASSERT_NE(Pet(), nullptr);
    EXPECT_EQ(Pet()->gameObject()->name, "pet_cat_1");
    EXPECT_FALSE(ball) << "spawned items go with the old pet";
    EXPECT_TRUE(hat->gameObject()->activeSelf());
    EXPECT_EQ(hat->transform()->parent(), Pet()->headPoint.get());
    // Exactly one tagged pet shows that the dog is gone, not left standing beside the cat.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(PetsManager::PET_TAG).size(), 1u);
}

TEST_F(PetSceneTest, AHouseIsPlacedOnlyInThePetViewScenes) {
    ZukaPet& dog = GivePets("pet_dog_1");
    dog.activeItems = {"pet_dog_house"};
    SceneManager::LoadScene("MenuHouses");
    // The frames give the menu's objects time to start; without them the search would find no
    // house simply because nothing had run yet.
    Frames(3);
    EXPECT_EQ(GameObject::Find("pet_dog_house"), nullptr);
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Seconds(0.3f);
    EXPECT_NE(GameObject::Find("pet_dog_house"), nullptr);
    dog.RemoveItemActived("pet_dog_house");  // without the wiring of the game, the scene is asked itself
    // The call names the item but not whether it was added or removed, so the pet's list has to be
    // changed first.
    PetsManager::instance->RefreshItemsActived("pet_dog_house");
    Frames(2);
    EXPECT_EQ(GameObject::Find("pet_dog_house"), nullptr);
}

TEST_F(PetSceneTest, ANonMultipleItemIsNotSpawnedTwiceAndAHouseSendsThePetToRest) {
    // The numbers are hungry 100, play 100 and sleep 20; the low sleep puts the pet in the range
    // where a house adds to it.
    ZukaPet& dog = GivePets("pet_dog_1", 100, 100, 20);
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Seconds(0.3f);
    PetsManager* manager = PetsManager::instance.get();
    const PetItem house = *PetItems::GetPetItem("pet_dog_house");
    manager->InstantiateItem(Entry("pet_dog_house"), house);
    ASSERT_EQ(manager->itemsHistory.size(), 1u);
    manager->InstantiateItem(Entry("pet_dog_house"), house);
    EXPECT_EQ(manager->itemsHistory.size(), 1u) << "nothing new";
    // 20 + 5 = 25. The refused second house could not show here, since 25 is no longer under the
    // limit; the unchanged history size is what proves the refusal.
    EXPECT_FLOAT_EQ(dog.sleep, 25.0f) << "sleep under 25 gains 5 first";
    EXPECT_TRUE(Pet()->wasWalkingToSleep);

    // Food never grabbed goes when the next item comes; a grabbed one stays.
    const PetItem cookies = *PetItems::GetPetItem("pet_dog_cookies");
    manager->InstantiateItem(Entry("pet_dog_cookies"), cookies);
    // The handle is taken now because petLastItem points to the newer item after the next call.
    Ref<PetObjectItem> first = manager->petLastItem;
    manager->InstantiateItem(Entry("pet_dog_cookies"), cookies);
    Frames(1);
    EXPECT_FALSE(first);
    Ref<PetObjectItem> second = manager->petLastItem;
    // The flag is set by hand in place of a real grab with the mouse.
    second->wasUsed = true;
    manager->InstantiateItem(Entry("pet_dog_cookies"), cookies);
    Frames(1);
    EXPECT_TRUE(second);
}

TEST_F(PetSceneTest, APetSoundFallsBackToIdleAndIsDroppedWhileAnotherPlays) {
    GivePets("pet_dog_1");
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Seconds(3.0f);  // the sounds of the start are over
    PetsManager* manager = PetsManager::instance.get();
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& shot : manager->audioSource->oneShots()) out.push_back(shot.clip->name);
        return out;
    };
    // The source must be silent at this point, or the first pet sound below would be dropped and
    // no longer show the fallback.
    ASSERT_TRUE(names().empty());
    manager->PlaySound("no_such_sound", false);
    // The unknown name is replaced by "idle_" followed by the pet's name.
    EXPECT_EQ(names(), std::vector<std::string>{"idle_pet_dog_1"});
    manager->PlaySound("woof", false);             // dropped: a pet sound plays
    manager->PlaySound("effect_item_grab", true);  // a scene sound always plays
    // No time passes between the calls, so the idle sound is still playing when "woof" is asked
    // for. A wait in between could let it end, and "woof" would no longer be dropped.
    EXPECT_EQ(names(), (std::vector<std::string>{"idle_pet_dog_1", "effect_item_grab"}));
}

}  // namespace
}  // namespace pettest
