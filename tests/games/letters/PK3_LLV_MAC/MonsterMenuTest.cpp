// The letter-monster game's menu: the cards of each language, the stars the star file gives
// them (missing, short, damaged or folderless files included), the back button on the menu
// and on the table, the automatic move from the last card to the first, the stars' show.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/scene/Time.h"

#include "core/view/ViewManager.h"
#include "util/text/UnicodeText.h"

#include "games/letters/PK3_LLV_MAC/MonsterFixture.h"

namespace letterstest {
namespace {

namespace fs = std::filesystem;

// Counts by exact equality with the palette yellow, so a star still on its way to that colour is
// not counted: let a fade end before calling this. The card must exist, and Card() gives null for
// an id the menu lacks.
int YellowStars(const MenuCardItem* card) {
    int n = 0;
    const Color yellow = ViewManager::instance->yellow;
    for (int i = 0; i < 3; ++i) n += card->Star(i)->color == yellow;
    return n;
}

// Each pass sets the language before Open(), which finds the game of the pass before, goes back to
// the world and enters again, so the cards are built anew for each language.
TEST_F(MonsterTest, EachLanguageHasItsCardsAndPictures) {
    struct Case {
        LANGUAGE lang;
        size_t cards;
        size_t index;  // a card to look at
        std::string id, picture;
    };
    // Index 14 tells Spanish from English: A to N fill 0 to 13 in both, then Spanish has "Ñ" where
    // English has "O", hence 27 cards against 26. Arabic ids are code names, not letters, and
    // their pictures follow another naming.
    const Case cases[] = {
        {LANGUAGE::ES, 27, 14, "Ñ", "activity_lin_template_letter_fill_uppercase_nn"},
        {LANGUAGE::EN, 26, 14, "O", "activity_lin_template_letter_fill_uppercase_o"},
        {LANGUAGE::PT, 26, 1, "B", "activity_lin_template_letter_fill_uppercase_b"},
        {LANGUAGE::AR, 33, 6, "u0628", "filled_u0628"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageName(c.lang));
        Language(c.lang);
        PK3_LLV_MAC* g = Open();
        ASSERT_TRUE(g);
        ASSERT_EQ(g->options.size(), c.cards);
        ASSERT_EQ(g->letterOptions.size(), c.cards);
        EXPECT_EQ(g->options[c.index], c.id);
        EXPECT_EQ(PK3_LLV_MAC::CardPictureName(c.id), c.picture);
        MenuCardItem* card = Card(c.id);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->gameObject()->name, c.id);
        EXPECT_TRUE(card->iconImage->sprite) << "no picture " << c.picture;
        EXPECT_EQ(g->letterUnlockedStars.size(), c.cards) << "one record per letter";
        // Spanish runs first, so an "Ñ" record carried over into a later language would show here.
        EXPECT_EQ(g->letterUnlockedStarsHelper.count("Ñ"), c.lang == LANGUAGE::ES ? 1u : 0u);
        EXPECT_NE(g->StarsFilePath().find("_" + std::string(LanguageName(c.lang)) + ".json"), std::string::npos);
    }
}

// Each case puts one file in place, opens the game on it and compares the yellow stars of a few
// cards. Letters the file does not name must still get a record, with no star.
TEST_F(MonsterTest, TheStarFileLightsTheCardsAndADamagedOrShortOneIsNoCrash) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::vector<std::pair<std::string, int>> stars;  // cards and their yellow stars
    };
    // On opening, a card's stars are filled from the left: flag 2 alone is expected to give three
    // yellow stars, flags 0 and 1 give two. The damaged text breaks off in "tr", which the last
    // check of the loop uses to recognise it.
    const Case cases[] = {
        {"no file", std::nullopt, {{"A", 0}, {"C", 0}, {"Z", 0}}},
        {"flag 2 alone", R"({"Items":[{"id":"A","stars":[false,false,false]},{"id":"C","stars":[false,false,true]}]})",
         {{"A", 0}, {"C", 3}, {"Z", 0}}},
        {"flags 0 and 1", R"({"Items":[{"id":"B","stars":[true,true,false]}]})", {{"A", 0}, {"B", 2}}},
        {"damaged", "{\"Items\":[{\"id\":\"A\",\"stars\":[tr", {{"A", 0}, {"Z", 0}}},
        {"not a star list", R"({"Items":[{"id":7}]})", {{"A", 0}}},
    };
    Language(LANGUAGE::EN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is written where the game reads it, before it opens.
        const std::string path = data.path() + "/" + std::to_string(CHILD) + "/pk3_llv_mac__stars_12_EN.json";
        fs::create_directories(fs::path(path).parent_path());
        fs::remove(path);
        // Copies kept from an earlier case go too, or the check for a ".damaged" file could pass
        // on an old one.
        for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
            if (e.path().string().find(".damaged") != std::string::npos) fs::remove(e.path());
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before Open() reads it.
        if (c.file) std::ofstream(path) << *c.file;
        PK3_LLV_MAC* g = Open();
        ASSERT_TRUE(g);
        // The path above is put together by hand; if the game read another file, the cases would
        // prove nothing, so this stops the test.
        ASSERT_EQ(g->StarsFilePath(), path);
        EXPECT_EQ(g->letterUnlockedStars.size() >= 26, true);
        for (const std::string& o : g->options) EXPECT_EQ(g->letterUnlockedStarsHelper.count(o), 1u) << o;
        for (const auto& [id, n] : c.stars) EXPECT_EQ(YellowStars(Card(id)), n) << id;
        // The search starts two characters before the end, so only the text cut off in "tr"
        // matches; the complete files end in "]}".
        if (c.file && c.file->find("tr", c.file->size() - 2) != std::string::npos)
            EXPECT_TRUE(fs::exists(path + ".damaged")) << "a copy of the damaged file stays";
    }
}

TEST_F(MonsterTest, TheFirstSaveMakesTheChildsFolder) {
    Language(LANGUAGE::PT);
    PK3_LLV_MAC* g = Open();
    ASSERT_TRUE(g);
    // The folder goes after the game has opened, so only the save itself can bring it back.
    fs::remove_all(fs::path(g->StarsFilePath()).parent_path());
    // The star number counts from 0: 1 sets the middle flag of the three.
    g->SaveStarsAcquiredProgress("B", 1);
    EXPECT_NE(StarsText().find(R"({"id":"B","stars":[false,true,false]})"), std::string::npos) << StarsText();
}

// Leaves the table in the middle of a letter, checks what is reset and what is kept, then plays
// the same letter again and leaves from the menu.
TEST_F(MonsterTest, TheBackButtonLeavesFromTheMenuAndReturnsFromTheTableKeepingStars) {
    Language(LANGUAGE::EN);
    change = [](PK3_LLV_MAC& g) { g.playedLetters = 2; };
    PK3_LLV_MAC* g = Open();
    ASSERT_TRUE(g);
    ChooseCentredLetter();
    // Two right cookies win a level, so after both the game stands on level 2 with flag 0 of "A"
    // set.
    FeedRight();
    FeedRight();
    ASSERT_EQ(game->level, 2);
    ASSERT_TRUE(game->letterUnlockedStars[0].stars[0]);
    Tap(game->backBtn.get());
    EXPECT_FALSE(game->backBtn->interactable) << "off until the menu is back";
    ASSERT_TRUE(TickUntil([&] { return game->lettersMenuShown; }, 5));
    // The menu counts as shown before the button has to work again, hence the extra second.
    Run(1.0f);
    EXPECT_TRUE(game->backBtn->interactable);
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->cookiesEatenOnLevel, 0);
    // A letter left halfway does not count as played: the 2 set at the start stays 2, while level
    // and cookies go back to 1 and 0.
    EXPECT_EQ(game->playedLetters, 2);
    EXPECT_TRUE(game->LiveCookies().empty()) << "the cookies leave with the table";
    EXPECT_EQ(YellowStars(Card("A")), 1) << "the star won stays on its card";
    EXPECT_NE(StarsText().find(R"({"id":"A","stars":[true,false,false]})"), std::string::npos);
    // Chosen again, the letter starts over on level 1.
    ChooseCentredLetter();
    EXPECT_EQ(game->level, 1);
    for (Drag3DSimple* c : game->LiveCookies()) EXPECT_EQ(UnicodeText::ToUpper(c->id), c->id);
    // The bar belongs to the host, so this pointer can still be used below, after the game itself
    // has gone.
    Transform* final = host->bar->rectBarRange->Find("Final");
    ASSERT_TRUE(final);
    EXPECT_FALSE(final->gameObject()->activeSelf()) << "the third star stands at the bar's end";
    EXPECT_TRUE(host->bar->rectBarRange->Find("Stars"));
    // Back to the menu and back again: out of the activity, with no finish screen.
    Tap(game->backBtn.get());
    // Waits for the button as well as the menu, since a tap while it is off would not leave the
    // game.
    ASSERT_TRUE(TickUntil([&] { return game->lettersMenuShown && game->backBtn->interactable; }, 5));
    Tap(game->backBtn.get());
    Frames(4);
    EXPECT_FALSE(FindObjectOfType<PK3_LLV_MAC>()) << "still in the game";
    EXPECT_FALSE(FinishScreen());
    EXPECT_NE(Active(), "NewActivityCompleted");
    EXPECT_TRUE(final->gameObject()->activeSelf()) << "the bar as the host had it";
    EXPECT_FALSE(host->bar->rectBarRange->Find("Stars"));
}

TEST_F(MonsterTest, AfterTheLastCardTheNextLetterIsTheFirstAndOnlyItsWonStarLights) {
    Language(LANGUAGE::EN);
    // Starting on level 3 makes two right cookies enough to finish the letter, and leaves flags 0
    // and 1 unset.
    change = [](PK3_LLV_MAC& g) { g.level = 3; };
    PK3_LLV_MAC* g = Open();
    ASSERT_TRUE(g);
    // A finger pulls the carousel one card to the right: "Z" comes to the middle.
    const Vector2 centre = Centred()->GetComponent<RectTransform>()->GetScreenRect().center();
    // The drag is one card's width, height times ratio, plus the gap between cards. "A" is the
    // first card, so "Z" can only come from the left if the carousel wraps round.
    Drag(centre, centre + Vector2(PK3_LLV_MACScene::CARD_HEIGHT * PK3_LLV_MACScene::CARD_RATIO +
                                      PK3_LLV_MACScene::CARD_SPACING, 0), 12);
    ASSERT_TRUE(TickUntil([&] { return Centred() && Centred()->itemId == "Z"; }, 3)) << "no Z in the middle";
    Run(1.0f);
    // The centred card takes the selected look, the one it left fades back.
    MenuCardItem* was = Card("A");
    EXPECT_EQ(Centred()->backgroundImage->color, Centred()->activeColor);
    EXPECT_EQ(Centred()->internalOutline->effectColor, Centred()->outlineColor);
    EXPECT_EQ(was->backgroundImage->color, was->inactiveColor);
    EXPECT_FLOAT_EQ(was->internalOutline->effectColor.a, 0.0f);
    EXPECT_FLOAT_EQ(was->cardShadow->effectColor.a, 0.0f);
    Tap(Centred()->GetComponent<RectTransform>()->GetScreenRect().center());  // travels to it
    Run(0.5f);
    ChooseCentredLetter();
    ASSERT_EQ(game->letterSelected, "Z");
    FeedRight();
    // This second feed takes playedLetters from 0 to 1, which makes FeedRight wait for five new
    // cookies. When it returns, the next letter's round is already laid out.
    FeedRight();
    ASSERT_TRUE(game->letterUnlockedStars.back().stars[2]);
    // The move to the next card (menu, stars, next card) has started that letter's round.
    EXPECT_EQ(game->letterSelected, "A");
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->playedLetters, 1);
    MenuCardItem* z = Card("Z");
    EXPECT_EQ(z->star3->color, ViewManager::instance->yellow) << "star 3 lit";
    // Unlike the count used on opening, which fills from the left, the show after a win lights
    // just the stars whose flags are set.
    EXPECT_NE(z->star1->color, ViewManager::instance->yellow) << "star 1 not won";
    EXPECT_NE(z->star2->color, ViewManager::instance->yellow) << "star 2 not won";
}

TEST_F(MonsterTest, TheStarsShowLastsTwoSevenWithEveryStarAndACardShowsAsManyStarsAsAsked) {
    Language(LANGUAGE::EN);
    PK3_LLV_MAC* g = Open();
    ASSERT_TRUE(g);
    MenuCardItem* card = Centred();
    ASSERT_EQ(card->itemId, "A");
    // A card's stars at creation, from a count.
    for (int count : {-1, 0, 1, 2, 3, 4}) {
        // Back to white each time, or yellow left by a larger count would be counted again; -1 and
        // 4 check that the count is held within 0 to 3.
        for (int i = 0; i < 3; ++i) card->Star(i)->color = Color::white();
        card->SetCardInitActiveStars(count);
        EXPECT_EQ(YellowStars(card), std::clamp(count, 0, 3)) << count;
    }
    for (int i = 0; i < 3; ++i) card->Star(i)->color = Color::white();
    g->letterUnlockedStars[0].stars = {true, true, true};
    const float start = Time::time();
    float end = -1;
    // The lambda captures nothing and takes its values as parameters: a coroutine keeps copies of
    // its parameters, while captures would die with the temporary lambda at the end of this
    // statement.
    g->StartCoroutine([](PK3_LLV_MAC* game, float* out) -> Routine {
        co_await game->AnimateStarsAcquired("A");
        *out = Time::time();
    }(g, &end));
    // Frames of 1/64 s, about 0.016, fit the 0.05 tolerance below; the usual 1/16 s, about 0.063,
    // would not. If the show has not ended after 5 s, end stays -1 and the check fails.
    for (int i = 0; i < 64 * 5 && end < 0; ++i) player->Tick(1.0f / 64.0f);
    EXPECT_NEAR(end - start, 2.7f, 0.05f);
    Run(0.5f);
    EXPECT_EQ(YellowStars(card), 3);
}

TEST_F(MonsterTest, ASecondPressOnTheHintBubbleDuringItsPopIsIgnored) {
    Language(LANGUAGE::EN);
    PK3_LLV_MAC* g = Open();
    ASSERT_TRUE(g);
    ChooseCentredLetter();
    Transform* bubble = game->letterHintButton.get();
    ASSERT_NEAR(bubble->localScale.x, 0.15f, 1e-4f);
    // Taken while the bubble is at rest and used for both presses, so the second lands on the same
    // point in the middle of the pop.
    const Vector2 at = ScreenOf(bubble->position());
    Tap(at);  // the first press after the letter's sound: a pop
    ASSERT_TRUE(game->scalling);
    Run(0.25f);
    Tap(at);
    Run(0.45f);  // 0.6 s after the first press
    // Time tells the two outcomes apart: the first pop is over by now, while one begun by the
    // second press would still be running.
    EXPECT_FALSE(game->scalling) << "the second press started a pop of its own";
    EXPECT_NEAR(bubble->localScale.x, 0.15f, 1e-3f);
}

}  // namespace
}  // namespace letterstest
