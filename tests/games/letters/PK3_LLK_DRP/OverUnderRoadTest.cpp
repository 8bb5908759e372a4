// The over-and-under game from its portal to the finish screen, every toy dragged by a
// finger, its attempts sent to the back end over loopback.
#include <set>

#include "activity/bar/ActivityBar.h"
#include "games/letters/PK3_LLK_DRP/OverUnderFixture.h"
#include "support/LoopbackServer.h"

namespace overundertest {
namespace {

TEST_F(OverUnderTest, EightDraggedToysFinishTheGameAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game->soundVfs.useAB && game->prefabVfs.useAB) << "the content comes from the activity's bundle";
    ASSERT_TRUE(game->room);
    EXPECT_EQ(host->bar->toWin, 8);
    std::vector<std::string> concepts;
    for (int round = 1; round <= 8; ++round) {
        UntilRound(round);
        const PK3_LLK_DRP::Option& o = Current();
        // Toys per place: the chair one, the shelf two (the reference and the one to move),
        // the table two, the bed three, all of them of the place's candidates.
        EXPECT_EQ(static_cast<int>(Shown().size()), o.place->n) << o.place->view;
        concepts.push_back(PK3_LLK_DRP::idCard);
        EXPECT_EQ(PK3_LLK_DRP::idCard, o.desc == "over" ? "AB" : "E");
        DropRight();
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_LLK_DRP");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 8u);
    for (size_t i = 0; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i]["achievementCardSlug"], "UAC_UOSP" + concepts[i]);
        EXPECT_EQ(attempts[i]["conceptSlug"], concepts[i]);
        EXPECT_TRUE(attempts[i]["success"].get<bool>());
    }
}

}  // namespace
}  // namespace overundertest
