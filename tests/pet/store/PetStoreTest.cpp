// The pet store and inventory on the screen the game builds, touched by taps: a child buys
// cookies, finds them under the food bar and throws them to the dog; purchases and
// consumptions by the back end's answer; the inventory's slots and windows.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"

#include "activity/host/ActivityHostBuilder.h"
#include "activity/host/ActivityManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/pets/PetItems.h"
#include "pet/behaviour/PetObject.h"
#include "pet/items/PetObjectItem.h"
#include "pet/scene/PetsManager.h"
#include "pet/store/PetStoreFixture.h"
#include "pet/view/UIPetValueIndicator.h"

namespace pettest {
namespace {

using PetStoreRoad = PetStoreTest;

TEST_F(PetStoreRoad, AChildBuysCookiesFindsThemUnderTheFoodBarAndFeedsTheDog) {
    Debug::Capture log;
    UIPetView* view = Open(34, 50);
    LetThePetStroll();
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    ASSERT_TRUE(Shown(view->cgPetStoreView));
    // Every item is offered, dog, cat and shared in catalogue order; the dearest are greyed.
    const std::vector<PetItem> all = PetItems::GetAllPetItems();
    ASSERT_EQ(view->listUIItemsStore.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(view->listUIItemsStore[i]->itemCatalog.name, all[i].id);
    EXPECT_FALSE(CardOf(view, "pet_dog_house")->enableToBuy) << "50 coins, the child has 34";
    EXPECT_TRUE(CardOf(view, "pet_dog_house")->IsGreyscale());
    EXPECT_TRUE(CardOf(view, "pet_dog_bed_normal")->enableToBuy) << "30 coins";

    ASSERT_TRUE(TapAndFade("pet_dog_cookies"));
    ASSERT_TRUE(Shown(view->cgWindowsConfirmation));
    EXPECT_TRUE(view->buttonBuy->activeSelf());
    EXPECT_FALSE(view->buttonUse->activeSelf());
    // A double press: the second waits for the first answer and buys nothing.
    const auto buy = ScreenTarget::CentreOf("ButtonBuy");
    ASSERT_TRUE(buy);
    InputSimulator::PressFinger(0, *buy);
    Frames(1);
    InputSimulator::ReleaseFinger(0, *buy);
    Frames(1);
    InputSimulator::PressFinger(0, *buy);
    Frames(1);
    InputSimulator::ReleaseFinger(0, *buy);
    Seconds(0.5f);
    EXPECT_EQ(Sent("PUT", "/child/items"), 1u);
    EXPECT_EQ(ChildrenManager::CurrentChild()->coins, 29);
    EXPECT_EQ(Owned("pet_dog_cookies"), 3) << "the catalogue's quantity";
    EXPECT_FALSE(Shown(view->cgWindowsConfirmation));
    EXPECT_EQ(view->textCoin->text, "29");
    EXPECT_FALSE(CardOf(view, "pet_dog_bed_normal")->enableToBuy) << "re-judged with 29 coins";
    EXPECT_TRUE(CardOf(view, "pet_dog_cookies")->enableToBuy);
    EXPECT_TRUE(log.Contains("LogEvent() pet_view item_buyed pet_dog_cookies_5"));

    ASSERT_TRUE(TapAndFade("ButtonCloseStore"));
    EXPECT_FALSE(Shown(view->cgPetStoreView));
    ASSERT_TRUE(Tap("BarFood"));
    EXPECT_TRUE(view->showingBannerItemsOptions);
    ASSERT_TRUE(Tap("ListPetItemOptions/pet_dog_cookies"));
    const std::size_t petSends = PetSends();
    Throw("pet_dog_cookies");
    Seconds(0.5f);
    EXPECT_EQ(Sent("DELETE", "/child/items"), 1u);
    EXPECT_EQ(Owned("pet_dog_cookies"), 2);
    EXPECT_FLOAT_EQ(PetNeeds::currentZukaPet()->hungry, 65.0f) << "raised by the whole effect 15";
    EXPECT_GT(PetSends(), petSends) << "the pets go to the back end";
}

// The views and their windows fade in and out over half a second and take no taps while they
// fade: the cards answer once the store is in, the screen behind once it is gone.
TEST_F(PetStoreTest, TheStoreAndInventoryFadeOverHalfASecondAndHoldTapsMeanwhile) {
    UIPetView* view = Open(40);
    const auto card = [&] { return ScreenTarget::CentreOf("pet_dog_cookies"); };
    ASSERT_TRUE(Tap("ButtonStore"));
    const float early = view->cgPetStoreView->alpha;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.3f) << "four frames of the half second";
    ASSERT_TRUE(card());
    TapAt(*card());
    EXPECT_FALSE(Shown(view->cgWindowsConfirmation)) << "a card tapped while the store fades in";
    Seconds(0.25f);
    EXPECT_GT(view->cgPetStoreView->alpha, early);
    EXPECT_LT(view->cgPetStoreView->alpha, 1.0f) << "still fading after a quarter second";
    Seconds(0.25f);
    ASSERT_TRUE(Shown(view->cgPetStoreView));
    EXPECT_TRUE(view->cgPetStoreView->interactable);
    TapAt(*card());
    // The item window fades in the same way; its buy button waits for it.
    EXPECT_GT(view->cgWindowsConfirmation->alpha, 0.0f);
    EXPECT_LT(view->cgWindowsConfirmation->alpha, 0.3f);
    EXPECT_FALSE(view->cgWindowsConfirmation->interactable);
    ASSERT_TRUE(Tap("ButtonBuy"));
    EXPECT_FALSE(view->buyingItem) << "the buy button tapped while the window fades in";
    Seconds(0.5f);
    ASSERT_TRUE(Shown(view->cgWindowsConfirmation));
    ASSERT_TRUE(Tap("ButtonCloseWindow"));
    EXPECT_GT(view->cgWindowsConfirmation->alpha, 0.7f) << "fading out";
    EXPECT_TRUE(view->cgWindowsConfirmation->blocksRaycasts);
    Seconds(0.5f);
    EXPECT_EQ(view->cgWindowsConfirmation->alpha, 0.0f);
    EXPECT_FALSE(view->cgWindowsConfirmation->blocksRaycasts);

    // The inventory fades in over the store; its slots wait for it.
    PetInventory::AddItemInventory("pet_dog_cookies", 3);
    ASSERT_TRUE(Tap("TabInventory"));
    EXPECT_LT(view->cgPetInventoryView->alpha, 0.3f);
    EXPECT_TRUE(Tap("Row_0/Item_0"));
    EXPECT_FALSE(Shown(view->cgWindowsConfirmation)) << "a slot tapped while the inventory fades in";
    Seconds(0.5f);
    ASSERT_TRUE(Shown(view->cgPetInventoryView));
    ASSERT_TRUE(TapAndFade("Row_0/Item_0"));
    EXPECT_TRUE(Shown(view->cgWindowsConfirmation));
    ASSERT_TRUE(TapAndFade("ButtonCloseWindow"));

    // Closing fades both out; the need bar behind answers only once they are gone.
    ASSERT_TRUE(Tap("ButtonCloseStore"));
    EXPECT_GT(view->cgPetStoreView->alpha, 0.7f);
    EXPECT_TRUE(view->cgPetStoreView->blocksRaycasts);
    EXPECT_FALSE(view->cgPetStoreView->interactable);
    ASSERT_TRUE(Tap("BarFood"));
    EXPECT_FALSE(view->showingBannerItemsOptions) << "the bar tapped through the fading store";
    Seconds(0.5f);
    EXPECT_EQ(view->cgPetStoreView->alpha, 0.0f);
    EXPECT_EQ(view->cgPetInventoryView->alpha, 0.0f);
    EXPECT_FALSE(view->cgPetStoreView->blocksRaycasts);
    ASSERT_TRUE(Tap("BarFood"));
    EXPECT_TRUE(view->showingBannerItemsOptions);
}

// The purchase by the back end's answer: only success charges and adds.
struct BuyCase {
    const char* name;
    int status;  // 0: no answer (the server is gone)
    int coins;
    int owned;
    bool windowOpen;
};

class PetStoreBuy : public PetStoreTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(PetStoreBuy, OnlyASuccessTakesTheCoinsAndAddsTheItem) {
    const BuyCase c = GetParam();
    UIPetView* view = Open(40);
    server.On("PUT", "/child/items", {c.status, "{}"});
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    ASSERT_TRUE(TapAndFade("pet_dog_bone"));
    ASSERT_TRUE(Tap("ButtonBuy"));
    Seconds(0.5f);
    EXPECT_EQ(ChildrenManager::CurrentChild()->coins, c.coins);
    EXPECT_EQ(Owned("pet_dog_bone"), c.owned);
    EXPECT_EQ(Shown(view->cgWindowsConfirmation), c.windowOpen);
    EXPECT_FALSE(view->buyingItem) << "the button takes presses again";
}

INSTANTIATE_TEST_SUITE_P(Answers, PetStoreBuy,
                         ::testing::Values(BuyCase{"Success", 200, 30, 3, false},
                                           BuyCase{"SessionExpired", 401, 40, 0, true},
                                           BuyCase{"Error", 500, 40, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetStoreTest, ACardOutOfReachOpensTheNotEnoughCoinsWindow) {
    UIPetView* view = Open(10);
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    ASSERT_TRUE(TapAndFade("pet_dog_house"));
    EXPECT_FALSE(Shown(view->cgWindowsConfirmation));
    EXPECT_TRUE(Shown(view->cgWindowsNotCoin));
    ASSERT_TRUE(TapAndFade("ButtonCloseNotCoin"));
    EXPECT_FALSE(Shown(view->cgWindowsNotCoin));
}

// The not-enough-coins window's play button leaves for a game: one the child has played,
// else one of the current world's (the first world's before any).
struct PlayCase {
    const char* name;
    const char* worldKey;  // what the application names; null: no source
    std::vector<std::string> played;
    const char* fromKey;  // the key whose games are drawn from; null: the played ones
};

class PetStorePlayToGetCoin : public PetStoreTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PetStorePlayToGetCoin, ThePlayButtonLeavesForAGame) {
    const PlayCase c = GetParam();
    if (c.worldKey) {
        const std::string key = c.worldKey;
        UIPetView::sources().currentWorldKey = [key] { return key; };
    }
    if (!c.played.empty()) {
        IntelligenceData data("MAT");
        for (const std::string& name : c.played) data.activities.emplace_back(name);
        ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceData("MAT", std::to_string(ChildrenManager::GetCurrentIDChild()), data));
    }
    Debug::Capture log;
    // The activity host the game keeps from its first scene on.
    ActivityManager* host = ActivityHostBuilder::CreateHost();
    ASSERT_NE(host, nullptr);
    UIPetView* view = Open(10);
    ActivityManager::activityToPlay.clear();
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    ASSERT_TRUE(TapAndFade("pet_dog_house"));
    ASSERT_TRUE(Shown(view->cgWindowsNotCoin));
    ASSERT_TRUE(Tap("ButtonPlayToGetCoin"));
    const std::string code = ActivityManager::activityToPlay;
    const std::vector<std::string>& pool = c.fromKey ? host->pkActivities.at(c.fromKey) : c.played;
    EXPECT_NE(std::find(pool.begin(), pool.end(), code), pool.end()) << "'" << code << "'";
    EXPECT_TRUE(log.Contains("<manager> = CallLoaderActivity()"));
    EXPECT_NE(Active(), "PetViewVR") << "the pet screen is left for the game";
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PetStorePlayToGetCoin,
    ::testing::Values(PlayCase{"APlayedGame", "MUS", {"K5_LML_XMN", "PK3_MLN_SN5"}, nullptr},
                      PlayCase{"TheCurrentWorldsGames", "MUS", {}, "MUS"},
                      PlayCase{"AnUnknownWorldTakesTheFirst", "ZZZ", {}, "LIN"},
                      PlayCase{"NoWorldBeforeTheFirst", nullptr, {}, "LIN"}),
    [](const auto& info) { return std::string(info.param.name); });

// The consumption by the back end's answer: the device consumes unless the session expired.
struct ConsumeCase {
    const char* name;
    int status;
    int owned;
    float hungry;
    bool petsSent;
};

class PetStoreConsume : public PetStoreTest, public ::testing::WithParamInterface<ConsumeCase> {};

TEST_P(PetStoreConsume, TheFirstThrowSettlesTheUse) {
    const ConsumeCase c = GetParam();
    Open(40, 50);
    server.On("DELETE", "/child/items", {c.status, "{}"});
    PetInventory::AddItemInventory("pet_dog_cookies", 3);
    LetThePetStroll();
    const std::size_t before = PetSends();
    ASSERT_TRUE(Tap("BarFood"));
    ASSERT_TRUE(Tap("ListPetItemOptions/pet_dog_cookies"));
    Throw("pet_dog_cookies");
    Seconds(0.5f);
    EXPECT_EQ(Owned("pet_dog_cookies"), c.owned);
    EXPECT_FLOAT_EQ(PetNeeds::currentZukaPet()->hungry, c.hungry);
    EXPECT_EQ(PetSends() > before, c.petsSent);
}

INSTANTIATE_TEST_SUITE_P(Answers, PetStoreConsume,
                         ::testing::Values(ConsumeCase{"Success", 200, 2, 65.0f, true},
                                           ConsumeCase{"SessionExpired", 401, 3, 50.0f, false},
                                           ConsumeCase{"ErrorConsumesOnTheDeviceOnly", 500, 2, 65.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetStoreTest, TheThrownItemSettlesItselfThoughAnotherSlotWasTouchedSince) {
    UIPetView* view = Open(40, 50);
    LetThePetStroll();
    PetInventory::AddItemInventory("pet_dog_cookies", 3);
    PetInventory::AddItemInventory("pet_all_water", 3);
    ASSERT_TRUE(Tap("BarFood"));
    // Apart, so the garden's walking camera takes the two taps for no double tap.
    Seconds(0.6f);
    ASSERT_TRUE(Tap("ListPetItemOptions/pet_dog_cookies"));
    Seconds(0.2f);
    // The inventory's water slot is touched before the throw.
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    ASSERT_TRUE(TapAndFade("TabInventory"));
    ASSERT_TRUE(Shown(view->cgPetInventoryView));
    ASSERT_TRUE(TapAndFade("Row_0/Item_1"));
    EXPECT_EQ(UIPetView::currentItem, "pet_all_water");
    ASSERT_TRUE(TapAndFade("ButtonCloseWindow"));
    ASSERT_TRUE(TapAndFade("ButtonCloseStore"));
    Throw("pet_dog_cookies");
    Seconds(0.5f);
    EXPECT_EQ(Owned("pet_dog_cookies"), 2);
    EXPECT_EQ(Owned("pet_all_water"), 3);
    EXPECT_FLOAT_EQ(PetNeeds::currentZukaPet()->hungry, 65.0f);
}

// The inventory shows the pet on its preview stage, drawn by the stage's camera into the
// picture of the frame above the grid; closing puts the pet back where it stood.
TEST_F(PetStoreTest, TheInventoryPreviewsThePetAndClosingPutsItBack) {
    UIPetView* view = Open(40);
    LetThePetStroll();
    PetObject* pet = PetsManager::instance->petActiveInWorld.get();
    ASSERT_NE(pet, nullptr);
    Transform* home = pet->transform()->parent();
    // The store alone leaves the pet where it stands.
    Seconds(3.0f);
    Vector3 before = pet->transform()->position();
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    ASSERT_TRUE(TapAndFade("ButtonCloseStore"));
    EXPECT_LT(Vector3::Distance(pet->transform()->position(), before), 0.3f) << "no jump";
    EXPECT_EQ(pet->transform()->parent(), home);

    ASSERT_TRUE(TapAndFade("ButtonStore"));
    before = pet->transform()->position();
    ASSERT_TRUE(TapAndFade("TabInventory"));
    ASSERT_TRUE(view->petPreviewHotSpot);
    EXPECT_TRUE(pet->inPreviewMode);
    EXPECT_EQ(pet->transform()->parent(), view->petPreviewHotSpot.get());
    EXPECT_LT(Vector3::Distance(pet->transform()->position(), view->petPreviewHotSpot->position()), 0.01f);
    ASSERT_TRUE(view->previewPetObj);
    EXPECT_TRUE(view->previewPetObj->activeInHierarchy());
    // The stage's camera draws into the picture the inventory's image shows.
    Camera* camera = view->previewPetObj->GetComponentInChildren<Camera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_TRUE(camera->isActiveAndEnabled());
    GameObject* picture = ScreenTarget::Find("PetPreview");
    ASSERT_NE(picture, nullptr);
    auto* image = picture->GetComponent<RawImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture, camera->targetTexture->picture());
    const auto frame = ScreenTarget::RectOf(picture);
    ASSERT_TRUE(frame);
    EXPECT_GT(frame->width, 100.0f);
    EXPECT_NEAR(frame->width, frame->height, 1.0f) << "a square picture";
    // Not in the main view: the stage lies beyond the garden's camera.
    EXPECT_GT(Vector3::Distance(view->petPreviewHotSpot->position(), Camera::main()->transform()->position()),
              Camera::main()->farClipPlane / 10.0f);

    ASSERT_TRUE(Tap("ButtonCloseStore"));
    EXPECT_FALSE(pet->inPreviewMode);
    EXPECT_EQ(pet->transform()->parent(), home);
    EXPECT_FALSE(view->previewPetObj->activeInHierarchy());
    const Vector3 back = pet->transform()->position();
    EXPECT_LT(Vector2::Distance(Vector2(back.x, back.z), Vector2(before.x, before.z)), 0.05f) << "where it stood";
    EXPECT_NEAR(back.y, before.y + 1.0f, 0.1f) << "set down from a little above";
    Seconds(1.5f);
    EXPECT_NEAR(pet->transform()->position().y, before.y, 0.1f) << "on the ground again";
}

TEST_F(PetStoreTest, InventorySlotsOfferUseRemoveOrOKByFitConsumableAndWorn) {
    UIPetView* view = Open(40);
    PetInventory::AddItemInventory("pet_dog_cookies", 3);    // fits, consumable: use
    PetInventory::AddItemInventory("pet_cat_milk", 3);       // the cat's: OK only
    PetInventory::AddItemInventory("pet_all_hat_party", 1);  // fits, worn: remove
    PetNeeds::currentZukaPet()->activeItems = {"pet_all_hat_party"};
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    ASSERT_TRUE(TapAndFade("TabInventory"));
    auto expectOnly = [&](const char* path, GameObject* on) {
        ASSERT_TRUE(TapAndFade(path)) << path;
        ASSERT_TRUE(Shown(view->cgWindowsConfirmation)) << path;
        for (GameObject* b : {view->buttonBuy.get(), view->buttonUse.get(), view->buttonRemove.get(), view->buttonOK.get()})
            EXPECT_EQ(b->activeSelf(), b == on) << path << " " << b->name;
        ASSERT_TRUE(TapAndFade("ButtonCloseWindow"));
    };
    expectOnly("Row_0/Item_0", view->buttonUse.get());
    expectOnly("Row_0/Item_1", view->buttonOK.get());
    expectOnly("Row_0/Item_2", view->buttonRemove.get());
    // The worn hat is taken off from its window.
    ASSERT_TRUE(TapAndFade("Row_0/Item_2"));
    ASSERT_TRUE(TapAndFade("ButtonRemove"));
    EXPECT_TRUE(PetNeeds::currentZukaPet()->activeItems.empty());
    // The plus slot follows the owned items and leads to the store.
    ASSERT_TRUE(TapAndFade("Row_0/Item_3"));
    EXPECT_FALSE(Shown(view->cgPetInventoryView));
    EXPECT_TRUE(Shown(view->cgPetStoreView));
}

TEST_F(PetStoreTest, AFullGridHasNoPlusSlotAndAnEmptyOneStartsWithIt) {
    UIPetView* view = Open(40);
    auto modes = [&] {
        std::vector<UIItemInventory::modeUIItem> m;
        for (Transform* row : view->contentListItemsInv->children())
            if (row->gameObject()->activeSelf())
                for (Transform* slot : row->children())
                    if (auto* s = slot->GetComponent<UIItemInventory>()) m.push_back(s->mode);
        return m;
    };
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    ASSERT_TRUE(TapAndFade("TabInventory"));
    std::vector<UIItemInventory::modeUIItem> none = modes();
    ASSERT_EQ(none.size(), 48u) << "6 x 8 in landscape";
    EXPECT_EQ(none[0], UIItemInventory::modeUIItem::MODE_PLUS);
    EXPECT_EQ(none[1], UIItemInventory::modeUIItem::MODE_EMPTY);
    ASSERT_TRUE(TapAndFade("TabStore"));
    std::vector<ZukaItem>& items = *PetInventory::Items();
    for (int i = 0; i < 48; ++i) {
        ZukaItem item;
        item.itemCatalog = PetInventory::itemCatalogs[static_cast<std::size_t>(i) % PetInventory::itemCatalogs.size()];
        item.itemId = i;
        item.quantity = 1;
        items.push_back(item);
    }
    ASSERT_TRUE(TapAndFade("TabInventory"));
    for (auto m : modes()) EXPECT_EQ(m, UIItemInventory::modeUIItem::MODE_ITEM);
}

}  // namespace
}  // namespace pettest
