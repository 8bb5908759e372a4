// The board builder's route rounds in the frame loop, its camera fit and the characters'
// turns.
#include "games/logic/common/coding/CodingWorldCreator.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"

namespace {

using namespace engine;
using vandoria::CodingWorldCreator;

// Each test starts with one tagged orthographic camera and one creator, and sets up its own levels
// or board.
class CodingWorldCreatorTest : public testsupport::EngineTest {
protected:
    CodingWorldCreatorTest() {
        GameObject* c = GameObject::Create("Main Camera");
        c->tag = "MainCamera";
        camera = c->AddComponent<Camera>();
        camera->orthographic = true;
        // With a 60 degree pitch the camera doesn't stand straight above the point it looks at, so
        // the framing test has to follow its forward vector down to the board.
        c->transform()->SetEulerAngles(Vector3(60, 0, 0));
        creator = GameObject::Create("World")->AddComponent<CodingWorldCreator>();
    }
    Camera* camera = nullptr;
    CodingWorldCreator* creator = nullptr;
};

TEST_F(CodingWorldCreatorTest, ALevelWithAPathIsLaidInItsFirstFrame) {
    Random::InitState(5);
    Debug::Capture log;
    // No frame is stepped before the checks below: starting the coroutine runs its first round at
    // once, and a level that can be laid is done within it.
    creator->StartCoroutine(creator->LoadWorldDataByRoute("R R U U L"));
    EXPECT_TRUE(creator->worldDataCreated);
    EXPECT_TRUE(log.Contains("World Data Created"));
    // Five moves give six tiles, because the start tile counts too.
    ASSERT_EQ(creator->tilesInstanceSequence.size(), 6u);
    const Vector2 start = creator->tilesInstanceSequence.front();
    // The matrix is indexed by row first, so y comes before x; "1" marks the start tile.
    EXPECT_EQ(creator->worldMatrix[static_cast<size_t>(start.y)][static_cast<size_t>(start.x)], "1");

    creator->levels = {"R R U U L", "D D D L R"};
    // Repeated moves collapse to one entry in order of first appearance: "D D D L R" gives D, L,
    // R.
    EXPECT_EQ(creator->GetLevelDirections(0), (std::vector<std::string>{"R", "U", "L"}));
    EXPECT_EQ(creator->GetLevelDirections(1), (std::vector<std::string>{"D", "L", "R"}));
}

// No path, or a token other than the four moves: three errors per round, a new round each
// second, and the board never made.
TEST_F(CodingWorldCreatorTest, ALevelWithoutAPathRetriesEverySecondAndNeverCompletes) {
    // "R L" steps back onto its own start tile, "X" is no move, the empty level has none, and the
    // doubled space in "R  R" is enough to fail a level of otherwise valid moves.
    for (const char* level : {"R L", "X", "", "R  R"}) {
        Random::InitState(2);
        Debug::Capture log;
        creator->StartCoroutine(creator->LoadWorldDataByRoute(level));
        EXPECT_EQ(log.Count("Route generation failed"), 1u) << level;
        EXPECT_EQ(log.Count("Please review the directions"), 1u) << level;
        EXPECT_EQ(log.Count("Trying to create world data again"), 1u) << level;
        // Rounds fall at 0, 1, 2 and 3 seconds, so 3.5 seconds hold four failures but only three
        // retries, which is the count of the "Creating World Data" line.
        player->RunFor(3.5f);
        EXPECT_FALSE(creator->worldDataCreated) << level;
        EXPECT_EQ(log.Count("Creating World Data"), 3u) << level;
        EXPECT_EQ(log.Count("Route generation failed"), 4u) << level;
        // The retries don't end by themselves; left running, they would log into the next level's
        // capture and spoil its counts.
        creator->StopAllCoroutines();
    }
}

TEST_F(CodingWorldCreatorTest, TheCameraFramesTheBoardAtEitherAspect) {
    // Tiles at the board's origin and at row 7, column 5: 8.602 units apart.
    std::vector<std::vector<std::string>> board(8, std::vector<std::string>(6));
    board[0][0] = "1";
    board[3][2] = "3";
    board[7][5] = "2";
    Vector3 low, high;
    CodingWorldCreator::CameraCorners(board, low, high);
    EXPECT_EQ(low, Vector3(0, 0, 0));
    EXPECT_EQ(high, Vector3(5, 0, 7));
    struct Case {
        // The expected size is the corner distance, the root of 5 * 5 + 7 * 7, plus a margin that
        // shrinks from 1.0 at the base aspect to 0.2811 at 2.0.
        float aspect, size;
    } cases[] = {{CodingWorldCreator::BASE_ASPECT, 8.6023f + 1.0f}, {2.0f, 8.6023f + 0.2811f}};
    for (const Case& c : cases) {
        camera->SetAspect(c.aspect);
        creator->SetCameraPosition(low, high);
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3f) << c.aspect;
        // Ten units along the view must land on the midpoint of the two corners, (2.5, 0, 3.5).
        const Vector3 p = camera->transform()->position() + camera->transform()->forward() * 10.0f;
        EXPECT_NEAR(p.x, 2.5f, 1e-4f);
        EXPECT_NEAR(p.y, 0.0f, 1e-4f);
        EXPECT_NEAR(p.z, 3.5f, 1e-4f);
    }
    // A short board ("R R": three tiles in a row) keeps the least size.
    std::vector<std::vector<std::string>> row{{"1", "4", "2"}};
    CodingWorldCreator::CameraCorners(row, low, high);
    creator->SetCameraPosition(low, high);
    EXPECT_FLOAT_EQ(camera->orthographicSize, CodingWorldCreator::MIN_ORTHOGRAPHIC_SIZE);
}

TEST_F(CodingWorldCreatorTest, CharactersTakeTurnsFromTheSecondTemplate) {
    std::vector<int> three, one;
    for (int i = 0, a = 0, b = 0; i < 4; ++i) {
        // Each result is fed back in as the current index, so starting from 0 the second template
        // comes first and the index wraps after the last; a single template stays at 0.
        three.push_back(a = CodingWorldCreator::NextPlayerIndex(a, 3));
        one.push_back(b = CodingWorldCreator::NextPlayerIndex(b, 1));
    }
    EXPECT_EQ(three, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(one, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
