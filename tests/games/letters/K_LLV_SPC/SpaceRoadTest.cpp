// The space letters from the portal to the finish screen: twelve words spelled by turning
// the device, one wrong letter dwelt on; the attempts reach the back end. The road plays a
// smaller shell (150 letters) and dwells a quarter second on each right letter.
#include "games/letters/K_LLV_SPC/SpaceFixture.h"

namespace spacetest {
namespace {

TEST_F(SpaceTest, TwelveWordsSpelledByTurningTheDeviceReachTheFinishAndTheBackEnd) {
    SendAttemptsToServer();
    Open();
    game->letter_count = 5;
    dwell = 0.25f;
    EXPECT_TRUE(Screen::sleepTimeoutNever()) << "the screen may sleep while the game runs";
    ASSERT_EQ(game->instructionsCompanion.size(), 2u);
    for (const auto& clip : game->instructionsCompanion) EXPECT_TRUE(clip);
    EXPECT_EQ(host->bar->toWin, 12);
    ASSERT_TRUE(UntilAiming());
    EXPECT_EQ(game->words.size(), 6u) << "Spanish level 1 holds six words";
    EXPECT_EQ(game->generated_letters.size(), 150u);

    // A wrong letter dwelt on first: one failure.
    const char16_t need = game->wordInSpace[0];
    SpaceLetter* wrong = nullptr;
    for (const auto& l : game->generated_letters)
        if (l && l->id != need && l->id != SpaceLetterNames::ARABIC_FILLER) wrong = l.get();
    ASSERT_TRUE(wrong);
    TurnTo(wrong->transform()->position());
    Hold(32 * 5);

    std::vector<std::string> played;
    size_t letters = 0;
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE("word " + std::to_string(n));
        ASSERT_TRUE(UntilAiming()) << "no word " << n;
        played.push_back(game->CurrentWord()->id);
        letters += game->wordInSpace.size();
        const int won = host->bar->winned;
        SpellWord();
        if (HasFailure()) return;
        ASSERT_TRUE(HoldUntil([&] { return host->bar->winned > won; }, 32 * 2)) << "the bar did not grow";
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 20)) << "no finish screen; " << Active();
    Seconds(1.0f);

    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K_LLV_SPC");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), letters + 1);
    int failed = 0;
    for (const auto& a : attempts) {
        EXPECT_EQ(a["achievementCardSlug"], "UAC_RWWS");
        failed += !a["success"].get<bool>();
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(attempts[0]["conceptSlug"], played[0]);
    EXPECT_FALSE(attempts[0]["success"].get<bool>());
}

}  // namespace
}  // namespace spacetest
