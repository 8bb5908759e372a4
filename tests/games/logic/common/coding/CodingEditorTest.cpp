// The coding editor as a child uses it: blocks dragged from the palette into the bar, moved
// along it, stacked, tapped for their remove button and removed, all by finger drags and
// taps on the editor its builder makes.
#include "games/logic/common/coding/CodingEditor.h"
#include "games/logic/common/coding/CodingLoopOption.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/host/AudioManager.h"
#include "core/data/DataManager.h"
#include "support/UITestSupport.h"

namespace vandoria {
namespace {

using engine::InputSimulator;
using engine::Vector2;

const std::string R = "MOVE_RIGHT", U = "MOVE_UP";

class CodingEditorTest : public uitest::UITest {
protected:
    CodingEditorTest() {
        engine::Screen::SetResolution(1280, 800);
        DataManager::lang = LANGUAGE::EN;  // the blocks' names are spoken in it
        parts = ActivitySceneBuilder::Build();
        editor = CodingEditor::Build(parts.canvasRect.get(), parts.canvasRaycaster);
        editor->actionAddedEvent = [this] { ++added; };
        Frames(2);
    }
    void Level(const std::vector<std::string>& directions, int moves, bool stacks) {
        editor->stackActions = stacks;
        editor->InitUI(directions, moves);
        Frames(2);
    }
    Vector2 Palette(const std::string& id) const {
        for (auto& e : editor->actionsSetup)
            if (CodingActionName(e.action) == id)
                return e.option->GetComponentInChildren<CodingActionOption>()
                    ->GetComponent<engine::RectTransform>()
                    ->GetScreenRect()
                    .center();
        return Vector2(-1, -1);
    }
    Vector2 Slot(int i) const { return editor->allActionsSlots[static_cast<size_t>(i)]->GetScreenRect().center(); }
    void Drag(Vector2 from, Vector2 to, int steps = 6) {
        InputSimulator::PressFinger(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            InputSimulator::MoveFinger(0, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        InputSimulator::ReleaseFinger(0, to);
        Frames(2);
    }
    using uitest::UITest::Tap;
    void Tap(Vector2 at) { Tap(0, at); }
    ActivityScene parts;
    CodingSequenceControl* editor = nullptr;
    int added = 0;
};

TEST_F(CodingEditorTest, PaletteBlocksDraggedIntoTheBarMakeTheProgram) {
    Level({"R", "U"}, 5, false);
    EXPECT_TRUE(editor->actionsSetup[3].option->activeSelf());
    EXPECT_FALSE(editor->actionsSetup[1].option->activeSelf()) << "MOVE_DOWN is not in the level";
    EXPECT_FALSE(editor->actionsSetup[4].option->activeSelf()) << "the repeat block is not offered";
    EXPECT_FALSE(editor->allActionsSlots[5]->gameObject()->activeSelf()) << "one line of five";
    EXPECT_EQ(editor->borderRadius->cornerRadii, engine::Vector4(20, 0, 0, 20)) << "the bar's rounded corners";

    Drag(Palette(R), Slot(0));
    Drag(Palette(U), Slot(4));  // far to the right: after the last block
    EXPECT_EQ(editor->Program(), (std::vector<std::string>{R, U}));
    EXPECT_EQ(added, 2);
    ASSERT_EQ(editor->BlocksOf(1).size(), 1u);
    EXPECT_EQ(editor->BlocksOf(1)[0]->id, U);
    EXPECT_TRUE(editor->BlocksOf(1)[0]->isAction);
    // Dropped on the used first slot: inserted there, the others one slot right.
    Drag(Palette(U), Slot(0));
    EXPECT_EQ(editor->Program(), (std::vector<std::string>{U, R, U}));
    // A bar block carried off the bar comes back at the end.
    Drag(Slot(0), Vector2(640, 700));
    EXPECT_EQ(editor->Program(), (std::vector<std::string>{R, U, U}));
    EXPECT_EQ(editor->BlocksOf(2).size(), 1u);
    // The palette blocks are back in their cells.
    EXPECT_EQ(editor->actionsSetup[3].option->GetComponentInChildren<CodingActionOption>()->transform()->parent(),
              editor->actionsSetup[3].option->transform());
}

TEST_F(CodingEditorTest, EqualNeighboursStackAndATappedStackLosesItsTopBlock) {
    Level({"R", "U"}, 6, true);
    EXPECT_TRUE(editor->allActionsSlots[9]->gameObject()->activeSelf()) << "two lines of five";
    EXPECT_EQ(editor->borderRadius->cornerRadii, engine::Vector4(20, 0, 20, 20)) << "the bar's rounded corners";
    Drag(Palette(R), Slot(0));
    Drag(Palette(U), Slot(1));
    Drag(Palette(R), Slot(0));  // a gap at the first slot, then merged with the R beside it
    EXPECT_EQ(editor->Program(), (std::vector<std::string>{R, R, U}));
    auto stack = editor->BlocksOf(0);
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_TRUE(stack[0]->stacked);
    EXPECT_EQ(stack[0]->stackQtty->text, "") << "the bottom block shows no count";
    EXPECT_EQ(stack[1]->stackQtty->text, "2");
    Drag(Palette(R), Slot(0));
    stack = editor->BlocksOf(0);
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack[2]->stackQtty->text, "3");

    // A tap on the stack shows the remove button on its top block; a tap on it removes one.
    Tap(Slot(0));
    stack = editor->BlocksOf(0);
    ASSERT_EQ(stack.size(), 3u);
    ASSERT_TRUE(stack[2]->removeShown());
    EXPECT_FALSE(stack[0]->removeShown());
    Tap(stack[2]->removeBtn->GetComponent<engine::RectTransform>()->GetScreenRect().center());
    stack = editor->BlocksOf(0);
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[1]->stackQtty->text, "2");
    EXPECT_EQ(editor->Program(), (std::vector<std::string>{R, R, U}));
}

TEST_F(CodingEditorTest, TappingABlockTwiceShowsThenHidesItsRemoveButton) {
    Level({"R", "U"}, 5, false);
    Drag(Palette(R), Slot(0));
    Drag(Palette(U), Slot(1));
    Tap(Slot(0));
    EXPECT_TRUE(editor->BlocksOf(0)[0]->removeShown());
    Tap(Slot(1));
    EXPECT_FALSE(editor->BlocksOf(0)[0]->removeShown()) << "another block's tap hides the first's";
    EXPECT_TRUE(editor->BlocksOf(1)[0]->removeShown());
    Tap(Slot(1));
    EXPECT_FALSE(editor->BlocksOf(1)[0]->removeShown());
    EXPECT_EQ(editor->Program(), (std::vector<std::string>{R, U}));
}

// No game offers the repeat block; where one is offered, its bar copy shows its count with the
// icon moved aside, and tapping it fades its count editor in under its slot, then out.
TEST_F(CodingEditorTest, ARepeatBlockInTheBarShowsItsCountAndATapTogglesItsCountEditor) {
    editor->actionsSetup[4].enabled = true;
    Level({"R"}, 5, false);
    ASSERT_TRUE(editor->actionsSetup[4].option->activeSelf());
    auto* palette = dynamic_cast<CodingLoopOption*>(
        editor->actionsSetup[4].option->GetComponentInChildren<CodingActionOption>());
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(palette->loopQtty->gameObject()->activeSelf());

    Drag(Palette("REPEAT"), Slot(0));
    ASSERT_EQ(editor->BlocksOf(0).size(), 1u);
    auto* loop = dynamic_cast<CodingLoopOption*>(editor->BlocksOf(0)[0]);
    ASSERT_NE(loop, nullptr);
    Frames(1);
    EXPECT_TRUE(loop->loopQtty->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(loop->loopIconRect->anchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(loop->loopIconRect->anchorMax().x, 0.9f);
    auto* group = loop->loopEditorFade->GetComponent<engine::CanvasGroup>();
    EXPECT_LT(group->alpha, 0.01f);

    Tap(Slot(0));
    Frames(30);
    EXPECT_TRUE(loop->removeShown());
    EXPECT_EQ(loop->loopEditorFade->transform()->parent(), loop->slot->transform());
    EXPECT_GT(group->alpha, 0.99f);
    Tap(Slot(0));
    Frames(30);
    EXPECT_FALSE(loop->removeShown());
    EXPECT_LT(group->alpha, 0.01f);
    // Removed by its button, it takes the editor along.
    Tap(Slot(0));
    Frames(30);
    engine::Ref<engine::GameObject> countEditor = loop->loopEditorFade->gameObject();
    Tap(loop->removeBtn->GetComponent<engine::RectTransform>()->GetScreenRect().center());
    Frames(2);
    EXPECT_TRUE(editor->BlocksOf(0).empty());
    EXPECT_FALSE(countEditor) << "the count editor stayed in the slot";
}

// A touched block says its move a quarter of a second later, in the child's language.
TEST_F(CodingEditorTest, EachBlockSaysItsMoveWhenTouched) {
    Level({"U", "D", "L", "R"}, 4, false);
    const std::pair<std::string, std::string> names[] = {
        {U, "ahead"}, {"MOVE_DOWN", "behind"}, {"MOVE_LEFT", "left"}, {R, "right"}};
    auto saying = [&](const std::string& clip) {
        for (auto& s : parts.audio->audioSources)
            if (s && s->isPlaying() && s->clip && s->clip->name == clip) return true;
        return false;
    };
    for (const auto& [id, clip] : names) {
        const Vector2 at = Palette(id);
        InputSimulator::PressFinger(0, at);
        Frames(8);
        EXPECT_FALSE(saying(clip)) << id << " spoke before a quarter second";
        Frames(12);
        EXPECT_TRUE(saying(clip)) << id << " did not say " << clip;
        InputSimulator::ReleaseFinger(0, at);
        Frames(64 * 2);
    }
}

}  // namespace
}  // namespace vandoria
