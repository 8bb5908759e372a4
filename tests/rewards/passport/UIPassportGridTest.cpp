// The passport window opened from the top bar's button: the games tab's rows, banners and
// books from the child's back-end progress in the account's two languages, the stories tab,
// touching books, the back arrow and the world tutorial's steps.
#include <cmath>
#include <set>

#include "engine/core/Ascii.h"
#include "engine/core/FileIO.h"
#include "engine/ui/Text.h"

#include "core/bundles/BundleConstants.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "rewards/passport/PassportFixture.h"
#include "rewards/passport/UIPassportBannerTitle.h"
#include "rewards/passport/UIPassportRowActivities.h"
#include "support/LoopbackServer.h"

namespace passporttest {
namespace {

class UIPassportGridTest : public PassportTest {
protected:
    // The entries are stored before any window opens, because a grid takes its progress when it is
    // built. Together they cover progress in both languages, in the second only, completed at 0,
    // above 0 but not completed, and two stories.
    UIPassportGridTest() {
        // English is the account's first language, Spanish its second.
        Progress(ChildrenManager::inteES, "PK3_LLV_DVU", "LIN", 0.7f);
        // With the 0.7 above, the mean of the two languages is 0.5, which the book shows as 50
        // percent and two stars.
        Progress(ChildrenManager::inteEN, "PK3_LLV_DVU", "LIN", 0.3f);
        Progress(ChildrenManager::inteES, "K_LLV_SPC", "LIN", 0.8f);           // the second language only
        Progress(ChildrenManager::inteEN, "PK3_LLK_DRP", "LIN", 0.0f);         // completed, at 0
        Progress(ChildrenManager::inteEN, "PK4_LLI_SCC", "LIN", 0.5f, false);  // not completed
        // Both stories are stored as not completed, yet the stories tab shows them as played; a
        // game stored this way stays unplayed.
        Progress(ChildrenManager::inteEN, "K_NAT_Extinction_Dinosaurs", "NAT", 0.9f, false);
        Progress(ChildrenManager::inteES, "PK_MAT_Numbers_Cookies", "MAT", 0.2f, false);
    }
    // Gives the manager itself and not a copy, so a test can change its lists before the window is
    // opened.
    ActivityManager& Host() const { return *ActivityManager::instance; }
};

TEST_F(UIPassportGridTest, TheButtonOpensTheGamesTabWithARowPerIntelligence) {
    OpenPassport();
    ASSERT_TRUE(WindowShown());
    EXPECT_TRUE(log.Contains("<analytics> = LogScreen() passport"));
    // Only the open tab's grid is built; the stories wait until their tab is chosen.
    EXPECT_TRUE(grid->createdActivitiesGrid());
    EXPECT_FALSE(grid->createdStoriesGrid());
    EXPECT_EQ(grid->canvasGroupGames->alpha, 1.0f);
    EXPECT_EQ(grid->canvasGroupStories->alpha, 0.0f);

    // Sizes from the window's width on a tablet (the canvas is wider than 250 units).
    const float w = ViewManager::instance->wWP;
    // For a width of 1000 the banner is 83.3 high, a row 400 and a book 220, and the scroll
    // content is 8 rows * 400 = 3200 high.
    EXPECT_FLOAT_EQ(grid->hTB, w / 12.0f);
    EXPECT_FLOAT_EQ(grid->hRA, w / 2.5f);
    EXPECT_FLOAT_EQ(grid->sizeBookActivity, 0.55f * grid->hRA);
    EXPECT_FLOAT_EQ(grid->contentScrollTabGames->sizeDelta().y, 8.0f * grid->hRA);

    const auto rows = Rows(grid->contentScrollTabGames);
    ASSERT_EQ(rows.size(), Host().keyInteString.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& key = Host().keyInteString[r];
        SCOPED_TRACE(key);
        EXPECT_EQ(rows[r]->gameObject()->name, "row_" + std::to_string(r));
        // Rows hang downwards from the top of the content: with a row height of 400, row 0 is at 0
        // and row 2 at -800.
        EXPECT_FLOAT_EQ(rows[r]->anchoredPosition().y, -static_cast<float>(r) * grid->hRA);
        auto* banner = rows[r]->gameObject()->GetComponentInChildren<UIPassportBannerTitle>();
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->name->text,
                  DataManager::GetTextUI("ui_name_intelligence_world_" + engine::Ascii::ToLower(key)));
        EXPECT_EQ(banner->icon->color, ViewManager::GetColorIntelligences(key));
        EXPECT_TRUE(banner->icon->sprite);
        auto* row = rows[r]->gameObject()->GetComponent<UIPassportRowActivities>();
        // An intelligence's activity count includes its stories. They have their own tab, so they
        // are taken off to get the number of books in the row.
        const int games = Host().GetNumberActivitiesBySlug(key) - Host().GetNumberStoryBySlug(key);
        EXPECT_EQ(row->contentScrollBooks->gameObject()->GetComponentsInChildren<UIPassportBookActivity>().size(),
                  static_cast<size_t>(games));
        EXPECT_FLOAT_EQ(row->contentScrollBooks->sizeDelta().x, games * grid->sizeBookActivity);
    }
    // The books step on by spaceBook and one unit more per book placed.
    const auto& lin = Host().pkActivities["LIN"];
    float x = grid->sizeBookActivity / 1.6f;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Book(lin[i])->transform()->localPosition.x, x) << i;
        // i is still 0 at the first step, so the second book stands at the start plus spaceBook
        // and the third at the start plus 2 * spaceBook + 1.
        x += grid->spaceBook + static_cast<float>(i);
    }
}

TEST_F(UIPassportGridTest, ABookIsPlayedWhenCompletedAndAboveZeroInEitherLanguage) {
    OpenPassport();
    struct Case {
        const char* code;
        bool played;
        float completeness;
        int stars;
    };
    // Progress in both languages is averaged: (0.7 + 0.3) / 2 gives 50 and two stars. Progress in
    // one language counts whole, so 0.8 in Spanish alone gives 80 and three stars, not 40. The
    // other three stay unplayed: one completed at 0, one at 0.5 but not completed, one with no
    // progress at all.
    for (const Case& c :
         {Case{"PK3_LLV_DVU", true, 50.0f, 2}, Case{"K_LLV_SPC", true, 80.0f, 3}, Case{"PK3_LLK_DRP", false, 0.0f, 0},
          Case{"PK4_LLI_SCC", false, 0.0f, 0}, Case{"PK4_LLK_DFLU", false, 0.0f, 0}}) {
        SCOPED_TRACE(c.code);
        UIPassportBookActivity* book = Book(c.code);
        ASSERT_TRUE(book);
        EXPECT_EQ(book->generateInGrid, c.played);
        EXPECT_EQ(book->coverPlayed->activeSelf(), c.played);
        EXPECT_EQ(book->coverEmpty->activeSelf(), !c.played);
        EXPECT_EQ(StarsShown(book->stars), c.stars);
        // The checks below concern the data and cover of a played book, so unplayed ones stop
        // here.
        if (!c.played) continue;
        EXPECT_FLOAT_EQ(book->infoHandler.percentage, c.completeness);
        EXPECT_EQ(book->infoHandler.numStars, c.stars);
        EXPECT_EQ(book->infoHandler.slugInte, "LIN");
        EXPECT_EQ(book->coverBackground->color, ViewManager::GetColorIntelligences("LIN"));
        EXPECT_TRUE(book->icon->gameObject()->activeSelf()) << "the portal icon";
        EXPECT_EQ(book->starsFilling[0]->color, book->activeStarColor[1]);
    }
    // The log tells which way the value was reached, the mean of two languages or the second one
    // alone, which the number by itself does not show.
    EXPECT_TRUE(log.Contains("<passport> - BOTH completeness: 50 // PK3_LLV_DVU"));
    EXPECT_TRUE(log.Contains("<passport> - Only Secondary Language completeness: 80 // K_LLV_SPC"));
}

TEST_F(UIPassportGridTest, APlayedBookSendsTheWorldToItsPortalAndOthersDoNothing) {
    FakeWorld* world = AddWorld();
    OpenPassport();
    // The unplayed book is tapped first, so a single entry in the list proves that this tap sent
    // nothing and that entry 0 belongs to the played book.
    Tap(Book("PK4_LLK_DFLU"));  // unplayed
    Tap(Book("PK3_LLV_DVU"));
    ASSERT_EQ(world->portals.size(), 1u);
    EXPECT_EQ(world->portals[0].slugAct, "PK3_LLV_DVU");
    EXPECT_EQ(world->portals[0].numStars, 2);
    EXPECT_TRUE(world->activities[0]);
    EXPECT_TRUE(log.Contains("<analytics> = LogEvent() child open_passport PK3_LLV_DVU"));

    // During the world tutorial a grid book does nothing.
    DataManager::SetOnboardingCompleted(0);
    Tap(Book("PK3_LLV_DVU"));
    EXPECT_EQ(world->portals.size(), 1u);
    EXPECT_TRUE(world->steps.empty());
}

TEST_F(UIPassportGridTest, WithoutAWorldManagerABookCallsNothing) {
    OpenPassport();
    Tap(Book("PK3_LLV_DVU"));
    // The tap is still logged when there is no world to send anywhere.
    EXPECT_TRUE(log.Contains("<analytics> = LogEvent() child open_passport PK3_LLV_DVU"));
    EXPECT_TRUE(WindowShown()) << "nothing took the window away";
}

TEST_F(UIPassportGridTest, TheBackArrowClosesAndReopeningRebuildsWithCurrentProgress) {
    OpenPassport();
    EXPECT_FALSE(Book("PK4_LLK_DFLU")->generateInGrid);
    TapBack();
    EXPECT_FALSE(WindowShown());
    // Closing drops the rows as well as the flag. If the rows stayed, the next opening would add
    // eight more to them.
    EXPECT_FALSE(grid->createdActivitiesGrid());
    EXPECT_TRUE(Rows(grid->contentScrollTabGames).empty());

    // Stored while the window is closed, so only a grid built anew can show it; 0.2 gives one
    // star.
    Progress(ChildrenManager::inteEN, "PK4_LLK_DFLU", "LIN", 0.2f);
    OpenPassport();
    ASSERT_TRUE(Book("PK4_LLK_DFLU"));
    EXPECT_TRUE(Book("PK4_LLK_DFLU")->generateInGrid);
    EXPECT_EQ(StarsShown(Book("PK4_LLK_DFLU")->stars), 1);
    EXPECT_EQ(Rows(grid->contentScrollTabGames).size(), 8u);
}

TEST_F(UIPassportGridTest, AWindowHiddenByTheViewServiceKeepsNoGridWithOldProgress) {
    // An activity's launch hides the window through the view service, which builds the last
    // tab's grid on the way.
    ViewManager::instance->ShowWindowsPassport(false);
    // The grid built on the way is not expected to vanish within the call; two frames are allowed
    // for it to be dropped.
    Frames(2);
    EXPECT_FALSE(grid->createdActivitiesGrid());
    EXPECT_TRUE(Rows(grid->contentScrollTabGames).empty());

    OpenPassport();
    ViewManager::instance->ShowWindowsPassport(false);
    Frames(2);
    EXPECT_TRUE(Rows(grid->contentScrollTabGames).empty());
    // This book had no progress when the earlier grid was built, so rows kept from then would
    // still show it as unplayed.
    Progress(ChildrenManager::inteEN, "PK4_LLK_DFLU", "LIN", 0.9f);
    OpenPassport();
    ASSERT_TRUE(Book("PK4_LLK_DFLU"));
    EXPECT_EQ(StarsShown(Book("PK4_LLK_DFLU")->stars), 3) << "built again with the new progress";
    // Twice the wait used above, to show that the clean-up which empties a hidden window leaves a
    // visible one alone.
    Frames(4);
    EXPECT_TRUE(grid->createdActivitiesGrid()) << "kept while the window shows";
}

TEST_F(UIPassportGridTest, TheStoriesTabLaysTheStoriesTwoARow) {
    OpenPassport();
    Tap(grid->tabs[1].get());
    EXPECT_TRUE(grid->tabs[1]->selected);
    EXPECT_FALSE(grid->tabs[0]->selected);
    // Siblings are drawn in order, later ones over earlier ones, so the last index puts the tab in
    // front.
    EXPECT_EQ(grid->tabs[1]->transform()->GetSiblingIndex(), grid->tabs[1]->transform()->parent()->childCount() - 1)
        << "the selected tab is drawn in front";
    EXPECT_EQ(grid->tabs[0]->backgroundTab->color, grid->tabs[0]->colorNormal);
    EXPECT_EQ(grid->canvasGroupStories->alpha, 1.0f);
    // Both groups stay in the scene, and alpha 0 alone does not stop a group from taking touches.
    // The touch flags therefore have to change together with the alpha.
    EXPECT_TRUE(grid->canvasGroupStories->blocksRaycasts);
    EXPECT_EQ(grid->canvasGroupGames->alpha, 0.0f);
    EXPECT_FALSE(grid->canvasGroupGames->interactable);
    EXPECT_EQ(grid->lastTabOpen.get(), grid->tabs[1].get());

    const auto rows = Rows(grid->contentScrollTabStories);
    // Eight stories at two a row make four full rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FLOAT_EQ(grid->contentScrollTabStories->sizeDelta().y, 4.0f * grid->hRS);
    for (RectTransform* row : rows) {
        const auto books = row->gameObject()->GetComponentsInChildren<UIPassportBookStory>();
        ASSERT_EQ(books.size(), 2u);
        // The two books stand at equal distances on either side of the row's middle: a width of
        // 900 gives -200 and 200.
        EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(books[0]->transform())->anchoredPosition().x, -grid->wHS / 4.5f);
        EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(books[1]->transform())->anchoredPosition().x, grid->wHS / 4.5f);
    }
    // A story with progress is played without a completed check.
    UIPassportBookStory* dinosaurs = StoryBook("K_NAT_Extinction_Dinosaurs");
    ASSERT_TRUE(dinosaurs);
    EXPECT_TRUE(dinosaurs->generateInGrid);
    EXPECT_EQ(dinosaurs->nameIntelligence->text, ViewManager::GetNameIntelligence("NAT"));
    EXPECT_EQ(dinosaurs->coverBackground->color, ViewManager::GetColorIntelligences("NAT"));
    EXPECT_EQ(StarsShown(dinosaurs->stars), 3);
    EXPECT_FALSE(StoryBook("PK_LIN_First_Day_School")->generateInGrid);
    EXPECT_TRUE(StoryBook("PK_LIN_First_Day_School")->coverEmpty->activeSelf());

    // A played story's book, in the first row, sends the world to the story's portal.
    FakeWorld* world = AddWorld();
    Tap(StoryBook("PK_MAT_Numbers_Cookies"));
    ASSERT_EQ(world->portals.size(), 1u);
    EXPECT_EQ(world->portals[0].slugAct, "PK_MAT_Numbers_Cookies");
    // The story has 0.2 in Spanish only, taken whole, which gives one star.
    EXPECT_EQ(world->portals[0].numStars, 1);
    // The flag is false for a story and true for a game's book; it tells the world which kind of
    // portal to look for.
    EXPECT_FALSE(world->activities[0]);

    // Reopened, the last tab's grid is the one built.
    TapBack();
    OpenPassport();
    EXPECT_TRUE(grid->createdStoriesGrid());
    EXPECT_FALSE(grid->createdActivitiesGrid());
}

TEST_F(UIPassportGridTest, PlayedStoriesFetchTheirCoverOnceAndAFailedFetchKeepsTheIcon) {
    testsupport::LoopbackServer host;
    BundleConstants::SetEnvironmentUrl(BundleConstants::BuildEnvironment, host.baseUrl());
    const std::string cookies = "PK_MAT_Numbers_Cookies_en_cover.png";
    auto png = engine::ReadFile(std::string(VANDORIA_SOURCE_RESOURCES) + "/AssetBundles/Resources/Passports+Covers/" +
                                cookies);
    ASSERT_TRUE(png);
    // Only this cover is served. The dinosaurs' cover has no answer set up, so its fetch fails,
    // which is the other case under test.
    host.On("GET", "/Resources/Passports+Covers/" + cookies, {200, *png, "image/png"});
    const auto paths = [&] {
        // A multiset keeps repeats, so a cover asked for twice fails the comparison below, while
        // the order in which requests arrive does not matter.
        std::multiset<std::string> out;
        for (const auto& r : host.requests()) out.insert(r.path);
        return out;
    };

    OpenPassport();
    Tap(grid->tabs[1].get());
    // Taken from the book whose fetch fails, so it is the icon a book has without a cover, and it
    // serves as the reference for both books.
    const auto blank = StoryBook("K_NAT_Extinction_Dinosaurs")->icon->sprite;
    ASSERT_TRUE(StepUntil([&] { return StoryBook("PK_MAT_Numbers_Cookies")->icon->sprite != blank; }, 64 * 5));
    // Time for the failing fetch to finish and for any unwanted request to arrive before the list
    // of paths is compared.
    Frames(16);
    EXPECT_EQ(StoryBook("PK_MAT_Numbers_Cookies")->icon->sprite->texture->width(), 256);
    EXPECT_EQ(StoryBook("K_NAT_Extinction_Dinosaurs")->icon->sprite, blank) << "a failed fetch keeps the icon";
    EXPECT_EQ(paths(),
              (std::multiset<std::string>{"/Resources/Passports+Covers/" + cookies,
                                          "/Resources/Passports+Covers/K_NAT_Extinction_Dinosaurs_en_cover.png"}))
        << "only the played stories' covers";

    TapBack();
    // The stories tab was the last one open, so its grid is built at once and needs no tap.
    OpenPassport();
    Frames(16);
    EXPECT_EQ(StoryBook("PK_MAT_Numbers_Cookies")->icon->sprite->texture->width(), 256);
    // Counts this cover alone, since nothing here requires a failed fetch to be kept from trying
    // again.
    EXPECT_EQ(paths().count("/Resources/Passports+Covers/" + cookies), 1u) << "the second time from the cache";
    // Clears the static address, so that later tests do not ask this stopped server.
    BundleConstants::SetEnvironmentUrl(BundleConstants::BuildEnvironment, std::nullopt);
}

TEST_F(UIPassportGridTest, FiveStoriesMakeThreeRowsTheLastWithOneBookOnTheLeft) {
    // A reference to the manager's own index. The lists are emptied before the window opens,
    // because the rows are laid out from what the index holds when the tab is built; five of the
    // eight stories remain.
    auto& index = Host().storiesIndex;
    index["MUS"].clear();
    index["VIS"].clear();
    index["INTER"].clear();
    OpenPassport();
    Tap(grid->tabs[1].get());
    const auto rows = Rows(grid->contentScrollTabStories);
    // Five stories at two a row round up to three rows.
    ASSERT_EQ(rows.size(), 3u);
    const auto last = rows[2]->gameObject()->GetComponentsInChildren<UIPassportBookStory>();
    ASSERT_EQ(last.size(), 1u);
    // A book alone in its row keeps the left place and is not centred.
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(last[0]->transform())->anchoredPosition().x, -grid->wHS / 4.5f);
    EXPECT_TRUE(log.Contains("<passport><story> = totalStories 5 rowsToCreate 3"));
}

TEST_F(UIPassportGridTest, InTheTutorialTheBackArrowGivesStepFourOnlyInTheWorld) {
    DataManager::SetOnboardingCompleted(0);
    ViewManager::instance->ShowWindowsPassport(true);
    TapBack();
    // Without a world there is nobody to take the step, but the window must close all the same.
    EXPECT_FALSE(WindowShown());

    FakeWorld* world = AddWorld();
    ViewManager::instance->ShowWindowsPassport(true);
    TapBack();
    EXPECT_EQ(world->steps, std::vector<int>{4});
    DataManager::SetOnboardingCompleted(1);
    ViewManager::instance->ShowWindowsPassport(true);
    TapBack();
    // The list still holds the single 4 from before: once the tutorial is completed, the back
    // arrow only closes the window.
    EXPECT_EQ(world->steps, std::vector<int>{4});
}

TEST_F(UIPassportGridTest, TheTutorialsBookGivesStepThreeOnlyWhileTheTutorialWaitsForIt) {
    DataManager::SetOnboardingCompleted(0);
    ViewManager::instance->ShowWindowsPassport(true);
    // The tutorial's book: the grid's book template with fromOnboarding on, over the window.
    GameObject* copy = Object::Instantiate(grid->passportBookActivity.get(), grid->rectTopBanner.get());
    // Switched on explicitly, so that the copy does not depend on whether the template is active.
    copy->SetActive(true);
    auto* book = copy->GetComponent<UIPassportBookActivity>();
    book->fromOnboarding = true;
    auto* button = copy->GetComponent<Button>();
    // Cleared before the new listener is added, so that one tap makes one call to TouchBook and a
    // step cannot be recorded twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([book] { book->TouchBook(); });
    Frames(1);

    Tap(book);  // no world
    FakeWorld* world = AddWorld();
    // The three taps add one condition at a time: no world, a world that is not waiting, a world
    // that waits. Only the last may give step 3.
    Tap(book);  // the tutorial does not wait for it
    EXPECT_TRUE(world->steps.empty());
    world->waitsForPassport = true;
    Tap(book);
    EXPECT_EQ(world->steps, std::vector<int>{3});
    EXPECT_TRUE(log.Contains("<onboarding><passport> - go"));
    // The tutorial's book gives a step and never a portal, even while the world is there.
    EXPECT_TRUE(world->portals.empty());
}

TEST_F(UIPassportGridTest, ATabWithoutAGridStillSelectsItself) {
    OpenPassport();
    UIPassportTab* tab = grid->tabs[1].get();
    // With its grid link taken away, the tab must log the problem and still mark itself as
    // selected, instead of using the null pointer.
    tab->uiPassportGrid = nullptr;
    Tap(tab);
    EXPECT_TRUE(log.Contains(" - Need set UIPassportGrid"));
    EXPECT_TRUE(tab->selected);
}

}  // namespace
}  // namespace passporttest
