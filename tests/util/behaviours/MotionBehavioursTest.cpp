// The behaviours that move, turn, blink or fit an object: timings, shapes of the screen and
// the wandering marker.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "support/EngineFixture.h"
#include "util/behaviours/PositionByScreenRatio.h"
#include "util/behaviours/PositionateScreenBorder3D.h"
#include "util/behaviours/PulsingRotation.h"
#include "util/behaviours/RandomBlinker.h"
#include "util/behaviours/RandomBlinker2D.h"
#include "util/behaviours/RandomHorizontalView.h"
#include "util/behaviours/RandomMovement.h"
#include "util/behaviours/RectFit.h"
#include "util/behaviours/RotationByVelocity.h"
#include "util/behaviours/Rotator.h"
#include "util/behaviours/RoundedImageResponsive.h"
#include "util/behaviours/ScaleByScreenRatio.h"
#include "util/behaviours/RotateTowards.h"

namespace {

using namespace engine;
using namespace vandoria;

class MotionBehavioursTest : public testsupport::EngineTest {
protected:
    // The tag marks this as the main camera. Standing at z = -10, it is 15 units from the objects
    // that the screen test places at z = 5.
    static Camera* MainCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition(Vector3(0, 0, -10));
        return go->AddComponent<Camera>();
    }
};

TEST_F(MotionBehavioursTest, ARectShrinksToFitItsParentAndNeverGrows) {
    RectTransform* parent = RectTransform::Create("Parent");
    parent->SetSizeDelta(Vector2(200, 100));
    const struct {
        Vector2 size;
        float scale;
    } cases[] = {
        {{400, 200}, 0.5f},   // twice as wide and as high
        {{100, 50}, 1.0f},    // smaller: left at 1
        {{200, 100}, 1.0f},   // the same size
        {{800, 100}, 0.25f},  // too wide only
        {{100, 400}, 0.25f},  // too high only
    };
    RectTransform* child = RectTransform::Create("Child", parent);
    child->gameObject()->AddComponent<RectFit>();
    // The expected scale is the smallest of 1, 200 / width and 100 / height: 800 x 100 gives 200 /
    // 800 = 0.25. One child serves all rows, so the step from 0.5 back to 1 shows that the scale
    // is worked out afresh and not multiplied onto the last one.
    for (const auto& c : cases) {
        child->SetSizeDelta(c.size);
        // RectFit needs a frame to react to the new size.
        Frames(1);
        EXPECT_FLOAT_EQ(child->localScale.x, c.scale) << c.size.x << " x " << c.size.y;
        EXPECT_FLOAT_EQ(child->localScale.y, c.scale);
        EXPECT_FLOAT_EQ(child->localScale.z, c.scale);
    }
}

TEST_F(MotionBehavioursTest, EyesBlinkAtRandomTimesWithinTheirRanges) {
    // The seed fixes the random waits. With other draws a 2D blink could straddle the end of the
    // run and leave the counts below unequal.
    Random::InitState(11);
    Debug::Capture log;
    // The 3D eyes: the animator's "blink" every 1.5 to 4 s.
    GameObject* face = GameObject::Create("Face");
    auto* animator = face->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("Behaviours/Animators/Blink"));
    auto* blinker = face->AddComponent<RandomBlinker>();
    blinker->animator = animator;
    // The 2D eyes: closed and open again in 250 ms each, every 5 to 10 s.
    GameObject* head = GameObject::Create("Head");
    std::vector<Transform*> eyes;
    auto* blinker2D = head->AddComponent<RandomBlinker2D>();
    for (const char* name : {"EyeL", "EyeR"}) {
        eyes.push_back(GameObject::Create(name, head->transform())->transform());
        blinker2D->eyes.emplace_back(eyes.back());
    }

    std::vector<float> blinks3D, closed2D, opened2D, started2D;
    float lastLeft = 0;
    bool wasClosed = false, seenBlinkState = false;
    // A frame is 1/64 s, so this runs for 30 s. Even with the longest waits, about 4 s in 3D and
    // 10.5 s for a whole 2D cycle, that leaves room for the seven and two blinks required below.
    for (int frame = 0; frame < 64 * 30; ++frame) {
        Frames(1);
        const float now = Time::time();
        // timeLeft counts down, so a rise means the timer ran out and a new wait was drawn, which
        // marks a blink. The first frame is skipped because lastLeft holds no real reading yet.
        if (frame > 0 && blinker->timeLeft > lastLeft) blinks3D.push_back(now);
        lastLeft = blinker->timeLeft;
        // Latched, because the state may last only a few frames.
        seenBlinkState = seenBlinkState || animator->GetCurrentAnimatorStateInfo(0).IsName("eyes_blink");
        const float y = eyes[0]->localScale.y;
        // An eye counts as closed below 0.001 and as open again only above 0.999. In between,
        // wasClosed keeps its value, so each blink is recorded once in each list; it is updated
        // last because both checks need the previous frame's value.
        if (!wasClosed && y < 1e-3f) closed2D.push_back(now);
        if (wasClosed && y > 0.999f) opened2D.push_back(now);
        wasClosed = wasClosed ? y <= 0.999f : y < 1e-3f;
        EXPECT_FLOAT_EQ(eyes[1]->localScale.y, y) << "both eyes blink together";
        EXPECT_FLOAT_EQ(eyes[0]->localScale.x, 1.0f) << "closedEyes keeps the width";
    }
    ASSERT_GE(blinks3D.size(), 7u);
    EXPECT_GE(blinks3D[0], 1.5f);
    // A wait can run out between two frames and is noticed at the next one, hence the extra 1/64
    // s.
    EXPECT_LE(blinks3D[0], 4.0f + 1.0f / 64);
    for (size_t i = 1; i < blinks3D.size(); ++i) {
        EXPECT_GE(blinks3D[i] - blinks3D[i - 1], 1.5f - 1e-4f);
        EXPECT_LE(blinks3D[i] - blinks3D[i - 1], 4.0f + 1.0f / 64 + 1e-4f);
    }
    EXPECT_TRUE(seenBlinkState) << "the trigger reaches the animator's blink state";

    // The waiting loop starts once and carries on through all the blinks, while "Blinking" is
    // logged for each of them.
    EXPECT_EQ(log.Count("Wait to blink started"), 1u);
    ASSERT_GE(closed2D.size(), 2u);
    EXPECT_EQ(log.Count("Blinking"), closed2D.size());
    ASSERT_EQ(opened2D.size(), closed2D.size());
    // From the start (the first frame) to the first blink's closed eyes: a wait of 5 to 10 s
    // and 250 ms of closing.
    EXPECT_GE(closed2D[0], 5.25f);
    // One frame of slack for the end of the wait and one for the end of the closing.
    EXPECT_LE(closed2D[0], 10.25f + 2.0f / 64);
    for (size_t i = 0; i < closed2D.size(); ++i)
        EXPECT_NEAR(opened2D[i] - closed2D[i], 0.25f, 1.5f / 64) << "opening takes 250 ms";
}

TEST_F(MotionBehavioursTest, AWandererMakesItsMarkerWithOrWithoutATurner) {
    Random::InitState(3);
    GameObject* pond = GameObject::Create("Pond");
    GameObject* duck = GameObject::Create("Duck", pond->transform());
    auto* walk = duck->AddComponent<RandomMovement>();
    walk->minRange = Vector3(-4, 0, -2);
    walk->maxRange = Vector3(4, 0, 2);
    // Equal limits make every move last exactly one second, so its end can be counted in frames.
    walk->minDuration = walk->maxDuration = 1;
    GameObject* fish = GameObject::Create("Fish", pond->transform());
    // The turner is already on the fish when the movement starts, and it is given the fish's
    // marker as its target.
    fish->AddComponent<RotateTowards>();
    auto* swim = fish->AddComponent<RandomMovement>();
    swim->rotates = true;
    swim->minRange = Vector3(-1, -1, -1);
    swim->maxRange = Vector3(1, 1, 1);
    // The first frame starts the behaviours, which create their markers and choose a destination.
    Frames(1);

    // With `rotates` off the marker is made too, under the object's parent.
    Transform* marker = pond->transform()->Find("Duck - Movement Target");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(walk->targetPositioner.get(), marker);
    EXPECT_EQ(marker->position(), walk->destination());
    // The turner looks at the fish's own marker.
    Transform* fishMarker = pond->transform()->Find("Fish - Movement Target");
    ASSERT_NE(fishMarker, nullptr);
    EXPECT_EQ(fish->GetComponent<RotateTowards>()->target.get(), fishMarker);

    // A move of one second ends on the marker, and the next one starts.
    const Vector3 first = walk->destination();
    // With the frame already run this makes 64, exactly one second of movement.
    Frames(63);
    EXPECT_LT(Vector3::Distance(duck->transform()->position(), first), 1e-3f);
    Frames(2);
    // The two extra frames let the finished move hand over to the next, and the marker has to
    // follow the new destination.
    EXPECT_NE(walk->destination(), first);
    EXPECT_EQ(marker->position(), walk->destination());

    // A marker removed by the scene is made again rather than moved while absent.
    Destroy(marker->gameObject());
    walk->Reset();
    // The old `marker` pointer must not be used from here on, as its object is destroyed; the
    // checks go through targetPositioner instead.
    Frames(2);
    ASSERT_TRUE(walk->targetPositioner);
    EXPECT_EQ(walk->targetPositioner->position(), walk->destination());
    EXPECT_TRUE(walk->destination().x >= -4 && walk->destination().x <= 4);
}

TEST_F(MotionBehavioursTest, PlacesAndSizesFollowTheScreensShape) {
    Screen::SetResolution(1600, 900);
    Camera* cam = MainCamera();
    // The expected values below use the camera's own aspect, so they stay in step with what the
    // behaviours read.
    const float aspect = cam->aspect();
    ASSERT_NEAR(aspect, 16.0f / 9, 1e-4f);
    GameObject* left = GameObject::Create("Left");
    left->transform()->SetPosition(Vector3(0, 2, 5));
    left->AddComponent<PositionateScreenBorder3D>()->screenPosition = ScreenPositions::LEFT;
    GameObject* top = GameObject::Create("Top");
    top->transform()->SetPosition(Vector3(1, 2, 5));
    top->AddComponent<PositionateScreenBorder3D>()->screenPosition = ScreenPositions::TOP;
    GameObject* spread = GameObject::Create("Spread");
    spread->transform()->SetPosition(Vector3(2, 3, 4));
    auto* byAspect = spread->AddComponent<PositionByAspectRatio>();
    // Only x and z are switched on, so y has to keep its 3.
    byAspect->x = byAspect->z = true;
    GameObject* grown = GameObject::Create("Grown");
    grown->transform()->localScale = Vector3(2, 2, 2);
    grown->AddComponent<ScaleByAspectRatio>();
    RectTransform* ring = RectTransform::Create("Ring");
    ring->gameObject()->AddComponent<RoundedImage>();
    ring->gameObject()->AddComponent<RoundedImageResponsive>();
    Frames(1);

    // The left edge of the view at the object's depth, 15 units from the camera.
    const float halfWidth = 15 * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad) * aspect;
    // Half the view's height at that depth is 15 * tan(fov / 2), and the aspect turns it into half
    // the width. The camera sits at x = 0, so the left edge is the negative of that.
    EXPECT_NEAR(left->transform()->position().x, -halfWidth, 1e-3f);
    EXPECT_EQ(left->transform()->position().y, 2.0f);
    EXPECT_EQ(top->transform()->position(), Vector3(1, 2, 5)) << "only the left and right edges";
    // At 16:9 the ratio to 0.5622189 is about 3.162, and k about 2.371, so x goes from 2 to 4.74
    // and z from 4 to 9.49.
    const float k = std::pow(aspect / 0.5622189f, 0.75f);
    EXPECT_NEAR(spread->transform()->position().x, 2 * k, 1e-4f);
    EXPECT_EQ(spread->transform()->position().y, 3.0f);
    EXPECT_NEAR(spread->transform()->position().z, 4 * k, 1e-4f);
    // Scale follows the square root of the same ratio, about 1.778, which takes 2 to roughly 3.56.
    EXPECT_NEAR(grown->transform()->localScale.x, 2 * std::sqrt(aspect / 0.5622189f), 1e-4f);
    // The logarithm is the natural one, of the 1600 pixel width: 1.778 * 7.378 / 2 is about 6.56.
    EXPECT_NEAR(ring->gameObject()->GetComponent<RoundedImage>()->borderWidth, aspect * std::log(1600.0f) / 2, 1e-4f);

    // About half of the mirrored views are mirrored.
    Random::InitState(5);
    std::vector<GameObject*> fish;
    for (int i = 0; i < 200; ++i) {
        fish.push_back(GameObject::Create("Fish"));
        fish.back()->AddComponent<RandomHorizontalView>();
    }
    Frames(1);
    int mirrored = 0;
    for (GameObject* f : fish) {
        // Mirroring changes only the sign of the x scale, not its size.
        EXPECT_EQ(std::fabs(f->transform()->localScale.x), 1.0f);
        mirrored += f->transform()->localScale.x < 0;
    }
    // With even odds 100 of the 200 are expected, with a standard deviation of about 7, so these
    // limits lie more than four deviations out.
    EXPECT_GT(mirrored, 70);
    EXPECT_LT(mirrored, 130);
}

// A character mover as the world's characters will have.
class Cart : public Behaviour, public SpeedSource {
public:
    // Speed and movement are separate fields, so that the test can give the cart a speed while it
    // stands still.
    float speed = 0;
    bool moving = false;
    float currentSpeed() const override { return speed; }
    bool move() const override { return moving; }
};

TEST_F(MotionBehavioursTest, SpinnersTurnWithTimeOrWithSpeed) {
    GameObject* fan = GameObject::Create("Fan");
    auto* rotator = fan->AddComponent<Rotator>();
    rotator->axis = Vector3(0, 0, 1);
    rotator->speed = 90;
    GameObject* star = GameObject::Create("Star");
    star->transform()->localScale = Vector3(2, 2, 2);
    auto* special = star->AddComponent<RotateSpecial>();
    special->distanceFrequency = 6.2831855f;  // one pulse a second
    special->rotationVelocty = Vector3(0, 45, 0);
    GameObject* wheel = GameObject::Create("Wheel");
    auto* body = wheel->AddComponent<Rigidbody>();
    // Without gravity the velocity stays at 2 along z, which the expected angle relies on.
    body->useGravity = false;
    body->SetVelocity(Vector3(0, 0, 2));
    auto* spin = wheel->AddComponent<RotationByVelocity>();
    spin->rb = body;
    spin->axis = Axis::X;
    // In effect this is degrees for each unit travelled: 2 units a second times 10 turns the wheel
    // by 20 degrees a second.
    spin->revolutionsPerVelocity = 10;
    Frames(1);
    // Taken after the first frame, so the angle checked later covers only the 64 frames that
    // follow.
    const float startWheel = wheel->transform()->localEulerAngles().x;

    Frames(32);  // half a second
    // The fan has turned for 33 frames, the first one included: 90 * 33 / 64 = 46.4 degrees.
    EXPECT_NEAR(fan->transform()->localEulerAngles().z, 45 + 90.0f / 64, 1e-2f);
    // Half a pulse in: the cosine at about pi, the star near nothing; a full second: twice its size.
    EXPECT_LT(star->transform()->localScale.x, 0.05f);
    Frames(32);
    // The scale swings as 2 * (1 + cos(phase)), so it is 0 at half a pulse and 4 at a full one.
    EXPECT_NEAR(star->transform()->localScale.x, 4.0f, 0.01f);
    // The phase wraps at a full turn instead of growing without limit.
    EXPECT_LT(special->phase(), 6.2831855f);
    // 2 units a second for about a second: about 20 degrees.
    EXPECT_NEAR(Mathf::DeltaAngle(startWheel, wheel->transform()->localEulerAngles().x), 20.0f, 1.0f);

    // On a mover, the wheel turns the other way, and only while the mover moves.
    GameObject* cartObject = GameObject::Create("Cart");
    auto* cart = cartObject->AddComponent<Cart>();
    cart->speed = 3;
    // From here the wheel takes its speed from the cart and no longer from the rigid body, which
    // still has its velocity; the wheel standing still below depends on that.
    spin->SetToManualVelocity(cart);
    const float before = wheel->transform()->localEulerAngles().x;
    Frames(16);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().x, before, 1e-3f) << "the mover stands";
    cart->moving = true;
    Frames(16);
    // A quarter of a second at speed 3 and 10 degrees a unit is 7.5 degrees, negative because a
    // mover turns the wheel backwards.
    EXPECT_NEAR(Mathf::DeltaAngle(before, wheel->transform()->localEulerAngles().x), -7.5f, 0.2f);
}

}  // namespace
