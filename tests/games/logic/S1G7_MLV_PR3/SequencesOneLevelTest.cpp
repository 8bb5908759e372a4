// S1G7_MLV_PR3 played as a child does.
#include "games/logic/S1G7_MLV_PR3/S1G7_MLV_PR3.h"
#include "games/logic/common/sequences/SequencesFixture.h"

namespace sequencestest {
namespace {

class PR3Test : public SequencesTest {
protected:
    PR3Test() { SceneRegistry::Register(S1G7_MLV_PR3::CODE, S1G7_MLV_PR3::Build); }
};

// One level, no activity information: nothing recorded, and no finish view to save the
// host's leftovers.
TEST_F(PR3Test, TheOneLevelSetRecordsAndSavesNothing) {
    host->attempts.push_back({"UAC_LEFTOVER", "1", true});  // what an earlier activity left
    Debug::Capture log;
    ASSERT_TRUE(Load<S1G7_MLV_PR3>(S1G7_MLV_PR3::CODE));
    EXPECT_EQ(host->bar->toWin, 1);
    Win();
    Seconds(6.0f);
    EXPECT_EQ(host->bar->winned, 1);
    EXPECT_EQ(host->attempts.size(), 1u) << "a run was recorded";
    EXPECT_FALSE(ActivityManager::activityFinished) << "the finish view would save the leftovers";
    EXPECT_TRUE(log.Contains("loaded no activity"));
}

}  // namespace
}  // namespace sequencestest
