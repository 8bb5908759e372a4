// The pet screen's bottom bar as its builder makes it, touched by taps: an option opens, a
// second touch closes it again (needHide), the switcher's list opens and closes, and the
// switcher changes the pet.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"

#include "pet/behaviour/PetObject.h"
#include "pet/support/PetFixture.h"
#include "pet/view/UIPetOptionBar.h"
#include "pet/view/UIPetSelectorOption.h"

namespace pettest {
namespace {

class UIPetViewTest : public PetTest {
protected:
    // Pets are given before the scene loads, with the dog active and all needs at their default of
    // 100. The pointer returned is borrowed: PetsManager's petView still owns the view.
    UIPetView* Open() {
        GivePets("pet_dog_1");
        EXPECT_TRUE(OpenPetView("PetViewVR"));
        // 0.3 s is 19 whole frames of 1/64 s (0.3 * 64 = 19.2, cut to 19), with the loopback's
        // answers polled after each.
        Seconds(0.3f);
        return PetsManager::instance->petView.get();
    }
    // The bar shows an option's state by its size, so the width is compared with the view's
    // sOptionSelected and sOptionNormal.
    static float Side(UIPetOptionBar* option) {
        return dynamic_cast<RectTransform*>(option->transform())->sizeDelta().x;
    }
};

TEST_F(UIPetViewTest, ASecondTouchClosesTheOpenOptionAndAThirdOpensItAgain) {
    UIPetView* view = Open();
    UIPetOptionBar* food = view->optionsBar[1].get();
    ASSERT_TRUE(Tap("BarFood"));
    EXPECT_FLOAT_EQ(Side(food), view->sOptionSelected);
    EXPECT_FALSE(view->needHide);
    ASSERT_TRUE(Tap("BarFood"));
    EXPECT_TRUE(view->needHide) << "the banner code sees the bar closed again";
    EXPECT_FLOAT_EQ(Side(food), view->sOptionNormal);
    // Closing shrinks the option but leaves it selected, so selected alone does not tell open from
    // closed; needHide does.
    EXPECT_TRUE(food->selected);
    ASSERT_TRUE(Tap("BarFood"));
    EXPECT_FALSE(view->needHide);
    EXPECT_FLOAT_EQ(Side(food), view->sOptionSelected);
    EXPECT_GE(view->sOptionNormal, 64.0f) << "a finger's size on a 1280 x 800 window";
}

TEST_F(UIPetViewTest, TheSwitcherOpensItsListAnotherOptionClosesItAndAnEntryChangesThePet) {
    UIPetView* view = Open();
    UIPetSelectorOption* switcher = view->avatarSelector.get();
    ASSERT_TRUE(Tap("PetSwitcher"));
    EXPECT_TRUE(switcher->openSelector);
    EXPECT_TRUE(switcher->petsEnables->activeSelf());
    ASSERT_TRUE(Tap("BarPlay"));
    EXPECT_FALSE(switcher->openSelector) << "another option closes the list";
    // The list was closed by BarPlay, so this tap has to open it afresh; the entry tapped below
    // must be on the screen.
    ASSERT_TRUE(Tap("PetSwitcher"));
    ASSERT_TRUE(switcher->openSelector);
    ASSERT_EQ(view->uIPetSelectorOptions.size(), 2u);
    UIPetSelectorOption* cat = view->uIPetSelectorOptions[1].get();
    EXPECT_EQ(cat->petID, "pet_cat_1");
    EXPECT_FALSE(cat->checkmark->activeSelf());
    // The entry is found through its own object rather than by a name path, and its centre is
    // tapped.
    const auto at = ScreenTarget::RectOf(cat->gameObject());
    ASSERT_TRUE(at);
    TapAt(at->center());
    Seconds(0.3f);
    EXPECT_EQ(PetNeeds::currentPetSelected, "pet_cat_1");
    EXPECT_TRUE(cat->checkmark->activeSelf());
    EXPECT_FALSE(view->uIPetSelectorOptions[0]->checkmark->activeSelf());
    // Pet() reads the manager anew, so this is the pet standing in the world after the switch.
    ASSERT_NE(Pet(), nullptr);
    EXPECT_EQ(Pet()->gameObject()->name, "pet_cat_1");
    EXPECT_EQ(switcher->imgAvatar->sprite->name, "pet_cat_1_portrait");
}

TEST_F(UIPetViewTest, OnASquareCanvasTheBarKeepsItsSizesAndTheCoinBannerCollapses) {
    UIPetView* view = Open();
    // Kept from before the resize, as the view's own value may be written again by
    // PrepareOptionBarBottom.
    const float normal = view->sOptionNormal;
    Screen::SetResolution(700, 700);
    Frames(2);
    view->PrepareOptionBarBottom();
    view->SetCoinsInBanner();
    EXPECT_FLOAT_EQ(view->sOptionNormal, normal);
    EXPECT_EQ(view->bannerCoin->sizeDelta(), Vector2(0.0f, 0.0f));
}

}  // namespace
}  // namespace pettest
