// The upper-case vowel game from its portal to the finish screen, in Spanish and in Arabic
// (the six Arabic vowel codes and their concepts), and its 2 s wait without a word clip.
#include <set>

#include "engine/platform/PlayerPrefs.h"

#include "activity/bar/ActivityBar.h"
#include "core/data/DataManager.h"
#include "core/text/TextTable.h"
#include "games/letters/PK3_LKV_TVU/PK3_LKV_TVU.h"
#include "games/letters/PK3_LKV_TVU/PK3_LKV_TVUScene.h"
#include "games/letters/common/TracingFixture.h"
#include "support/LoopbackServer.h"

namespace letterstest {
namespace {

class UpperVowelTest : public TracingTest {
protected:
    // The optional change runs on the built game, before Open returns. It is captured by value
    // because the registered builder can outlive this call; an empty function is skipped.
    void Open(std::function<void(PK3_LKV_TVU&)> change = {}) {
        SceneRegistry::Register(PK3_LKV_TVU::CODE, [change](Scene s) {
            PK3_LKV_TVUScene::Build(s);
            if (change) change(*FindObjectOfType<PK3_LKV_TVU>());
        });
        game = Ref<PK3_LKV_TVU>(TracingTest::Open<PK3_LKV_TVU>(PK3_LKV_TVU::CODE));
        ASSERT_TRUE(game);
    }
    // Sets the debug language, the stored preference, the current language and the loaded texts
    // together. Call it before Open, so that the game starts with the six Arabic codes instead of
    // five vowels.
    void Arabic() {
        dm->debugLanguage = LANGUAGE::AR;
        PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, "AR");
        DataManager::lang = LANGUAGE::AR;
        DataManager::LoadI18NText(TextTable::FileNameFor(LANGUAGE::AR));
    }
    // Plays every round; the attempts the back end received.
    nlohmann::json PlayAll(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that
            // returns a value.
            EXPECT_TRUE(Widget()->pattern.size() > 0) << "round " << i << ": " << game->currentOption;
            // Taken before the round is won, while its template is still shown. A missing texture
            // is stored as an empty name, which the exact comparison in the Arabic test rejects.
            textures.insert(game->dynamic->imageBase->texture ? game->dynamic->imageBase->texture->name : "");
            WinRound();
        }
        EXPECT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish; " << Active();
        Seconds(1.0f);
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/attempt") return nlohmann::json::parse(r.body);
        // Marks the test as failed but does not leave the function, so a null JSON value is still
        // returned.
        ADD_FAILURE() << "no attempt sent";
        return {};
    }
    Ref<PK3_LKV_TVU> game;
    std::set<std::string> textures;
};

TEST_F(UpperVowelTest, FiveUpperCaseVowelsFinishTheGameWithTheirCards) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(host->bar->toWin, 5);
    const auto body = PlayAll(5);
    std::set<std::string> cards;
    // Joining card and concept checks them as a pair, such as "UAC_HTLUA/A"; the set makes the
    // order of the rounds irrelevant.
    for (const auto& a : body["conceptAttempts"])
        cards.insert(a["achievementCardSlug"].get<std::string>() + "/" + a["conceptSlug"].get<std::string>());
    EXPECT_EQ(cards,
              (std::set<std::string>{"UAC_HTLUA/A", "UAC_HTLUE/E", "UAC_HTLUI/I", "UAC_HTLUO/O", "UAC_HTLUU/U"}));
    EXPECT_EQ(textures.count("activity_kin_template_letter_uppercase_a"), 1u);
}

TEST_F(UpperVowelTest, InArabicSixVowelCodesAreTracedWithTheirSimilarLetterConcepts) {
    Arabic();
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(host->bar->toWin, 6);
    const auto body = PlayAll(6);
    std::set<std::string> concepts;
    for (const auto& a : body["conceptAttempts"]) {
        concepts.insert(a["conceptSlug"].get<std::string>());
        EXPECT_EQ(a["achievementCardSlug"], "UAC_HTLU" + a["conceptSlug"].get<std::string>());
    }
    EXPECT_EQ(concepts, (std::set<std::string>{"A", "I", "U", "AA", "Y", "W"}));
    // Six names for six rounds: a template used twice would leave the set one short.
    EXPECT_EQ(textures, (std::set<std::string>{"dashed_u064e", "dashed_u0650", "dashed_u064f", "dashed_u0627",
                                               "dashed_u064a", "dashed_u0648"}));
}

TEST_F(UpperVowelTest, WithoutTheWordClipTheCheckmarkStaysTwoSeconds) {
    Open();
    TraceAll();
    // Replaced after the trace and before the checkmark, so the game opens with its files and only
    // the later lookup of the clip fails.
    game->vfs = VFS();  // the word's clip is missing from here on
    ASSERT_TRUE(TickUntil([&] { return game->canvasGroupCheckmark->alpha == 1.0f; }, 64 * 3));
    EXPECT_FALSE(game->worldBar->source->clip);
    // The two runs bracket the wait: after 1.9 s the circle is still hidden, and after 2.1 s in
    // all it is shown.
    Run(1.9f);
    EXPECT_EQ(game->canvasGroupCheckmarkCircle->alpha, 0.0f) << "still the first wait";
    Run(0.2f);
    EXPECT_EQ(game->canvasGroupCheckmarkCircle->alpha, 1.0f);
}

}  // namespace
}  // namespace letterstest
