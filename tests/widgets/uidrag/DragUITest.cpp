/*
 * Drags, drops and taps interface objects in a built activity scene and checks callbacks, drop
 * targets, sounds and resting places. The fixture makes tagged image boxes and turns one into a
 * draggable whose callbacks write to a shared list, and a drag then sends the finger across one
 * frame at a time. Targets are made before the draggable, and options are set before the press.
 * The name of the option used is static, so it outlives each draggable and is reset between cases.
 */
#include "widgets/uidrag/DragUI.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/host/AudioManager.h"
#include "support/UITestSupport.h"
#include "widgets/uidrag/AlphaButton.h"
#include "widgets/uidrag/ClickUI.h"

namespace vandoria {
namespace {

using engine::InputSimulator;
using engine::Vector2;
using engine::Vector3;

class DragUITest : public uitest::UITest {
protected:
    DragUITest() {
        // Set before the scene is built. The pixel positions in the tests, such as the drop at
        // (900, 400), count on this size.
        engine::Screen::SetResolution(1280, 800);
        parts = ActivitySceneBuilder::Build();
    }
    engine::GameObject* Box(const std::string& name, Vector2 at, const std::string& tag = "Untagged") {
        auto* rt = uitest::MakeBox(name, parts.canvasRect.get(), at, Vector2(120, 120));
        rt->gameObject()->tag = tag;
        rt->gameObject()->AddComponent<engine::Image>();
        return rt->gameObject();
    }
    // The fields are filled in before the first frame runs. A test may still change the drop
    // options afterwards, as long as it does so before pressing.
    DragUI* Draggable() {
        engine::GameObject* go = Box("Option", Vector2(200, 200));
        go->AddComponent<engine::AudioSource>();
        auto* d = go->AddComponent<DragUI>();
        d->targetTag = "Basket";
        d->m_Raycaster = parts.canvasRaycaster;
        d->actionDroppedOnTarget = [this](DragUI*) { calls.push_back("target"); };
        // Reads targetDropped during the call, so it must already name the box just rejected.
        d->actionDroppedOnWrongTarget = [this](DragUI* x) { calls.push_back("wrong " + x->targetDropped->name); };
        d->actionOnPointerUp = [this](DragUI*) { calls.push_back("up"); };
        Frames(1);
        return d;
    }
    // The finger passes the midpoint, (550, 300) for a drag from (200, 200) to (900, 400), so the
    // widget gets two separate moves before the release.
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
    static Vector3 Home() { return Vector3(200, 200, 0); }
    ActivityScene parts;
    std::vector<std::string> calls;
};

TEST_F(DragUITest, ReleasesFollowTheTargetsUnderTheFinger) {
    const Vector2 drop(900, 400);
    struct Case {
        const char* name;
        bool dropOnTarget, validate, returnHome;
        std::vector<std::string> targets;  // bottom first; the last is on top
        std::vector<std::string> calls;
        const char* used;
        bool home;
    };
    // Hits are visited from the top down. With validation each wrong name is reported until the
    // right one ends the search, so Blue is refused before Red is taken. Without validation no
    // name is compared and the bottom box, visited last, is the one used. In every case "up" comes
    // last.
    const std::vector<Case> cases{
        {"no target test, going home", false, false, true, {"Red"}, {"up"}, "", true},
        {"no target test, staying", false, false, false, {"Red"}, {"up"}, "", false},
        {"validated: wrong name on top, then the right",
         true,
         true,
         true,
         {"Red", "Blue"},
         {"wrong Blue", "target", "up"},
         "Red",
         false},
        {"validated: only wrong names",
         true,
         true,
         true,
         {"Green", "Blue"},
         {"wrong Blue", "wrong Green", "up"},
         "Green",
         true},
        {"not validated: the last in hit order", true, false, true, {"Red", "Blue"}, {"target", "up"}, "Red", false},
    };
    for (const Case& c : cases) {
        std::vector<engine::GameObject*> made;
        // Made before the draggable, which therefore lies above them. It keeps the tag "Untagged",
        // so it is no target itself.
        for (const auto& t : c.targets) made.push_back(Box(t, drop, "Basket"));
        DragUI* d = Draggable();
        d->dropOnTarget = c.dropOnTarget;
        d->validateObjectName = c.validate;
        d->targetObjectName = "Red";
        d->returnToInitialPosOnDrop = c.returnHome;
        DragUI::optionDragUsed = "";
        calls.clear();
        Drag(Vector2(200, 200), drop);
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(DragUI::optionDragUsed, c.used) << c.name;
        // Going home needs returnToInitialPosOnDrop and no accepted target: after a right drop the
        // object stays where it was released, even with the option on.
        EXPECT_EQ(d->transform()->position(), c.home ? Home() : Vector3(drop.x, drop.y, 0)) << c.name;
        EXPECT_EQ(d->lastPosition, drop) << c.name;
        // Every case drops at the same point, so boxes left over would be hit by the next one. The
        // frame afterwards lets the removal take effect.
        for (auto* g : made) engine::Destroy(g);
        engine::Destroy(d->gameObject());
        Frames(1);
    }
}

TEST_F(DragUITest, ThePickSoundsAtOnceAndTheNameAQuarterSecondLater) {
    DragUI* d = Draggable();
    ASSERT_TRUE(d->pickClip && d->dropClip) << "the water clips are shipped";
    d->audioClip = engine::LoadAudioClip("Sounds/EN/Widgets/Names/name_apple");
    ASSERT_TRUE(d->audioClip);
    // The name is looked for among the audio manager's sources, because the draggable's own source
    // carries the pick and drop clips.
    auto saying = [&] {
        for (auto& s : parts.audio->audioSources)
            if (s && s->clip == d->audioClip && s->isPlaying()) return true;
        return false;
    };
    InputSimulator::PressFinger(0, Vector2(200, 200));
    Frames(1);
    EXPECT_EQ(d->audioSource->clip, d->pickClip);
    EXPECT_TRUE(d->audioSource->isPlaying());
    // Released where it was pressed: the drop clip replaces the pick clip even without a move, and
    // the pending name is not cancelled.
    InputSimulator::ReleaseFinger(0, Vector2(200, 200));
    Frames(1);
    EXPECT_EQ(d->audioSource->clip, d->dropClip);
    EXPECT_FALSE(saying()) << "released, but not yet said";
    Frames(15);  // 17 frames of 1/64 s since the press: the quarter second has passed
    EXPECT_TRUE(saying());
}

TEST_F(DragUITest, TransparentPixelsOfAnAlphaButtonLetTouchesThrough) {
    // Left half opaque, right half clear.
    auto tex = std::make_shared<engine::Texture2D>(8, 8);
    // On the 120-pixel box each of the 8 columns is 15 pixels wide, starting at x 340. A tap at
    // 430 falls in column 6, which is clear, and one at 370 in column 2, which is opaque.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tex->SetPixel(x, y, x < 4 ? engine::Color::red() : engine::Color(1, 0, 0, 0));
    engine::GameObject* go = Box("Shape", Vector2(400, 400));
    go->GetComponent<engine::Image>()->sprite = engine::Sprite::Create(tex);
    go->AddComponent<AlphaButton>();
    auto* click = go->AddComponent<ClickUI>();
    int clicks = 0;
    click->actionOnClick = [&](ClickUI*) { ++clicks; };
    Frames(1);
    // The clear side goes first, so the count of 1 at the end can only come from the opaque side.
    Tap(0, Vector2(430, 400));
    EXPECT_EQ(clicks, 0) << "a clear pixel";
    Tap(0, Vector2(370, 400));
    EXPECT_EQ(clicks, 1) << "an opaque one";
}

}  // namespace
}  // namespace vandoria
