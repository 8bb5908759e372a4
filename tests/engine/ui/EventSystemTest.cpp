/*
 * Drives simulated fingers and a mouse through the engine's UI and checks which object hears a
 * press, click, drag or hover. A test builds a small scene in code, feeds input through Tap or
 * InputSimulator, runs frames, then compares counters or an ordered log. The Frames calls between
 * input steps matter, because they decide which steps fall into the same frame. Touch positions
 * are screen pixels from the lower-left corner, while a box's centre is counted from the
 * lower-left corner of its parent. The tests near the end also cover WorldPointerEvents, which
 * asks a picker function for the object under a point.
 */
#include <gtest/gtest.h>

#include "engine/ui/UI.h"

#include "support/UITestSupport.h"

using namespace engine;
using uitest::MakeBox;
using uitest::MakeButton;
using uitest::MakeCanvas;

namespace {

// Records the pointer callbacks it receives, in order.
struct Recorder : Behaviour {
    // Points at the test's own vector and is not owned. It is null from creation until the test
    // sets it, and Note drops whatever arrives in that time.
    std::vector<std::string>* log = nullptr;
    // Tells recorders apart when several write to one log, as in "left.Exit" and "panel.Exit".
    std::string id;
    void Note(const char* what) {
        if (log) log->push_back(id + "." + what);
    }
    // Because a Recorder handles presses, clicks and drags itself, these stop at it and do not go
    // on to its ancestors. Enter and exit differ: a parent hears them too when the finger is over
    // its child.
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
};

// Only clicks: presses and drags pass to its ancestors.
struct ClickOnly : Behaviour {
    int clicks = 0;
    // With no press handler here, the press is offered to the parents first. If one of them takes
    // it, this object gets no click; if none does, this object counts as the pressed one and the
    // click arrives.
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Adds a button helper to the shared UI fixture, so that a test can tell by a plain integer
// whether a click arrived.
class EventSystemTest : public uitest::UITest {
protected:
    // The centre is relative to the parent's lower-left corner: (200, 100) in a 200 x 200 parent
    // centred at (400, 300) lands at (500, 300) on the screen.
    Button* AddCountedButton(const std::string& name, Transform* parent, Vector2 centre, Vector2 size, int& counter) {
        Button* b = MakeButton(name, parent, centre, size);
        // The listener keeps a reference to the caller's integer, not a copy, so the integer has
        // to live as long as the button can still be clicked.
        b->onClick.AddListener([&counter] { ++counter; });
        return b;
    }
};

TEST_F(EventSystemTest, TouchOnAButtonsRectangleClicksItAndNowhereElse) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    // Centre (400, 300) and size 200 x 100 give a button over x 300..500 and y 250..350, which the
    // taps below probe just inside and just outside.
    AddCountedButton("Play", canvas->transform(), Vector2(400, 300), Vector2(200, 100), clicks);
    Tap(0, Vector2(310, 260));  // inside, near the lower-left corner
    EXPECT_EQ(clicks, 1);
    Tap(0, Vector2(290, 300));  // 10 px left of the button
    Tap(0, Vector2(400, 355));  // above it
    EXPECT_EQ(clicks, 1);
    // Pressed inside, released outside: no click.
    InputSimulator::PressFinger(0, Vector2(400, 300));
    // A frame between press, move and release makes the button see the press first and the release
    // later, at the new place. Without it the steps would fall together and the case would not be
    // a drag off the button.
    Frames(1);
    InputSimulator::MoveFinger(0, Vector2(600, 300));
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonClickFollowsScalerUnits) {
    // Twice the reference resolution in both directions, so the scale factor is 2 and one canvas
    // unit covers two pixels.
    Screen::SetResolution(1600, 1200);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(800, 600);
    // Applies the scaler at once, so the canvas already has its new scale when the button is
    // placed.
    Canvas::ForceUpdateCanvases();
    int clicks = 0;
    AddCountedButton("B", canvas->transform(), Vector2(100, 100), Vector2(50, 50), clicks);
    Tap(0, Vector2(100, 100));  // canvas (50, 50): outside (the button spans 75..125 units)
    // If touches were compared in raw pixels, (100, 100) would hit the button's centre and this
    // would count 1.
    EXPECT_EQ(clicks, 0);
    Tap(0, Vector2(200, 200));  // canvas (100, 100): its centre
    EXPECT_EQ(clicks, 1);
}

// Runs one tap at the screen's centre against five settings of a CanvasGroup. blocksRaycasts
// decides whether the group's graphics can be hit at all, and interactable whether a button that
// was hit reacts.
TEST_F(EventSystemTest, CanvasGroupsDecideWhetherTouchesReachTheButton) {
    struct Case {
        const char* name;
        bool groupOnButton;  // the group sits on the button itself, else on a panel over it
        bool blocksRaycasts;
        bool interactable;
        int expectedClicks;
    };
    const Case cases[] = {
        {"group on button, touches blocked", true, false, true, 0},
        {"group on button, not interactable", true, true, false, 0},
        {"group on button, all on", true, true, true, 1},
        {"panel over button lets touches through", false, false, true, 1},
        {"panel over button takes the touch", false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The resolution is set again after the restart, since the coordinates below count on a
        // screen of 800 x 600.
        Restart();
        Screen::SetResolution(800, 600);
        Canvas* canvas = MakeCanvas();
        int clicks = 0;
        Button* b = AddCountedButton("B", canvas->transform(), Vector2(400, 300), Vector2(200, 100), clicks);
        CanvasGroup* g;
        if (c.groupOnButton) {
            g = b->gameObject()->AddComponent<CanvasGroup>();
        } else {
            // The panel is a later sibling of the button and covers the whole screen, so it lies
            // on top. It is not the button's parent, so its group has no say over the button; it
            // can just take the touch or let it through.
            RectTransform* panel = MakeBox("Panel", canvas->transform(), Vector2(400, 300), Vector2(800, 600));
            panel->gameObject()->AddComponent<Image>();
            g = panel->gameObject()->AddComponent<CanvasGroup>();
        }
        // With blocksRaycasts off on the panel, the tap passes the panel's image and lands on the
        // button below, hence one click. On the button itself the same flag leaves nothing to hit.
        g->blocksRaycasts = c.blocksRaycasts;
        g->interactable = c.interactable;
        Tap(0, Vector2(400, 300));
        EXPECT_EQ(clicks, c.expectedClicks);
    }
}

// A group's settings pass down to its children until a child group sets ignoreParentGroups. The
// same tap is made before and after adding such a group, so the group is the one thing that
// changes the result.
TEST_F(EventSystemTest, ParentGroupIsIgnoredBelowAGroupThatSaysSo) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeBox("Panel", canvas->transform(), Vector2(400, 300), Vector2(800, 600));
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    // Interactable is off on the panel, not on the button, so the first tap fails through
    // inheritance alone.
    outer->interactable = false;
    outer->alpha = 0.5f;
    int clicks = 0;
    Button* b = AddCountedButton("B", panel, Vector2(400, 300), Vector2(100, 100), clicks);
    Tap(0, Vector2(400, 300));
    EXPECT_EQ(clicks, 0);
    auto* inner = b->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    Tap(0, Vector2(400, 300));
    EXPECT_EQ(clicks, 1);
    // The button's alpha is its own group's 1.0. Had the panel still counted, the product would be
    // 1.0 x 0.5 = 0.5.
    EXPECT_FLOAT_EQ(CanvasGroupRules::Alpha(b->gameObject()), 1.0f);
    // The panel keeps its own 0.5: the inner group cuts off what comes from above and changes
    // nothing upwards.
    EXPECT_FLOAT_EQ(CanvasGroupRules::Alpha(panel->gameObject()), 0.5f);
}

// Two rules decide who is on top: the sibling order within one canvas, and the sorting order
// between canvases. Each is changed during the test to show that the current value counts, not the
// one at creation.
TEST_F(EventSystemTest, TopmostOfOverlappingButtonsWins) {
    Canvas* canvas = MakeCanvas();
    int first = 0, second = 0;
    // A spans x 300..500 and B spans 350..550, so x = 420 lies in both and x = 540 in B alone.
    Button* a = AddCountedButton("A", canvas->transform(), Vector2(400, 300), Vector2(200, 200), first);
    AddCountedButton("B", canvas->transform(), Vector2(450, 300), Vector2(200, 200), second);
    Tap(0, Vector2(420, 300));  // both cover it: the later sibling draws on top
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Moving A to the end of the sibling list puts it above B, so the same point now clicks A.
    a->transform()->SetAsLastSibling();
    Tap(0, Vector2(420, 300));
    EXPECT_EQ(first, 1);
    Tap(0, Vector2(540, 300));  // only B
    EXPECT_EQ(second, 2);

    // A canvas with a higher sorting order is on top even when it comes first.
    Restart();
    Screen::SetResolution(800, 600);
    Canvas* high = MakeCanvas("High", 5);
    Canvas* low = MakeCanvas("Low", 0);
    int onHigh = 0, onLow = 0;
    AddCountedButton("H", high->transform(), Vector2(400, 300), Vector2(100, 100), onHigh);
    AddCountedButton("L", low->transform(), Vector2(400, 300), Vector2(100, 100), onLow);
    Tap(0, Vector2(400, 300));
    EXPECT_EQ(onHigh, 1);
    EXPECT_EQ(onLow, 0);
    // Now -1 against 0 puts this canvas below the other, and the same tap goes to L.
    high->sortingOrder = -1;
    Tap(0, Vector2(400, 300));
    EXPECT_EQ(onLow, 1);
}

// A touch hits the topmost graphic first and then climbs through its parents to find a handler. It
// does not fall through to a graphic behind, even if the one hit has no handler.
TEST_F(EventSystemTest, ClickReachesTheNearestAncestorThatHandlesIt) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* b = AddCountedButton("B", canvas->transform(), Vector2(400, 300), Vector2(200, 100), clicks);
    // The label's centre (100, 50) is the middle of the 200 x 100 button, so a tap at the button's
    // centre meets the label first.
    RectTransform* label = MakeBox("Label", b->transform(), Vector2(100, 50), Vector2(180, 80));
    label->gameObject()->AddComponent<Text>()->text = "Play";
    Tap(0, Vector2(400, 300));  // hits the label, which has no handler
    EXPECT_EQ(clicks, 1);

    // A graphic that is not a raycast target lets the touch reach what is below.
    int behind = 0;
    AddCountedButton("Behind", canvas->transform(), Vector2(100, 100), Vector2(100, 100), behind);
    RectTransform* cover = MakeBox("Cover", canvas->transform(), Vector2(100, 100), Vector2(100, 100));
    auto* img = cover->gameObject()->AddComponent<Image>();
    Tap(0, Vector2(100, 100));
    // The cover has no handler, but Behind is its sibling, not its parent, so climbing from the
    // cover never reaches it.
    EXPECT_EQ(behind, 0);
    img->raycastTarget = false;
    Tap(0, Vector2(100, 100));
    EXPECT_EQ(behind, 1);
}

// The first half follows a drag on an object that handles presses and drags alike; the second puts
// a button inside it, so that the press and the drag belong to different objects.
TEST_F(EventSystemTest, DragEventsComeInOrderAndADragCancelsTheClickOfTheButtonUnderIt) {
    Canvas* canvas = MakeCanvas();
    std::vector<std::string> log;
    RectTransform* box = MakeBox("Box", canvas->transform(), Vector2(400, 300), Vector2(300, 300));
    box->gameObject()->AddComponent<Image>();
    auto* rec = box->gameObject()->AddComponent<Recorder>();
    rec->log = &log;
    rec->id = "box";

    InputSimulator::PressFinger(0, Vector2(400, 300));
    Frames(1);
    // 5 px from the press: the finger counts as still, and the log gets no entry for this frame.
    InputSimulator::MoveFinger(0, Vector2(405, 300));  // under the 10 px threshold
    Frames(1);
    // 20 px from the press passes the threshold, so BeginDrag and the first Drag both come in this
    // one frame.
    InputSimulator::MoveFinger(0, Vector2(420, 300));
    Frames(1);
    Frames(1);  // no movement: no drag call
    InputSimulator::MoveFinger(0, Vector2(440, 310));
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    // The click still comes after the drag here, because the same object took the press and the
    // drag. It falls between Up and EndDrag.
    const std::vector<std::string> expected = {"box.Enter", "box.Down",  "box.BeginDrag", "box.Drag", "box.Drag",
                                               "box.Up",    "box.Click", "box.EndDrag",   "box.Exit"};
    EXPECT_EQ(log, expected);

    // A button under a draggable parent: the drag goes to the parent, the button gets no click.
    log.clear();
    int clicks = 0;
    AddCountedButton("B", box, Vector2(150, 150), Vector2(100, 100), clicks);
    // A different finger from the first half, pressed at the button's centre.
    InputSimulator::PressFinger(1, Vector2(400, 300));
    Frames(1);
    // 30 px up passes the threshold but stays on the button, which reaches up to y = 350. The
    // missing click therefore comes from the drag and not from leaving the button.
    InputSimulator::MoveFinger(1, Vector2(400, 330));
    Frames(1);
    InputSimulator::MoveFinger(1, Vector2(400, 300));
    Frames(1);
    InputSimulator::ReleaseFinger(1);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    // The parent hears neither Down nor Up, since the button took the press. It still gets the
    // enter and exit, as the finger is over its child.
    const std::vector<std::string> parentSees = {"box.Enter", "box.BeginDrag", "box.Drag",
                                                 "box.Drag",  "box.EndDrag",   "box.Exit"};
    EXPECT_EQ(log, parentSees);
}

// Enter and exit are sent along the chain of parents, and just for the part of the chain that
// changes. A move between two children of one panel leaves the panel entered.
TEST_F(EventSystemTest, EnterAndExitFollowTheFingerAcrossObjects) {
    Canvas* canvas = MakeCanvas();
    std::vector<std::string> log;
    // The panel has no graphic of its own, so it is entered through its children and the gap
    // between them is not a hit.
    RectTransform* panel = MakeBox("Panel", canvas->transform(), Vector2(400, 300), Vector2(400, 200));
    auto* pr = panel->gameObject()->AddComponent<Recorder>();
    pr->log = &log;
    pr->id = "panel";
    RectTransform* left = MakeBox("Left", panel, Vector2(100, 100), Vector2(100, 100));
    left->gameObject()->AddComponent<Image>();
    auto* lr = left->gameObject()->AddComponent<Recorder>();
    lr->log = &log;
    lr->id = "left";
    RectTransform* right = MakeBox("Right", panel, Vector2(300, 100), Vector2(100, 100));
    right->gameObject()->AddComponent<Image>();
    auto* rr = right->gameObject()->AddComponent<Recorder>();
    rr->log = &log;
    rr->id = "right";
    // Right stays in the scene with its image, so it can still be hit; that none of its events
    // show up in the log is due to the disabled behaviour.
    rr->SetEnabled(false);  // disabled behaviours get nothing

    InputSimulator::PressFinger(0, Vector2(300, 300));  // left child
    Frames(1);
    InputSimulator::MoveFinger(0, Vector2(500, 300));  // right child: the shared parent is not left
    Frames(1);
    // The finger leaves the whole panel, so panel.Exit comes now. The drag still goes to left,
    // which holds it until the release.
    InputSimulator::MoveFinger(0, Vector2(50, 50));  // nothing
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    // Each frame: enter/exit for the new position, then the drag.
    const std::vector<std::string> expected = {"left.Enter", "panel.Enter", "left.Down", "left.Exit", "left.BeginDrag",
                                               "left.Drag",  "panel.Exit",  "left.Drag", "left.Up",   "left.EndDrag"};
    // No click is logged, as the finger lifts away from left, and no exit follows the release, as
    // nothing was entered any more.
    EXPECT_EQ(log, expected);
}

// Over-UI answers are kept for each pointer. Finger ids 3 and 7 are neither consecutive nor start
// at 0, which shows that the query goes by id and not by position in a list.
TEST_F(EventSystemTest, PointerOverUIIsAnsweredPerFingerAndForTheMouse) {
    Canvas* canvas = MakeCanvas();
    // The panel covers the left half of the screen, x 0..400 at full height, so x alone decides
    // the answers below.
    RectTransform* panel = MakeBox("Panel", canvas->transform(), Vector2(200, 300), Vector2(400, 600));
    panel->gameObject()->AddComponent<Image>();
    auto& es = EventSystem::current();
    InputSimulator::PressFinger(3, Vector2(100, 100));  // over the panel
    InputSimulator::PressFinger(7, Vector2(700, 100));  // over nothing
    Frames(1);
    EXPECT_TRUE(es.IsPointerOverGameObject(3));
    EXPECT_FALSE(es.IsPointerOverGameObject(7));
    EXPECT_FALSE(es.IsPointerOverGameObject());  // the mouse: no mouse on a touch screen
    // The two fingers swap sides in the same frame, so an answer mixed up between them would fail
    // both checks.
    InputSimulator::MoveFinger(3, Vector2(600, 100));
    InputSimulator::MoveFinger(7, Vector2(300, 100));
    Frames(1);
    EXPECT_FALSE(es.IsPointerOverGameObject(3));
    EXPECT_TRUE(es.IsPointerOverGameObject(7));
    InputSimulator::ReleaseFinger(7);
    Frames(1);
    EXPECT_TRUE(es.IsPointerOverGameObject(7)) << "still answers in the frame the finger lifts";
    Frames(1);
    EXPECT_FALSE(es.IsPointerOverGameObject(7));
    InputSimulator::ReleaseFinger(3);
    // Lets the last finger go before the mouse part starts.
    Frames(2);

    // The mouse answers while hovering, with no button pressed.
    InputSimulator::MoveMouse(Vector2(100, 500));
    Frames(1);
    EXPECT_TRUE(es.IsPointerOverGameObject());
    // -1 is the id of the mouse pointer and gives the same answer as the call without an argument.
    EXPECT_TRUE(es.IsPointerOverGameObject(-1));
    InputSimulator::MoveMouse(Vector2(500, 500));
    Frames(1);
    EXPECT_FALSE(es.IsPointerOverGameObject());
}

// Press and release are both given before any frame runs, and the click must still be counted
// exactly once.
TEST_F(EventSystemTest, MouseButtonsClickWithTheirOwnPointer) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    AddCountedButton("B", canvas->transform(), Vector2(400, 300), Vector2(100, 100), clicks);
    InputSimulator::MoveMouse(Vector2(400, 300));
    InputSimulator::PressMouse(1);  // right button: buttons ignore it
    InputSimulator::ReleaseMouse(1);
    Frames(3);
    EXPECT_EQ(clicks, 0);
    InputSimulator::PressMouse(0);
    InputSimulator::ReleaseMouse(0);
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

// The viewport spans x 300..500 and the button in it 450..550. A hit needs both, so x = 480
// clicks, while x = 530 is on the button but outside the mask.
TEST_F(EventSystemTest, MasksClipHitsToTheirRectangle) {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = MakeBox("Viewport", canvas->transform(), Vector2(400, 300), Vector2(200, 200));
    view->gameObject()->AddComponent<RectMask2D>();
    int clicks = 0;
    // Half of the button sticks out of the viewport to the right.
    AddCountedButton("B", view, Vector2(200, 100), Vector2(100, 100), clicks);
    Tap(0, Vector2(530, 300));
    EXPECT_EQ(clicks, 0);
    Tap(0, Vector2(480, 300));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, CanvasWithoutRaycasterTakesNoTouches) {
    // Built by hand instead of with MakeCanvas, so that this canvas gets no raycaster.
    GameObject* go = GameObject::Create("Decor");
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>()->sortingOrder = 10;
    // The image covers the full screen in a canvas of high order. It would take the tap if drawing
    // on top were enough to be hit.
    RectTransform* fade = MakeBox("Fade", go->transform(), Vector2(400, 300), Vector2(800, 600));
    fade->gameObject()->AddComponent<Image>();
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    AddCountedButton("B", canvas->transform(), Vector2(400, 300), Vector2(100, 100), clicks);
    Tap(0, Vector2(400, 300));
    EXPECT_EQ(clicks, 1);
}

// Here the canvas stands in the world in front of a camera, so a touch has to be turned into a ray
// through that camera before it can meet the button.
TEST_F(EventSystemTest, CameraCanvasHitsThroughItsCamera) {
    GameObject* camGo = GameObject::Create("Cam");
    camGo->tag = "MainCamera";
    Camera* cam = camGo->AddComponent<Camera>();
    // The camera is moved and turned, so that the test cannot pass by ignoring its position or
    // rotation.
    camGo->transform()->localPosition = Vector3(3, 1, -10);
    camGo->transform()->SetEulerAngles(Vector3(0, 20, 0));
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 5;
    // Places and scales the canvas before the camera for the new settings, ahead of adding the
    // button.
    Canvas::ForceUpdateCanvases();
    int clicks = 0;
    Button* b = AddCountedButton("B", canvas->transform(), Vector2(600, 150), Vector2(100, 100), clicks);
    // Projected back to the screen, the button must lie where an overlay canvas would put it, at x
    // 550..650 and y 100..200. The tolerance allows for float rounding in the projection.
    Rect r = b->GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_NEAR(r.center().x, 600, 1e-2);
    EXPECT_NEAR(r.center().y, 150, 1e-2);
    EXPECT_NEAR(r.width, 100, 1e-2);
    Tap(0, Vector2(640, 190));
    EXPECT_EQ(clicks, 1);
    // 10 px right of the edge at 650, so the count stays at 1.
    Tap(0, Vector2(660, 150));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventTriggerEntriesRunAndAClickOnlyHandlerLetsPressesPass) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeBox("Box", canvas->transform(), Vector2(400, 300), Vector2(200, 200));
    box->gameObject()->AddComponent<Image>();
    auto* trigger = box->gameObject()->AddComponent<EventTrigger>();
    int downs = 0, ups = 0;
    trigger->Add(EventTrigger::EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });
    trigger->Add(EventTrigger::EventTriggerType::PointerUp, [&](PointerEventData&) { ++ups; });
    RectTransform* child = MakeBox("Child", box, Vector2(100, 100), Vector2(50, 50));
    child->gameObject()->AddComponent<Image>();
    auto* click = child->gameObject()->AddComponent<ClickOnly>();
    // The child covers 375..425 by 275..325 and is hit first, but has no press handler, so the
    // press climbs to the trigger on the box.
    Tap(0, Vector2(400, 300));  // the press goes to the trigger, the click handler is the child
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(click->clicks, 0) << "the press was taken by the trigger, so the child's click does not match it";
    // Outside the child but inside the box, which spans 300..500 by 200..400.
    Tap(0, Vector2(320, 320));  // the trigger alone
    EXPECT_EQ(downs, 2);
}

// Objects outside the UI get their OnMouse callbacks from WorldPointerEvents. A picker maps a
// screen point to an object, or to null for nothing, and here the left half of the screen is the
// house.
TEST_F(EventSystemTest, WorldPressesGoThroughThePicker) {
    struct Pressable : Behaviour {
        int downs = 0, ups = 0, drags = 0, clicks = 0;
        void OnMouseDown() override { ++downs; }
        void OnMouseUp() override { ++ups; }
        void OnMouseDrag() override { ++drags; }
        void OnMouseUpAsButton() override { ++clicks; }
    };
    GameObject* house = GameObject::Create("House");
    auto* p = house->AddComponent<Pressable>();
    WorldPointerEvents::current().SetPicker([house](const Vector2& s) { return s.x < 400 ? house : nullptr; });
    Tap(0, Vector2(100, 100));
    EXPECT_EQ(p->downs, 1);
    EXPECT_EQ(p->ups, 1);
    EXPECT_EQ(p->clicks, 1);
    Tap(0, Vector2(600, 100));
    EXPECT_EQ(p->downs, 1);
    EXPECT_EQ(p->drags, 0) << "a tap is never held";
    // Held three more frames, moved off it, released elsewhere: the pressed object hears
    // every held frame and the release.
    InputSimulator::PressFinger(0, Vector2(100, 100));
    Frames(1);
    InputSimulator::MoveFinger(0, Vector2(700, 100));
    // One drag call per held frame gives 3. The frame of the press and the frame of the release
    // add none.
    Frames(3);
    InputSimulator::ReleaseFinger(0, Vector2(700, 100));
    Frames(1);
    // The picker returns null at x = 700, yet the release still goes to the house, because the
    // object is remembered from the press.
    EXPECT_EQ(p->ups, 2);
    EXPECT_EQ(p->drags, 3);
    EXPECT_EQ(p->clicks, 1) << "released off it: no click";
}

// Both sides write into one log, so its order shows who was asked first. The picker is set before
// the canvas exists, and the UI must still come first.
TEST_F(EventSystemTest, TheUiSeesAPressBeforeTheWorldWhicheverStartedFirst) {
    std::vector<std::string> log;
    WorldPointerEvents::current().SetPicker([&log](const Vector2&) -> GameObject* {
        log.push_back("world.Pick");
        return nullptr;
    });
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeBox("Box", canvas->transform(), Vector2(400, 300), Vector2(200, 200));
    box->gameObject()->AddComponent<Image>();
    auto* recorder = box->gameObject()->AddComponent<Recorder>();
    recorder->log = &log;
    recorder->id = "box";
    InputSimulator::PressFinger(0, Vector2(400, 300));
    Frames(1);
    // The picker is asked even though the box took the press: the UI goes first but does not keep
    // the press from the world.
    EXPECT_EQ(log, (std::vector<std::string>{"box.Enter", "box.Down", "world.Pick"}));
}

// A z scale of 0 makes the object's matrix impossible to invert in the usual way, yet hit tests
// need local coordinates.
TEST_F(EventSystemTest, AnElementFlattenedToZeroDepthStillTakesTaps) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeBox("Box", canvas->transform(), Vector2(400, 300), Vector2(200, 200));
    box->gameObject()->AddComponent<Image>();
    auto* click = box->gameObject()->AddComponent<ClickOnly>();
    box->localScale = Vector3(1.2f, 1.2f, 0.0f);  // as the scale effects write it
    // A trip to world space and back must return x and y. The depth is lost in the flattening, so
    // z is not checked.
    const Vector3 local = box->InverseTransformPoint(box->TransformPoint(Vector3(30, -40, 0)));
    EXPECT_NEAR(local.x, 30.0f, 1e-3f);
    EXPECT_NEAR(local.y, -40.0f, 1e-3f);
    // Half the width is 100, or 120 when scaled, so an offset of 110 hits only if the x scale is
    // still applied.
    Tap(0, Vector2(400 + 110, 300));  // inside only because it is 1.2 times larger
    EXPECT_EQ(click->clicks, 1);
}

}  // namespace
