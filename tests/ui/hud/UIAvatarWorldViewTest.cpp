/*
 * Exercises the avatar badge: how a name is shortened, how the name bar grows with it, how much
 * width is left for the coins container, and how a colour name becomes the background. The name
 * tests call static functions and need no scene. The others boot the services in the fixture and
 * work on the avatar of the top bar. UIMain::scaler, UIMain::currentMode and API::disconnect are
 * statics, so a test sets the ones its numbers depend on before it calls the avatar.
 */
#include "ui/hud/UIAvatarWorldView.h"

#include <gtest/gtest.h>

#include "backend/API.h"
#include "ui/hud/UIAvatarProfileField.h"
#include "ui/support/ServicesFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

TEST(UIAvatarWorldViewNames, LongNamesAreShortenedByTheirWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ana", "Ana"},
        {"Ana Maria", "Ana Maria"},
        {"Ana Maria Lopez", "Ana Lopez"},
        {"Ana Maria Lopez Soto", "Ana Lopez"},       // long second word
        {"Ana de Lopez Soto", "Ana de Lopez"},       // short second, long third
        {"Ana de la Soto", "Ana de la Soto"},        // short second and third
        {"Ana de la Soto Perez", "Ana de la Soto"},  // a fifth word is dropped
        {"Ana  Lopez", "Ana Lopez"},                 // an empty piece counts as a word
    };
    for (const auto& [name, shortName] : cases) EXPECT_EQ(UIAvatarWorldView::GetNameShort(name), shortName) << name;
}

// The second argument decides whether short words may stay in a long name. With false, the 27
// characters of the first name lose "de" and "la", while the 14 characters of "Ana de la Soto"
// stay whole. The first expected value ends in a space and the comparison is exact, so trimming
// the result would fail here.
TEST(UIAvatarWorldViewNames, APhoneDropsShortWordsOfALongName) {
    EXPECT_EQ(UIAvatarWorldView::NameShown("Maximiliano de la Hernandez", false), "Maximiliano Hernandez ");
    EXPECT_EQ(UIAvatarWorldView::NameShown("Maximiliano de la Hernandez", true), "Maximiliano de la Hernandez");
    EXPECT_EQ(UIAvatarWorldView::NameShown("Ana de la Soto", false), "Ana de la Soto");
}

class UIAvatarWorldViewTest : public uitest::ServicesTest {
protected:
    UIAvatarWorldViewTest() { Boot(); }
    // The top bar's width in its own units (its canvas is scaled for touch).
    static float BarWidth() { return dynamic_cast<RectTransform*>(Bar()->transform())->rect().width; }
};

TEST_F(UIAvatarWorldViewTest, NameBarFollowsTheNameAndTheCoinsFollowTheBar) {
    UIAvatarWorldView* avatar = Bar()->avatar.get();
    // At scale 1 the bar's width enters the sums below without a correction factor.
    UIMain::scaler = 1.0f;
    UIMain::currentMode = UIMain::MODE_UI_MAIN::Home;
    avatar->SetNameChildren("Maximilian");  // 10 characters: 65 units by the letter count alone
    EXPECT_GE(avatar->widthNameBar, 65.0f);
    EXPECT_FLOAT_EQ(avatar->nameBar->sizeDelta().x, avatar->widthNameBar);
    EXPECT_FLOAT_EQ(avatar->textName->sizeDelta().x, avatar->widthNameBar - 30.0f - 10.0f)
        << "the bar right of the circle, a margin clear of each end";
    EXPECT_GE(avatar->textName->sizeDelta().x, avatar->textNameChildren->preferredWidth())
        << "the name fits at its font size";
    const float wider = avatar->widthNameBar;
    avatar->SetNameChildren("Maximilian Alberto");
    EXPECT_GT(avatar->widthNameBar, wider) << "a longer name, a longer bar";
    // Back to the first name, because the sums below read widthNameBar as it is now.
    avatar->SetNameChildren("Maximilian");

    const float width = BarWidth();
    ASSERT_GT(width, 0.0f);
    // The coins get what the bar leaves after the name bar and 65 units of fixed gaps: a bar 400
    // wide with a name bar of 65 leaves 400 - (65 + 65) = 270.
    const float expected = width - (avatar->widthNameBar + 25.0f + 35.0f + 5.0f);
    EXPECT_FLOAT_EQ(avatar->SIZE_CONTAINER, expected);
    // On a tablet with a bar of 330 units or more only SIZE_CONTAINER is checked, not the
    // container's own width and place.
    if (!ViewManager::instance->IsTablet() || width < 330.0f) {
        EXPECT_FLOAT_EQ(avatar->coinsContainer->sizeDelta().x, expected);
        EXPECT_FLOAT_EQ(
            avatar->coinsContainer->anchoredPosition().x,
            dynamic_cast<RectTransform*>(avatar->transform())->anchoredPosition().x + avatar->widthNameBar + 25.0f)
            << "after the badge";
    }
}

TEST_F(UIAvatarWorldViewTest, SmallerBarsLeaveMoreRoom) {
    // Each scale has its own factor on the bar's width. For a bar 400 wide at scale 0.7 the factor
    // is 1.43, so 572 - 95 = 477 units remain.
    const std::pair<float, float> cases[] = {{0.7f, 1.3f * 1.1f}, {0.8f, 1.2f * 1.045f}, {1.0f, 1.0f}};
    UIAvatarWorldView* avatar = Bar()->avatar.get();
    // Set by hand so that the result does not depend on measuring text.
    avatar->widthNameBar = 30.0f;
    for (const auto& [scale, factor] : cases) {
        UIMain::scaler = scale;
        avatar->ResizeCoinsContainer();
        EXPECT_NEAR(avatar->REST_SPACE, BarWidth() * factor - (30.0f + 25.0f + 40.0f), 1e-3f) << scale;
    }
}

}  // namespace

namespace {

TEST_F(UIAvatarWorldViewTest, PaletteColoursByName) {
    GameObject* field = GameObject::Create("Field");
    auto* image = field->AddComponent<Image>();
    auto* profile = field->AddComponent<UIAvatarProfileField>();
    profile->backgroundColor = field;
    profile->SetAvatarColorBackground("green");
    ASSERT_TRUE(profile->color);
    EXPECT_EQ(image->color, profile->color->color);
    // Kept as a copy, so the unknown name below is compared with the colour from before that call.
    const Color green = image->color;
    profile->SetAvatarColorBackground("black");  // not in the palette
    EXPECT_EQ(image->color, green);

    // Disconnected, the badge reads the child's colour as a palette name.
    API::disconnect = true;
    UIAvatarWorldView* avatar = Bar()->avatar.get();
    avatar->SetAvatarColorBackground("blue");
    EXPECT_EQ(avatar->backgroundColor->GetComponent<Image>()->color, ViewManager::GetNuvixColorAvatar("blue")->color);
    // The flag is static and would carry over into later tests. The check above is an EXPECT, so a
    // mismatch still reaches this line.
    API::disconnect = false;
}

}  // namespace
