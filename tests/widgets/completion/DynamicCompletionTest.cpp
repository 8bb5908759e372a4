/*
 * Plays a puzzle whose pieces wait in a row of slots and are dragged home with a simulated finger.
 * The fixture builds the scene, the row and two pieces, then runs one frame, after which the
 * pieces lie in their slots. Hold presses and moves without lifting, so a test can inspect the
 * held piece or set the tolerance before Lift decides between snapping in and gliding back.
 * Positions are given in world units and turned into screen points by the camera.
 */
#include "widgets/completion/DynamicCompletion.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/GameObject.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "support/UITestSupport.h"
#include "widgets/completion/DynamicCompletion.h"

namespace vandoria {
namespace {

using engine::GameObject;
using engine::InputSimulator;
using engine::Vector2;
using engine::Vector3;

class DynamicCompletionTest : public uitest::UITest {
protected:
    // Row, material and sound are set and both pieces created before the closing Frames(1), as the
    // layout that the tests expect is made by then.
    DynamicCompletionTest() {
        engine::Screen::SetResolution(1280, 800);
        ActivitySceneBuilder::Options options;
        options.withHandHint = false;
        parts = ActivitySceneBuilder::Build(options);
        parts.camera->transform()->SetPosition(Vector3(0, 0, -12));
        GameObject* model = GameObject::Create("Puzzle");
        model->transform()->SetPosition(Vector3(0, 1.5f, 0));
        puzzle = model->AddComponent<DynamicCompletion>();
        GameObject* row = GameObject::Create("Row");
        row->transform()->SetPosition(Vector3(0, -3, 0));
        row->transform()->localScale = Vector3(6, 1, 1);
        puzzle->linePlace = row;
        puzzle->materialRight = std::make_shared<engine::Material>("Right");
        puzzle->rightAudio = parts.correctSound;
        big = Piece("Big", Vector3(-1, 0, 0), 3.0f);
        small = Piece("Small", Vector3(1, 0, 0), 0.5f);
        Frames(1);
    }
    // The home is local to the puzzle, which stands at y = 1.5: the small piece belongs at (1,
    // 1.5, 0) in the world but waits in the row at y = -3.
    DynamicCompletionPiece* Piece(const std::string& name, Vector3 home, float size) {
        GameObject* go = GameObject::Create(name, puzzle->transform());
        go->transform()->localPosition = home;
        go->transform()->localScale = Vector3(size, size, size);
        go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Cube();
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>(name));
        go->AddComponent<engine::BoxCollider>();
        return go->AddComponent<DynamicCompletionPiece>();
    }
    Vector2 ScreenOf(Vector3 world) const {
        Vector3 s = parts.camera->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // Pressed on the piece and moved so it would sit at `world`; not lifted.
    void Hold(DynamicCompletionPiece* p, Vector3 world) {
        // Read before the press, because the piece itself moves during the drag and the six even
        // steps must share one starting point.
        const Vector3 from = p->transform()->position();
        InputSimulator::PressFinger(0, ScreenOf(from));
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
            InputSimulator::MoveFinger(0, ScreenOf(from + (world - from) * (i / 6.0f)));
            Frames(1);
        }
    }
    void Lift() {
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
    ActivityScene parts;
    DynamicCompletion* puzzle = nullptr;
    DynamicCompletionPiece *big = nullptr, *small = nullptr;
};

TEST_F(DynamicCompletionTest, PiecesLieInTheirSlotsBigOnesShrunk) {
    // Slots 3 wide centred at x = -1.5 and 1.5 on the row.
    const float s = 1.5f / (0.04f + 1.5f);
    // The big piece is as wide as its slot, so it shrinks by 1.5 / 1.54, about 0.974, to a scale
    // near 2.92. The row's height of 1 does not shrink it further.
    EXPECT_NEAR(big->transform()->localScale.x, 3 * s, 1e-4f);
    // Half a unit fits a slot 3 wide, so the piece keeps its size; small pieces are not enlarged.
    EXPECT_EQ(small->transform()->localScale, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(big->transform()->position().x, -1.5f, 1e-4f);
    EXPECT_NEAR(small->transform()->position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(big->transform()->position().y, -3, 1e-4f);
}

TEST_F(DynamicCompletionTest, APieceSnapsInOnlyStrictlyInsideTheTolerance) {
    const Vector3 home = puzzle->transform()->TransformPoint(small->initialPosition);
    Hold(small, home + Vector3(0.2f, 0, 0));
    EXPECT_EQ(small->transform()->localScale, small->initialScale) << "full size while held";
    EXPECT_EQ(small->GetComponent<engine::MeshRenderer>()->gameObject()->layer, 8);
    // Let go exactly the tolerance away: not in place.
    puzzle->tolerance = engine::Vector3::Distance(small->transform()->localPosition, small->initialPosition);
    Lift();
    EXPECT_FALSE(small->inPlace);
    // The glide takes one second, 64 frames; the rest is margin.
    Frames(70);
    EXPECT_NEAR(small->transform()->position().x, 1.5f, 1e-4f) << "back in its slot";

    Hold(small, home + Vector3(0.2f, 0, 0));
    // One thousandth more than the distance is enough to turn the same release into a hit.
    puzzle->tolerance = engine::Vector3::Distance(small->transform()->localPosition, small->initialPosition) + 1e-3f;
    Lift();
    EXPECT_TRUE(small->inPlace);
    EXPECT_EQ(small->transform()->localPosition, small->initialPosition);
    EXPECT_EQ(small->GetComponent<engine::MeshRenderer>()->sharedMaterial(), puzzle->materialRight);
    EXPECT_TRUE(parts.correctSound->isPlaying());
    EXPECT_EQ(small->gameObject()->layer, 0);
    // A quarter of a second is 16 frames, and one more takes the flash past its end.
    Frames(17);
    EXPECT_EQ(small->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name, "Small") << "after 0.25 s";

    // A placed piece takes no drag; its release flashes again.
    Hold(small, home + Vector3(2, 2, 0));
    // The finger went 2 units right and up, but a placed piece stays at home.
    EXPECT_EQ(small->transform()->localPosition, small->initialPosition);
    Lift();
    EXPECT_EQ(small->GetComponent<engine::MeshRenderer>()->sharedMaterial(), puzzle->materialRight);
}

TEST_F(DynamicCompletionTest, AFarReleaseGlidesBackWithinASecondAtItsShrunkenScale) {
    // Start and scale are those in the slot, not the home position or full size: a missed piece
    // must return to what the layout gave it.
    const Vector3 start = big->transform()->position();
    const Vector3 shrunk = big->transform()->localScale;
    Hold(big, Vector3(3, 2, 0));
    Lift();
    // The value counts down from 1 to 0 over the second of the glide; one frame after the release
    // it has barely dropped.
    EXPECT_GT(big->returning, 0.9f);
    Hold(big, Vector3(0, 0, 0));  // pressed while returning: no drag
    Lift();
    // The refused press already used 8 frames, so with these 64 the glide has time to finish. Had
    // the press been accepted, the piece would have left its path.
    Frames(64);
    EXPECT_EQ(big->transform()->position(), start);
    EXPECT_EQ(big->transform()->localScale, shrunk);
    EXPECT_EQ(big->returning, 0);
}

}  // namespace
}  // namespace vandoria
