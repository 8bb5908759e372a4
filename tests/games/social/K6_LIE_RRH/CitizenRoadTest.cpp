// The good citizen from its portal, played as a person does: the helper walked by a tap to
// the first citizen on a wheelchair, the magic-word question answered wrong, then right; by
// the zeppelin the wheelchair pushed to the two citizens in the way, who step aside for the
// excuse-me word.
#include <set>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include "companion/movement/CharacterMovementSimple.h"
#include "core/bundles/BundleAssets.h"
#include "games/social/K6_LIE_RRH/K6_LIE_RRH.h"
#include "games/social/K6_LIE_RRH/K6_LIE_RRHScene.h"
#include "support/activity/ActivityRoadFixture.h"
#include "widgets/scene/ActionOnTrigger.h"

namespace citizentest {
namespace {

using namespace engine;
using namespace vandoria;

class CitizenRoadTest : public activitysupport::ActivityRoadTest {
protected:
    CitizenRoadTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K6_LIE_RRH::CODE, K6_LIE_RRHScene::Build);
        Random::InitState(SEED);
        VFS::bundleSource = BundleAsset;
    }
    static constexpr int SEED = 2;
    static Vector2 OnScreen(const Vector3& world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    std::vector<Button*> Buttons() const {
        std::vector<Button*> out;
        for (const auto& b : game->buttons)
            if (b && b->activeSelf()) out.push_back(b->GetComponent<Button>());
        return out;
    }
    Button* ButtonOf(bool right, const std::string& word) const {
        for (size_t i = 0; i < 4; ++i)
            if ((game->optionsIds[i] == word) == right) return game->buttons[i]->GetComponent<Button>();
        return nullptr;
    }
    Ref<K6_LIE_RRH> game;
};

TEST_F(CitizenRoadTest, ATapWalksTheHelperToTheWheelchairItsWordIsAnsweredWrongThenRightAndExcuseMeClearsTheWay) {
    game = OpenGame<K6_LIE_RRH>(K6_LIE_RRH::CODE);
    ASSERT_TRUE(game);
    EXPECT_EQ(host->bar->toWin, 5);
    // The seed's order starts with a citizen on a wheelchair.
    const int first = game->charactersToHelp[0];
    ASSERT_TRUE(first == 0 || first == 2 || first == 4) << first;
    EXPECT_EQ(game->helpedCharacters, 1);
    EXPECT_EQ(game->raining, first == 0) << "rain only with the stairs first";
    Seconds(1.0f);
    CharacterMovementSimple* helper = game->companionMvmtScr[static_cast<size_t>(first)].get();
    ASSERT_TRUE(helper && helper->enabled());
    GameObject* wheelchair = first == 0   ? game->companionOnWheelchair1.get()
                             : first == 2 ? game->companionOnWheelchair2.get()
                                          : game->companionOnWheelchair3.get();
    ASSERT_TRUE(wheelchair);
    Tap(OnScreen(wheelchair->transform()->position()));
    ASSERT_TRUE(StepUntil([&] { return !game->continueGameflow; }, 64 * 10))
        << "the helper never reached the wheelchair";
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Buttons().size() != 4u) return false;
            for (Button* b : Buttons())
                if (!b->interactable) return false;
            return true;
        },
        64 * 20))
        << "the words never came";
    // Four words in four of the seven colours.
    const auto colours = ViewManager::instance->GetBackgroundColors();
    std::set<int> used;
    for (size_t i = 0; i < 4; ++i) {
        const int c = game->lastColours[i];
        ASSERT_GE(c, 0);
        ASSERT_LT(c, 7);
        used.insert(c);
        EXPECT_EQ(game->buttons[i]->GetComponent<Graphic>()->color, colours[static_cast<size_t>(c)]);
        EXPECT_EQ(game->buttons[i]->GetComponentInChildren<Text>(true)->text,
                  DataManager::GetTextWords(game->optionsIds[i]));
    }
    EXPECT_EQ(used.size(), 4u);

    const std::string right = first == 2 ? "magic_word_please" : "magic_word_help";
    Tap(ButtonOf(false, right));
    Seconds(1.0f);
    ASSERT_EQ(host->attempts.size(), 1u);
    EXPECT_EQ(host->attempts[0].conceptSlug, right) << "a wrong press counts under the right word";
    EXPECT_FALSE(host->attempts[0].success);
    EXPECT_EQ(Buttons().size(), 4u) << "the buttons stay";
    EXPECT_FALSE(game->continueGameflow);

    Tap(ButtonOf(true, right));
    Seconds(2.0f);
    ASSERT_EQ(host->attempts.size(), 2u);
    EXPECT_EQ(host->attempts[1].achievementCardSlug, "UAC_RSACS");
    EXPECT_EQ(host->attempts[1].conceptSlug, right);
    EXPECT_TRUE(host->attempts[1].success);
    EXPECT_TRUE(game->continueGameflow);
    EXPECT_TRUE(Buttons().empty()) << "the buttons go after the right word";
    if (first != 4) return;

    // By the zeppelin: the helper takes the wheelchair's handles and pushes it toward the two
    // citizens in the way, who step aside once asked with the excuse-me word.
    ASSERT_TRUE(StepUntil([&] { return wheelchair->transform()->parent() == helper->transform(); }, 64 * 15))
        << "the helper never took the handles";
    Tap(OnScreen(game->zeppelinCitizenObstacleTrigger->transform()->position()));
    ASSERT_TRUE(StepUntil([&] { return !game->continueGameflow; }, 64 * 15)) << "the citizens were never met";
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Buttons().size() != 4u) return false;
            for (Button* b : Buttons())
                if (!b->interactable) return false;
            return true;
        },
        64 * 20));
    EXPECT_TRUE(game->zeppelinCitizen1->gameObject()->activeSelf());
    Tap(ButtonOf(true, "magic_word_excuse_me"));
    Seconds(7.0f);
    ASSERT_EQ(host->attempts.size(), 3u);
    EXPECT_EQ(host->attempts[2].conceptSlug, "magic_word_excuse_me");
    EXPECT_TRUE(host->attempts[2].success);
    EXPECT_FALSE(game->zeppelinCitizen1->gameObject()->activeSelf()) << "the citizens walked away";
    EXPECT_FALSE(game->zeppelinCitizen2->gameObject()->activeSelf());
}

}  // namespace
}  // namespace citizentest
