// The drag helpers by a finger: the 3D drag on its leash, and the UI element that goes home
// on release, with its start-up guard, its finger count, its delayed return and its sounds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineFixture.h"
#include "util/drag/SimpleDrag.h"
#include "util/drag/UniversalDragNDrop.h"

namespace {

using namespace engine;
using vandoria::SimpleDrag;
using vandoria::UniversalDragNDrop;

// The clips an audio source has sounded as one-shots, by name.
std::vector<std::string> OneShots(const AudioSource* source) {
    std::vector<std::string> names;
    for (const auto& s : source->oneShots()) names.push_back(s.clip->name);
    return names;
}

class DragHelpersTest : public testsupport::EngineTest {
protected:
    // On this overlay canvas one unit is one pixel, so finger positions and element positions can
    // be compared directly.
    DragHelpersTest() { Screen::SetResolution(640, 480); }

    // Runs until `seconds` of game time have passed since `from`.
    void RunTo(float from, float seconds) {
        while (Time::time() < from + seconds - 1e-4f) Frames(1);
    }

    // A screen canvas with an element of 80 x 80 at (200, 240), as a tray lays one out.
    UniversalDragNDrop* Element(bool returnOriginDrop) {
        // The canvas is made once and shared by later elements of the same test.
        if (!canvas) {
            canvas = RectTransform::Create("Canvas");
            canvas->gameObject()->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
            canvas->gameObject()->AddComponent<GraphicRaycaster>();
            RectTransform::Create("Other", canvas);
        }
        RectTransform* rt = RectTransform::Create("Shell", canvas);
        // Anchoring both corners at the bottom left makes the anchored position count from the
        // screen's origin, so kHome serves as the finger's target as well.
        rt->SetAnchors(Vector2(0, 0), Vector2(0, 0));
        rt->SetAnchoredPosition(kHome);
        rt->SetSizeDelta(Vector2(80, 80));
        rt->gameObject()->AddComponent<Image>();
        rt->gameObject()->AddComponent<EventTrigger>();
        auto* drag = rt->gameObject()->AddComponent<UniversalDragNDrop>();
        drag->returnOriginDrop = returnOriginDrop;
        return drag;
    }
    static Vector2 At(const UniversalDragNDrop* d) {
        const Vector3 p = d->transform()->position();
        return Vector2(p.x, p.y);
    }

    const Vector2 kHome{200, 240};
    RectTransform* canvas = nullptr;
};

TEST_F(DragHelpersTest, A3DDragFollowsTheFingerOnItsLeash) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* cam = eye->AddComponent<Camera>();
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition(Vector3(1, 0, 0));
    ball->AddComponent<BoxCollider>();
    auto* drag = ball->AddComponent<SimpleDrag>();
    Frames(1);
    // Gives the pixel at which a world point appears, so finger moves can be written in world
    // units.
    auto screen = [&](Vector3 world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    };

    InputSimulator::PressFinger(0, screen(Vector3(1.2f, 0.1f, 0)));  // a little off the ball's centre
    Frames(1);
    ASSERT_TRUE(drag->dragging);
    // The press was 0.2 right of and 0.1 above the ball's centre. Keeping that offset, a finger at
    // (1.7, 0.1) puts the ball at (1.5, 0), half a unit along its leash.
    InputSimulator::MoveFinger(0, screen(Vector3(1.7f, 0.1f, 0)));
    Frames(1);
    EXPECT_NEAR(Vector3::Distance(ball->transform()->position(), Vector3(1.5f, 0, 0)), 0, 1e-3f)
        << "the ball keeps its offset from the finger";
    // Pulled 3 units right and 4 up: it stops on the sphere of radius 1, toward the finger.
    InputSimulator::MoveFinger(0, screen(Vector3(4.2f, 4.1f, 0)));
    Frames(1);
    const Vector3 p = ball->transform()->position();
    EXPECT_NEAR(Vector3::Distance(p, drag->initPos), 1.0f, 1e-3f);
    EXPECT_NEAR(p.x - 1, 0.6f, 1e-3f);
    EXPECT_NEAR(p.y, 0.8f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f) << "on the plane facing the camera";
    // Farther still, and back: never more than 1 from its start.
    for (const Vector3 to : {Vector3(-6, -2, 0), Vector3(1.0f, -0.5f, 0), Vector3(9, 9, 0)}) {
        InputSimulator::MoveFinger(0, screen(to));
        Frames(1);
        EXPECT_LE(Vector3::Distance(ball->transform()->position(), drag->initPos), 1.0f + 1e-4f);
    }
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_FALSE(drag->dragging);
    const Vector3 dropped = ball->transform()->position();
    // A press that misses the ball must not start a drag, even though the finger moves afterwards.
    InputSimulator::PressFinger(0, screen(Vector3(-3, 0, 0)));  // away from the ball
    InputSimulator::MoveFinger(0, screen(Vector3(-2, 0, 0)));
    Frames(2);
    EXPECT_EQ(ball->transform()->position(), dropped);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
}

TEST_F(DragHelpersTest, PressesInTheFirstSecondAfterHomeIsTakenDoNothingWhenTheElementGoesHome) {
    // The scene starts two seconds after launch, so the time since the home was taken does
    // not pass the guard before the home is there.
    Frames(128);
    // The guard counts from the moment the home is taken, which is some time after creation, so a
    // press at 1.2 s is still refused while one at 1.6 s is held. An element that stays where it
    // is dropped has no such guard.
    const struct {
        float at;  // seconds from the element's creation to the press
        bool returnOriginDrop;
        bool held;  // the press is taken
    } cases[] = {
        {0.2f, true, false}, {1.2f, true, false}, {1.6f, true, true},
        {0.2f, false, true}, {1.2f, false, true}, {1.6f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + (c.returnOriginDrop ? " going home" : " staying"));
        // Time runs on from case to case, so each one measures from its own element's creation.
        const float created = Time::time();
        UniversalDragNDrop* drag = Element(c.returnOriginDrop);
        RunTo(created, c.at);
        InputSimulator::PressFinger(0, kHome);
        Frames(1);
        EXPECT_EQ(drag->dragging, c.held);
        // After a refused press the same finger's moves must leave the element alone too.
        InputSimulator::MoveFinger(0, Vector2(350, 300));
        Frames(2);
        EXPECT_EQ(At(drag), c.held ? Vector2(350, 300) : kHome);
        EXPECT_EQ(OneShots(drag->m_audioSource.get()),
                  c.held ? std::vector<std::string>{"water_pick"} : std::vector<std::string>{});
        InputSimulator::ReleaseFinger(0);
        Frames(1);
        EXPECT_FALSE(drag->dragging) << "the release is not swallowed";
        // Waiting until 3 s would reveal a home taken or a return made late, after the drag.
        RunTo(created, 3.0f);
        if (c.returnOriginDrop) {
            EXPECT_EQ(At(drag), kHome) << "home, never the dragged spot";
            EXPECT_EQ(drag->initialPosition, kHome);
        } else {
            EXPECT_EQ(At(drag), Vector2(350, 300)) << "dropped where it was let go";
        }
        // The old element is removed, with a frame for it to go, so that it cannot catch the next
        // case's press.
        Destroy(drag->gameObject());
        Frames(1);
    }
}

TEST_F(DragHelpersTest, ASecondFingerHoldsTheElementStill) {
    UniversalDragNDrop* drag = Element(true);
    // By 1.6 s the start-up guard is over, as the cases above show, so the press is taken.
    RunTo(0, 1.6f);
    InputSimulator::PressFinger(0, kHome);
    Frames(1);
    InputSimulator::MoveFinger(0, Vector2(260, 240));
    Frames(1);
    EXPECT_EQ(At(drag), Vector2(260, 240));
    InputSimulator::PressFinger(1, Vector2(500, 400));
    Frames(1);
    // The first finger moves while the second is down. The element stays put but the drag is not
    // ended, so it can go on when the second finger lifts.
    InputSimulator::MoveFinger(0, Vector2(320, 300));
    Frames(2);
    EXPECT_EQ(At(drag), Vector2(260, 240)) << "two fingers down, one required";
    EXPECT_TRUE(drag->dragging);
    InputSimulator::ReleaseFinger(1);
    Frames(1);
    InputSimulator::MoveFinger(0, Vector2(340, 300));
    Frames(1);
    // The element goes straight to the finger, making up the movement it missed.
    EXPECT_EQ(At(drag), Vector2(340, 300)) << "one finger again";
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    // With no delay set, one frame after the release is enough to be home.
    EXPECT_EQ(At(drag), kHome);
}

TEST_F(DragHelpersTest, ADelayedReturnWaitsAtTheDropThenGoesHomeWithTheDropSound) {
    UniversalDragNDrop* drag = Element(true);
    drag->returnDelay = 0.5f;
    drag->moveToTopOnClick = true;
    RunTo(0, 1.6f);
    InputSimulator::PressFinger(0, kHome);
    Frames(1);
    EXPECT_EQ(drag->transform()->GetSiblingIndex(), 1) << "moved above its sibling";
    InputSimulator::MoveFinger(0, Vector2(400, 100));
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    // Taken after the frame that handled the release, so the waits below count from the drop.
    const float released = Time::time();
    EXPECT_FALSE(drag->dragging);
    AudioSource* source = drag->m_audioSource.get();
    // Clears the pick-up's entry from the one-shots, so what is listed later can only come from
    // the return.
    source->Stop();  // the pick-up's sound
    RunTo(released, 0.45f);
    EXPECT_EQ(At(drag), Vector2(400, 100)) << "still at the drop";
    EXPECT_TRUE(OneShots(source).empty());
    // One frame of slack lets the return land on the first frame at or past the half second.
    RunTo(released, 0.5f + 1.0f / 64);
    EXPECT_EQ(At(drag), kHome);
    EXPECT_EQ(OneShots(source), std::vector<std::string>{"water_drop"});
}

TEST_F(DragHelpersTest, AReturnIsSilentWhenItsSourceIsDisabledOrInactive) {
    UniversalDragNDrop* drag = Element(true);
    RunTo(0, 1.6f);
    // The element was created without an AudioSource, so this one was added by the behaviour
    // itself.
    AudioSource* own = drag->m_audioSource.get();
    ASSERT_NE(own, nullptr) << "added when missing";
    own->SetEnabled(false);
    // A complete drag that also checks the return: a source that cannot play must silence the
    // sound without stopping the way home.
    auto dropAt = [&](Vector2 spot) {
        InputSimulator::PressFinger(0, kHome);
        Frames(1);
        InputSimulator::MoveFinger(0, spot);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
        EXPECT_EQ(At(drag), kHome);
    };
    dropAt(Vector2(300, 300));
    // Only the drop sound is ruled out; other entries are left open.
    for (const auto& s : own->oneShots()) EXPECT_NE(s.clip->name, "water_drop");
    // A source on an inactive object.
    GameObject* off = GameObject::Create("Speaker", drag->transform());
    auto* other = off->AddComponent<AudioSource>();
    off->SetActive(false);
    // Replaces the behaviour's source with one that is enabled itself but whose object is
    // inactive, the second way of being unable to play.
    drag->m_audioSource = other;
    dropAt(Vector2(100, 300));
    for (const auto& s : other->oneShots()) EXPECT_NE(s.clip->name, "water_drop");
}

TEST_F(DragHelpersTest, OnACamerasCanvasTheElementFollowsThePointerAtThePlanesDistance) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* cam = eye->AddComponent<Camera>();
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    UniversalDragNDrop* drag = Element(true);
    // The canvas itself remains an overlay; this flag alone makes the drag convert the pointer to
    // a world point instead of using the pixel position.
    drag->canvasScreenSpaceCamera = true;
    RunTo(0, 1.6f);
    InputSimulator::PressFinger(0, kHome);
    Frames(1);
    InputSimulator::MoveFinger(0, Vector2(480, 120));
    Frames(1);
    // The third value is the distance from the camera: 10 units ahead of z = -10 is the plane z =
    // 0.
    const Vector3 expected = cam->ScreenToWorldPoint(Vector3(480, 120, 10));
    EXPECT_LT(Vector3::Distance(drag->transform()->position(), expected), 1e-4f);
    EXPECT_NEAR(drag->transform()->position().z, 0.0f, 1e-4f) << "10 units before the camera";
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    // The return goes back to the stored home position, not to a point converted through the
    // camera.
    EXPECT_EQ(At(drag), kHome);
}

}  // namespace
