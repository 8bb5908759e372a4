// Find-by-criteria from its portal to the finish screen, by turning the view with drags.
#include <algorithm>
#include <map>
#include <set>

#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "games/visual/K5_MVL_VFR/CriteriaFixture.h"
#include "support/LoopbackServer.h"

namespace criteriatest {
namespace {

// Plays the whole activity, all twelve stages in a row, and checks what reached the server. Before
// each solve it builds the attempts implied by the criteria the game holds, since the next pass of
// the loop already reads the following stage. After the finish screen the per-stage lists are
// flattened and compared, index by index, with the one recorded PUT, so order matters as much as
// content.
TEST_F(CriteriaTest, TwelveStagesChosenByLookingFinishTheActivityAndSendTheirAttempts) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game);
    EXPECT_EQ(ActivityManager::activityIntelligence, "VIS");
    EXPECT_EQ(host->bar->toWin, 12);
    // What each stage asks, as the icons show it, and the attempts it should send.
    std::vector<std::vector<ZukaConceptAttempt>> expected;
    for (int stage = 0; stage < 12; ++stage) {
        ASSERT_TRUE(game) << "the game ended early at stage " << stage;
        // Three stages share a level, so stage 7 must be on level 2.
        ASSERT_EQ(game->currentLevel, stage / 3);
        ASSERT_EQ(game->current.size(), 5u);
        const int level = stage / 3;
        EXPECT_NE(std::find(game->levels[level].shapes.begin(), game->levels[level].shapes.end(), game->correctShape),
                  game->levels[level].shapes.end());
        if (level == 0) {
            EXPECT_EQ(game->correctColor, -1) << "a colour asked on the first level";
        }
        std::vector<ZukaConceptAttempt> asked;
        // The order colour, shape, pattern is part of the expectation: a stage asking all three
        // adds three entries, one asking only a shape adds one.
        if (!game->currentColor.empty()) asked.emplace_back("UAC_REC", game->currentColor, true);
        asked.emplace_back("UAC_REF", game->currentShape, true);
        if (!game->currentPattern.empty()) asked.emplace_back("UAC_REP", game->currentPattern, true);
        expected.push_back(asked);
        // The icons shown: one per criterion, in a centred row.
        int shown = 0;
        for (const auto& icon : game->icons) shown += icon->activeSelf();
        EXPECT_EQ(shown, static_cast<int>(asked.size())) << "stage " << stage;
        SolveStage();
        EXPECT_EQ(host->bar->winned, stage + 1);
        // Only the twelfth win may report the bar as finished; an earlier true fails here.
        EXPECT_EQ(host->bar->Finish(), stage == 11);
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    // Has to hold before puts[0] is read, and shows that the attempts of all stages travel in one
    // request.
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_MVL_VFR");
    std::vector<ZukaConceptAttempt> want;
    for (const auto& s : expected) want.insert(want.end(), s.begin(), s.end());
    ASSERT_EQ(body["conceptAttempts"].size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const auto& a = body["conceptAttempts"][i];
        EXPECT_EQ(a["achievementCardSlug"], want[i].achievementCardSlug) << i;
        EXPECT_EQ(a["conceptSlug"], want[i].conceptSlug) << i;
        EXPECT_TRUE(a["success"].get<bool>()) << i;
    }
}

}  // namespace
}  // namespace criteriatest
