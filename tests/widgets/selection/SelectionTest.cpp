/*
 * Checks a tappable card widget and two layout components by where things end up on a shared
 * canvas. The card test follows a tap through its callbacks, sounds, log lines and drawing order.
 * The layout tests change a rectangle or its content, run one frame so that the layout can react,
 * and then read positions and scales. Positions are measured from the rectangle's centre, with y
 * pointing up.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"

#include "support/UITestSupport.h"
#include "widgets/selection/BeautifulLayout.h"
#include "widgets/selection/DynamicSelection.h"

namespace vandoria {
namespace {

using engine::Vector2;
using engine::Vector3;

// Compares local positions, so the expected numbers do not depend on where the rectangle sits on
// the screen. The object's name is added to a failure, as the calls differ only in their
// arguments.
void ExpectAt(engine::Transform* t, float x, float y) {
    EXPECT_NEAR(t->localPosition.x, x, 1e-3f) << t->gameObject()->name;
    EXPECT_NEAR(t->localPosition.y, y, 1e-3f) << t->gameObject()->name;
}

class SelectionTest : public uitest::UITest {
protected:
    SelectionTest() { canvas = uitest::MakeCanvas(); }
    engine::Canvas* canvas = nullptr;
};

TEST_F(SelectionTest, TappingARightCardReactsInOrderThenSaysItsName) {
    // A 400 x 200 widget centred on the screen: two cards in one row.
    DynamicSelection* selection = DynamicSelection::Create(canvas->transform(), Vector2(400, 200));
    // The capture has to exist before the options are added, because the picture path is logged
    // during AddOption.
    engine::Debug::Capture log;
    DynamicSelectionOption* a = selection->AddOption("a");
    DynamicSelectionOption* b = selection->AddOption("b");
    EXPECT_TRUE(log.Contains("Images/Test/Cards/Letters/fc_a_1"));
    ASSERT_TRUE(a->image->sprite) << "the card picture is shipped";
    ASSERT_TRUE(a->audio->clip) << "the name clip is shipped";
    // Only the first card is marked correct. The second keeps its default, which the widget treats
    // as wrong.
    a->correct = true;
    a->optionId = "a";
    b->optionId = "b";
    std::vector<std::string> calls;
    selection->onRightOptionSelected = [&] { calls.push_back("right"); };
    selection->onWrongOptionSelected = [&] { calls.push_back("wrong"); };
    // All three callbacks write to one list, so the test also fixes their order: the verdict comes
    // first, then the general callback with the option.
    selection->onOptionSelected = [&](DynamicSelectionOption* o) { calls.push_back("selected " + o->optionId); };
    Frames(1);
    EXPECT_EQ(selection->interaction, Dynamic::InputInteractions::Select);
    EXPECT_EQ(selection->context, Dynamic::ContextEnvironments::D2);
    // Centres at 25 % and 75 % of the width: screen x 300 and 500.
    Tap(0, Vector2(300, 300));
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "selected a"}));
    ASSERT_TRUE(selection->rightAudioSource->clip) << "the right tone is shipped";
    EXPECT_TRUE(selection->rightAudioSource->isPlaying());
    EXPECT_TRUE(log.Contains("option selected: a"));
    EXPECT_TRUE(log.Contains("right option selected"));
    EXPECT_EQ(a->transform()->GetSiblingIndex(), a->transform()->parent()->childCount() - 1) << "drawn on top";
    // At 64 frames a second, 30 frames are about 0.47 s and three more make about 0.52 s, so the
    // two checks close in on the 0.5 s delay from both sides.
    Frames(30);
    EXPECT_FALSE(a->audio->isPlaying()) << "not before 0.5 s";
    Frames(3);
    EXPECT_TRUE(a->audio->isPlaying());

    Tap(0, Vector2(500, 300));
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "selected a", "wrong", "selected b"}));
    // An option with the optionId "a" exists at this point and still is not found, so setting
    // optionId does not make an option reachable by code.
    EXPECT_FALSE(DynamicSelectionOption::GetByCode("a"));
}

TEST_F(SelectionTest, ControlledLayoutPlacesRowsAndShrinksToKeepTheMargin) {
    auto* rt = uitest::MakeBox("Layout", canvas->transform(), Vector2(400, 300), Vector2(400, 200));
    auto* layout = rt->gameObject()->AddComponent<ControlledLayout>();
    std::vector<engine::RectTransform*> boxes;
    for (int i = 0; i < 4; ++i) {
        // Row opens a new row and Add appends to the latest one, so calling it before elements 0
        // and 2 gives two rows of two.
        if (i % 2 == 0) layout->Row();
        boxes.push_back(engine::RectTransform::Create("E" + std::to_string(i), canvas->transform()));
        boxes.back()->SetSizeDelta(Vector2(100, 50));
        layout->Add(boxes.back());
    }
    Frames(1);
    // The rectangle runs from (-200, -100) to (200, 100) about its centre.
    ExpectAt(boxes[0], -100, 50);
    // Two columns share 400 units, so each cell is 200 wide with centres at -100 and 100. Two rows
    // share 200 units, which puts the first row at 50 and the second at -50.
    ExpectAt(boxes[1], 100, 50);
    ExpectAt(boxes[2], -100, -50);
    ExpectAt(boxes[3], 100, -50);
    EXPECT_EQ(boxes[0]->localScale, Vector3(1, 1, 1)) << "room enough";

    rt->SetSizeDelta(Vector2(200, 200));  // centres 100 apart: the edges would touch
    Frames(1);
    // The margin is 1 and the centres are 100 apart, so boxes 100 wide may fill only 99 units: s =
    // 99 / 100 = 0.99. The rows are also 100 apart, but the boxes are just 50 high and set no
    // tighter limit.
    const float s = boxes[0]->localScale.x;
    EXPECT_LT(s, 1.0f);
    // Scaled, the edges of neighbours are exactly the margin apart.
    EXPECT_NEAR((boxes[1]->localPosition.x - 50 * s) - (boxes[0]->localPosition.x + 50 * s), 1.0f, 1e-3f);
    // The tightest pair decides one scale for the whole layout, used on all axes, so the boxes
    // stay equal in size and keep their proportions.
    for (auto* b : boxes) EXPECT_EQ(b->localScale, Vector3(s, s, s));

    engine::Debug::Capture log;
    // The centres are now 0.75 apart, and taking off the margin of 1 leaves -0.25. Such a scale
    // would mirror the boxes, so it is logged and the last usable one stays.
    rt->SetSizeDelta(Vector2(1.5f, 200));  // centres closer than the margin
    Frames(1);
    EXPECT_TRUE(log.Contains("resulting scale is less than 0"));
    EXPECT_EQ(boxes[0]->localScale, Vector3(s, s, s)) << "left as it was";

    layout->Clear();
    Frames(1);
    EXPECT_EQ(rt->childCount(), 0);
    // Clearing has to empty the row list as well as the scene, or the next layout pass would still
    // work with the removed boxes.
    EXPECT_TRUE(layout->rows.empty());
}

TEST_F(SelectionTest, BeautifulLayoutMakesAGridAndShrinksCrowdedChildren) {
    auto* rt = uitest::MakeBox("Grid", canvas->transform(), Vector2(400, 300), Vector2(300, 300));
    auto* grid = rt->gameObject()->AddComponent<BeautifulLayout>();
    std::vector<engine::RectTransform*> kids;
    auto add = [&] {
        // The children are only parented to the rectangle and never added to the grid, which has
        // to find them itself.
        kids.push_back(engine::RectTransform::Create("K" + std::to_string(kids.size()), rt));
        kids.back()->SetSizeDelta(Vector2(60, 60));
    };
    add();
    Frames(1);
    ExpectAt(kids[0], 0, 0);
    EXPECT_EQ(kids[0]->localScale, Vector3(1, 1, 1)) << "one child: no pair, no scale";
    for (int i = 0; i < 4; ++i) add();
    Frames(1);
    // Five in a square: 2 columns, 3 rows; the last child alone, centred.
    ExpectAt(kids[0], -75, 100);
    // Cells are 300 / 2 = 150 wide and 300 / 3 = 100 high. That gives x at -75 and 75 and y at
    // 100, 0 and -100, filled row by row from the top.
    ExpectAt(kids[1], 75, 100);
    ExpectAt(kids[2], -75, 0);
    ExpectAt(kids[3], 75, 0);
    ExpectAt(kids[4], 0, -100);
    EXPECT_EQ(kids[0]->localScale, Vector3(1, 1, 1)) << "100 apart, elements 65";

    rt->SetSizeDelta(Vector2(100, 100));  // 33 apart now
    Frames(1);
    const float s = kids[0]->localScale.x;
    // The rows are the closest neighbours, 100 / 3 = 33.3 apart against 50 for the columns. A
    // 60-unit box counts as 65, so the scale is 33.3 / 65, about 0.513.
    EXPECT_NEAR(s, (100.0f / 3.0f) / 65.0f, 1e-3f);
    rt->SetSizeDelta(Vector2(300, 300));
    Frames(1);
    // The comparison is exact because the layout must not touch the scale here: it shrinks
    // children but does not grow them back.
    EXPECT_EQ(kids[0]->localScale.x, s) << "not restored when there is room again";
}

}  // namespace
}  // namespace vandoria
