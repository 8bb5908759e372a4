// The pictures the visual-patterns game asks, over many draws.
#include <set>

#include "games/visual/K5_MVL_VPR/PatternFixture.h"

namespace patterntest {
namespace {

// Draws three pictures from level 1 under each of 60 seeds, expecting three different types every
// time and a single resolved picture name without a comma. The spiral's names are gathered across
// all seeds, since one run cannot show both.
TEST_F(PatternTest, ALevelAsksThreeDifferentPicturesAndTheSpiralShowsEitherOfItsNames) {
    Open();
    std::set<std::string> spiralNames;
    for (int seed = 0; seed < 60; ++seed) {
        Random::InitState(seed);
        game->level = 1;
        // Each seed starts with every picture of the level unplayed, independent of the draws
        // before.
        for (auto& p : game->optionsByLevel[1]) p.played = false;
        std::set<VisualRecognitionType> asked;
        for (int i = 0; i < 3; ++i) {
            game->PrepareOptionsToPlay();
            asked.insert(game->currentOption.type);
            EXPECT_NE(game->currentPictureName.find("picture_"), std::string::npos);
            EXPECT_EQ(game->currentPictureName.find(','), std::string::npos) << game->currentPictureName;
            if (game->currentOption.type == VisualRecognitionType::SPIRAL) spiralNames.insert(game->currentPictureName);
        }
        EXPECT_EQ(asked.size(), 3u) << "seed " << seed;
    }
    EXPECT_EQ(spiralNames, (std::set<std::string>{"picture_spiral", "picture_spiral-1"}));
}

}  // namespace
}  // namespace patterntest
