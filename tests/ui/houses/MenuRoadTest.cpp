// The main road: a logged-in account with two children reaches the houses menu, turns the
// carousel, changes language, opens a world with the play button and comes back.
#include <gtest/gtest.h>

#include "ui/houses/UIMenuHouses.h"
#include "ui/houses/UIMenuHousesButtonPlay.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "ui/hud/UIWorldView.h"
#include "ui/support/ServicesFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class MenuRoadTest : public uitest::ServicesTest {};

TEST_F(MenuRoadTest, FromTheMenuIntoAWorldAndBack) {
    Boot();
    LogIn();
    PlayerPrefs::SetInt(DataManager::INDEX_WORLD_OPEN, 1);
    ViewManager::instance->LoadScene(SCENE::MenuHouses);
    ASSERT_TRUE(GoTo("MenuHouses"));
    Frames(3);
    UIMain* bar = Bar();
    ASSERT_NE(bar, nullptr);
    const engine::Ref<UIMain> barRef(bar);
    auto* menu = GameObject::Find("Canvas")->GetComponent<UIMenuHouses>();
    auto* swipe = FindObjectOfType<UIMenuHousesSwipe>();

    // The centre house's progress comes from the selected child's English file.
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 1);
    EXPECT_EQ(menu->textPercentage->text, "100%");
    EXPECT_EQ(UIMain::currentMode, UIMain::MODE_UI_MAIN::Home);
    EXPECT_EQ(bar->avatar->textNameChildren->text, "Luis");
    EXPECT_GT(ViewManager::instance->canvasGroupUIMain->alpha, 0.0f);

    // Two steps left wrap from house 1 past house 0 to house 9.
    swipe->MoveLeft();
    Frames(40);
    EXPECT_EQ(menu->slugSwipe, "LIN");
    EXPECT_EQ(menu->textPercentage->text, "45%");
    swipe->MoveLeft();
    Frames(40);
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 9);
    swipe->MoveRight();
    Frames(40);
    ASSERT_EQ(menu->slugSwipe, "LIN");

    // Spanish re-localises the menu and reads the Spanish progress.
    const std::string englishCloud = menu->textCloud->text;
    Frames(40);
    bar->DisplayLanguages();
    bar->opt->SetLang();
    Frames(40);
    EXPECT_EQ(DataManager::lang, LANGUAGE::ES);
    EXPECT_EQ(menu->textPercentage->text, "10%");
    EXPECT_EQ(menu->textCloud->text, DataManager::GetTextUI("ui_name_intelligence_world_lin"));
    EXPECT_NE(menu->textCloud->text, englishCloud);
    EXPECT_EQ(menu->uIMenuHousesButtonPlay->textButton->text, DataManager::GetTextUI("ui_play"));
    EXPECT_FALSE(bar->LanguagesOpen());

    // Two presses of play: one trip through the Loader into the world.
    int loaderLoads = 0;
    const int listener = SceneManager::AddSceneLoaded([&](Scene s, LoadSceneMode) {
        if (s.name() == "Loader") ++loaderLoads;
    });
    UIMenuHousesButtonPlay::instance->Touch();
    Frames(2);
    UIMenuHousesButtonPlay::instance->Touch();
    ASSERT_TRUE(GoTo("World"));
    Frames(100);
    EXPECT_EQ(loaderLoads, 1);
    EXPECT_EQ(Active(), "World");
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::INDEX_WORLD_OPEN), 0);
    EXPECT_EQ(UIMain::currentMode, UIMain::MODE_UI_MAIN::World);
    EXPECT_TRUE(bar->buttonBack->gameObject()->activeSelf());

    // The back button returns to the menu, on the house last opened; the bar is the same.
    bar->uIMainButtonBack->GoBack();
    ASSERT_TRUE(GoTo("MenuHouses"));
    Frames(3);
    SceneManager::RemoveSceneLoaded(listener);
    EXPECT_TRUE(barRef);
    EXPECT_EQ(Bar(), bar);
    EXPECT_EQ(UIMain::currentMode, UIMain::MODE_UI_MAIN::Home);
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 0);
    EXPECT_EQ(DataManager::lang, LANGUAGE::ES);
    EXPECT_EQ(bar->avatar->textNameChildren->text, "Luis");
    menu = GameObject::Find("Canvas")->GetComponent<UIMenuHouses>();
    EXPECT_EQ(menu->textPercentage->text, "10%");
}

}  // namespace
