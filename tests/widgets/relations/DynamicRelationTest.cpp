/*
 * Plays the widget in which a finger joins the two points of each pair with a line, and checks its
 * layout, joins, callbacks, disguises and cleaning up. StartDynamic builds a box per pair with a
 * left and a right point, each with a 3D object beside it, in shuffled rows. A drag between two
 * points ends in a connected or an error call, and the last join adds a completed call. Orders and
 * scale can be read right after StartDynamic, while points and models are used after a few frames.
 */
#include "widgets/relations/DynamicRelation.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RoundedImage.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "support/UITestSupport.h"
#include "widgets/relations/RelationPoint.h"

namespace vandoria::DynamicRelations {
namespace {

using engine::GameObject;
using engine::InputSimulator;
using engine::Vector2;
using engine::Vector3;

DynamicRelationWorldObject Object(const std::string& asset) {
    // The yaw of 180 degrees is the base from which the rotation test measures the extra turn.
    return DynamicRelationWorldObject("Models/" + asset, Vector3(0, 180, 0), Vector3(1, 1, 1), Vector3::zero(), "fruit",
                                      asset);
}

std::vector<RelationPair> Pairs(int n) {
    const char* names[] = {"Apple", "Ball", "Tree", "Apple", "Ball"};
    std::vector<RelationPair> pairs;
    // The names repeat after three pairs, so pairs 0 and 3 both show an apple, while the card
    // names stay different through the index.
    for (int i = 0; i < n; ++i) pairs.emplace_back(Object(names[i % 5]), "card" + std::to_string(i));
    return pairs;
}

class DynamicRelationTest : public uitest::UITest {
protected:
    DynamicRelationTest() {
        engine::Screen::SetResolution(1280, 800);
        parts = ActivitySceneBuilder::Build();
        world = GameObject::Create("World")->transform();
        widget = DynamicRelation::Create(parts.canvasRect.get(), world);
        // The three callbacks write to one list, so a test can check their order as well as their
        // number.
        widget->onConnected = [this] { calls.push_back("connected"); };
        widget->onCompleted = [this] { calls.push_back("completed"); };
        widget->onError = [this] { calls.push_back("error"); };
    }
    void Level(int n, int rotation = 0, int color = 0, int silhouette = 0, int blur = 0) {
        // The four numbers are chances in percent: with 0 a disguise does not occur, and with 100
        // it is tried on every pair.
        widget->StartDynamic(Pairs(n), rotation, color, silhouette, blur, 0.2f, 0.2f);
        Frames(2);
    }
    // The points of pair k: left, right.
    std::pair<RelationPoint*, RelationPoint*> Pair(int k) {
        // The box is found by name, so only one level may be present at a time. Its children give
        // the left point first, and `at` throws if a point is missing instead of reading past the
        // end.
        auto* box = widget->transform()->Find("relation" + std::to_string(k));
        auto points = box->gameObject()->GetComponentsInChildren<RelationPoint>();
        return {points.at(0), points.at(1)};
    }
    static Vector2 ScreenOf(RelationPoint* p) {
        return p->GetComponent<engine::RectTransform>()->GetScreenRect().center();
    }
    // A finger from `from` over to `to`, lifted there.
    void Drag(Vector2 from, Vector2 to) {
        // Press, halfway move, arrival and release each get their own frame, so the widget meets
        // them one after the other, as in a real drag.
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
        // Objects of other names share the tag, so the name is compared too; a finished or wrong
        // line counts until it is destroyed.
        for (GameObject* g : GameObject::FindGameObjectsWithTag("DynamicObject")) n += g->name == "LineRelation";
        return n;
    }
    ActivityScene parts;
    engine::Transform* world = nullptr;
    DynamicRelation* widget = nullptr;
    std::vector<std::string> calls;
};

TEST_F(DynamicRelationTest, RowsAreCrossedAndOnlyFourPairsShrinkTheObjects) {
    struct Case {
        int pairs;
        float scale;
    };
    for (const Case c : {Case{2, 1.0f}, Case{3, 1.0f}, Case{4, 0.85f}, Case{5, 1.0f}}) {
        // The rows are shuffled at random, so several seeds are tried. Setting the seed makes a
        // failing order repeatable.
        for (int seed = 0; seed < 12; ++seed) {
            engine::Random::InitState(seed);
            widget->StartDynamic(Pairs(c.pairs), 0, 0, 0, 0, 0.2f, 0.2f);
            int same = 0;
            // Counts the pairs whose two points share a row. With two pairs this can only be 0 or
            // 2, because one straight pair forces the other to be straight as well.
            for (int k = 0; k < c.pairs; ++k) same += widget->leftOrder[k] == widget->rightOrder[k];
            if (c.pairs == 2)
                EXPECT_EQ(same, 0) << "two pairs are always crossed";
            else
                EXPECT_LE(same, 1) << c.pairs << " pairs, seed " << seed;
            EXPECT_EQ(widget->scaleModifier, c.scale) << c.pairs;
        }
    }
}

TEST_F(DynamicRelationTest, PointsSitInTheirRowsWithTheirObjectsBeside) {
    Level(3);
    // The two margins of 0.2 leave 0.6 of the height for the two gaps between three rows: (1 - 0.2
    // - 0.2) / 2 = 0.3. The rows are then at 0.2, 0.5 and 0.8.
    EXPECT_FLOAT_EQ(widget->distanceBetweenRelations, 0.3f);
    for (int k = 0; k < 3; ++k) {
        auto [a, b] = Pair(k);
        auto* ra = a->GetComponent<engine::RectTransform>();
        auto* rb = b->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(ra->anchorMin().x, 0.12f);
        EXPECT_FLOAT_EQ(rb->anchorMin().x, 0.88f);
        EXPECT_NEAR(ra->anchorMin().y, 0.2f + 0.3f * widget->leftOrder[k], 1e-5f);
        EXPECT_NEAR(rb->anchorMin().y, 0.2f + 0.3f * widget->rightOrder[k], 1e-5f);
        EXPECT_EQ(a->pointId, "relation" + std::to_string(k));
        EXPECT_EQ(a->sibling.get(), b);
        // Right points have odd indices: row 0 gives 1, row 1 gives 3 and row 2 gives 5.
        EXPECT_EQ(b->positionIndex, 2 * widget->rightOrder[k] + 1);
        // The objects stand at a fifth of the width from each edge, on the points' rows.
        ASSERT_TRUE(a->worldObject && b->worldObject);
        auto* cam = parts.camera.get();
        // The objects are in the world and the points on the canvas, so both are compared in
        // screen pixels: 1280 / 5 = 256 from the left and 1280 - 256 = 1024 for the right side.
        Vector3 sa = cam->WorldToScreenPoint(a->model->transform()->position());
        Vector3 sb = cam->WorldToScreenPoint(b->model->transform()->position());
        EXPECT_NEAR(sa.x, 256, 2);
        EXPECT_NEAR(sb.x, 1024, 2);
        EXPECT_NEAR(sa.y, ScreenOf(a).y, 2);
        EXPECT_NEAR(sb.y, ScreenOf(b).y, 2);
    }
    // The objects start small. The scale is animated on the model's parent, so it is read there
    // and not on the model.
    Frames(40);
    EXPECT_NEAR(Pair(0).first->model->transform()->parent()->localScale.x, 1.0f, 1e-3f) << "grown in";
}

TEST_F(DynamicRelationTest, ReleasesJoinOnlyOnThePartner) {
    Level(3);
    auto [a0, b0] = Pair(0);
    auto [a1, b1] = Pair(1);
    struct Case {
        const char* name;
        Vector2 to;
    };
    const Vector2 empty(640, 400);
    // Letting go on the pressed point itself is an error too, just like another pair's point or
    // empty space.
    for (const Case c : {Case{"self", ScreenOf(a0)}, Case{"another pair", ScreenOf(b1)}, Case{"empty", empty}}) {
        calls.clear();
        Drag(ScreenOf(a0), c.to);
        EXPECT_EQ(calls, std::vector<std::string>{"error"}) << c.name;
        EXPECT_EQ(widget->relationsCompleted, 0) << c.name;
        Frames(40);
        EXPECT_EQ(Lines(), 0) << c.name << ": a wrong line goes by its animation";
    }
    calls.clear();
    // The drag starts on the right, so the line belongs to b0, while both points take the
    // connected colour.
    Drag(ScreenOf(b0), ScreenOf(a0));  // right to left also joins
    EXPECT_EQ(calls, std::vector<std::string>{"connected"});
    EXPECT_EQ(Lines(), 1);
    EXPECT_EQ(a0->image->color, widget->connectedlineColor);
    EXPECT_EQ(b0->image->color, widget->connectedlineColor);
    EXPECT_EQ(b0->lineRenderer->color, widget->connectedlineColor);
    // The line ends on the partner.
    auto* line = b0->lineRenderer.get();
    // The line's points are local to the line object, so its end is turned into a world position
    // before it is compared with the partner.
    Vector3 end = line->transform()->TransformPoint(Vector3(line->points[1].x, line->points[1].y, 0));
    EXPECT_NEAR(Vector3::Distance(end, a0->transform()->position()), 0.0f, 1e-3f);

    // Joined points take no more presses: no new line from either.
    Drag(ScreenOf(a0), ScreenOf(b1));
    // Neither drag adds a call, not even an error, which shows that the presses were ignored and
    // not judged wrong.
    Drag(ScreenOf(b0), ScreenOf(a1));
    EXPECT_EQ(Lines(), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"connected"});
}

TEST_F(DynamicRelationTest, TheLastJoinCompletesAfterItsConnectedCall) {
    Level(2);
    engine::Debug::Capture log;
    for (int k = 0; k < 2; ++k) {
        auto [a, b] = Pair(k);
        Drag(ScreenOf(a), ScreenOf(b));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"connected", "connected", "completed"}));
    EXPECT_TRUE(log.Contains("FINISH ACTIVITY"));
    widget->CleanDynamic();
    // The two waits lie on either side of the half second: after 20 frames the objects are still
    // there, after 40 they are gone.
    Frames(20);
    EXPECT_FALSE(GameObject::FindGameObjectsWithTag("DynamicObject").empty()) << "scaling down for 0.5 s";
    Frames(20);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("DynamicObject").empty());
}

TEST_F(DynamicRelationTest, DisguisesApplyByChanceAndToOneObjectOfAPairAtMost) {
    // All three disguises have a chance of 100, yet only the blur is applied: one disguise rules
    // out the others on that object and on its partner.
    Level(3, 0, 100, 100, 100);
    for (int k = 0; k < 3; ++k) {
        auto [a, b] = Pair(k);
        // The first to start is blurred (layer 21); its partner gets nothing.
        EXPECT_TRUE(a->blurVariationApplied);
        EXPECT_FALSE(a->colorVariationApplied || a->silhouetteVariationApplied);
        EXPECT_FALSE(b->blurVariationApplied || b->colorVariationApplied || b->silhouetteVariationApplied);
        EXPECT_EQ(a->model->layer, 21);
        EXPECT_NE(b->model->layer, 21);
    }
    // The old level has to be gone before the next one starts, since both use the same box names
    // and Pair() could find an old box.
    widget->CleanDynamic();
    Frames(40);
    Level(3, 100, 0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        auto [a, b] = Pair(k);
        EXPECT_FALSE(a->blurVariationApplied || a->colorVariationApplied || a->silhouetteVariationApplied);
        // Turned 37 to 74 degrees from its 180.
        for (RelationPoint* p : {a, b}) {
            const float yaw = p->model->transform()->parent()->eulerAngles().y;
            // DeltaAngle gives the shortest signed difference, so the absolute value accepts turns
            // both ways: yaws of 130 and 230 are both 50 degrees from 180.
            const float turn = std::fabs(engine::Mathf::DeltaAngle(180.0f, yaw));
            EXPECT_GE(turn, 36.9f);
            EXPECT_LT(turn, 74.1f);
        }
        // Exactly one of the two plays slower.
        const float sa = a->model->GetComponent<engine::Animator>()->speed;
        const float sb = b->model->GetComponent<engine::Animator>()->speed;
        // The speeds have to differ and the smaller has to be 0.75, which leaves open which of the
        // two is slowed.
        EXPECT_NE(sa, sb);
        EXPECT_FLOAT_EQ(std::min(sa, sb), 0.75f);
    }
}

// A model that can't be loaded costs only its picture: the holder, the points and the join still
// work.
TEST_F(DynamicRelationTest, ExtraPartsGoAndAMissingModelLeavesAnEmptyHolder) {
    std::vector<RelationPair> pairs{RelationPair(Object("Tree"), "a"), RelationPair(Object("NoSuchModel"), "b")};
    engine::Debug::Capture log;
    widget->StartDynamic(pairs, 0, 0, 0, 0, 0.2f, 0.2f);
    Frames(2);
    auto [tree, tree2] = Pair(0);
    ASSERT_TRUE(tree->model);
    EXPECT_TRUE(tree->model->transform()->Find("Crown"));
    EXPECT_FALSE(tree->model->transform()->Find("Ground")) << "the Extra part is removed";
    EXPECT_TRUE(tree->model->GetComponentsInChildren<engine::Collider>().empty());
    auto [missing, missing2] = Pair(1);
    EXPECT_FALSE(missing->model);
    ASSERT_TRUE(missing->worldObject);
    // The object's first child is the holder for the model; it exists but has nothing under it.
    EXPECT_EQ(missing->worldObject->transform()->GetChild(0)->childCount(), 0);
    EXPECT_TRUE(log.Contains("no model \"NoSuchModel\""));
    // The row still joins.
    Drag(ScreenOf(missing), ScreenOf(missing2));
    EXPECT_EQ(calls, std::vector<std::string>{"connected"});
}

TEST_F(DynamicRelationTest, OnePairSitsAtMidHeightAndNoPairsLayOutNothing) {
    engine::Debug::Capture log;
    widget->StartDynamic({}, 0, 0, 0, 0, 0.2f, 0.2f);
    EXPECT_EQ(widget->transform()->childCount(), 0);
    EXPECT_TRUE(log.Contains("no pairs"));
    // One pair has no gap to spread rows over (n - 1 = 0), so it is expected in the middle, at
    // 0.5, and not at the margin.
    Level(1);
    auto [a, b] = Pair(0);
    EXPECT_FLOAT_EQ(a->GetComponent<engine::RectTransform>()->anchorMin().y, 0.5f);
    EXPECT_FLOAT_EQ(b->GetComponent<engine::RectTransform>()->anchorMin().y, 0.5f);
    Drag(ScreenOf(a), ScreenOf(b));
    // The only join is also the last, so a single drag brings both calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"connected", "completed"}));
}

}  // namespace
}  // namespace vandoria::DynamicRelations
