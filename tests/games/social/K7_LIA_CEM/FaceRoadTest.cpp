// Create-a-face from its portal to the finish screen, by drags and taps.
#include <map>
#include <set>

#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "games/social/K7_LIA_CEM/FaceFixture.h"
#include "support/LoopbackServer.h"

namespace facetest {
namespace {

TEST_F(FaceTest, NineFacesInThreeLevelsFinishOnTheNinthNextAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game);
    EXPECT_EQ(ActivityManager::activityIntelligence, "INTRA");
    EXPECT_EQ(host->bar->toWin, 9);
    // Indexed by face / 3 in whole numbers: faces 0 to 2 read 3, faces 3 to 5 read 4 and faces 6
    // to 8 read 6.
    const size_t perLevel[3] = {3, 4, 6};
    // Counts the deliberate mistakes, two by the end, which the sent attempts must include on top
    // of the right halves.
    int wrong = 0;
    for (int face = 0; face < 9; ++face) {
        UntilButtons();
        EXPECT_EQ(Items().size(), perLevel[face / 3]) << "face " << face;
        if (face / 3 == 2) {
            // Six buttons: both right halves and one half of four of the five other emotions.
            std::set<std::string> others;
            for (DragUI* d : Items())
                if (d != RightItem(true) && d != RightItem(false)) others.insert(d->targetObjectName);
            EXPECT_EQ(others.size(), 4u) << "face " << face;
            EXPECT_EQ(others.count(FaceExpressionName(game->currentOption.faceID)), 0u);
        }
        if (face == 0) {
            // The right face's top half on the bottom outline is wrong and goes home.
            DragUI* topItem = RightItem(true);
            const Vector2 home = CentreOf(topItem);
            DropOn(topItem, false);
            ++wrong;
            EXPECT_EQ(game->currentFacePartsDropped, 0);
            // There is no wait after the drop, so the item must be back within a pixel by the time
            // the drag returns.
            EXPECT_LT(Vector2(CentreOf(topItem) - home).magnitude(), 1.0f);
        }
        if (face == 4) {
            // The distractor belongs to neither half of the current face, so it is wrong on either
            // outline, and the face must still be buildable afterwards.
            DropOn(Distractor(), true);
            ++wrong;
        }
        BuildFace();
        // Checked before Next is tapped: the step comes from completing the face, not from the
        // button.
        EXPECT_EQ(host->bar->winned, face + 1);
        TapNext();
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K7_LIA_CEM");
    // Nine faces of two halves make 18, and the two mistakes bring it to 20.
    ASSERT_EQ(body["conceptAttempts"].size(), 18u + wrong);
    std::map<std::string, int> rightByCard;
    int failures = 0;
    for (const auto& a : body["conceptAttempts"]) {
        if (a["success"].get<bool>())
            ++rightByCard[a["achievementCardSlug"].get<std::string>()];
        else
            ++failures;
    }
    EXPECT_EQ(failures, wrong);
    std::set<std::string> cards;
    for (const auto& [card, n] : rightByCard) {
        cards.insert(card);
        // Both halves of a face count for the same card. Six emotions come once and three of them
        // again, so three cards hold 2 and three hold 4, 18 in all.
        EXPECT_EQ(n % 2, 0) << card << ": two right halves per face";
    }
    EXPECT_EQ(cards,
              (std::set<std::string>{"UAC_CMEGF", "UAC_CMEGT", "UAC_CMEGTE", "UAC_CMEGS", "UAC_CMEGI", "UAC_CMEGA"}));
}

}  // namespace
}  // namespace facetest
