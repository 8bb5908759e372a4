// Visual patterns from its portal to the finish screen, by taps on the icon buttons.
#include <map>
#include <set>

#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "games/visual/K5_MVL_VPR/PatternFixture.h"
#include "support/LoopbackServer.h"

namespace patterntest {
namespace {

// The level a type's picture belongs to, by the type's name.
int LevelOf(const K5_MVL_VPR& game, const std::string& type) {
    for (size_t l = 0; l < game.optionsByLevel.size(); ++l)
        for (const auto& p : game.optionsByLevel[l])
            if (VisualRecognitionTypeName(p.type) == type) return static_cast<int>(l);
    return -1;
}

TEST_F(PatternTest, TwelvePicturesInFourLevelsFinishOnlyFromNextAndSendTheAttempt) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(ActivityManager::activityIntelligence, "VIS");
    EXPECT_EQ(host->bar->toWin, 12);
    const size_t buttonsByLevel[4] = {3, 4, 6, 6};
    std::vector<std::string> expected;  // concept and success of each press, in order
    std::vector<bool> success;
    std::map<int, std::set<VisualRecognitionType>> askedByLevel;
    for (int question = 0; question < 12; ++question) {
        const int level = question / 3;
        UntilButtons();
        ASSERT_EQ(game->level, level);
        const std::string asked = VisualRecognitionTypeName(game->currentOption.type);
        // The picture asked, alone in its holder once the cross-fade is over.
        Transform* holder = game->pictureHolderImage->transform()->parent();
        ASSERT_EQ(holder->childCount(), 1) << "question " << question;
        EXPECT_EQ(game->pictureHolderImage->gameObject()->name, "Image");
        EXPECT_FLOAT_EQ(game->pictureHolderImage->color.a, 1.0f);
        ASSERT_TRUE(game->pictureHolderImage->sprite) << game->currentPictureName;
        EXPECT_EQ(game->pictureHolderImage->sprite->name, K5_MVL_VPR::FileName(game->currentPictureName));
        askedByLevel[level].insert(game->currentOption.type);
        EXPECT_EQ(LevelOf(*game, asked), level);
        const auto buttons = Buttons();
        ASSERT_EQ(buttons.size(), buttonsByLevel[level]) << "question " << question;
        int fromOtherLevels = 0;
        std::set<std::string> shown;
        for (ClickUI* b : buttons) {
            shown.insert(b->buttonId);
            fromOtherLevels += LevelOf(*game, b->buttonId) != level;
        }
        EXPECT_EQ(shown.size(), buttons.size()) << "a type twice, question " << question;
        EXPECT_EQ(fromOtherLevels, level >= 2 ? 2 : 0) << "question " << question;
        if (question % 3 == 0) {
            // A wrong press: scored on the asked type, then the pressed button says its name.
            ClickUI* wrong = WrongButtons().front();
            Press(wrong);
            expected.push_back(asked);
            success.push_back(false);
            EXPECT_FALSE(Playing(wrong->audioClip));
            EXPECT_TRUE(StepUntil([&] { return Playing(wrong->audioClip); }, 64 * 3))
                << "no name after the wrong sound";
        }
        // The right press, then presses on every other button while it plays out: ignored.
        Press(RightButton());
        expected.push_back(asked);
        success.push_back(true);
        for (ClickUI* b : WrongButtons()) Press(b);
        EXPECT_EQ(host->attempts.size(), expected.size()) << "a press after the right one counted";
        EXPECT_EQ(host->bar->winned, question + 1);
    }
    for (const auto& [level, asked] : askedByLevel) EXPECT_EQ(asked.size(), 3u) << "level " << level;
    // The bar is full; the finish waits for the Next press.
    ASSERT_TRUE(StepUntil([&] { return NextShown(); }, 64 * 30)) << "the Next button never came";
    Seconds(2.0f);
    EXPECT_EQ(FinishScreen(), nullptr);
    TapNext();
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_MVL_VPR");
    ASSERT_EQ(body["conceptAttempts"].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& a = body["conceptAttempts"][i];
        EXPECT_EQ(a["achievementCardSlug"], "UAC_RCVPR") << i;
        EXPECT_EQ(a["conceptSlug"], expected[i]) << i;
        EXPECT_EQ(a["success"].get<bool>(), success[i]) << i;
    }
}

}  // namespace
}  // namespace patterntest
