// A trail follows its object frame by frame, forgets points older than its time, stops
// growing while not emitting or inactive, and a copy starts empty with the settings.
#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TrailRendererTest : public testsupport::EngineTest {
protected:
    TrailRenderer* Make() {
        GameObject* g = GameObject::Create("Stroke");
        auto* t = g->AddComponent<TrailRenderer>();
        // Half a second is 32 of the fixture's frames, at 16 to the quarter second. The tests move
        // the object by more than 0.1 wherever they expect a new point.
        t->time = 0.5f;
        t->minVertexDistance = 0.1f;
        return t;
    }
    static void MoveTo(TrailRenderer* t, Vector3 p) { t->transform()->SetPosition(p); }
};

TEST_F(TrailRendererTest, FollowsItsObjectAndForgetsOldPoints) {
    TrailRenderer* t = Make();
    Frames(1);
    ASSERT_EQ(t->positionCount(), 1) << "the first point is where the object stands";
    for (int i = 1; i <= 8; ++i) {
        MoveTo(t, Vector3(i * 0.5f, 0, 0));
        Frames(1);
    }
    // The starting point plus one for each of the eight moves. At most one point is added per
    // frame, so each move needs a frame of its own.
    ASSERT_EQ(t->positionCount(), 9);
    EXPECT_EQ(t->GetPosition(0), Vector3(0, 0, 0)) << "oldest first";
    EXPECT_EQ(t->GetPosition(8), Vector3(4, 0, 0)) << "newest last";
    // A move below the minimum distance adds nothing.
    MoveTo(t, Vector3(4.05f, 0, 0));
    Frames(1);
    EXPECT_EQ(t->positionCount(), 9);
    // Standing still for longer than its time, the old points go: only the point where it
    // stands is left.
    Frames(16);
    // The oldest point is 25 frames old by now, still under the 32 it may live.
    EXPECT_EQ(t->positionCount(), 9) << "a quarter second on, every point lives";
    Frames(24);
    // After 24 more frames even the newest of the nine is 41 frames old, so all have expired. The
    // one left is at 4.05, the position that was too near to add a point earlier.
    ASSERT_EQ(t->positionCount(), 1);
    EXPECT_EQ(t->GetPosition(0), Vector3(4.05f, 0, 0));
    MoveTo(t, Vector3(9, 0, 0));
    Frames(1);
    EXPECT_EQ(t->positionCount(), 2);
}

TEST_F(TrailRendererTest, NotEmittingOrInactiveKeepsItsLineAndWidthMultiplies) {
    TrailRenderer* t = Make();
    // Long enough that no point expires during the test, so the count changes only through
    // emitting, activity and Clear.
    t->time = 100.0f;
    t->startWidth = 0.2f;
    t->endWidth = 0.2f;
    t->widthMultiplier = 3.0f;
    // Both ends are 0.2 wide, so the middle is too, and the multiplier of 3 makes it 0.6.
    EXPECT_FLOAT_EQ(t->WidthAt(0.5f), 0.6f);
    Frames(1);
    t->emitting = false;
    MoveTo(t, Vector3(0, 2, 0));
    Frames(1);
    EXPECT_EQ(t->positionCount(), 1) << "not emitting";
    t->emitting = true;
    // No frame runs between turning emitting back on and deactivating the object, so the stop at
    // (0, 2, 0) never becomes a point.
    t->gameObject()->SetActive(false);
    MoveTo(t, Vector3(0, 4, 0));
    Frames(1);
    EXPECT_EQ(t->positionCount(), 1) << "inactive";
    t->gameObject()->SetActive(true);
    Frames(1);
    // Reactivating adds a single point at the current place, (0, 4, 0). The moves made meanwhile
    // are not filled in.
    EXPECT_EQ(t->positionCount(), 2);
    t->Clear();
    EXPECT_EQ(t->positionCount(), 0);
}

TEST_F(TrailRendererTest, ACopyTakesTheSettingsAndStartsWithNoPoints) {
    TrailRenderer* t = Make();
    t->widthMultiplier = 2.5f;
    t->startColor = Color(1, 0, 0, 1);
    Frames(1);
    MoveTo(t, Vector3(1, 0, 0));
    Frames(1);
    ASSERT_EQ(t->positionCount(), 2);
    auto* copy = Object::Instantiate(t->gameObject())->GetComponent<TrailRenderer>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->positionCount(), 0);
    EXPECT_FLOAT_EQ(copy->widthMultiplier, 2.5f);
    EXPECT_FLOAT_EQ(copy->time, 0.5f);
    EXPECT_EQ(copy->startColor, Color(1, 0, 0, 1));
    // Set before the copy's first frame, so its first point is here and not at (1, 0, 0), where
    // the original stands.
    copy->transform()->SetPosition(Vector3(5, 0, 0));
    Frames(1);
    EXPECT_EQ(copy->positionCount(), 1) << "the copy follows its own object";
    EXPECT_EQ(copy->GetPosition(0), Vector3(5, 0, 0));
}

}  // namespace
