// Connect emotions from its portal to the finish screen, by lines drawn with a finger.
#include <map>

#include "engine/core/Ascii.h"
#include "engine/ui/Image.h"

#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "games/social/K7_LIA_CFE/ConnectFixture.h"
#include "support/LoopbackServer.h"
#include "util/behaviours/PlayRandomAudioClipButton.h"

namespace connecttest {
namespace {

// Plays all six boards in one run, with a deliberate miss on each of the first two, and holds the
// bar's count after each board against the attempts in the one PUT that the loopback server
// records.
TEST_F(ConnectTest, SixBoardsOfThreePairsFinishAndSendOneAttemptWithTheMissedLines) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(ActivityManager::activityIntelligence, "INTRA");
    // Six boards of three pairs: 6 * 3 = 18.
    EXPECT_EQ(host->bar->toWin, 18);
    std::vector<std::string> missed;
    for (int board = 0; board < 6; ++board) {
        UntilBoard(board);
        // Two boards share a level, by integer division: boards 0 and 1 give 0, boards 2 and 3
        // give 1, boards 4 and 5 give 2.
        EXPECT_EQ(game->level, board / 2) << "board " << board;
        const std::string first = game->leftRelationPoints[0]->pointId;
        // Both deliberate misses below start at left point 0, so its emotion is the one expected
        // to be charged. The key, card then space then id, must keep the form of the keys built
        // from the sent body further down.
        if (board < 2) missed.push_back(K7_LIA_CFE::CardOf(first) + " " + first);
        if (board == 0) {
            // Released on empty space, between the columns under the rows.
            Drag(CentreOf(game->leftRelationPoints[0].get()), Vector2(640, 60));
        }
        if (board == 1) {
            // Dropped on a point of its own column.
            Join(game->leftRelationPoints[0].get(), game->leftRelationPoints[2].get());
        }
        if (board == 2) {
            // The right column holds the emotions' symbols, each alone in its holder.
            for (int i = 0; i < 3; ++i) {
                Transform* item = RightItemOf(i);
                ASSERT_TRUE(item) << "row " << i;
                Transform* image = item->Find("Image");
                ASSERT_TRUE(image);
                auto sprite = image->gameObject()->GetComponent<Image>()->sprite;
                ASSERT_TRUE(sprite);
                EXPECT_EQ(sprite->name, "icon_relation_" + Ascii::ToLower(game->leftRelationPoints[i]->pointId));
            }
        }
        if (board == 4) {
            // The right column's sound buttons: a tap plays one of its emotion's two sounds.
            Transform* button = RightItemOf(0);
            ASSERT_TRUE(button);
            auto* sounds = button->gameObject()->GetComponent<PlayRandomAudioClipButton>();
            ASSERT_TRUE(sounds);
            ASSERT_EQ(sounds->clips.size(), 2u);
            Tap(CentreOf(button->GetComponent<RectTransform>()));
            ASSERT_TRUE(sounds->lastClip) << "the tap played nothing";
            // Either of the two clips may have played, so the check looks for the emotion's name
            // inside the clip's name, with both in lower case.
            EXPECT_NE(Ascii::ToLower(sounds->lastClip->name).find(Ascii::ToLower(first)), std::string::npos);
        }
        // The bar counts on across the boards, so each one is measured from its own start: board 2
        // begins at 6 and must end at 9.
        const int before = host->bar->winned;
        for (int i = 0; i < 3; ++i) {
            JoinLeft(i);
            Seconds(0.25f);
        }
        EXPECT_EQ(host->bar->winned, before + 3) << "board " << board;
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K7_LIA_CFE");
    // 18 joins plus the 2 misses of boards 0 and 1.
    ASSERT_EQ(body["conceptAttempts"].size(), 20u);
    std::map<std::string, int> right, wrong;
    for (const auto& a : body["conceptAttempts"]) {
        const std::string key = a["achievementCardSlug"].get<std::string>() + " " + a["conceptSlug"].get<std::string>();
        (a["success"].get<bool>() ? right : wrong)[key] += 1;
    }
    // Every emotion three times right, under its card.
    EXPECT_EQ(right, (std::map<std::string, int>{{"UAC_RSEP HAPPY", 3},
                                                 {"UAC_RSEP SURPRISED", 3},
                                                 {"UAC_RSEN SAD", 3},
                                                 {"UAC_RSEN ANGRY", 3},
                                                 {"UAC_RSEN FEAR", 3},
                                                 {"UAC_RSEN DISGUSTED", 3}}));
    // Both boards may open with the same emotion; the two misses then share one key with a count
    // of 2, which is why they are tallied.
    std::map<std::string, int> expectedWrong;
    for (const auto& m : missed) expectedWrong[m] += 1;
    // Comparing whole maps also fails on a wrong attempt under a key that was not missed on
    // purpose.
    EXPECT_EQ(wrong, expectedWrong);
}

}  // namespace
}  // namespace connecttest
