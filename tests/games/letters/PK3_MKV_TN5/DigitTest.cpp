// The digit game on its real scene, from its portal to the finish screen, every digit traced
// by a finger; the digit 0's empty background, and the Arabic digits.
#include <set>

#include "activity/bar/ActivityBar.h"
#include "core/data/DataManager.h"
#include "core/text/TextTable.h"
#include "games/letters/PK3_MKV_TN5/PK3_MKV_TN5.h"
#include "games/letters/PK3_MKV_TN5/PK3_MKV_TN5Scene.h"
#include "games/letters/common/TracingFixture.h"
#include "support/LoopbackServer.h"

namespace letterstest {
namespace {

// Plays the digit game on its built scene by tracing, then checks what it shows, records and
// sends. A test opens the game through Open, which registers a scene builder, lets the test alter
// the game component before it starts and keeps it in game. From there TraceAll draws the current
// digit, the reward and the attempt follow some frames later, and TapNext moves on to the next
// digit. Whatever shapes the start, such as the language or the option list, therefore has to be
// in place before or inside Open.
class DigitTest : public TracingTest {
protected:
    // The builder runs later, when the scene is loaded, so it holds its own copy of change. An
    // empty function is skipped and leaves the scene as built.
    void Open(std::function<void(PK3_MKV_TN5&)> change = {}) {
        SceneRegistry::Register(PK3_MKV_TN5::CODE, [change](Scene s) {
            PK3_MKV_TN5Scene::Build(s);
            if (change) change(*FindObjectOfType<PK3_MKV_TN5>());
        });
        game = Ref<PK3_MKV_TN5>(TracingTest::Open<PK3_MKV_TN5>(PK3_MKV_TN5::CODE));
        ASSERT_TRUE(game);
    }
    Ref<PK3_MKV_TN5> game;
};

TEST_F(DigitTest, SixTracedDigitsFinishTheGameAndSendOneAttemptOnTheirOwnCards) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(host->bar->toWin, 6);
    EXPECT_FALSE(game->is_ar);
    std::set<std::string> cards;
    for (int i = 0; i < 6; ++i) {
        const std::string d = game->currentOption;
        // The background holds one copy per unit of the digit: for "3", '3' - '0' asks for 3
        // instances. This is read before tracing, while the round's digit is still current.
        EXPECT_EQ(game->backgroundAnimator->instances.size(), static_cast<size_t>(d[0] - '0')) << "as many as " << d;
        TraceAll();
        ASSERT_TRUE(TickUntil([&] { return static_cast<bool>(game->camLoader->lastObjectInCam); }, 64 * 3))
            << "no dancing " << d;
        EXPECT_EQ(game->camLoader->lastObjectInCam->name, "dancing_number_" + d);
        TapNext();
        EXPECT_EQ(host->bar->winned, i + 1);
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    // The server records other requests too, so the PUTs to /attempt are picked out; six rounds
    // must have been gathered into a single one.
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_MKV_TN5");
    for (const auto& a : body["conceptAttempts"]) {
        EXPECT_TRUE(a["success"].get<bool>());
        EXPECT_EQ(a["achievementCardSlug"], "UAC_HTN" + a["conceptSlug"].get<std::string>());
        cards.insert(a["achievementCardSlug"].get<std::string>());
    }
    // Comparing sets makes the order of the digits irrelevant, yet a repeated digit would leave a
    // card out and fail. It also catches an empty attempt list, which the loop above would let
    // through.
    EXPECT_EQ(cards, (std::set<std::string>{"UAC_HTN0", "UAC_HTN1", "UAC_HTN2", "UAC_HTN3", "UAC_HTN4", "UAC_HTN5"}));
}

TEST_F(DigitTest, TheDigitZeroHasNoBackgroundAndStillSucceedsAfterTheConverge) {
    // With "0" as the sole option the first round is certain to ask for it, whatever the random
    // generator gives.
    Open([](PK3_MKV_TN5& g) { g.options = {"0"}; });
    EXPECT_TRUE(game->backgroundAnimator->instances.empty());
    TraceAll();
    EXPECT_TRUE(Attempts().empty()) << "not at the last stroke";
    ASSERT_TRUE(TickUntil([&] { return Attempts().size() == 1u; }, 64 * 3));
    EXPECT_EQ(Attempts()[0].achievementCardSlug, "UAC_HTN0");
    EXPECT_TRUE(Attempts()[0].success);
    // The digit is said again with the reward; the Next button 2 s + 1.5 s later.
    ASSERT_TRUE(game->audioSource->clip);
    EXPECT_EQ(game->audioSource->clip->name, "0");
    // 3.0 s is short of the 3.5 s and 3.7 s is just past it, so the two checks bracket the moment
    // the button wakes.
    Run(3.0f);
    EXPECT_FALSE(game->canvasGroupButtonNext->interactable);
    Run(0.7f);
    EXPECT_TRUE(game->canvasGroupButtonNext->interactable);
}

TEST_F(DigitTest, InArabicTheDigitsComeFromTheArabicFiguresAndThePictureRewards) {
    // The language is set in the debug value, the stored preference, the static field and the
    // loaded texts, all before Open, so the scene starts in Arabic.
    dm->debugLanguage = LANGUAGE::AR;
    PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, "AR");
    DataManager::lang = LANGUAGE::AR;
    DataManager::LoadI18NText(TextTable::FileNameFor(LANGUAGE::AR));
    Open([](PK3_MKV_TN5& g) { g.options = {"3"}; });
    ASSERT_TRUE(game->is_ar);
    ASSERT_EQ(game->dynamic->imageBase->texture->name, "dashed_3");
    ASSERT_EQ(Widget()->pattern.size(), 1u) << "the Arabic three is one stroke";
    TraceAll();
    ASSERT_TRUE(TickUntil([&] { return Attempts().size() == 1u; }, 64 * 3));
    EXPECT_EQ(Attempts()[0].conceptSlug, "3");
    EXPECT_TRUE(game->numberImageAr->gameObject()->activeSelf());
    ASSERT_TRUE(game->numberImageAr->texture);
    EXPECT_EQ(game->numberImageAr->texture->name, "filled_3");
    EXPECT_FALSE(game->camLoader->lastObjectInCam) << "no 3D digit in Arabic";
}

TEST(DigitNames, TheArabicDigitOfEachDigitAndNothingElse) {
    const char* expected[] = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
    // The table is indexed by the digit's distance from '0', so '7' is compared with expected[7].
    for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(PK3_MKV_TN5::GetNumberArabic(c), expected[c - '0']) << c;
    EXPECT_EQ(PK3_MKV_TN5::GetNumberArabic('a'), "");
}

}  // namespace
}  // namespace letterstest
