// The right colour from its portal to the finish screen, by presses and strokes.
#include <set>

#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "games/visual/K5_LVN_DCC/ColourFixture.h"
#include "support/LoopbackServer.h"

namespace colourtest {
namespace {

// Plays eight pictures with one deliberate wrong press on the first, so nine presses must come
// back as nine concept attempts inside a single PUT.
TEST_F(ColourTest, EightPicturesTwoPerLevelFinishAndSendOneAttemptPerPress) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game);
    EXPECT_EQ(ActivityManager::activityIntelligence, "VIS");
    EXPECT_EQ(host->bar->toWin, 8);
    std::set<std::string> shown;
    std::vector<std::string> asked;
    int presses = 0;
    for (int picture = 0; picture < 8; ++picture) {
        // Integer division gives two pictures a level: 0 and 1 are level 0, 6 and 7 are level 3.
        ASSERT_EQ(game->levelId, picture / 2);
        shown.insert(game->Current().id);
        UntilRow();
        // Read before any press, while it still names this picture's colour; upper case matches
        // the card slug's ending.
        asked.push_back(Ascii::ToUpper(ColorButton::nameCorrectOption));
        if (picture == 0) {
            Press(AWrong());
            ++presses;
        }
        // Waits for the row again first, so the right press also works after a wrong one.
        DoPicture();
        ++presses;
        EXPECT_EQ(host->bar->winned, picture + 1);
        // Progress back at zero marks the next picture, which the loop's top reads at once; the
        // eighth has no successor.
        if (picture < 7) ASSERT_TRUE(StepUntil([&] { return game->drawer->progress() == 0.0f; }, 64 * 5));
    }
    // The set drops duplicates, so eight means no picture came twice.
    EXPECT_EQ(shown.size(), 8u);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_LVN_DCC");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), static_cast<size_t>(presses));
    // The wrong press is scored on the asked colour's card.
    EXPECT_EQ(attempts[0]["achievementCardSlug"], "UAC_IAC_" + asked[0]);
    // Attempts keep press order: the wrong one, then the right one on the same picture.
    EXPECT_FALSE(attempts[0]["success"].get<bool>());
    EXPECT_TRUE(attempts[1]["success"].get<bool>());
}

}  // namespace
}  // namespace colourtest
