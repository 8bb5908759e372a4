/*
 * Plays a snapping carousel frame by frame with simulated fingers and checks what it selects, how
 * it scales and stacks its items, when it sounds and which taps it reports. Build lays out the
 * scene and adds the carousel last; the tests then run frames so that it can equip the items and
 * make its first selection. Settle runs it on to rest, and taps or drags follow from there. The
 * sound counter, the tapped index and the list of reported taps carry over from one gesture to the
 * next, so the order of steps within a test matters.
 */
#include "ui/carousel/ScrollRectSnap.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/ui/UI.h"

#include "support/UITestSupport.h"
#include "ui/carousel/ScrollRectSnapItem.h"

using namespace engine;
using namespace vandoria;

namespace {

// A full-screen horizontal scroll view on an 800 x 600 overlay canvas; its content holds
// items 200 units apart, each 180 wide with a canvas and raycaster of its own.
class ScrollRectSnapTest : public uitest::UITest {
protected:
    // `firstX`: the screen x of item 0's centre at the start.
    void Build(int count, float firstX = 400.0f) {
        Canvas* canvas = uitest::MakeCanvas();
        RectTransform* view =
            uitest::MakeRect("Scroll View", canvas->transform(), Vector2(0, 0), Vector2(1, 1), Vector2(), Vector2());
        view->gameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0);
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->vertical = false;
        scroll->inertia = false;
        // Without edge limits the first and last items can also be brought to the centre of the
        // view.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        // The content hangs from its left edge, and item 0 has its centre 100 inside it, hence
        // firstX - 100. With firstX 400 the content starts at 300, item 0 lies at 300 + 100 = 400,
        // the centre of the screen, and item 1 at 600.
        content = uitest::MakeRect("Content", view, Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(firstX - 100, 0),
                                   Vector2(200.0f * count, 200), Vector2(0, 0.5f));
        scroll->content = content;
        for (int i = 0; i < count; ++i) {
            RectTransform* item = uitest::MakeBox("Item " + std::to_string(i), content, Vector2(100 + 200.0f * i, 100),
                                                  Vector2(180, 180));
            item->gameObject()->AddComponent<Canvas>();
            item->gameObject()->AddComponent<GraphicRaycaster>();
            item->gameObject()->AddComponent<Image>();
            items.push_back(item);
        }
        snap = view->gameObject()->AddComponent<ScrollRectSnap>();
        snap->itemMaxScale = 1.5f;
        snap->selectionClicked = [this](ScrollRectSnapItem* item) { clicked.push_back(item->scrollItemIndex); };
        EventSystem::current();
    }
    float X(int i) const { return items[i]->position().x; }
    // Build never adds a ScrollRectSnapItem; the carousel does. The pointer is therefore usable
    // only once the carousel has set up its items, which is why tests run frames before calling
    // this.
    ScrollRectSnapItem* Item(int i) const { return items[i]->GetComponent<ScrollRectSnapItem>(); }
    int Order(int i) const { return items[i]->GetComponent<Canvas>()->sortingOrder; }
    // A carousel that has no audio source yet counts as silent.
    bool Sounding() const { return snap->audioSrc && snap->audioSrc->isPlaying(); }
    // Aims at where the item is now, at mid-height of the 600 high screen. The tap runs its own
    // frames, so its effects can be checked straight after the call.
    void TapItem(int i) { Tap(0, Vector2(X(i), 300)); }
    // Frames until the selected item sits at the centre within a tenth of a unit.
    void Settle() {
        // The carousel closes a share of the gap per frame and so only approaches the centre; a
        // gap of 200 comes within 0.1 after about 191 frames. The cap of 600 ends the loop if it
        // never arrives. The selected index is read again on each pass because it can change on
        // the way.
        for (int f = 0; f < 600 && std::fabs(X(snap->itemSelectedIndex) - 400) > 0.1f; ++f) Frames(1);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NEAR(X(snap->itemSelectedIndex), 400, 0.1f);
    }

    RectTransform* content = nullptr;
    std::vector<RectTransform*> items;
    ScrollRectSnap* snap = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollRectSnapTest, TwoItemsEquallyFarPickTheLowerIndex) {
    struct Case {
        float firstX;
        int selected;
    } cases[] = {{300, 0}, {100, 1}, {-100, 2}, {350, 0}};
    for (const Case& c : cases) {
        // Build appends to the list, so without this X(0) would still refer to an item of the
        // carousel destroyed in the previous round.
        items.clear();
        Build(4, c.firstX);
        Frames(2);
        EXPECT_EQ(snap->itemSelectedIndex, c.selected) << "item 0 at " << c.firstX;
        Destroy(snap->transform()->root()->gameObject());
        Frames(1);
    }
}

TEST_F(ScrollRectSnapTest, TheFirstSelectionIsSilentAndTheCarouselCentresIt) {
    Build(5, 340);
    const AudioClipPtr clip = LoadAudioClip(ScrollRectSnap::SELECTION_BUILTIN);
    ASSERT_TRUE(clip) << "the built-in selection sound is missing";
    Frames(2);
    // Build assigns no clip, so the one found here was put in place by the carousel itself.
    ASSERT_TRUE(snap->changeSelectionClip);
    EXPECT_EQ(snap->changeSelectionClip->name, clip->name);
    EXPECT_EQ(snap->itemSelectedIndex, 0);
    // The silent first selection is counted too, so in the other tests the first audible one
    // brings the counter to 2.
    EXPECT_EQ(snap->selectionSoundTimesPlayed, 1);
    EXPECT_FALSE(Sounding());
    Settle();
    EXPECT_FALSE(Sounding());
    // The centred item at its largest, its neighbours at rest size, each with z 0.
    EXPECT_NEAR(items[0]->localScale.x, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(items[0]->localScale.z, 0.0f);
    // The extra size of 0.5 shrinks with distance: 0 away gives 1.5, 200 away gives 1 + 0.5 x (1 -
    // 200 / 400) = 1.25, and 400 away gives 1. The tolerance covers the 0.1 that Settle may leave.
    EXPECT_NEAR(items[1]->localScale.x, 1.25f, 1e-3f);  // 200 from a centre of 400
    EXPECT_FLOAT_EQ(items[2]->localScale.x, 1.0f);
    EXPECT_EQ(Order(0), 3);
    // The items form a ring, so item 4 is the left neighbour of item 0 and ranks level with item
    // 1.
    EXPECT_EQ(Order(4), 2);
    EXPECT_EQ(Order(1), 2);
    EXPECT_EQ(Order(3), 1);
    EXPECT_EQ(Order(2), 1);
}

TEST_F(ScrollRectSnapTest, ATapTravelsWithASoundAndASecondTapReportsTheItem) {
    Build(5);
    Frames(2);
    Settle();
    int activated = 0, deactivated = 0, leftBehind = 0;
    // The callbacks are set after the first selection has settled, so the counts hold nothing from
    // the start-up.
    Item(1)->onActivate = [&] { ++activated; };
    Item(1)->onDeactivate = [&] { ++deactivated; };
    Item(0)->onActivate = [&] { ++leftBehind; };
    Debug::Capture log;
    TapItem(1);
    EXPECT_EQ(log.Count("Clicked item"), 1u);
    EXPECT_TRUE(snap->moveToClickedItem);
    EXPECT_TRUE(Sounding());
    EXPECT_EQ(snap->selectionSoundTimesPlayed, 2);
    Settle();
    EXPECT_EQ(snap->itemSelectedIndex, 1);
    EXPECT_FALSE(snap->moveToClickedItem);
    EXPECT_TRUE(clicked.empty()) << "the first tap only travels";
    EXPECT_EQ(snap->selectionSoundTimesPlayed, 2) << "the change during the travel is not sounded";
    // Activation runs twice for each selection, and again on every travelling frame.
    EXPECT_EQ(activated, 2);
    EXPECT_GT(leftBehind, 4) << "the item left keeps its activation while the carousel travels";
    EXPECT_GT(deactivated, 4);
    TapItem(1);
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(snap->selectionSoundTimesPlayed, 2);
}

TEST_F(ScrollRectSnapTest, TappingTheLastTappedItemReportsItAtOnce) {
    Build(3);
    Frames(2);
    Settle();
    TapItem(0);  // item 0 is the tapped index from the start
    EXPECT_EQ(clicked, std::vector<int>{0});
    EXPECT_FALSE(snap->moveToClickedItem);
}

TEST_F(ScrollRectSnapTest, AfterADragTheFirstTapTravelsAndSounds) {
    Build(5);
    Frames(2);
    Settle();
    // A finger drags the content one item to the left; it snaps to item 2 with a sound.
    InputSimulator::PressFinger(0, Vector2(400, 300));
    Frames(1);
    // Eight moves of 45 take the finger 360 to the left. As the content follows, item 1 becomes
    // the nearest after 100 and item 2 after 300, which gives two changes of selection and two
    // sounds on top of the silent first one.
    for (int i = 1; i <= 8; ++i) {
        InputSimulator::MoveFinger(0, Vector2(400 - 45.0f * i, 300));
        Frames(1);
        EXPECT_TRUE(snap->dragging);
    }
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_FALSE(snap->dragging);
    EXPECT_EQ(snap->itemSelectedIndex, 2);
    EXPECT_EQ(snap->selectionSoundTimesPlayed, 3) << "item 1, then item 2";
    EXPECT_TRUE(Sounding());
    Settle();
    EXPECT_TRUE(clicked.empty()) << "a drag is not a tap";
    EXPECT_EQ(snap->clickSelectedIndex, 0) << "dragging leaves the tapped index";
    // Item 2 is already centred, but the tapped index is still 0, so this tap counts as a new
    // choice and sounds instead of being reported. The next tap finds the index at 2 and is
    // reported.
    TapItem(2);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(snap->selectionSoundTimesPlayed, 4);
    EXPECT_TRUE(Sounding());
    Settle();
    TapItem(2);
    EXPECT_EQ(clicked, std::vector<int>{2});
}

TEST_F(ScrollRectSnapTest, ThreeItemsLeaveBothNeighboursAtOrderOne) {
    Build(3, 200);
    Frames(2);
    Settle();
    EXPECT_EQ(snap->itemSelectedIndex, 1);
    EXPECT_EQ(Order(1), 3);
    // Among three items, the one beyond a neighbour is the neighbour on the other side. Both end
    // at 1 here, not at the 2 that neighbours have among five.
    EXPECT_EQ(Order(0), 1);
    EXPECT_EQ(Order(2), 1);
    EXPECT_EQ(snap->GetLeftSiblingIndex(), 0);
    EXPECT_EQ(snap->GetRightSiblingIndex(), 2);
    // The sibling links close the ring at both ends.
    EXPECT_EQ(Item(0)->leftSibling.get(), Item(2));
    EXPECT_EQ(Item(2)->rightSibling.get(), Item(0));
}

TEST_F(ScrollRectSnapTest, TheSnapClosesAFixedShareOfTheGapEachFrame) {
    Build(3, 300);
    Frames(1);  // start
    Frames(1);
    // Read after the starting frame and one more, so that the step measured next is a plain one.
    // Items 0 and 1 start level at 100 from the centre, and the lower index wins, so item 0 is the
    // one that travels.
    const float before = X(0);
    Frames(1);
    // clamp(2.5 x 1/64) of the remaining distance.
    EXPECT_NEAR(400 - X(0), (400 - before) * (1 - 2.5f / 64), 1e-3f);
}

}  // namespace
