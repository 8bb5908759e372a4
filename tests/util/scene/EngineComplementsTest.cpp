/*
 * Starts the animation routines of EngineComplements on a host behaviour and steps frames to check
 * when each one writes, when it ends and where it leaves its target. Creating a routine changes
 * nothing; StartCoroutine runs it up to its first wait, which already includes one write. From
 * there the frame ticks drive it, so a test advances the engine and then reads the animated
 * property and the Coroutine handle. Beyond plain runs, the tests cover overshooting progress, a
 * second routine on the same property, targets that vanish midway and durations not above zero.
 */
#include "util/scene/EngineComplements.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

// A power of two, so that 16 steps add up to exactly 0.25 s and the frame counts below do not hang
// on rounding.
constexpr float DT = 1.0f / 64.0f;

// Adds nothing to Behaviour; the tests only need a component on which to start routines.
struct Host : Behaviour {};

class EngineComplementsTest : public testsupport::EngineTest {
protected:
    EngineComplementsTest() {
        host = GameObject::Create("host")->AddComponent<Host>();
        target = GameObject::Create("target")->transform();
        Frames(1);  // a frame time exists when routines start, as in the game
    }
    // Ticks until the routine ends; the number of frames it took.
    int FramesUntilDone(Coroutine c, int limit = 1000) {
        // The limit keeps a routine that never ends from hanging the test; the count then comes
        // back as the limit and the caller's comparison fails. A routine that has already finished
        // gives 0.
        int n = 0;
        while (c.IsRunning() && n < limit) {
            player->Tick(DT);
            ++n;
        }
        return n;
    }
    Host* host = nullptr;
    Transform* target = nullptr;
};

// Both functions receive the transform, the group and the material, and each uses only what its
// routine animates, so seven different routines fit one table.
struct TimedCase {
    const char* name;
    std::function<Routine(Transform*, CanvasGroup*, MaterialPtr)> make;
    std::function<float(Transform*, CanvasGroup*, MaterialPtr)> error;  // distance to the target at the end
    int frames;
};

// At 1/64 s per frame a 0.25 s routine writes 16 times: once when started and once in
// each of the next 15 frames; it ends in the 16th, on its target.
TEST_F(EngineComplementsTest, EachRoutineReachesItsTargetInSixteenFrames) {
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    const TimedCase cases[] = {
        {"ScaleAnim",
         [](Transform* t, CanvasGroup*, MaterialPtr) {
             return EngineComplements::ScaleAnim(t, Vector3::zero(), 0.25f, LERP_TYPE::EASE_IN);
         },
         [](Transform* t, CanvasGroup*, MaterialPtr) { return t->localScale.magnitude(); }, 16},
        {"WorldPositionAnim",
         [](Transform* t, CanvasGroup*, MaterialPtr) {
             return EngineComplements::WorldPositionAnim(t, {1, 2, 3}, 0.25f, LERP_TYPE::SMOOTHSTEP);
         },
         [](Transform* t, CanvasGroup*, MaterialPtr) {
             return Vector3::Distance(t->position(), {1, 2, 3});
         },
         16},
        {"LocalPositionAnim",
         [](Transform* t, CanvasGroup*, MaterialPtr) {
             return EngineComplements::LocalPositionAnim(t, {-4, 0, 2}, 0.25f, LERP_TYPE::LINEAR);
         },
         [](Transform* t, CanvasGroup*, MaterialPtr) {
             return Vector3::Distance(t->localPosition, {-4, 0, 2});
         },
         16},
        {"WorldRotationAnim",
         [turn](Transform* t, CanvasGroup*, MaterialPtr) {
             return EngineComplements::WorldRotationAnim(t, turn, 0.25f, LERP_TYPE::EASE_OUT);
         },
         [turn](Transform* t, CanvasGroup*, MaterialPtr) { return Quaternion::Angle(t->rotation(), turn); }, 16},
        {"LocalRotationAnim",
         [turn](Transform* t, CanvasGroup*, MaterialPtr) {
             return EngineComplements::LocalRotationAnim(t, turn, 0.25f, LERP_TYPE::SMOOTHERSEP);
         },
         [turn](Transform* t, CanvasGroup*, MaterialPtr) { return Quaternion::Angle(t->localRotation, turn); }, 16},
        {"CanvasGroupAlphaAnim",
         [](Transform*, CanvasGroup* g, MaterialPtr) {
             return EngineComplements::CanvasGroupAlphaAnim(g, 0.0f, 0.25f, LERP_TYPE::LINEAR);
         },
         [](Transform*, CanvasGroup* g, MaterialPtr) { return g->alpha; }, 16},
        {"MaterialColorAnim",
         [](Transform*, CanvasGroup*, MaterialPtr m) {
             return EngineComplements::MaterialColorAnim(m, Color::red(), "_Color", 0.25f, LERP_TYPE::EXPONENTIAL);
         },
         [](Transform*, CanvasGroup*, MaterialPtr m) {
             // Red is (1, 0, 0, 1), so the red and alpha channels are measured from 1 while green
             // and blue are themselves the distance.
             Color c = m->color();
             return std::abs(c.r - 1) + c.g + c.b + std::abs(c.a - 1);
         },
         16},
    };
    for (const auto& c : cases) {
        // Each row has its own object, because a routine started on a property that is still being
        // animated would take it over. The scale of 2 gives the move to zero a real distance to
        // cover.
        Transform* t = GameObject::Create(c.name)->transform();
        t->localScale = {2, 2, 2};
        auto* group = t->gameObject()->AddComponent<CanvasGroup>();
        auto material = std::make_shared<Material>("m");
        Coroutine co = host->StartCoroutine(c.make(t, group, material));
        // After 15 frames the routine must still be alive, and a single further frame must end it.
        // Together the two checks pin the length to exactly 16, where the final error alone would
        // accept any shorter run.
        Frames(c.frames - 1);
        EXPECT_TRUE(co.IsRunning()) << c.name;
        Frames(1);
        EXPECT_FALSE(co.IsRunning()) << c.name;
        EXPECT_LT(c.error(t, group, material), 1e-3f) << c.name;
    }
}

TEST_F(EngineComplementsTest, StartValueIsReadWhenTheRoutineFirstRuns) {
    Routine r = EngineComplements::LocalPositionAnim(target, {10, 0, 0}, 0.25f, LERP_TYPE::LINEAR);
    target->localPosition = {2, 0, 0};  // moved after creation, before start
    host->StartCoroutine(std::move(r));
    // No frame has run since the start, so this is the write made by StartCoroutine itself: one
    // sixteenth of the way from 2 to 10, which is 2.5. A start value taken at creation, from the
    // origin, would give 0.625.
    EXPECT_FLOAT_EQ(target->localPosition.x, 2.0f + 8.0f / 16.0f);
}

// With a last raw progress of about 1.05 the clamped curves land on the target while
// EASE_OUT stops short (sin(1.05 pi/2) of the way), except the world move that always
// finishes on its target.
TEST_F(EngineComplementsTest, OvershootingProgressEndsAsTheCurveGives) {
    const float duration = DT / 0.35f;  // progress 0.35, 0.7, 1.05
    Transform* linear = GameObject::Create("linear")->transform();
    Transform* easeOut = GameObject::Create("easeOut")->transform();
    Transform* world = GameObject::Create("world")->transform();
    // Starting from zero and going to one makes the scale equal to the curve's value, so the
    // checks can compare it directly.
    linear->localScale = easeOut->localScale = Vector3::zero();
    Coroutine a =
        host->StartCoroutine(EngineComplements::ScaleAnim(linear, Vector3::one(), duration, LERP_TYPE::LINEAR));
    Coroutine b =
        host->StartCoroutine(EngineComplements::ScaleAnim(easeOut, Vector3::one(), duration, LERP_TYPE::EASE_OUT));
    Coroutine c =
        host->StartCoroutine(EngineComplements::WorldPositionAnim(world, {0, 10, 0}, duration, LERP_TYPE::EASE_OUT));
    // These ticks drive all three routines, since they share the host and the duration. The other
    // two are therefore checked without any further frame.
    EXPECT_EQ(FramesUntilDone(a), 3);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(c.IsRunning());
    // The extra frames show that nothing corrects the short stop afterwards.
    Frames(5);
    EXPECT_EQ(linear->localScale, Vector3::one());
    EXPECT_NEAR(easeOut->localScale.x, 0.99692f, 1e-4f);
    EXPECT_LT(easeOut->localScale.x, 1.0f);
    // This uses the same EASE_OUT curve and the same overshoot as the scale, yet the comparison is
    // exact, because the world move finishes by writing its target.
    EXPECT_EQ(world->position(), Vector3(0, 10, 0));
}

TEST_F(EngineComplementsTest, MissingColourStartsFromTheMaterialDefault) {
    auto m = std::make_shared<Material>("m");
    // The test means something only if the property is really missing; otherwise the start value
    // would come from the material itself.
    ASSERT_FALSE(m->HasProperty("_Tint"));
    host->StartCoroutine(EngineComplements::MaterialColorAnim(m, Color(1, 1, 1, 1), "_Tint", 0.25f, LERP_TYPE::LINEAR));
    const Color c = m->GetColor("_Tint");
    // The first write is again one sixteenth of the way. Reaching 1/16 on a channel whose target
    // is 1 means that it started from 0, and the alpha below shows the same, so the default is not
    // opaque.
    EXPECT_FLOAT_EQ(c.r, 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f / 16.0f);
}

TEST_F(EngineComplementsTest, ANewRoutineTakesThePropertyOverAndOthersGoOn) {
    target->localScale = Vector3::one();
    Coroutine slow =
        host->StartCoroutine(EngineComplements::ScaleAnim(target, Vector3::zero(), 1.0f, LERP_TYPE::LINEAR));
    Coroutine move =
        host->StartCoroutine(EngineComplements::LocalPositionAnim(target, {0, 5, 0}, 0.5f, LERP_TYPE::LINEAR));
    Frames(4);
    Coroutine fast = host->StartCoroutine(EngineComplements::ScaleAnim(target, {3, 3, 3}, 0.25f, LERP_TYPE::LINEAR));
    // The old routine does not end at the moment the new one starts: it gets one frame in which to
    // find that the property has been taken over.
    Frames(1);
    EXPECT_FALSE(slow.IsRunning());
    // One frame has already passed, so 15 more complete the usual 16. The takeover costs the new
    // routine no time.
    EXPECT_EQ(FramesUntilDone(fast), 15);
    // Longer than the whole second of the slow routine, so any late write of its shrinking scale
    // would show up in the next check.
    Frames(64);
    EXPECT_EQ(target->localScale, Vector3(3, 3, 3));
    // The move animates another property of the same transform. It must run its full 32 frames and
    // arrive, undisturbed by the takeover of the scale.
    EXPECT_FALSE(move.IsRunning());
    EXPECT_EQ(target->localPosition, Vector3(0, 5, 0));
}

TEST_F(EngineComplementsTest, DestroyedTargetsEndTheRoutinesQuietly) {
    GameObject* g = GameObject::Create("doomed");
    // The group is a component of the doomed object, so destroying that object takes the alpha
    // routine's target away as well.
    auto* group = g->AddComponent<CanvasGroup>();
    Coroutine world =
        host->StartCoroutine(EngineComplements::WorldPositionAnim(g->transform(), {5, 0, 0}, 1.0f, LERP_TYPE::LINEAR));
    Coroutine scale =
        host->StartCoroutine(EngineComplements::ScaleAnim(g->transform(), Vector3::zero(), 1.0f, LERP_TYPE::LINEAR));
    Coroutine alpha =
        host->StartCoroutine(EngineComplements::CanvasGroupAlphaAnim(group, 0.0f, 1.0f, LERP_TYPE::LINEAR));
    auto m = std::make_shared<Material>("gone");
    Coroutine color = host->StartCoroutine(
        EngineComplements::MaterialColorAnim(m, Color::black(), "_Color", 1.0f, LERP_TYPE::LINEAR));
    // Only 2 of about 64 frames have passed when the targets go, so routines that have stopped a
    // moment later did not simply finish.
    Frames(2);
    Destroy(g);
    // The material is no scene object and cannot be destroyed with the others; it goes when its
    // last shared pointer does. For its routine to end, the routine itself must not keep the
    // material alive while it waits.
    m.reset();
    Frames(2);
    EXPECT_FALSE(world.IsRunning());
    EXPECT_FALSE(scale.IsRunning());
    EXPECT_FALSE(alpha.IsRunning());
    EXPECT_FALSE(color.IsRunning());
}

// A duration that is not above 0 would make the progress infinite (and some curves NaN):
// the routine jumps to its target instead.
TEST_F(EngineComplementsTest, NonPositiveDurationsJumpToTheTarget) {
    // The two values fail in different ways: dividing by 0 gives infinity, while with -1 the
    // progress would fall below 0 and never reach 1.
    for (float duration : {0.0f, -1.0f}) {
        Transform* t = GameObject::Create("t")->transform();
        auto m = std::make_shared<Material>("m");
        host->StartCoroutine(EngineComplements::ScaleAnim(t, {2, 2, 2}, duration, LERP_TYPE::EASE_IN));
        host->StartCoroutine(
            EngineComplements::WorldRotationAnim(t, Quaternion::Euler(0, 45, 0), duration, LERP_TYPE::EASE_OUT));
        host->StartCoroutine(
            EngineComplements::MaterialColorAnim(m, Color::blue(), "_Color", duration, LERP_TYPE::SMOOTHSTEP));
        Frames(1);
        EXPECT_EQ(t->localScale, Vector3(2, 2, 2)) << duration;
        // The rotation is compared by angle because its parts are rounded on the way through Euler
        // angles, while scale and colour must match exactly.
        EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 45, 0)), 1e-3f) << duration;
        EXPECT_EQ(m->color(), Color::blue()) << duration;
    }
}

}  // namespace
}  // namespace vandoria
