// A level on the coding scene its builder makes, played as a child does: blocks dragged
// into the bar, the play button tapped, the character walking the board. The portal wins
// (blocks after it not run), a step off the path falls, a short program is carried back.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "games/logic/common/coding/CodingScene.h"
#include "support/UITestSupport.h"

namespace vandoria {
namespace {

using engine::InputSimulator;
using engine::Vector2;
using engine::Vector3;

const std::string R = "MOVE_RIGHT", U = "MOVE_UP";

class CodingBoardTest : public uitest::UITest {
protected:
    CodingBoardTest() {
        engine::Screen::SetResolution(1280, 800);
        engine::Random::InitState(9);
        parts = ActivitySceneBuilder::Build();
        manager = CodingScene::Build(parts);
        manager->successSequenceEvent = [this] { Event("success"); };
        manager->wrongSequenceEvent = [this] { Event("wrong"); };
        manager->levelsCompletedEvent = [this] { Event("completed"); };
        Frames(2);
    }
    CodingWorldCreator* World() const { return manager->worldCreator.get(); }
    CodingSequenceControl* Editor() const { return manager->sequenceControl.get(); }
    // Starts a level and waits until the character stands on the start tile.
    void Level(std::vector<std::string> levels, int level = 0) {
        World()->levels = std::move(levels);
        manager->StartGame(level);
        ASSERT_TRUE(player->RunUntil(
            [&] {
                auto p = World()->playerInstance;
                return p && std::abs(p->transform()->position().y) < 0.05f;
            },
            10.0f))
            << "the character never stood on the board: "
            << (World()->playerInstance ? World()->playerInstance->transform()->position().y : -999.0f) << " tiles "
            << World()->tilesInstanceSequence.size() << " created " << World()->worldDataCreated;
        Frames(16);
    }
    Vector2 Palette(const std::string& id) const {
        for (auto& e : Editor()->actionsSetup)
            if (CodingActionName(e.action) == id)
                return e.option->GetComponentInChildren<CodingActionOption>()
                    ->GetComponent<engine::RectTransform>()
                    ->GetScreenRect()
                    .center();
        return Vector2(-1, -1);
    }
    Vector2 Slot(int i) const { return Editor()->allActionsSlots[static_cast<size_t>(i)]->GetScreenRect().center(); }
    void Drag(Vector2 from, Vector2 to) {
        InputSimulator::PressFinger(0, from);
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
            InputSimulator::MoveFinger(0, from + (to - from) * (i / 6.0f));
            Frames(1);
        }
        InputSimulator::ReleaseFinger(0, to);
        Frames(2);
    }
    void Program(const std::vector<std::string>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) Drag(Palette(ids[i]), Slot(static_cast<int>(i)));
        ASSERT_EQ(Editor()->Program(), ids);
    }
    // The moves along the board's path, read from its walking order.
    std::vector<std::string> PathProgram() const {
        std::vector<std::string> out;
        const auto& seq = World()->tilesInstanceSequence;
        for (size_t i = 0; i + 1 < seq.size(); ++i) {
            const Vector2 d = seq[i + 1] - seq[i];
            out.push_back(d.x > 0 ? R : d.x < 0 ? "MOVE_LEFT" : d.y > 0 ? U : "MOVE_DOWN");
        }
        return out;
    }
    void PressPlay() { Tap(0, Editor()->playButton->GetComponent<engine::RectTransform>()->GetScreenRect().center()); }
    Vector3 Start() const { return World()->GetPlayerStartPoint() - Vector3(0, 2, 0); }

    void Event(const char* what) {
        events.push_back(what);
        times.push_back(engine::Time::time());
    }
    float Scale() const { return World()->playerInstance->transform()->localScale.x; }

    ActivityScene parts;
    CodingManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<float> times;  // of the events, in game time
};

TEST_F(CodingBoardTest, TheExactProgramReachesThePortalAndExtraBlocksAreNotRun) {
    Level({"R R U"});
    // Coins only on cube and narrow tiles; the character stands on the start tile.
    for (auto& row : World()->tilesInstances)
        for (auto& tile : row) {
            if (!tile) continue;
            const std::string type = tile->GetComponent<CodingTile>()->type;
            if (tile->transform()->Find("Coin")) EXPECT_TRUE(type == "3" || type == "4") << "a coin on tile " << type;
        }
    EXPECT_LT(Vector3::Distance(World()->playerInstance->transform()->position(), Start()), 0.1f);
    std::vector<std::string> program = PathProgram();
    program.push_back(program.back());  // one block past the portal
    Program(program);
    PressPlay();
    ASSERT_TRUE(player->RunUntil([&] { return !events.empty(); }, 15.0f)) << "the run never ended";
    EXPECT_EQ(events, (std::vector<std::string>{"success"}));
    EXPECT_TRUE(manager->successfulSequence);
    for (int i = 0; i < 3; ++i) {
        CodingActionOption* b = Editor()->runningActionsList[static_cast<size_t>(i)].get();
        EXPECT_EQ(b->runMark, 1) << i;
        EXPECT_TRUE(b->runStatus->activeSelf() && b->runStatusSuccessIcon->activeSelf()) << "no tick on block " << i;
        EXPECT_FLOAT_EQ(b->runStatus->transform()->localScale.x, 1.0f) << "the tick did not grow in";
    }
    EXPECT_EQ(Editor()->runningActionIndex, 2) << "the block after the portal ran";
    // The board is torn down and, past the last level, the game is told once.
    ASSERT_TRUE(player->RunUntil([&] { return events.size() > 1; }, 6.0f));
    EXPECT_EQ(events, (std::vector<std::string>{"success", "completed"}));
    // Two seconds, then the tiles' 1.5 s fall: the game is told about 3.5 s after the portal.
    EXPECT_NEAR(times[1] - times[0], 3.5f, 0.1f);
    EXPECT_TRUE(Editor()->Program().empty()) << "the bar is emptied after a win";
}

TEST_F(CodingBoardTest, AStepOffThePathFallsAndIsReportedOnce) {
    Level({"R R U"});
    const std::string wrong = PathProgram()[0] == R ? U : R;  // off the path at the first block
    Program({wrong});
    PressPlay();
    ASSERT_TRUE(player->RunUntil([&] { return !events.empty(); }, 15.0f)) << "no fall reported";
    EXPECT_EQ(events, (std::vector<std::string>{"wrong"}));
    EXPECT_EQ(manager->lvlRunningErrors, 1);
    EXPECT_EQ(Editor()->runningActionsList[0]->runMark, -1) << "the first block shows the error mark";
    EXPECT_TRUE(Editor()->runningActionsList[0]->runStatusErrorIcon->activeSelf());
    EXPECT_FALSE(Editor()->runningActionsList[0]->runStatusSuccessIcon->activeSelf());
    // Carried back to the start; the bar keeps the child's blocks.
    ASSERT_TRUE(player->RunUntil(
        [&] {
            return !World()->transportingPlayer &&
                   Vector3::Distance(World()->playerInstance->transform()->position(), Start()) < 0.2f;
        },
        6.0f));
    player->RunFor(3.0f);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(Editor()->Program(), (std::vector<std::string>{wrong}));
}

TEST_F(CodingBoardTest, AShortProgramIsCarriedBackWithoutACallback) {
    Level({"R R U"});
    std::vector<std::string> program = PathProgram();
    program.pop_back();  // one move short
    Program(program);
    PressPlay();
    // The palette fades out over 0.4 s while the program runs.
    player->RunFor(0.2f);
    EXPECT_NEAR(Editor()->optionsCanvas->alpha, 0.5f, 0.1f);
    player->RunFor(0.25f);
    EXPECT_FLOAT_EQ(Editor()->optionsCanvas->alpha, 0.0f);
    player->RunFor(2.05f);
    EXPECT_GT(Vector3::Distance(World()->playerInstance->transform()->position(), Start()), 0.8f)
        << "the character did not walk";
    player->RunFor(5.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_LT(Vector3::Distance(World()->playerInstance->transform()->position(), Start()), 0.2f) << "not carried back";
    EXPECT_EQ(Editor()->Program(), program);
    EXPECT_FLOAT_EQ(Editor()->optionsCanvas->alpha, 1.0f) << "the palette did not come back";
}

// Play with nothing in the bar: nothing moves; a second later the character is carried back
// (it shrinks away and comes back on the start tile); no callback.
TEST_F(CodingBoardTest, PlayWithAnEmptyBarCarriesTheCharacterBackAfterASecond) {
    Level({"R R U"});
    const float full = Scale();
    PressPlay();
    player->RunFor(0.95f);
    EXPECT_FLOAT_EQ(Scale(), full) << "the carry-back began early";
    EXPECT_LT(Vector3::Distance(World()->playerInstance->transform()->position(), Start()), 0.1f) << "it moved";
    player->RunFor(0.2f);
    EXPECT_LT(Scale(), full * 0.9f) << "no carry-back after a second";
    // The transport flash where the character vanishes.
    EXPECT_TRUE(World()->transporterParticles->IsAlive()) << "no transport flash";
    EXPECT_LT(Vector3::Distance(World()->transporterParticles->transform()->position(),
                                World()->playerInstance->transform()->position()),
              0.1f);
    player->RunFor(2.0f);
    EXPECT_NEAR(Scale(), full, 1e-3f);
    EXPECT_FALSE(World()->transportingPlayer);
    EXPECT_TRUE(Editor()->canvasGroup->blocksRaycasts) << "the editor is not back";
    EXPECT_TRUE(events.empty());
}

// A carry-back asked for while one runs (a fall at the end of a run) is dropped: the
// character comes back once, at its own size, with its capsule on again.
TEST_F(CodingBoardTest, ASecondCarryBackDuringOneIsDropped) {
    Level({"R R U"});
    const float full = Scale();
    auto* capsule = World()->playerInstance->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    const float radius = capsule->radius;
    World()->playerInstance->GetComponent<CharacterMovementSimple>()->DisableColliders();
    World()->StartCoroutine(World()->ReturnPlayerToStart(0));
    player->RunFor(0.3f);
    ASSERT_LT(Scale(), 0.05f) << "not shrunk away";
    World()->StartCoroutine(World()->ReturnPlayerToStart(0));
    player->RunFor(3.0f);
    EXPECT_NEAR(Scale(), full, 1e-3f) << "the second carry-back ran";
    EXPECT_FALSE(World()->transportingPlayer);
    EXPECT_TRUE(capsule->enabled()) << "the character came back without its capsule";
    EXPECT_FLOAT_EQ(capsule->radius, radius);
}

// Coins picked in a run that then falls (at its last block, while the run's own carry-back
// waits its second) do not come back to the board; the fall is still reported.
TEST_F(CodingBoardTest, CoinsPickedBeforeAFallStayGone) {
    Level({"R R R R U"});
    const auto& seq = World()->tilesInstanceSequence;
    auto tileAt = [&](Vector2 c) {
        return World()->tilesInstances[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)];
    };
    size_t k = 0;
    for (size_t i = 1; i + 1 < seq.size() && !k; ++i)
        if (tileAt(seq[i])->transform()->Find("Coin")) k = i;
    ASSERT_GT(k, 0u) << "no coin on the path with this seed";
    // Up to the coin's tile, then a step off the board.
    const std::vector<std::string> path = PathProgram();
    std::vector<std::string> program(path.begin(), path.begin() + static_cast<long>(k));
    const Vector2 here = seq[k];
    std::string off;
    const std::pair<std::string, Vector2> moves[] = {
        {R, {1, 0}}, {"MOVE_LEFT", {-1, 0}}, {U, {0, 1}}, {"MOVE_DOWN", {0, -1}}};
    for (const auto& [id, d] : moves) {
        const Vector2 c = here + d;
        const bool onBoard = c.x >= 0 && c.y >= 0 && c.y < static_cast<float>(World()->tilesInstances.size()) &&
                             c.x < static_cast<float>(World()->tilesInstances[0].size()) && tileAt(c);
        if (!onBoard && off.empty()) off = id;
    }
    ASSERT_FALSE(off.empty());
    program.push_back(off);
    Program(program);
    PressPlay();
    ASSERT_TRUE(player->RunUntil([&] { return !events.empty(); }, 20.0f))
        << "no fall; k " << k << " off " << off << " at " << World()->playerInstance->transform()->position().x << " "
        << World()->playerInstance->transform()->position().y << " "
        << World()->playerInstance->transform()->position().z << " here " << here.x << " " << here.y << " program "
        << program.size() << " ran " << Editor()->runningActionsList.size() << " transporting "
        << World()->transportingPlayer;
    EXPECT_EQ(events, (std::vector<std::string>{"wrong"}));
    EXPECT_GE(manager->coinsAcquired, 1) << "the coin was not picked";
    player->RunFor(5.0f);
    EXPECT_FALSE(tileAt(seq[k])->transform()->Find("Coin")) << "the coin came back";
}

}  // namespace
}  // namespace vandoria
