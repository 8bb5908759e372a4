// The ecosystems game's questions: the draw over seeds, and a count the draw cannot fill.
#include <set>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "games/nature/K6_LNL_AEC/EcosystemFixture.h"

namespace ecosystemtest {
namespace {

TEST_F(EcosystemTest, OverSeedsTheFirstFiveVisitEveryPlaceAndNoPlaceOrAnimalComesTwiceInARow) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Random::InitState(seed);
        GameObject* go = GameObject::Create("draw");
        go->SetActive(false);  // the draw alone, without the game's set-up
        auto* draw = go->AddComponent<K6_LNL_AEC>();
        draw->PrepareOptionsToPlay();
        const auto& q = draw->optionsToPlay;
        ASSERT_EQ(q.size(), 9u) << "seed " << seed;
        // Questions 1 to 5 must fill a set of five, so one repeated place among them leaves it at
        // four and fails.
        std::set<Ecosystem> firstFive;
        std::set<std::string> animals;
        for (size_t i = 0; i < q.size(); ++i) {
            if (i < 5) firstFive.insert(q[i].ecosystem);
            animals.insert(q[i].modelId);
            // The guard keeps i - 1 from wrapping below zero. The check at i = 5 also covers the
            // seam between the first five and the last four, which the two sets cannot see.
            if (i > 0) EXPECT_NE(q[i].ecosystem, q[i - 1].ecosystem) << "seed " << seed << ", questions " << i << ", " << i + 1;
        }
        EXPECT_EQ(firstFive.size(), 5u) << "seed " << seed;
        std::set<Ecosystem> lastFour;
        for (size_t i = 5; i < 9; ++i) lastFour.insert(q[i].ecosystem);
        EXPECT_EQ(lastFour.size(), 4u) << "seed " << seed;
        EXPECT_EQ(animals.size(), 9u) << "seed " << seed;
        Destroy(go);
        Frames(1);
    }
}

TEST_F(EcosystemTest, TenQuestionsAreLoweredToNineWithALogLineAndTheGamePlays) {
    Debug::Capture log;
    // This is a static count, so it has to be set before Open; the fixture puts it back to 9 in
    // its constructor and destructor, and no other test inherits the 10.
    K6_LNL_AEC::questionsToPlay = 10;
    Open();
    EXPECT_EQ(K6_LNL_AEC::questionsToPlay, 9);
    EXPECT_TRUE(log.Contains("10 questions lowered to 9"));
    EXPECT_EQ(host->bar->toWin, 9);
    EXPECT_EQ(game->optionsToPlay.size(), 9u);
    UntilButtons();
    // The lowered game still starts on the two-button layout of a first question.
    EXPECT_EQ(Buttons().size(), 2u);
}

}  // namespace
}  // namespace ecosystemtest
