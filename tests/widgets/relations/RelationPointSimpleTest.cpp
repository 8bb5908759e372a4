/*
 * Drags lines between points on a canvas and checks that a release counts as a match when a point
 * with the same id lies under the finger. Each point carries its own callbacks and reports itself,
 * the pressed point, to them. A match locks the pressed point against further raycasts but leaves
 * its partner open. A widget does not hear of matches by itself; the last test counts them by
 * calling it from a callback.
 */
#include "widgets/relations/RelationPointSimple.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"

#include "support/UITestSupport.h"
#include "widgets/relations/DynamicRelationSimple.h"

namespace vandoria::DynamicRelations {
namespace {

using engine::InputSimulator;
using engine::Vector2;

// Sun and Face share the id "happy", and Cloud has "sad". They sit at indices 0, 1 and 2 of
// `points`, in the order in which they were added.
class RelationPointSimpleTest : public uitest::UITest {
protected:
    RelationPointSimpleTest() {
        canvas = uitest::MakeCanvas();
        Add("Sun", "happy", Vector2(150, 450));
        Add("Face", "happy", Vector2(650, 450));
        Add("Cloud", "sad", Vector2(650, 150));
        Frames(1);
    }
    RelationPointSimple* Add(const std::string& name, const std::string& id, Vector2 at) {
        auto* rt = uitest::MakeBox(name, canvas->transform(), at, Vector2(100, 100));
        rt->gameObject()->AddComponent<engine::Image>();
        auto* p = rt->gameObject()->AddComponent<RelationPointSimple>();
        p->mRaycaster = canvas->GetComponent<engine::GraphicRaycaster>();
        p->lineParent = canvas->transform();
        // The index is the number of points so far, so it equals the place that this point takes
        // in `points` below.
        p->SetValues(id, static_cast<int>(points.size()));
        p->SetLineShapeValues(8, engine::Color::white(), engine::Color::green());
        p->onCorrectMatch = [this](RelationPointSimple* q) { calls.push_back("right " + q->gameObject()->name); };
        p->onWrongMatch = [this](RelationPointSimple* q) { calls.push_back("wrong " + q->gameObject()->name); };
        points.push_back(p);
        return p;
    }
    // Each step has a frame of its own, so the press, both moves and the release are handled
    // separately.
    void Drag(Vector2 from, Vector2 to) {
        InputSimulator::PressFinger(0, from);
        Frames(1);
        InputSimulator::MoveFinger(0, (from + to) * 0.5f);
        Frames(1);
        InputSimulator::MoveFinger(0, to);
        Frames(1);
        InputSimulator::ReleaseFinger(0, to);
        Frames(1);
    }
    int Lines() const {
        int n = 0;
        for (auto* g : engine::GameObject::FindGameObjectsWithTag("DynamicObject")) n += g->name == "LineRelation";
        return n;
    }
    engine::Canvas* canvas = nullptr;
    std::vector<RelationPointSimple*> points;
    std::vector<std::string> calls;
};

TEST_F(RelationPointSimpleTest, OnlyAPointWithTheSameIdMatches) {
    const Vector2 sun(150, 450), face(650, 450), cloud(650, 150), empty(400, 300);
    engine::Debug::Capture log;
    // Three wrong ends are tried: the pressed point itself, a point with another id, and a place
    // without a point. Each reports the Sun, where the drag began, and not the target.
    for (Vector2 to : {sun, cloud, empty}) Drag(sun, to);
    EXPECT_EQ(calls, (std::vector<std::string>{"wrong Sun", "wrong Sun", "wrong Sun"}));
    EXPECT_TRUE(log.Contains("Hit Cloud"));
    EXPECT_TRUE(log.Contains("Not Hitted Relation Point"));
    Frames(40);
    EXPECT_EQ(Lines(), 0) << "wrong lines go by their animation";

    calls.clear();
    Drag(sun, face);
    EXPECT_EQ(calls, std::vector<std::string>{"right Sun"});
    ASSERT_TRUE(points[0]->lineRenderer);
    EXPECT_EQ(points[0]->lineRenderer->color, engine::Color::green());
    EXPECT_EQ(points[0]->connectorEnd->transform()->position(), points[1]->transform()->position());
    EXPECT_FALSE(points[0]->image->raycastTarget) << "the pressed point is locked";
    EXPECT_TRUE(points[1]->image->raycastTarget) << "its partner is not";

    // The partner still starts lines, and matches back; the locked one takes no press.
    calls.clear();
    // Sun no longer takes raycasts, so the release over it finds no point and counts as wrong,
    // although the ids are equal.
    Drag(face, sun);
    EXPECT_EQ(calls, std::vector<std::string>{"wrong Face"}) << "the locked Sun is not hit";
    // Once Sun can be hit again, the same drag matches. The list was not cleared, so the earlier
    // wrong call comes first.
    points[0]->EnableRaycast();
    Drag(face, sun);
    EXPECT_EQ(calls, (std::vector<std::string>{"wrong Face", "right Face"}));
}

TEST_F(RelationPointSimpleTest, TheFirstMatchingHitWinsAndAWidgetCountsThroughCallbacks) {
    // A second "happy" point on top of the cloud: the hit order is top first.
    Add("Star", "happy", Vector2(650, 150));
    auto* widget = canvas->gameObject()->AddComponent<DynamicRelationSimple>();
    // With one relation to complete, a single AddRelationDone is enough for the completed call.
    widget->relations.resize(1);
    int completed = 0;
    widget->onCompleted = [&] { ++completed; };
    // Replaces the callback set in Add(), so it has to write to `calls` itself. Its references to
    // locals are good until the test ends, after the last drag.
    points[0]->onCorrectMatch = [&](RelationPointSimple* q) {
        calls.push_back("right " + q->gameObject()->name);
        widget->AddRelationDone();
    };
    Frames(1);
    engine::Debug::Capture log;
    Drag(Vector2(150, 450), Vector2(650, 150));
    EXPECT_EQ(calls, std::vector<std::string>{"right Sun"});
    // Star was added fourth, so it is points[3]. It lies exactly over Cloud, and the line has to
    // end on it.
    EXPECT_EQ(points[0]->connectorEnd->transform()->position(), points[3]->transform()->position());
    EXPECT_FALSE(log.Contains("Hit Cloud")) << "the scan stops at the match";
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace vandoria::DynamicRelations
