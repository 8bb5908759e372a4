// The need bars of the pet screen the game builds: warnings by the levels, the empty-inventory
// message with and without its voice, the fizz of a rising need, and the store's layouts.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"

#include "core/view/ViewManager.h"
#include "pet/store/PetStoreFixture.h"
#include "pet/view/AlkaSeltzer.h"
#include "pet/view/UIPetValueIndicator.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/hints/UIHandMove.h"

namespace pettest {
namespace {

using NeedBarsTest = PetStoreTest;

// One set of need levels with a single expected result for all three warnings, so a case has to
// put each level on the same side of its own limit.
struct WarningCase {
    const char* name;
    // The order here is play, hungry, sleep, while GivePets takes hungry, play, sleep. The fields
    // are passed by name in the test, and swapping two of them would still compile because all are
    // floats.
    float play, hungry, sleep;
    bool shown;
};

class NeedBarWarnings : public PetStoreTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(NeedBarWarnings, EachWarningFollowsItsLevelWithinASecond) {
    const WarningCase c = GetParam();
    GivePets("pet_dog_1", c.hungry, c.play, c.sleep);
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    // The warnings follow the levels with a delay of up to a second, so the wait has 0.2 s to
    // spare.
    Seconds(1.2f);
    EXPECT_EQ(UIPetView::asHealthWarning->activeSelf(), c.shown);
    EXPECT_EQ(UIPetView::asHungryWarning->activeSelf(), c.shown);
    EXPECT_EQ(UIPetView::asSleepWarning->activeSelf(), c.shown);
    // Each bar overwrites the shared instance pointer when it is made, so it ends on the sleep
    // bar. Its fill is the level as a fraction: a sleep of 30 gives 0.3.
    EXPECT_FLOAT_EQ(UIPetValueIndicator::instance->imgFill->fillAmount(), c.sleep / 100.0f) << "the sleep bar, made last";
}

// The limits belong to the warning range: play 10, hungry 20 and sleep 30 show the warnings, and
// half a point more on each shows none.
INSTANTIATE_TEST_SUITE_P(Levels, NeedBarWarnings,
                         ::testing::Values(WarningCase{"AtTheLimits", 10.0f, 20.0f, 30.0f, true},
                                           WarningCase{"JustAbove", 10.5f, 20.5f, 30.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing is added to the inventory here, so the tap takes the empty branch: the voice plays, the
// top UI goes away until the clip is over, and the hint hand appears on its own timer. The checks
// fall at 0 s, 1.5 s and 12 s after the tap, so a clip longer than 12 s would fail the last one.
TEST_F(NeedBarsTest, NoFoodOwnedPlaysTheEmptyMessageAndHidesTheTopUIForItsLength) {
    UIPetView* view = Open(40);
    auto* banner = LinkOf<UICompanionMessage>(ViewManager::instance->bannerCompanion);
    // A missing banner ends the test here, before the pointer is used below.
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(Tap("BarFood"));
    EXPECT_FALSE(view->showingBannerItemsOptions);
    EXPECT_TRUE(banner->IsShowingMessage());
    EXPECT_FALSE(view->isShowingTopUI) << "the top UI waits for the voice";
    Seconds(1.5f);
    EXPECT_TRUE(view->handHintStore->showed) << "the hand points at the store after a second";
    Seconds(10.5f);
    EXPECT_TRUE(view->isShowingTopUI) << "back after the clip";
}

TEST_F(NeedBarsTest, WithoutTheVoiceNoBannerShowsAndTheTopUIStays) {
    UIPetView* view = Open(40);
    auto* banner = LinkOf<UICompanionMessage>(ViewManager::instance->bannerCompanion);
    // Changed after Open, so the view is already up in its usual language and just the search for
    // the clip comes out empty. The top UI then has no voice to wait for and must not be hidden,
    // or nothing would bring it back.
    DataManager::lang = LANGUAGE::_null;  // no clip in that folder
    ASSERT_TRUE(Tap("BarFood"));
    EXPECT_FALSE(banner->IsShowingMessage());
    EXPECT_TRUE(view->isShowingTopUI);
    Seconds(1.5f);
    EXPECT_TRUE(view->handHintStore->showed) << "the hand all the same";
}

// The middle part of an item's name decides who may use it: "dog" fits the pet in the scene, "all"
// fits any pet, and "cat" is left out although three are owned.
TEST_F(NeedBarsTest, OwnedFoodOfThePetIsOfferedAndTheOtherPetsIsNot) {
    UIPetView* view = Open(40);
    PetInventory::AddItemInventory("pet_dog_cookies", 3);
    PetInventory::AddItemInventory("pet_cat_milk", 3);
    PetInventory::AddItemInventory("pet_all_water", 3);
    ASSERT_TRUE(Tap("BarFood"));
    ASSERT_TRUE(view->showingBannerItemsOptions);
    std::vector<std::string> offered;
    // Inactive children are skipped, because an option that is hidden may still hang in the list.
    for (Transform* t : view->listPetItemOptions->children())
        if (t->gameObject()->activeSelf()) offered.push_back(t->gameObject()->name);
    // Comparing whole vectors checks the order of the options as well as their names.
    EXPECT_EQ(offered, (std::vector<std::string>{"pet_dog_cookies", "pet_all_water"}));
    ASSERT_TRUE(Tap("BarFood"));
    EXPECT_FALSE(view->showingBannerItemsOptions) << "the open bar touched again closes";
}

TEST_F(NeedBarsTest, ARisingNeedFizzesAndEveryDotIsGoneWithinItsSteps) {
    // The pet's model reaches the view through this hook. The test connects it by hand, so that
    // AddFood below leads to PlayFizz and on to the dots of the hungry effect.
    ZukaPet::sources.playFizz = [](ZukaPet::Need need) { UIPetView::PlayFizz(need); };
    Open(40, 50);
    AlkaSeltzer* fizz = UIPetView::asHungryEffect.get();
    ASSERT_NE(fizz, nullptr);
    // Fifteen dots, one every 0.1 s from 0 s, put the start of the last at 14 * 0.1 = 1.4 s. The
    // wait further down is worked out from this size and has to change with it.
    ASSERT_EQ(fizz->dotPool.size(), 15u);
    auto shown = [&] {
        int n = 0;
        // activeSelf counts as 1 or 0, so the sum is the number of visible dots.
        for (auto& dot : fizz->dotPool) n += dot->gameObject()->activeSelf();
        return n;
    };
    EXPECT_EQ(shown(), 0);
    PetNeeds::currentZukaPet()->AddFood(10);
    Seconds(0.55f);
    // By 0.55 s six dots may have started, at 0 to 0.5 s; asking for five leaves room for one that
    // comes a few frames late.
    EXPECT_GE(shown(), 5) << "a dot every 0.1 s";
    // The last dot starts at 1.4 s; 73 steps later every dot is gone, a step waiting at most
    // 0.03 s, resumed within three frames of 1/64 s.
    Seconds(1.4f + 73 * 3.0f / 64.0f + 0.1f - 0.55f);
    // Checked about 4.92 s after the food was added: 1.4 + 3.42 + 0.1, with the 0.55 s already
    // waited taken off the second wait.
    EXPECT_EQ(shown(), 0);
}

TEST_F(NeedBarsTest, ASquareCanvasKeepsTheStoreSizesAndAPortraitPhoneGetsTwentyFourSlots) {
    UIPetView* view = Open(40);
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    const int columns = view->numColumns;
    const float window = view->wWindows;
    ASSERT_TRUE(TapAndFade("ButtonCloseStore"));
    Screen::SetResolution(700, 700);
    Frames(3);
    // The store's views are dropped so that the next opening lays them out for the square canvas;
    // otherwise the equal sizes below could simply be the first layout again.
    view->CleanStoreView();  // as a change of language does
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    EXPECT_EQ(view->numColumns, columns);
    EXPECT_FLOAT_EQ(view->wWindows, window);
    ASSERT_TRUE(TapAndFade("ButtonCloseStore"));
    Screen::SetResolution(450, 800);
    Frames(3);
    // The items go straight into the list, each with its own id from 0 to 23. The catalogue
    // entries repeat by the remainder: with ten entries, item 13 would take entry 3.
    for (int i = 0; i < 24; ++i) {
        ZukaItem item;
        item.itemCatalog = PetInventory::itemCatalogs[static_cast<std::size_t>(i) % PetInventory::itemCatalogs.size()];
        item.itemId = i;
        item.quantity = 1;
        PetInventory::Items()->push_back(item);
    }
    ASSERT_TRUE(TapAndFade("ButtonStore"));
    ASSERT_TRUE(TapAndFade("TabInventory"));
    int slots = 0, items = 0;
    // Hidden rows are passed over, and children without a UIItemInventory are not slots.
    for (Transform* row : view->contentListItemsInv->children())
        if (row->gameObject()->activeSelf())
            for (Transform* slot : row->children())
                if (auto* s = slot->GetComponent<UIItemInventory>()) {
                    ++slots;
                    items += s->mode == UIItemInventory::modeUIItem::MODE_ITEM;
                }
    // The two counts work together: 24 slots of which 24 hold an item leave no slot in another
    // mode.
    EXPECT_EQ(slots, 24);
    EXPECT_EQ(items, 24) << "no plus slot";
}

}  // namespace
}  // namespace pettest
