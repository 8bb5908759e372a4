// The upper-case letter-filling game on its real scene, opened through the Loader's bundle road
// and played by finger drags from the tray onto the letter.
#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"

#include "activity/bar/ActivityBar.h"
#include "core/text/ArabChars.h"
#include "games/letters/PK4_LLK_DFLU/PK4_LLK_DFLU.h"
#include "games/letters/PK4_LLK_DFLU/PK4_LLK_DFLUScene.h"
#include "games/letters/common/FillingFixture.h"

namespace letterstest {
namespace {

// Opens the game on its real scene and checks its letter draw, tray, attempts, spoken and written
// instructions and outlines, mostly through finger drags. A test opens the game first, which sets
// the shared `game` reference the other helpers read, and sets a language before that when it
// needs one. It then waits for a round to begin or for its letter to stand ready, since drops are
// judged differently at each stage. Attempts are read from the host's list, not from a server.
class UpperFillingTest : public FillingTest {
protected:
    // Hides the base template of the same name, hence the qualified call. `change` runs once the
    // scene is built and before the game starts, so the options it sets are the ones the first
    // draw uses.
    PK4_LLK_DFLU* Open(std::function<void(PK4_LLK_DFLU&)> change = {}) {
        PK4_LLK_DFLU* g = FillingTest::Open<PK4_LLK_DFLU, PK4_LLK_DFLUScene>(PK4_LLK_DFLU::CODE, change);
        EXPECT_TRUE(g) << "scene " << Active();
        return g;
    }
    // Waits until the round's help-me routine has begun (its letter chosen, its clip on).
    void UntilRound(int round) {
        // Equality, not "at least": a round already passed is never matched, and the wait gives up
        // after 1920 frames (30 s of 1/64 s ticks).
        ASSERT_TRUE(TickUntil([&] { return game->indexOpt == round; })) << "round " << round << " never began";
    }
};

// Folds duplicates, so comparing sizes reveals a repeat: six letters with one drawn twice give a
// set of five.
std::set<std::string> Of(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// Every draw must keep to the groups, and over 300 draws each group must be seen whole, so both a
// stray letter and one that can never come up fail the test.
TEST_F(UpperFillingTest, EachLanguageDrawsTwoTwoOneAndOneLettersFromItsFourGroups) {
    struct Case {
        LANGUAGE lang;
        std::array<std::vector<std::string>, 4> groups;
    };
    // The last group is the same for the three Latin-script languages. They differ in the third,
    // where only Spanish has Ñ.
    const std::vector<std::string> en4 = {"U", "V", "W", "X", "Y", "Z"};
    const std::vector<Case> cases = {
        {LANGUAGE::ES,
         {{{"A", "B", "C", "D", "E", "F", "G"},
           {"H", "I", "J", "K", "L", "M", "N"},
           {"Ñ", "O", "P", "Q", "R", "S", "T"},
           en4}}},
        {LANGUAGE::EN,
         {{{"A", "B", "C", "D", "E", "F", "G"},
           {"H", "I", "J", "K", "L", "M", "N"},
           {"O", "P", "Q", "R", "S", "T"},
           en4}}},
        {LANGUAGE::PT,
         {{{"A", "B", "C", "D", "E", "F", "G"},
           {"H", "I", "J", "K", "L", "M", "N"},
           {"O", "P", "Q", "R", "S", "T"},
           en4}}},
        {LANGUAGE::AR,
         {{{"u064E", "u0650", "u064F", "u0627", "u064A", "u0648", "u0628"},
           {"u062C", "u062F", "u0632", "u0633", "u0634", "u0641", "u0643"},
           {"u0644", "u0645", "u0646", "u0631", "u0647", "u0647", "u0636"},
           {"u0635", "u0637", "u0638", "u0630", "u062E", "u062B", "u062D", "u0639", "u063A", "u0642", "u066E"}}}},
    };
    // Positions in the draw by group: the first group fills 0 and 1, the second 2 and 3, the third
    // 4 and the fourth 5. The order of optionToDisplay therefore matters here, not just its
    // content.
    const std::array<size_t, 4> from = {0, 2, 4, 5}, take = {2, 2, 1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LanguageName(c.lang)));
        Language(c.lang);
        PK4_LLK_DFLU* g = Open();
        ASSERT_TRUE(g);
        EXPECT_EQ(host->bar->toWin, 6);
        std::array<std::set<std::string>, 4> seen;
        for (int draw = 0; draw < 300; ++draw) {
            // The first pass checks the draw the game made itself on opening; the later ones draw
            // again on the same scene.
            if (draw > 0) g->PrepareOptionToDisplay();
            ASSERT_EQ(g->optionToDisplay.size(), 6u);
            EXPECT_EQ(Of(g->optionToDisplay).size(), 6u) << "never repeated";
            for (size_t group = 0; group < 4; ++group)
                for (size_t i = from[group]; i < from[group] + take[group]; ++i) {
                    const std::string& l = g->optionToDisplay[i];
                    EXPECT_TRUE(Of(c.groups[group]).count(l)) << l << " is not in group " << group + 1;
                    seen[group].insert(l);
                }
        }
        // Compared as sets, so the code listed twice in the third Arabic group counts once.
        for (size_t group = 0; group < 4; ++group) EXPECT_EQ(seen[group], Of(c.groups[group])) << "group " << group + 1;
        if (c.lang == LANGUAGE::AR) {
            for (const auto& s : seen) EXPECT_FALSE(s.count("u062A")) << "Ta belongs to no group";
        } else if (c.lang != LANGUAGE::ES) {
            for (const auto& s : seen) EXPECT_FALSE(s.count("Ñ"));
        }
    }
}

TEST_F(UpperFillingTest, TheTrayHoldsTheShuffledMaterialsAndTheBrushShowsAtTheThirdLetter) {
    Open();
    std::map<std::string, int> orders;
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            // The fixture seeds with 7, so a different seed is set before the game is opened
            // again. Reopening goes back to the world first, which gives a freshly built tray.
            Random::InitState(11);
            Open();
        }
        std::string order;
        std::set<std::string> ids;
        for (size_t s = 0; s < 5; ++s) {
            DragToFillLetter* d = InSlot(s);
            ASSERT_TRUE(d) << "slot " << s;
            ids.insert(d->id);
            order += d->id + " ";
        }
        // The set checks which materials are there whatever their order; the order itself goes
        // into the string counted in `orders`, which ends with two keys only if the two trays
        // differ.
        EXPECT_EQ(ids, (std::set<std::string>{"SEED_1", "SEED_2", "STICK", "SEED_3", "LEAF"}));
        ++orders[order];
        EXPECT_FALSE(game->elementsToFillSpaces[5]->gameObject()->activeInHierarchy()) << "the brush waits";
        // InSlot skips inactive materials and would return null for the hidden brush, so the
        // slot's child is read directly.
        Transform* sixth = game->elementsToFillSpaces[5].get();
        ASSERT_EQ(sixth->childCount(), 1);
        EXPECT_EQ(sixth->GetChild(0)->gameObject()->GetComponent<DragToFillLetter>()->id, "PAINT_BRUSH");
    }
    EXPECT_EQ(orders.size(), 2u) << "another seed, another order";

    WinRound();
    EXPECT_FALSE(game->elementsToFillSpaces[5]->gameObject()->activeInHierarchy()) << "not at the second letter";
    WinRound();
    ASSERT_TRUE(game->elementsToFillSpaces[5]->gameObject()->activeInHierarchy()) << "shown at the third letter";
    EXPECT_TRUE(game->elementsShadows[5]->gameObject()->activeInHierarchy());
    // The brush paints: its drop is a splash on the letter.
    UntilLetter();
    // Read only once the third letter stands ready, as each round has its own letter with its own
    // points and count.
    const auto free = game->letterToFill->GetPointsColliders();
    const int before = game->letterToFill->filledPoints;
    DropFrom(5, free.front()->transform()->position());
    EXPECT_EQ(game->letterToFill->filledPoints, before + 1);
    bool splash = false;
    for (Transform* t : game->letterToFillObj->transform()->children())
        splash = splash || t->gameObject()->name.rfind("splash_", 0) == 0;
    EXPECT_TRUE(splash) << "a paint splash with the letter";
}

TEST_F(UpperFillingTest, AWrongDropBeforeTheFirstLetterReportsNothingAndAfterItOneFailure) {
    Open();
    ASSERT_FALSE(LetterFillingGame::HasLetter()) << "the introduction is still speaking";
    // Raised by hand so that the drop has something to clear; otherwise the later check would pass
    // without the game doing anything.
    game->handHint->showed = true;
    DropWrong();
    EXPECT_TRUE(Attempts().empty());
    EXPECT_FALSE(DragToFillLetter::droppedWrongSpace) << "the flag is cleared";
    EXPECT_FALSE(game->handHint->showed) << "the hint hand may show again";

    // The round has begun but its letter is not yet there to fill. From this moment a wrong drop
    // has a letter to be charged to, so it is reported.
    UntilRound(1);
    EXPECT_FALSE(game->letterToFill) << "the letter is still being announced";
    DropWrong(1);
    ASSERT_EQ(Attempts().size(), 1u);
    const std::string slug = game->OptionSlug();
    EXPECT_EQ(Attempts()[0].achievementCardSlug, "UAC_RLU" + slug);
    EXPECT_EQ(Attempts()[0].conceptSlug, slug);
    EXPECT_FALSE(Attempts()[0].success);
}

// Wrong drops add attempts but leave the bar alone; only the filled letter moves it. All the
// attempts of a round carry the same concept.
TEST_F(UpperFillingTest, TwoWrongDropsThenTheFilledLetterReportTwoFailuresOneSuccessAndOneBarStep) {
    Open();
    UntilLetter();
    // After a second the hint hand shows a drag; the first drop hides it.
    Run(1.5f);
    EXPECT_TRUE(game->handHint->showed);
    DropWrong(0);
    DropWrong(2);
    ASSERT_EQ(Attempts().size(), 2u);
    EXPECT_EQ(host->bar->winned, 0);
    FillLetter();
    // One more frame after the last needed point, so the game can act on the full letter before
    // its attempts are read.
    Tick();
    ASSERT_EQ(Attempts().size(), 3u);
    EXPECT_FALSE(Attempts()[0].success);
    EXPECT_FALSE(Attempts()[1].success);
    EXPECT_TRUE(Attempts()[2].success);
    EXPECT_EQ(Attempts()[2].conceptSlug, Attempts()[0].conceptSlug);
    EXPECT_EQ(host->bar->winned, 1);
    // The letter again, the checkmark, and 2 s later the congratulation, then Next.
    EXPECT_EQ(game->canvasGroupCheckmark->alpha, 1.0f);
    EXPECT_EQ(game->audioSource->clip, game->vfs.Get<AudioClip>(game->LetterName()));
    EXPECT_TRUE(game->banner->gameObject()->activeInHierarchy()) << "the banner is not hidden";
    // Brackets the 2 s delay in frames of 1/64 s: 1.9 s runs 122 frames, short of 128, and the
    // further 0.2 s adds 13, making 135.
    Run(1.9f);
    EXPECT_EQ(game->canvasGroupCheckmarkCircle->alpha, 0.0f);
    Run(0.2f);
    EXPECT_EQ(game->canvasGroupCheckmarkCircle->alpha, 1.0f);
    EXPECT_FALSE(game->canvasGroupButtonNext->interactable);
    TapNext();
    EXPECT_EQ(game->canvasGroupCheckmark->alpha, 0.0f);
    EXPECT_EQ(game->canvasGroupButtonNext->alpha, 0.0f);
    EXPECT_EQ(game->indexOpt, 2);
}

TEST_F(UpperFillingTest, TheRoundSaysAndWritesTheInstructionItsResultPicks) {
    Open();
    std::set<int> results;
    // Stops as soon as both results have come up. Six rounds are all the game has, so a seed that
    // gives only one result in them fails at the last check.
    for (int round = 1; round <= 6 && results.size() < 2; ++round) {
        UntilRound(round);
        const bool drag = game->result == 1;
        results.insert(game->result);
        const std::string key = drag ? "companion_drag_materials_fill" : "companion_help_me_fill_letter";
        // Result 1 pairs the drag text with clip 2, and result 0 the help-me text with clip 1.
        EXPECT_EQ(game->audioSource->clip, game->instructionsCompanion[drag ? 2 : 1]) << "round " << round;
        // Two null clips would compare equal above, so the clip must also exist.
        ASSERT_TRUE(game->audioSource->clip);
        // Copied before AsWritten is called, because that lays its own text out in the same banner
        // and would overwrite what the game wrote.
        const std::string text = BannerText();
        EXPECT_EQ(text, AsWritten(DataManager::GetTextActivities(key) + " " + game->currentOption));
        WinRound();
    }
    EXPECT_EQ(results, (std::set<int>{0, 1}));
}

TEST_F(UpperFillingTest, TheLetterNHasItsTemplateClipAndSlugNamedNN) {
    Debug::Capture log;
    Language(LANGUAGE::ES);
    // One group with a single letter and three empty ones leave one round, so Ñ is certain to be
    // drawn and the bar expects 1.
    Open([](PK4_LLK_DFLU& g) { g.optionsES = {{{"Ñ"}, {}, {}, {}}}; });
    EXPECT_EQ(host->bar->toWin, 1);
    UntilLetter();
    EXPECT_EQ(game->letterToFillObj->name, "nn") << "the bundle's template";
    EXPECT_EQ(game->audioSource->clip, game->vfs.Get<AudioClip>("NN"));
    ASSERT_TRUE(game->audioSource->clip);
    EXPECT_NE(BannerText().find("Ñ"), std::string::npos) << "written as Ñ";
    FillLetter();
    Tick();
    ASSERT_EQ(Attempts().size(), 1u);
    EXPECT_EQ(Attempts()[0].achievementCardSlug, "UAC_RLUNN");
    EXPECT_EQ(Attempts()[0].conceptSlug, "NN");
    EXPECT_TRUE(log.Contains("Unique card NOT FOUND in manager, review definition UAC_RLUNN"))
        << "no card has it; the host logs it and keeps the attempt";
}

TEST_F(UpperFillingTest, InArabicTheBannerHasNoLetterAndTheConceptIsTheSimilarLetter) {
    Language(LANGUAGE::AR);
    Open();
    UntilLetter();
    EXPECT_EQ(BannerText(), AsWritten(DataManager::GetTextActivities("companion_help_me_fill_letter")));
    EXPECT_TRUE(game->audioSource->clip) << "the letter's clip, named by its code";
    DropWrong();
    FillLetter();
    Tick();
    ASSERT_EQ(Attempts().size(), 2u);
    const std::string code = game->currentOption;
    // A code with no similar letter becomes "?", so the comparison below fails with a readable
    // slug instead of the test throwing on an empty value.
    const std::string similar = Ascii::ToUpper(ArabChars::GetAlphabetSimilarID(code).value_or("?"));
    EXPECT_EQ(Attempts()[0].achievementCardSlug, "UAC_RLU" + similar) << code;
    EXPECT_EQ(Attempts()[1].conceptSlug, similar);
    for (const auto& [c, slug] : std::vector<std::pair<std::string, std::string>>{{"u0627", "AA"}, {"u0628", "B"}}) {
        // The current option is static and OptionSlug works from it, so two known codes can be
        // tried without playing their rounds.
        LetterFillingGame::currentOption = c;
        EXPECT_EQ(game->OptionSlug(), slug) << c;
    }
}

TEST_F(UpperFillingTest, BundleOutlinesAreDoubledAndTheBackgroundSoundPlaysOnTheMainCamera) {
    Open();
    UntilLetter();
    ASSERT_TRUE(game->vfs.useAB);
    LetterToFill* letter = game->letterToFill.get();
    ASSERT_TRUE(letter->outline && letter->outline->sprite);
    EXPECT_LE(letter->outline->sprite->rect.width, 512.0f);
    EXPECT_EQ(letter->outline->transform()->localScale, Vector3(2, 2, 2));
    // The outline's picture is half as wide as the letter's, and the scale of 2 makes up for it: a
    // 512 px outline would cover a 1024 px letter, give or take a pixel.
    EXPECT_NEAR(letter->outline->sprite->rect.width * 2, letter->letterShape->sprite->rect.width, 1.0f)
        << "doubled, the outline covers the letter";
    auto* music = Camera::main()->GetComponent<AudioSource>();
    ASSERT_TRUE(music && music->clip);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip, game->vfs.Get<AudioClip>("Insert-Quarter"));
}

TEST_F(UpperFillingTest, ADropOnTakenPointsSaysTheSpaceIsFullAndIsNoWrongAnswer) {
    Open();
    UntilLetter();
    LetterToFill* letter = game->letterToFill.get();
    // Kept as a position, since the first drop takes this point and it would no longer be found
    // among the free ones.
    const Vector3 at = letter->GetPointsColliders().front()->transform()->position();
    DropFrom(0, at);
    // Marks every point as taken without dragging a material to each, so the second drop lands on
    // the letter yet finds no room.
    for (auto* p : letter->GetComponentsInChildren<LetterDraggingPoint>()) p->inUse = true;
    DropFrom(1, at);
    EXPECT_TRUE(Attempts().empty());
    EXPECT_EQ(game->audioSource->clip, game->instructionsCompanion[3]);
    ASSERT_TRUE(game->audioSource->clip);
}

TEST_F(UpperFillingTest, AMissingLetterIsLoggedAndTheRoundWaitsForTheExit) {
    Debug::Capture log;
    Open([](PK4_LLK_DFLU& g) { g.optionsEN = {{{"Ä"}, {}, {}, {}}}; });
    // Waits for the round, not the letter: with no template the letter never stands ready and
    // UntilLetter would time out.
    UntilRound(1);
    Run(6.0f);
    EXPECT_TRUE(log.Contains("<PK4_LLK_DFLU> no letter template Ä"));
    EXPECT_TRUE(log.Contains("<PK4_LLK_DFLU> NULL letter Ä")) << "its missing clip is silent";
    EXPECT_FALSE(game->letterToFill) << "nothing to fill";
    // The round's option is set even though nothing can be filled, so the drop is still reported,
    // and the exit must still work from this state.
    DropWrong();
    EXPECT_EQ(Attempts().size(), 1u) << "a drop beside is still a wrong answer";
    ASSERT_TRUE(ExitButton());
    Tap(ExitButton());
    ASSERT_TRUE(StepUntil([] { return !FindObjectOfType<PK4_LLK_DFLU>(); })) << "scene " << Active();
}

}  // namespace
}  // namespace letterstest
