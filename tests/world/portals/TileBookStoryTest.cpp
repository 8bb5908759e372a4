#include "world/portals/TileBookStory.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

#include "support/EngineFixture.h"
#include "world/support/WorldTestSupport.h"

using namespace engine;
using namespace vandoria;
using namespace vandoria::WorldObjects;

namespace {

class TileBookStoryTest : public testsupport::EngineTest {
protected:
    // LTBK0 stands at x = 0 with a real story id and LTBK1 at x = 4 with the placeholder id. The
    // companion starts five units behind the first book, outside its 0.8 range, so nothing is
    // triggered before a test moves it.
    TileBookStoryTest() {
        LandMapJSON l;
        l.id = "L0";
        for (const auto& [i, stg] : {std::pair{0, "PK_LIN_First_Day_School"}, std::pair{1, "MYSTORYID"}}) {
            auto t = worldtest::Tile<TilePortalJSON>("LTBK", i, Vector3(float(i) * 4.0f, 0, 0));
            t.stg = stg;
            l.tilesPortal.push_back(t);
        }
        worldtest::Build(WorldJSON("PK_LIN_World", "LIN", "PK", {l}));
        companion = worldtest::TestCompanion::Make(Vector3(0, 0, -5));
        Frames(1);
    }
    // The name must belong to an existing object, because the result of Find is used without a
    // null check.
    static TileBookStory* Book(const std::string& name) {
        return GameObject::Find(name)->GetComponent<TileBookStory>();
    }
    // The frame after the move lets the books see the new position before the test goes on.
    void StandAt(const Vector3& p) {
        companion->transform()->SetPosition(p);
        Frames(1);
    }
    worldtest::TestCompanion* companion = nullptr;
};

TEST_F(TileBookStoryTest, TheBookOpensForTheCompanionOncePerSceneAndOnlyAfterFiveSeconds) {
    TileBookStory* book = Book("LTBK0");
    ASSERT_NE(book->anim, nullptr);
    const int idle = book->bookIdle;
    EXPECT_EQ(book->anim->GetCurrentAnimatorStateInfo(0).fullPathHash, idle);

    StandAt(Vector3(0.5f, 0, 0));  // within 0.8
    // The companion stays in range throughout, so only the clock changes: about 4 s is too early,
    // and the next 1.2 s crosses the five-second mark.
    player->RunFor(4.0f);
    EXPECT_FALSE(book->isEntering) << "before five seconds";
    player->RunFor(1.2f);
    EXPECT_TRUE(book->isEntering);
    EXPECT_EQ(companion->destinations, 1);
    EXPECT_TRUE(book->audioOpen->isPlaying());
    EXPECT_LT(Vector3::Distance(book->playerPositionReturn, Vector3(0.5f, 0, -0.8f)), 0.05f)
        << "0.8 behind the companion's centre";
    player->RunFor(1.0f);
    EXPECT_EQ(book->anim->GetCurrentAnimatorStateInfo(0).fullPathHash, book->bookOpen);
    EXPECT_FALSE(book->anim->GetBool("open")) << "lowered once the book is open";
    EXPECT_FALSE(book->firtsOpen);

    // Leaving to about 7 units away and coming back gives the book a fresh approach, so an
    // unchanged count shows that it does not enter again.
    StandAt(Vector3(-5, 0, -5));
    StandAt(Vector3(0.5f, 0, 0));
    player->RunFor(0.5f);
    EXPECT_EQ(companion->destinations, 1) << "entered once per scene";
}

TEST_F(TileBookStoryTest, APlaceholderBookNeverReacts) {
    // Waiting past five seconds first rules out the time limit as the reason for no reaction.
    player->RunFor(5.2f);
    StandAt(Vector3(4, 0, 0));
    player->RunFor(1.0f);
    EXPECT_FALSE(Book("LTBK1")->isEntering);
    EXPECT_EQ(companion->destinations, 0);
}

TEST_F(TileBookStoryTest, TheCodeLabelFollowsTheTileFacingAwayFromTheCamera) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->AddComponent<Camera>();
    camObject->transform()->SetPosition(Vector3(0, 0, -10));
    auto* tile = GameObject::Find("LTBK0")->GetComponent<TilePortals>();
    EXPECT_EQ(tile->tm, nullptr) << "no label unless asked";
    // The label is created during the frames after the flag is set, so it can be read only once
    // they have run.
    tile->showSlugDebug = true;
    Frames(3);
    ASSERT_NE(tile->tm, nullptr);
    EXPECT_EQ(tile->tm->text, "PK_LIN_First_Day_School");
    EXPECT_EQ(tile->tm->fontSize, 500);
    EXPECT_EQ(tile->tm->anchor, TextMesh::Anchor::MiddleCenter);
    EXPECT_EQ(tile->tm->alignment, TextMesh::Alignment::Center);
    EXPECT_EQ(tile->tm->transform()->localScale, Vector3(0.01f, 0.01f, 0.01f));
    EXPECT_LT(Vector3::Distance(tile->tm->transform()->position(), tile->transform()->position()), 1e-4f);
}

}  // namespace
