// Values and inclusion from its portal to the finish screen, by drags of the good clouds.
#include <map>

#include "engine/ui/Text.h"

#include "backend/API.h"
#include "games/social/S2G8_LIE_INC/InclusionFixture.h"
#include "support/LoopbackServer.h"

namespace inclusiontest {
namespace {

TEST_F(InclusionTest, FourLevelsTakeFourOneTwoAndThreeBoardsAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(host->bar->toWin, 4);
    EXPECT_EQ(game->CitizensOnLand(), 1);
    std::map<int, int> boardsByLevel;
    int drops = 0, expectedAttempts = 0;
    for (int board = 1; board <= 10; ++board) {
        UntilBoard(board);
        const int level = game->level;
        ASSERT_LT(level, 4) << "board " << board;
        boardsByLevel[level] += 1;
        const int shown = static_cast<int>(Clouds().size());
        EXPECT_EQ(shown, game->optionsByLevel[static_cast<size_t>(level)]) << "board " << board;
        // One font size on a board, best fit off.
        for (DragUI* d : Clouds()) {
            auto* text = d->GetComponentInChildren<Text>(true);
            EXPECT_EQ(text->fontSize, game->commonFontSize) << "board " << board;
            EXPECT_FALSE(text->resizeTextForBestFit);
        }
        // The land: its base size with one citizen, 1.4 once the first level's five stand on it.
        if (board == 1) EXPECT_NEAR(game->planetLand->localScale.x, 1.0f, 1e-4f);
        if (board == 5) EXPECT_NEAR(game->planetLand->localScale.x, 1.4f, 1e-3f);
        for (int g = 0; g < game->goodValuesToAddByLevel[static_cast<size_t>(level)]; ++g) {
            const int before = game->CitizensOnLand();
            DropOnLand(Good());
            ++drops;
            expectedAttempts += shown;
            EXPECT_EQ(game->CitizensOnLand(), before + 1) << "board " << board;
            Seconds(0.3f);
        }
    }
    EXPECT_EQ(boardsByLevel, (std::map<int, int>{{0, 4}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(game->CitizensOnLand(), 12);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "S2G8_LIE_INC");
    ASSERT_EQ(body["conceptAttempts"].size(), static_cast<size_t>(expectedAttempts));
    std::map<std::string, int> byCard;
    for (const auto& a : body["conceptAttempts"]) {
        EXPECT_TRUE(a["success"].get<bool>());
        ++byCard[a["achievementCardSlug"].get<std::string>()];
    }
    EXPECT_EQ(drops, 11);
    // Each drop records every value of its board, the good and the bad ones shown with it.
    EXPECT_EQ(byCard, (std::map<std::string, int>{{"UAC_RPIS", 13}, {"UAC_RPES", 19}}));
}

}  // namespace
}  // namespace inclusiontest
