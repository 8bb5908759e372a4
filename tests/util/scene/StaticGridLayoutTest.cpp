#include "util/scene/StaticGridLayout.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineFixture.h"

namespace {

using namespace engine;
using vandoria::StaticGridLayout;

class StaticGridLayoutTest : public testsupport::EngineTest {};

// A 300 x 200 holder with its pivot in the middle, three columns and two rows.
TEST_F(StaticGridLayoutTest, ChildrenFillTheCellsFromTheBottomRow) {
    RectTransform* holder = RectTransform::Create("Holder");
    holder->SetSizeDelta(Vector2(300, 200));
    auto* grid = holder->gameObject()->AddComponent<StaticGridLayout>();
    grid->cols = 3;
    grid->rows = 2;
    grid->padding = 5;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 4; ++i) kids.push_back(RectTransform::Create("c" + std::to_string(i), holder));
    Frames(1);  // arranged when it starts

    struct Row {
        int child;
        Vector2 at;
    };
    for (const Row& row : {Row{0, {-100, -50}}, Row{1, {0, -50}}, Row{2, {100, -50}}, Row{3, {-100, 50}}}) {
        EXPECT_FLOAT_EQ(kids[row.child]->localPosition.x, row.at.x) << row.child;
        EXPECT_FLOAT_EQ(kids[row.child]->localPosition.y, row.at.y) << row.child;
        EXPECT_EQ(kids[row.child]->rect().size(), Vector2(90, 90)) << row.child;
    }
    // A holder without cells leaves its children where they are.
    grid->cols = 0;
    kids[0]->localPosition = Vector3(7, 7, 0);
    grid->Arrange();
    EXPECT_EQ(kids[0]->localPosition, Vector3(7, 7, 0));
}

// Without `arrangeOnStart` nothing moves until a screen arranges a list of its own (the
// options it filled), which takes the cells in the list's order.
TEST_F(StaticGridLayoutTest, AGivenListTakesTheCellsInItsOrder) {
    RectTransform* holder = RectTransform::Create("Holder");
    holder->SetSizeDelta(Vector2(300, 200));
    auto* grid = holder->gameObject()->AddComponent<StaticGridLayout>();
    grid->cols = 3;
    grid->rows = 2;
    grid->arrangeOnStart = false;
    RectTransform* a = RectTransform::Create("a", holder);
    RectTransform* b = RectTransform::Create("b", holder);
    a->localPosition = Vector3(1, 2, 0);
    Frames(1);
    EXPECT_EQ(a->localPosition, Vector3(1, 2, 0));
    grid->Arrange({b, nullptr, a});
    EXPECT_EQ(b->localPosition, Vector3(-100, -50, 0));
    EXPECT_EQ(a->localPosition, Vector3(100, -50, 0));
    EXPECT_EQ(a->rect().size(), Vector2(100, 100));
}

}  // namespace
