/*
 * Drives small scene components in a stepped engine: each test puts a component on a simple
 * object, advances frames and reads back what it reported or changed. Taps are aimed by projecting
 * a world point through the scene's camera, so the camera's place and the screen size decide what
 * is hit. The trigger tests use a fixture of their own, where kinematic bodies are moved in and
 * out of a zone and the contacts are logged. Changes made between frames need at least one frame
 * to take effect, and expected times are counted in steps of 1/64 s. The accent test needs no
 * engine at all.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "support/EngineFixture.h"
#include "widgets/scene/ActionOnMouseClick.h"
#include "widgets/scene/ActionOnMouseEvents3D.h"
#include "widgets/scene/ActionOnTrigger.h"
#include "widgets/scene/AnimateInitRotation.h"
#include "widgets/scene/BinomialActivation.h"
#include "widgets/scene/BubbleDialogue3D.h"
#include "widgets/scene/CanvasSticker.h"
#include "widgets/scene/CharUtils.h"
#include "widgets/scene/DistanceFade.h"

namespace vandoria {
namespace {

using namespace engine;

// The game scene's standard parts (its main camera 10 units back), as a game builds them.
class SceneBehavioursTest : public testsupport::EngineTest {
protected:
    SceneBehavioursTest() {
        // Set before the scene is built, so the canvas and camera are created at the size the taps
        // are computed for.
        Screen::SetResolution(1280, 800);
        ActivitySceneBuilder::Options options;
        options.withHandHint = false;
        parts = ActivitySceneBuilder::Build(options);
        parts.camera->transform()->SetPosition(Vector3(0, 0, -10));
    }
    // Only a collider, with nothing to draw. The size goes to the collider and not to the
    // transform, so the street of 8 x 2 x 1 at the origin spans x -4 to 4, y -1 to 1 and z -0.5 to
    // 0.5.
    GameObject* Cube(const std::string& name, Vector3 at, Vector3 size = Vector3::one(), int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = parts.camera->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    void Tap(Vector2 at) {
        InputSimulator::PressFinger(0, at);
        Frames(1);
        InputSimulator::ReleaseFinger(0, at);
        Frames(1);
    }
    ActivityScene parts;
};

TEST_F(SceneBehavioursTest, ATapOnAStreetReportsWhereItsLayerWasHit) {
    constexpr int kStreets = 9;
    GameObject* street = Cube("Street", Vector3(0, 0, 0), Vector3(8, 2, 1), kStreets);
    auto* click = street->AddComponent<ActionOnMouseClick>();
    int clicks = 0;
    ActionOnMouseClick* reported = nullptr;
    click->onClick = [&](ActionOnMouseClick* c) {
        ++clicks;
        reported = c;
    };
    Frames(1);

    // Aims at a point on the face turned to the camera, so the ray meets the collider exactly
    // there and the same coordinates are expected back.
    Tap(ScreenOf(Vector3(2, 0.5f, -0.5f)));
    ASSERT_EQ(clicks, 1);
    EXPECT_EQ(reported, click);
    EXPECT_NEAR(click->lastClickedPoint.x, 2, 0.02f);
    EXPECT_NEAR(click->lastClickedPoint.y, 0.5f, 0.02f);
    EXPECT_NEAR(click->lastClickedPoint.z, -0.5f, 1e-3f) << "the street's near face";

    // Beside the street, nothing; switched off, nothing.
    Tap(ScreenOf(Vector3(0, 3, 0)));
    // The tap above passed at y = 3, over the street's top edge at 1. The next one goes through
    // its centre, so only the disabled component can explain the missing click.
    click->SetEnabled(false);
    Tap(ScreenOf(Vector3(0, 0, 0)));
    EXPECT_EQ(clicks, 1);
    click->SetEnabled(true);

    // A street further than 100 units: the press reaches it, the cast does not.
    GameObject* far = Cube("FarStreet", Vector3(0, 0, 100), Vector3(400, 200, 1), kStreets);
    // The near face is at z 99.5, which is 109.5 from the camera at z -10 even straight ahead. The
    // aim at (30, 20) keeps the ray off the first street: where it crosses z = 0 it is already
    // about 1.8 high, above the top edge at 1.
    auto* farClick = far->AddComponent<ActionOnMouseClick>();
    int farClicks = 0;
    farClick->onClick = [&](ActionOnMouseClick*) { ++farClicks; };
    Frames(1);
    Tap(ScreenOf(Vector3(30, 20, 100)));
    EXPECT_EQ(farClicks, 0);
    // From the camera to (30, 20, 80) is about 97 units, now within the cast's reach. The hit is
    // expected on the near face, half a unit before the centre: 79.5.
    far->transform()->SetPosition(Vector3(0, 0, 80));
    Frames(2);
    Tap(ScreenOf(Vector3(30, 20, 80)));
    EXPECT_EQ(farClicks, 1);
    EXPECT_NEAR(farClick->lastClickedPoint.z, 79.5f, 1e-3f);
}

TEST_F(SceneBehavioursTest, ATapOnAHintButtonCallsItsAction) {
    GameObject* hint = Cube("Hint", Vector3(-3, 0, 0));
    int calls = 0;
    hint->AddComponent<ActionOnMouseEvents3D>()->actionOnMouseDown = [&] { ++calls; };
    Cube("Other", Vector3(3, 0, 0));
    Frames(1);
    // The neighbour is tapped first, to show that the action belongs to its own object and does
    // not answer a press elsewhere.
    Tap(ScreenOf(Vector3(3, 0, 0)));
    EXPECT_EQ(calls, 0);
    Tap(ScreenOf(Vector3(-3, 0, 0)));
    EXPECT_EQ(calls, 1);
}

class TriggerTest : public testsupport::EngineTest {
protected:
    // Enters and exits go into one list, so their order can be checked. Stays are only counted,
    // because how many arrive depends on how many physics steps the frames contain.
    TriggerTest() {
        GameObject* zone = GameObject::Create("Zone");
        auto* box = zone->AddComponent<BoxCollider>();
        box->size = Vector3(2, 2, 2);
        box->isTrigger = true;
        trigger = zone->AddComponent<ActionOnTrigger>();
        trigger->actionOnTriggerEnter = [this](GameObject* o) { seen.push_back("enter " + o->name); };
        trigger->actionOnTriggerStay = [this](GameObject* o) { ++stays[o->name]; };
        trigger->actionOnTriggerExit = [this](GameObject* o) { seen.push_back("exit " + o->name); };
    }
    // A kinematic body whose collider is on a child: the body's object is reported.
    GameObject* Body(const std::string& name, const std::string& tag = "Untagged") {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        go->transform()->SetPosition(Away());
        auto* rb = go->AddComponent<Rigidbody>();
        // Kinematic and free of gravity, the body stays where In and Out place it, so contacts
        // come only from those moves.
        rb->isKinematic = true;
        rb->useGravity = false;
        GameObject* shape = GameObject::Create(name + "Shape", go);
        shape->AddComponent<SphereCollider>()->radius = 0.25f;
        return go;
    }
    static Vector3 Away() { return Vector3(10, 0, 0); }
    // The zone reaches 1 unit from the origin on each axis, so the body lands in its middle. The
    // four frames leave time for the enter and for stays after it.
    void In(GameObject* b) {
        b->transform()->SetPosition(Vector3::zero());
        Frames(4);
    }
    void Out(GameObject* b) {
        b->transform()->SetPosition(Away());
        Frames(4);
    }
    // Hands over the log and empties it, so each check sees only what happened since the previous
    // one. The stay counts are not touched.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    ActionOnTrigger* trigger = nullptr;
    std::vector<std::string> seen;
    std::map<std::string, int> stays;
};

TEST_F(TriggerTest, WithRepeatsOffABodyIsReportedOnceUntilReset) {
    GameObject* coin = Body("Coin");
    Frames(1);
    In(coin);
    Out(coin);
    EXPECT_EQ(Take(), std::vector<std::string>{"enter Coin"}) << "its exit after the enter is not reported";
    EXPECT_EQ(stays["Coin"], 0);
    In(coin);
    Out(coin);
    EXPECT_TRUE(Take().empty());

    // After Reset its next contact, of whatever kind, is reported.
    In(coin);
    // Reset comes while the coin is still inside, so its next contact is a stay and not an enter.
    // That single report uses up its turn: two frames run, the count stops at 1, and the exit is
    // silent again.
    trigger->Reset();
    Frames(2);
    EXPECT_EQ(stays["Coin"], 1) << "the next stay";
    Out(coin);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(stays["Coin"], 1);
}

TEST_F(TriggerTest, WithRepeatsOnEveryContactIsReported) {
    trigger->canRepeatTriggerEnterGameobject = true;
    // The value was written through the other name, so reading true here shows that both refer to
    // the same flag.
    EXPECT_TRUE(trigger->canRepeatTriggerEnterObject) << "one setting under both names";
    GameObject* player = Body("Player");
    Frames(1);
    In(player);
    Out(player);
    In(player);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter Player", "exit Player", "enter Player"}));
    EXPECT_GE(stays["Player"], 2);
    // With repeats on no body is remembered, so there is nothing here that Reset would have to
    // clear.
    EXPECT_TRUE(trigger->enteredObjects.empty());
}

TEST_F(TriggerTest, ATagIsCheckedAndAReTaggedBodyWaitsForReset) {
    // The hand's first visit fails the tag check and is not reported. With repeats off it is
    // remembered all the same, so after the re-tagging it stays silent; with repeats on it is
    // reported like a new body.
    struct Case {
        bool repeats;
        std::vector<std::string> afterRetag;  // what the re-tagged body's next visit reports
    } cases[] = {{true, {"enter Toy", "exit Toy"}}, {false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeats ? "repeats on" : "repeats off");
        trigger->canRepeatTriggerEnterObject = c.repeats;
        trigger->validateByTag = true;
        trigger->tag = "Toy";
        // Forgets the bodies of the previous case, since both cases run on the same trigger.
        trigger->Reset();
        GameObject* toy = Body("Toy", "Toy");
        GameObject* hand = Body("Hand", "Player");
        Frames(1);
        In(hand);
        Out(hand);
        In(toy);
        Out(toy);
        std::vector<std::string> expected{"enter Toy"};
        if (c.repeats) expected.push_back("exit Toy");
        EXPECT_EQ(Take(), expected) << "another tag is never reported";
        EXPECT_EQ(stays["Hand"], 0);

        // The hand, re-tagged, is reported again only with repeats on, or after Reset.
        hand->tag = "Toy";
        // The log records names, so the hand now appears as Toy and the same expected strings
        // serve for both bodies.
        hand->name = "Toy";
        In(hand);
        Out(hand);
        EXPECT_EQ(Take(), c.afterRetag);
        trigger->Reset();
        In(hand);
        EXPECT_EQ(Take(), std::vector<std::string>{"enter Toy"});
        // The hand is destroyed while still inside the zone. Two frames pass, then whatever was
        // logged is thrown away and the counts are cleared, so the second case starts from
        // nothing.
        Destroy(toy);
        Destroy(hand);
        Frames(2);
        Take();
        stays.clear();
    }
}

TEST_F(SceneBehavioursTest, ARotationBlendsEulerAnglesAsNumbersAndARestartStopsAReturn) {
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetEulerAngles(Vector3(0, 350, 0));
    auto* turn = board->AddComponent<AnimateInitRotation>();
    turn->duration = 1;
    turn->rotation = Vector3(0, 10, 0);
    // No frame has run yet, so the component took its starting rotation as soon as it was added.
    EXPECT_NEAR(turn->initialRotation.y, 350, 1e-3f);
    Frames(32);  // started in the first frame: 32 steps of 1/64
    // The angles are blended as plain numbers: halfway from 350 to 10 is 350 - 340 * 0.5 = 180. A
    // blend along the shortest arc would stand at 0 here.
    EXPECT_NEAR(board->transform()->eulerAngles().y, 180, 1e-2f) << "the long way, through 180";
    // Together with the 32 before it makes 72 steps, past the 64 that one second takes.
    Frames(40);
    EXPECT_NEAR(board->transform()->eulerAngles().y, 10, 1e-2f);
    EXPECT_FALSE(turn->rotating.IsRunning());

    // The eased return ends at (or a hair short of) the start.
    turn->RestartToInitialRotationAnimated(0.5f);
    Frames(40);
    // Compared by DeltaAngle because the return may stop slightly off its target, and the
    // difference should be measured around the circle.
    EXPECT_NEAR(Mathf::DeltaAngle(board->transform()->eulerAngles().y, 350), 0, 0.1f);

    // A restart during a return: the return stops, the turn runs alone from the start.
    turn->rotation = Vector3(0, 350, 90);
    // Two seconds are 128 steps, so after 8 frames the return is still under way when the restart
    // cuts in.
    turn->RestartToInitialRotationAnimated(2.0f);
    Frames(8);
    turn->RestartRotationAnimation();
    // Checked before any further frame: the restart itself puts the board back at its start. The
    // target keeps y at 350, so from here only z turns, and a return still running would show up
    // as a wrong angle.
    EXPECT_NEAR(board->transform()->eulerAngles().y, 350, 1e-2f);
    Frames(31);  // with the restart's own first step: 32 of 64
    EXPECT_NEAR(board->transform()->eulerAngles().z, 45, 1e-2f);
    EXPECT_NEAR(board->transform()->eulerAngles().y, 350, 1e-2f);
    Frames(40);
    EXPECT_NEAR(board->transform()->eulerAngles().z, 90, 1e-2f);

    // No time: one step to the end, whatever the curve.
    turn->duration = 0;
    turn->rotationType = LERP_TYPE::EASE_IN;
    turn->rotation = Vector3(0, 90, 0);
    turn->RestartRotationAnimation();
    Frames(1);
    EXPECT_NEAR(board->transform()->eulerAngles().y, 90, 1e-2f);
    turn->RestartToInitialRotationAnimated(0);
    Frames(1);
    EXPECT_NEAR(Mathf::DeltaAngle(board->transform()->eulerAngles().y, 350), 0, 1e-2f);
    EXPECT_FALSE(turn->rotating.IsRunning());
    // A real duration again, so that the last turn runs its 64 steps; the 70 frames below cover
    // them and leave a few for the removal.
    turn->duration = 1;

    // Told to go at its end, the component goes; the object stays.
    turn->destroyScriptOnFinish = true;
    turn->RestartRotationAnimation();
    Frames(70);
    EXPECT_EQ(board->GetComponent<AnimateInitRotation>(), nullptr);
}

TEST_F(SceneBehavioursTest, AStickerFollowsItsTargetFromTheFirstFrameAndShowsAfterAWhile) {
    GameObject* pot = GameObject::Create("Pot");
    pot->transform()->SetPosition(Vector3(2, 1, 0));
    RectTransform* label = RectTransform::Create("Label", parts.canvasRect.get());
    label->SetSizeDelta(Vector2(60, 40));
    auto* group = label->gameObject()->AddComponent<CanvasGroup>();
    auto* sticker = label->gameObject()->AddComponent<CanvasSticker>();
    sticker->target = pot;
    sticker->offset = Vector3(0, 1, 0);
    sticker->canvasGroup = group;
    // The label is read without a camera, while the expected place is projected through the
    // scene's camera. Agreement within half a pixel means the sticker converted the world point
    // itself.
    auto onScreen = [&] { return RectTransformUtility::WorldToScreenPoint(nullptr, label->position()); };
    auto expectOver = [&](Vector3 world) {
        const Vector2 want = ScreenOf(world), got = onScreen();
        EXPECT_NEAR(got.x, want.x, 0.5f);
        EXPECT_NEAR(got.y, want.y, 0.5f);
    };
    Frames(1);
    // The pot is at (2, 1, 0) and the offset adds 1 in y. A single frame has run, so the label
    // never shows at a stale place.
    expectOver(Vector3(2, 2, 0));
    EXPECT_EQ(group->alpha, 0);
    Frames(23);  // 0.375 s
    EXPECT_EQ(group->alpha, 0);
    pot->transform()->SetPosition(Vector3(-3, -1, 0));
    // Frames so far are 1 + 23 + 3 = 27, or 0.42 s. The label was still hidden at 24 frames, so it
    // appears between 0.375 s and 0.42 s, and alpha goes straight to 1.
    Frames(3);  // 0.42 s
    EXPECT_EQ(group->alpha, 1);
    expectOver(Vector3(-3, 0, 0));
}

TEST_F(SceneBehavioursTest, BubblesFaceTheCameraAndFadesFollowItsDistance) {
    // A tilted camera makes the check meaningful: a bubble that kept its default rotation would
    // fail it.
    parts.camera->transform()->SetEulerAngles(Vector3(10, 20, 0));
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetPosition(Vector3(1, 0, 5));
    GameObject* bubble = GameObject::Create("Bubble");
    auto* talk = bubble->AddComponent<BubbleDialogue3D>();
    talk->followObject = child;
    talk->positionFix = Vector3(0, 2, 0);

    GameObject* tree = GameObject::Create("Tree");
    tree->transform()->SetPosition(Vector3(0, 0, 10));
    tree->AddComponent<MeshFilter>();
    auto* renderer = tree->AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>("Leaves");
    renderer->sharedMaterials = {shared};
    auto* fade = tree->AddComponent<DistanceFade>();
    fade->objectSize = 4;
    fade->percentageVisibility = 0.5f;
    Frames(1);
    EXPECT_EQ(bubble->transform()->position(), Vector3(1, 2, 5));
    EXPECT_LT(Quaternion::Angle(bubble->transform()->rotation(), parts.camera->transform()->rotation()), 0.01f);
    ASSERT_TRUE(fade->mat);
    // The fade writes distances for its own object into the material, so it must work on a copy;
    // writing to the shared one would change other objects that use it.
    EXPECT_NE(fade->mat, shared) << "its own material";
    EXPECT_FLOAT_EQ(fade->middleSize, 2);
    // The camera is at z -10 and the tree at z 10, so they are 20 apart: the upper bound is that
    // distance and the lower one lies 2 under it.
    EXPECT_NEAR(fade->mat->GetFloat("_MinVisDistance"), 18, 1e-4f);
    EXPECT_NEAR(fade->mat->GetFloat("_MaxVisDistance"), 20, 1e-4f);

    child->transform()->SetPosition(Vector3(-2, 0, 0));
    // Now the tree is 10 away, so the bounds drop to 8 and 10. This shows that they are worked out
    // again as the camera moves, and not just once at the start.
    parts.camera->transform()->SetPosition(Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(bubble->transform()->position(), Vector3(-2, 2, 0));
    EXPECT_NEAR(fade->mat->GetFloat("_MinVisDistance"), 8, 1e-4f);
    EXPECT_NEAR(fade->mat->GetFloat("_MaxVisDistance"), 10, 1e-4f);
}

TEST_F(SceneBehavioursTest, AboutHalfTheDecorationStaysActive) {
    // A fixed seed gives the same draws on each run, so the count cannot pass one time and fail
    // the next.
    Random::InitState(7);
    int active = 0;
    for (int i = 0; i < 200; ++i) {
        GameObject* flower = GameObject::Create("Flower");
        flower->AddComponent<BinomialActivation>();
        // Read with no frame in between, so the choice is made while the component is being added.
        if (flower->activeSelf()) ++active;
    }
    // At even odds 200 draws average 100 with a standard deviation of about 7, so the limits of 70
    // and 130 lie some four deviations away on either side.
    EXPECT_GT(active, 70);
    EXPECT_LT(active, 130);
}

TEST(CharUtilsTest, OnlyTheAcuteVowelsLoseTheirAccent) {
    // Besides the ten acute vowels the table holds letters that must come back unchanged: the
    // tilde and the diaeresis, which mark different letters or sounds in Spanish, a grave accent
    // and plain characters.
    const std::pair<char16_t, char16_t> cases[] = {
        {u'Á', u'A'}, {u'É', u'E'}, {u'Í', u'I'}, {u'Ó', u'O'}, {u'Ú', u'U'}, {u'á', u'a'},
        {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'}, {u'Ñ', u'Ñ'}, {u'ñ', u'ñ'},
        {u'Ü', u'Ü'}, {u'ü', u'ü'}, {u'À', u'À'}, {u'A', u'A'}, {u'z', u'z'}, {u'?', u'?'},
    };
    // On failure the input is printed as its code number, which stays readable whatever the
    // console's encoding.
    for (auto [in, out] : cases) EXPECT_EQ(CharUtils::RemoveSimpleDiacritics(in), out) << static_cast<int>(in);
}

}  // namespace
}  // namespace vandoria
