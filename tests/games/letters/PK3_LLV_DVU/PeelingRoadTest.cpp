// The vowel-peeling game from its portal to the finish screen, every vowel rubbed until
// peeled, in Spanish and in Arabic, its attempt sent to the back end over loopback; the
// scratch colour against each background; its built-in content without the bundle manager.
#include <map>
#include <set>

#include "engine/core/Debug.h"

#include "activity/bar/ActivityBar.h"
#include "games/letters/PK3_LLV_DVU/PK3_LLV_DVU.h"
#include "games/letters/PK3_LLV_DVU/PK3_LLV_DVUScene.h"
#include "games/letters/common/PeelingFixture.h"
#include "support/LoopbackServer.h"

namespace letterstest {
namespace {

// Plays whole games by finger and compares what each round showed with the attempts the server
// received. PlayAll checks the state of every round while it lasts and returns copied strings as
// Round records, so the tests can still compare them once the finish screen has replaced the game.
// The order of those records matters, because the Spanish test matches attempts to rounds by
// position. The last two tests play nothing: one reloads the scene under different seeds, the
// other loads it without the bundle manager and looks up its content by name.
struct Round {
    std::string vowel, character, word, banner, fill;
};

class PeelingRoadTest : public PeelingTest {
protected:
    // Plays `rounds` vowels on screen, two strokes out of the first; what each round showed.
    std::vector<Round> PlayAll(int rounds) {
        std::vector<Round> played;
        for (int i = 0; i < rounds; ++i) {
            UntilScratching();
            // The scratch colour is the one after the background's, so the two differ.
            const int bg = ColourIndex(game->backgroundCamera->backgroundColor);
            // Checked first because an index of -1 would make the next line expect colour 0 and
            // could hide an unknown background. The modulo wraps the last colour, so background 6
            // goes with scratch colour 0.
            EXPECT_GE(bg, 0);
            EXPECT_EQ(ColourIndex(Widget()->imageTemplate->color), (bg + 1) % 7) << "round " << i;
            EXPECT_TRUE(game->blocker->activeSelf());
            EXPECT_FALSE(game->canvasWordContainer->interactable) << "the word waits for the peeled vowel";
            Run(0.5f);
            // A missing text or texture is recorded as an empty string, so the round fails in the
            // caller's comparisons instead of crashing here.
            played.push_back({game->currentOption, game->idCharacter, game->worldBar->world,
                              game->banner->textMessage ? game->banner->textMessage->text : "",
                              Widget()->imageTemplate->texture ? Widget()->imageTemplate->texture->name : ""});
            // Only the first round waits for the hint hand and makes errors. The two strokes out
            // of the letter become the two failed attempts that the callers account for.
            if (i == 0) {
                Run(1.0f);
                EXPECT_TRUE(game->handHint->handToMove->gameObject()->activeSelf()) << "the hint hand shows";
                EXPECT_FALSE(game->handHint->readyCallHideHand);
                ScratchOutTwice();
                EXPECT_TRUE(game->handHint->readyCallHideHand) << "the hand hides while the finger rubs";
            }
            Scratch();
            EXPECT_TRUE(TickUntil([&] { return !game->blocker->activeSelf(); }, 64 * 3)) << "not peeled";
            EXPECT_EQ(host->bar->winned, i + 1);
            // Time passes before the last Next is tapped, to show that peeling the last vowel does
            // not finish the game by itself.
            if (i == rounds - 1) {
                Run(4.0f);
                EXPECT_FALSE(FinishScreen()) << "the finish view waits for the last Next";
            }
            // Needed after every round: it brings the next vowel, and after the last one the
            // finish screen.
            TapNext();
        }
        return played;
    }
};

TEST_F(PeelingRoadTest, FiveVowelsPeeledFinishTheGameAndSendTheirAttempts) {
    Language(LANGUAGE::ES);
    SendAttemptsToServer();
    ASSERT_TRUE(Open<PK3_LLV_DVU>(PK3_LLV_DVU::CODE, PK3_LLV_DVUScene::Build));
    ASSERT_TRUE(game->vfs.useAB) << "the content comes from the activity's bundles";
    EXPECT_EQ(host->bar->toWin, 5);
    const std::vector<Round> played = PlayAll(5);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    std::set<std::string> vowels;
    for (const Round& r : played) {
        vowels.insert(r.vowel);
        EXPECT_EQ(r.fill, "activity_lin_template_letter_fill_uppercase_" + Ascii::ToLower(r.vowel));
        // The last occurrence of a space and the vowel must start two characters before the end:
        // in a banner of 20 characters, at index 18.
        EXPECT_EQ(r.banner.rfind(" " + r.vowel), r.banner.size() - 2) << "the banner ends with the vowel: " << r.banner;
    }
    // Five rounds giving five different vowels means that none was repeated.
    EXPECT_EQ(vowels, (std::set<std::string>{"A", "E", "I", "O", "U"})) << "each vowel once";
    const std::map<std::string, std::string> words = {
        {"A", "AVIÓN"}, {"E", "ELEFANTE"}, {"I", "ISLA"}, {"O", "ÓRGANO"}, {"U", "UNICORNIO"}};
    for (const Round& r : played) EXPECT_EQ(r.word, words.at(r.vowel)) << "the word in capitals";

    const auto body = SentAttempt();
    EXPECT_EQ(body["learningActivitySlug"], "PK3_LLV_DVU");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 7u) << "two errors, then five vowels";
    for (size_t i = 0; i < attempts.size(); ++i) {
        // Attempts 0 and 1 are the errors of the first round and attempt 2 is its success, so all
        // three belong to played[0]; from there on attempt 3 is played[1], up to attempt 6 for
        // played[4].
        const std::string vowel = played[i < 2 ? 0 : i - 2].vowel;
        EXPECT_EQ(attempts[i]["achievementCardSlug"], "UAC_HRLU" + vowel);
        EXPECT_EQ(attempts[i]["conceptSlug"], vowel);
        EXPECT_EQ(attempts[i]["success"].get<bool>(), i >= 2) << i;
    }
}

TEST_F(PeelingRoadTest, InArabicSixVowelCodesShowTheAnimalWordsWithoutTheLetterInTheBanner) {
    Language(LANGUAGE::AR);
    SendAttemptsToServer();
    ASSERT_TRUE(Open<PK3_LLV_DVU>(PK3_LLV_DVU::CODE, PK3_LLV_DVUScene::Build));
    EXPECT_EQ(host->bar->toWin, 6);
    const std::vector<Round> played = PlayAll(6);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    const std::map<std::string, std::string> animals = {{"u064E", "lion"}, {"u0650", "elephant"}, {"u064F", "owl"},
                                                        {"u0627", "rabbit"}, {"u064A", "fox"},    {"u0648", "wolf"}};
    for (const Round& r : played) {
        EXPECT_EQ(r.character, animals.at(r.vowel));
        // Texture names use the code in lower case: u064E is looked up as filled_u064e.
        EXPECT_EQ(r.fill, "filled_" + Ascii::ToLower(r.vowel));
        EXPECT_EQ(r.banner, played[0].banner) << "the instruction alone, the same for every vowel";
    }
    // Without this, banners that were all empty would pass the equality check above.
    EXPECT_FALSE(played[0].banner.empty());
    std::set<std::string> concepts;
    const auto body = SentAttempt();
    for (const auto& a : body["conceptAttempts"]) {
        // The first round's two errors are sent as well, so failed attempts are skipped before the
        // concepts are gathered.
        if (!a["success"].get<bool>()) continue;
        concepts.insert(a["conceptSlug"].get<std::string>());
        EXPECT_EQ(a["achievementCardSlug"], "UAC_HRLU" + a["conceptSlug"].get<std::string>());
    }
    // The concepts sent are not the codes in the game's options. Six distinct slugs also show that
    // no two codes share a concept.
    EXPECT_EQ(concepts, (std::set<std::string>{"A", "I", "U", "AA", "Y", "W"}));
}

TEST_F(PeelingRoadTest, TheScratchColourIsTheOneAfterTheBackgroundsForEachOfTheSevenBackgrounds) {
    ASSERT_TRUE(Open<PK3_LLV_DVU>(PK3_LLV_DVU::CODE, PK3_LLV_DVUScene::Build));
    // The game's scene opened again and again until each background colour has come up.
    std::set<int> seen;
    // Stops as soon as all seven backgrounds have been seen; the limit on seeds keeps a colour
    // that never comes up from looping forever, and the count after the loop then fails.
    for (int seed = 1; seed < 200 && seen.size() < 7; ++seed) {
        Random::InitState(seed);
        SceneManager::LoadScene(PK3_LLV_DVU::CODE);
        Tick();
        Tick();
        // Each load builds a new game, so the fixture's reference is renewed before anything is
        // read through it.
        game = Ref<VowelPeelingGame>(FindObjectOfType<PK3_LLV_DVU>());
        ASSERT_TRUE(game);
        const int bg = ColourIndex(game->backgroundCamera->backgroundColor);
        // An assertion, not an expectation, since a negative index put into the set would count as
        // one of the seven.
        ASSERT_GE(bg, 0);
        EXPECT_EQ(ColourIndex(Widget()->imageTemplate->color), (bg + 1) % 7) << "background " << bg;
        seen.insert(bg);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(PeelingRoadTest, WithoutTheBundleManagerTheBuiltInFoldersHoldEveryVowelAndCharacter) {
    for (LANGUAGE lang : {LANGUAGE::ES, LANGUAGE::AR}) {
        Language(lang);
        // The scene is registered and loaded directly, not through the fixture's Open, and the
        // game then falls back to its built-in folders.
        SceneRegistry::Register(PK3_LLV_DVU::CODE, PK3_LLV_DVUScene::Build);
        SceneManager::LoadScene(PK3_LLV_DVU::CODE);
        Tick();
        Tick();
        auto* g = FindObjectOfType<PK3_LLV_DVU>();
        ASSERT_TRUE(g);
        ASSERT_FALSE(g->vfs.useAB) << "no bundle manager: the built-in folders";
        EXPECT_TRUE(g->instructionsCompanion.at(0)) << LanguageName(lang);
        for (const std::string& v : g->options) {
            const std::string code = Ascii::ToLower(v);
            const bool ar = lang == LANGUAGE::AR;
            auto fill = g->vfs.Get<Texture2D>(ar ? "filled_" + code : "activity_lin_template_letter_fill_uppercase_" + code);
            auto line = g->vfs.Get<Texture2D>(ar ? "outline_" + code : "activity_lin_template_letter_outline_uppercase_" + code);
            // Both textures must exist before the loop below reads pixels from the fill.
            ASSERT_TRUE(fill && line) << v;
            // This game's white shape (the tint shows on it), not another game's picture.
            int white = 0;
            // One pixel in 64 is sampled, so more than 100 hits stand for roughly 6400 opaque,
            // nearly white pixels.
            for (int y = 0; y < fill->height(); y += 8)
                for (int x = 0; x < fill->width(); x += 8) {
                    const Color c = fill->GetPixel(x, y);
                    white += c.a > 0.9f && c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
                }
            EXPECT_GT(white, 100) << v;
            const std::string id = g->CharacterOf(v);
            // A character may be stored under its plain name or in its own Models folder: for
            // lion, either "lion" or "lion/Models/lion" will do.
            EXPECT_TRUE(g->vfs.Get<ObjectTemplate>(id) || g->vfs.Get<ObjectTemplate>(id + "/Models/" + id)) << id;
        }
    }
}

}  // namespace
}  // namespace letterstest
