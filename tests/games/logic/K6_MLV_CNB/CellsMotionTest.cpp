// The number cells' motion: the drift never leaves the view, a cell put outside snaps back
// to the border, one that leaves the camera's view takes a new heading; the sprite breathes
// between its limits and spins at its speed.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "games/logic/K6_MLV_CNB/Mover.h"
#include "games/logic/K6_MLV_CNB/SquishAndRotate.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using vandoria::SquishAndRotate;
using vandoria::Cells::Mover;

class CellsMotionTest : public testsupport::EngineTest {
protected:
    CellsMotionTest() {
        Random::InitState(4);
        GameObject* c = GameObject::Create("Main Camera");
        c->tag = "MainCamera";
        c->transform()->SetPosition(Vector3(0, 0, -10));
        auto* cam = c->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5;
        cam->SetAspect(1.0f);  // the view is x and y from -5 to 5
    }
    static Mover* Cell(Vector3 at, float speed) {
        GameObject* g = GameObject::Create("cell");
        g->transform()->SetPosition(at);
        g->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Quad();
        g->AddComponent<MeshRenderer>();
        auto* m = g->AddComponent<Mover>();
        m->movementSpeed = speed;
        return m;
    }
};

TEST_F(CellsMotionTest, TheDriftStaysInTheViewAndAnOutsideCellSnapsBack) {
    std::vector<Mover*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(Cell(Vector3(i - 3.0f, 0, 0), 0.5f + i));
    const float edge = 5.0f - 0.37f;
    for (int frame = 0; frame < 64 * 20; ++frame) {
        Frames(1);
        for (Mover* m : cells) {
            const Vector3 p = m->transform()->position();
            ASSERT_LE(std::abs(p.x), edge + 1e-4f) << "frame " << frame;
            ASSERT_LE(std::abs(p.y), edge + 1e-4f) << "frame " << frame;
        }
    }
    // Put outside (pushed, or dragged off): back on the border at once, and a new heading.
    Mover* m = cells[0];
    m->transform()->SetPosition(Vector3(9, 1, 0));
    const Vector3 before = m->direction;
    Frames(1);
    EXPECT_NEAR(m->transform()->position().x, edge, 1e-4f);
    Frames(1);
    EXPECT_NE(m->direction, before) << "no new heading";
    EXPECT_TRUE(m->moving);
    // A bigger cell keeps farther from the edges.
    m->transform()->localScale = Vector3(2, 2, 2);
    m->transform()->SetPosition(Vector3(-9, -9, 0));
    Frames(1);
    EXPECT_NEAR(m->transform()->position().x, -(5.0f - 0.74f), 1e-4f);
    EXPECT_NEAR(m->transform()->position().y, -(5.0f - 0.74f), 1e-4f);
}

// During a merge the clamp is off: a cell carried out of the view stops its heading when
// the frame ends.
TEST_F(CellsMotionTest, ACellOutOfViewTakesANewHeading) {
    Mover* m = Cell(Vector3(0, 0, 0), 1.0f);
    Frames(2);
    ASSERT_TRUE(m->moving);
    m->clamp = false;
    m->transform()->SetPosition(Vector3(40, 0, 0));
    Frames(1);
    EXPECT_FALSE(m->moving);
    EXPECT_FALSE(m->GetComponent<MeshRenderer>()->isVisible());
}

TEST_F(CellsMotionTest, TheSpriteBreathesWithinItsLimitsAndSpins) {
    GameObject* cell = GameObject::Create("cell");
    cell->transform()->localScale = Vector3(1.21f, 1.21f, 1.21f);  // a 3
    GameObject* sprite = GameObject::Create("Sprite", cell);
    auto* s = sprite->AddComponent<SquishAndRotate>();
    s->rotationSpeedAngle = 30.0f;
    float lowX = 9, highX = 0;
    for (int i = 0; i < 64 * 7; ++i) {
        Frames(1);
        lowX = std::min(lowX, sprite->transform()->localScale.x);
        highX = std::max(highX, sprite->transform()->localScale.x);
        ASSERT_GE(sprite->transform()->localScale.y, 0.5f - 1e-5f);
        ASSERT_LE(sprite->transform()->localScale.y, 1.0f + 1e-5f);
    }
    EXPECT_NEAR(lowX, 0.5f, 0.01f);
    EXPECT_NEAR(highX, 1.0f, 0.01f);
    EXPECT_EQ(cell->transform()->localScale, Vector3(1.21f, 1.21f, 1.21f)) << "the number's size stays";
    // 7 s at 30 degrees a second: 210 degrees about the forward axis.
    EXPECT_NEAR(sprite->transform()->eulerAngles().z, 210.0f, 0.5f);
}

}  // namespace
