/*
 * Drives four drag components with a simulated finger and checks where the dragged object ends up
 * and which callbacks run. The fixture supplies a scene with the camera at z = -10, plus helpers
 * that make objects with 2D or 3D colliders and turn world points into screen points. Drag feeds
 * press, moves and release one frame at a time, so the components react as they would in play.
 * Tests that look at an object while it is held leave the finger down and release it themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/host/AudioManager.h"
#include "support/UITestSupport.h"
#include "widgets/drag/BoundedDrag.h"
#include "widgets/drag/Drag2DWithAction.h"
#include "widgets/drag/Drag2Target.h"
#include "widgets/drag/Drag3DSimple.h"

namespace vandoria {
namespace {

using engine::GameObject;
using engine::InputSimulator;
using engine::Vector2;
using engine::Vector3;

class DragHelpersTest : public uitest::UITest {
protected:
    // A first frame is left to the tests, which run it once their components are added and
    // configured.
    DragHelpersTest() {
        engine::Screen::SetResolution(1280, 800);
        ActivitySceneBuilder::Options options;
        options.withHandHint = false;
        parts = ActivitySceneBuilder::Build(options);
        parts.camera->transform()->SetPosition(Vector3(0, 0, -10));
    }
    GameObject* Square(const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>();
        return go;
    }
    GameObject* Cube(const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
    // Depth is dropped, so points on one line of sight give the same screen point; the test with
    // the bowl behind the egg relies on this.
    Vector2 ScreenOf(Vector3 world) const {
        Vector3 s = parts.camera->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // A finger pressed at `from`, moved to `to` in `steps`, held there a frame; lifted when asked.
    void Drag(Vector2 from, Vector2 to, int steps = 4, bool lift = true) {
        InputSimulator::PressFinger(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division in floating point; with integers the finger would stay
            // at the start until the last step.
            InputSimulator::MoveFinger(0, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        // Finger 0 is still down after this return, so the caller has to release it before
        // starting another drag.
        if (!lift) return;
        InputSimulator::ReleaseFinger(0, to);
        Frames(1);
    }
    // Looks through the sources for one that holds this clip and is playing now; empty entries are
    // skipped, and a source that has the clip but has stopped does not count.
    bool Playing(const engine::AudioClipPtr& clip) const {
        for (auto& s : parts.audio->audioSources)
            if (s && s->clip == clip && s->isPlaying()) return true;
        return false;
    }
    ActivityScene parts;
};

TEST_F(DragHelpersTest, A2DItemCallsItsHitActionOnlyOverAnotherCollider) {
    GameObject* item = Square("Seed", Vector3(0, 0, 0));
    // The child's collider lies on top of the item's, so a drop anywhere finds it too. It must not
    // be taken for a target.
    GameObject* child = Square("SeedShadow", Vector3(0, 0, 0));
    child->transform()->SetParent(item->transform(), true);
    Square("Letter", Vector3(3, 0, 0));
    auto* drag = item->AddComponent<Drag2DWithAction>();
    int hits = 0;
    drag->onHitElementAction = [&] { ++hits; };
    Frames(1);

    // Over nothing but itself and its child: back with the wrong sound.
    Drag(ScreenOf(Vector3(0, 0, 0)), ScreenOf(Vector3(0.2f, 0.1f, 0)));
    EXPECT_EQ(hits, 0);
    // The drop was 0.2 to the side, so being back at the origin shows that the item was returned.
    EXPECT_EQ(item->transform()->position(), Vector3(0, 0, 0));
    EXPECT_TRUE(Playing(parts.audio->wrongClip));
    Frames(64);
    Drag(ScreenOf(Vector3(0, 0, 0)), ScreenOf(Vector3(-3, 2, 0)));
    EXPECT_EQ(item->transform()->position(), Vector3(0, 0, 0)) << "over empty space";
    EXPECT_EQ(hits, 0);

    // Over the letter: the action, and it stays where it was dropped.
    Drag(ScreenOf(Vector3(0, 0, 0)), ScreenOf(Vector3(3, 0.2f, 0)));
    EXPECT_EQ(hits, 1);
    // One hit means that neither the item nor its child is in the list, although both are under
    // the finger as well.
    ASSERT_EQ(drag->getLastHits().size(), 1u);
    EXPECT_EQ(drag->getLastHits()[0]->gameObject()->name, "Letter");
    EXPECT_NEAR(item->transform()->position().x, 3, 1e-3f);
    EXPECT_NEAR(drag->GetHitPosition().y, 0.2f, 1e-3f);
}

TEST_F(DragHelpersTest, ATargetDragSlidesInDepthAndStopsOnceWithinReach) {
    GameObject* box = Cube("Egg", Vector3(-4, 0, 0));
    GameObject* bowl = Cube("Bowl", Vector3(4, 0, 6));
    auto* drag = box->AddComponent<Drag2Target>();
    drag->target = bowl;
    int reached = 0;
    drag->onTargetReach = [&] { ++reached; };
    Frames(1);
    const Vector3 cam = parts.camera->transform()->position();
    // The egg starts about 10.8 from the camera and the bowl is about 16.5 away, so a drag across
    // has to push the egg deeper as well as sideways.
    const float d0 = Vector3::Distance(drag->initPos, cam);

    // Held near the start it floats 1.3 nearer the camera; let go short of the bowl, back.
    Drag(ScreenOf(box->transform()->position()), ScreenOf(Vector3(-3.5f, 0, 0)), 2, false);
    // About 10.8 - 1.3 = 9.5. The margin leaves room for the short way already moved toward the
    // bowl.
    EXPECT_NEAR(Vector3::Distance(box->transform()->position(), cam), d0 - 1.3f, 0.25f);
    InputSimulator::ReleaseFinger(0, ScreenOf(Vector3(-3.5f, 0, 0)));
    Frames(1);
    EXPECT_EQ(box->transform()->position(), Vector3(-4, 0, 0));
    EXPECT_EQ(reached, 0);

    // Taken over to the bowl: it reaches it once and stays.
    Drag(ScreenOf(box->transform()->position()), ScreenOf(bowl->transform()->position()), 12);
    // The callback is counted, not just noted, so a second call while the finger stays near the
    // bowl would fail here.
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(drag->inTarget);
    // The egg stops within reach and is not moved onto the bowl's centre.
    EXPECT_LE(Vector3::Distance(box->transform()->position(), bowl->transform()->position()), 2.0f);
    const Vector3 kept = box->transform()->position();
    Drag(ScreenOf(kept), ScreenOf(Vector3(-4, 3, 0)));
    EXPECT_EQ(box->transform()->position(), kept) << "no more presses until reset";
    EXPECT_EQ(reached, 1);
    // Clears the reached state as well as the position; without it the next press would be ignored
    // whatever the grab callback returned.
    drag->ResetDrag();
    EXPECT_EQ(box->transform()->position(), Vector3(-4, 0, 0));

    // A grab the game refuses moves nothing.
    drag->onTargetGrab = [] { return false; };
    // The earlier drags ran with no grab callback set, so a missing one permits the grab and a
    // result of false refuses it.
    Drag(ScreenOf(Vector3(-4, 0, 0)), ScreenOf(Vector3(0, 2, 0)), 4, false);
    EXPECT_EQ(box->transform()->position(), Vector3(-4, 0, 0));
    InputSimulator::ReleaseFinger(0, ScreenOf(Vector3(0, 2, 0)));
    Frames(1);
}

TEST_F(DragHelpersTest, AStartSeenOnTheTargetTakesTheTargetsDepth) {
    GameObject* box = Cube("Egg", Vector3(0, 0, 0));
    GameObject* bowl = Cube("Bowl", Vector3(0, 0, 10));  // right behind it from the camera
    auto* drag = box->AddComponent<Drag2Target>();
    drag->target = bowl;
    // The finger ends 0.5 to the side at depth 10, which is about 1 to the side at the bowl's
    // depth of 20. That is outside this range, so the egg is not stopped as having arrived.
    drag->range = 0.5f;
    Frames(1);
    Drag(ScreenOf(Vector3(0, 0, 0)), ScreenOf(Vector3(0.5f, 0, 0)), 2, false);
    const Vector3 p = box->transform()->position();
    // Start and target share one screen point, so the way between them has length zero there. A
    // share of that way computed by plain division would be NaN or infinite.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
    // At its own depth the egg would float at about 10 - 1.3 = 8.7 from the camera, so more than
    // 10 shows that the target's depth was used.
    EXPECT_GT(Vector3::Distance(p, parts.camera->transform()->position()), 10.0f) << "nearer the target's depth";
    InputSimulator::ReleaseFinger(0, ScreenOf(Vector3(0.5f, 0, 0)));
    Frames(1);
}

TEST_F(DragHelpersTest, A3DDragScalesWhileHeldAndReadsItsHitsBeforeTheReleaseAction) {
    GameObject* piece = Cube("Piece", Vector3(0, 0, 0));
    Square("Slot", Vector3(2, 1, 0));
    auto* drag = piece->AddComponent<Drag3DSimple>();
    drag->scaleOnClick = true;
    drag->scalePercentageOnClick = 1.5f;
    drag->perspectiveProjection = true;
    std::vector<std::string> seen;
    // The names are collected inside the callback, because the point is that the hits are filled
    // in before it runs. The piece has a 3D collider and so is not among the 2D hits.
    drag->actionOnMouseUp = [&](Drag3DSimple* d) {
        for (auto& c : d->lastHits2D) seen.push_back(c->gameObject()->name);
    };
    Frames(1);
    // The scale eases toward 1.5 instead of jumping, so the 20 steps also give it time to get
    // there.
    Drag(ScreenOf(Vector3(0, 0, 0)), ScreenOf(Vector3(2, 1, 0)), 20, false);
    EXPECT_NEAR(piece->transform()->position().x, 2, 1e-3f);
    EXPECT_NEAR(piece->transform()->localScale.x, 1.5f, 0.02f);
    InputSimulator::ReleaseFinger(0, ScreenOf(Vector3(2, 1, 0)));
    Frames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"Slot"});
    Frames(8);
    EXPECT_NEAR(piece->transform()->localScale.x, 1.0f, 0.02f);
    drag->ReturnToInitialPosition();
    // The way back is also spread over frames, so the position is read after nine of them and not
    // right after the call.
    Frames(9);
    EXPECT_EQ(piece->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(DragHelpersTest, ABoundedDragStaysOnTheFaceOfItsBox) {
    GameObject* area = GameObject::Create("Area");
    auto* box = area->AddComponent<BoxDomain>();
    // These are half extents: the box reaches from -1 to 1 in x, -2 to 2 in y and -0.5 to 0.5 in
    // z.
    box->size = Vector3(1, 2, 0.5f);
    GameObject* shape = Cube("Shape", Vector3(0, 0, 0));
    auto* drag = shape->AddComponent<BoundedDrag>();
    drag->limit = box;
    Frames(1);
    Drag(ScreenOf(Vector3(0, 0, 0)), ScreenOf(Vector3(4, 1.5f, 0)), 8, false);
    // The finger goes to x = 4 and the shape is held at 1, while y = 1.5 is inside the limit of 2
    // and is followed. The axes are limited separately.
    EXPECT_NEAR(shape->transform()->position().x, 1, 1e-3f) << "on the right face";
    EXPECT_NEAR(shape->transform()->position().y, 1.5f, 0.05f) << "still following up and down";
    InputSimulator::ReleaseFinger(0, ScreenOf(Vector3(4, 1.5f, 0)));
    Frames(1);
    EXPECT_FALSE(drag->dragging);
    // Samples vary from call to call, so the bounds are tried on 50 of them.
    for (int i = 0; i < 50; ++i) {
        const Vector3 s = box->Sample();
        EXPECT_LE(std::fabs(s.x), 1.0f);
        EXPECT_LE(std::fabs(s.y), 2.0f);
        EXPECT_LE(std::fabs(s.z), 0.5f);
    }
}

}  // namespace
}  // namespace vandoria
