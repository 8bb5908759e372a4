/*
 * Runs a talking companion model frame by frame to check its eyes, then a separate animator for
 * the blinking. Activating the model collects nothing yet; the first frame, or an earlier LookTo,
 * gathers the eyes and the pupil materials. Pupil sizes are changed by routines that run over many
 * frames, so those tests let time pass and read the texture scale. The blink test seeds the shared
 * random generator to know the intervals in advance.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Random.h"

#include "companion/CompanionBehavior.h"
#include "companion/CompanionTestModel.h"
#include "companion/eyes/CompanionEyesBlink.h"
#include "support/EngineFixture.h"

using companiontest::TalkingCompanion;
using engine::GameObject;

namespace {

constexpr float kDt = 1.0f / 64.0f;

class CompanionEyesTest : public testsupport::EngineTest {
protected:
    TalkingCompanion model;
};

TEST_F(CompanionEyesTest, EyesAndPupilCopiesAreCollectedBeforeTheFirstFrame) {
    // Activation alone must leave the eyes uninitialised, so code that runs before the first frame
    // cannot count on them.
    model.Activate();
    EXPECT_FALSE(model.behavior->eyesInitialized);
    Frames(1, kDt);
    ASSERT_TRUE(model.behavior->eyesInitialized);
    ASSERT_EQ(model.behavior->eyes.size(), 2u);
    ASSERT_EQ(model.behavior->eyePupils.size(), 2u) << "the white material is not a pupil";
    EXPECT_NE(model.behavior->eyePupils[0], model.pupil) << "each renderer's own copy";
    EXPECT_NE(model.behavior->eyePupils[0], model.behavior->eyePupils[1]);
    EXPECT_EQ(model.behavior->eyePupils[0]->name, "cc_body_eye_pupile (Instance)");

    GameObject* look = model.behavior->targetToLook.get();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->name, "targetToLook");
    EXPECT_EQ(look->transform()->parent(), nullptr) << "at the scene root";
}

// LookTo before the first frame collects early; the start collection then appends again.
TEST_F(CompanionEyesTest, EarlyLookToCollectsTwiceAndPointsEveryEye) {
    model.Activate();
    model.behavior->LookTo(engine::Vector3(0, 1, 5));
    EXPECT_EQ(model.behavior->eyePupils.size(), 2u);
    for (const auto& eye : model.behavior->eyes)
        EXPECT_EQ(eye->target.get(), model.behavior->targetToLook->transform());
    EXPECT_EQ(model.behavior->targetToLook->transform()->position(), engine::Vector3(0, 1, 5));
    Frames(1, kDt);
    // Two pupils from LookTo plus the same two from the first frame. Entries 0 and 2 are one
    // material, so later routines run twice on each.
    ASSERT_EQ(model.behavior->eyePupils.size(), 4u);
    EXPECT_EQ(model.behavior->eyePupils[0], model.behavior->eyePupils[2]);

    // The x scale starts at 0.5 to show that the routine sets it to 1 as well as changing y.
    for (const auto& m : model.behavior->eyePupils) m->SetMainTextureScale({0.5f, 1.0f});
    model.behavior->SetMioticEyePupils();  // two routines per pupil, one end size
    // Longer than the routine's roughly one second, so both routines on each pupil have ended.
    player->RunFor(1.25f, kDt);
    for (float p : model.pupils()) EXPECT_FLOAT_EQ(p, 1.08f);
    EXPECT_EQ(model.behavior->eyePupils[0]->mainTextureScale().x, 1.0f);

    engine::Transform* other = GameObject::Create("ball")->transform();
    // Given a transform, the eyes follow that object itself and not the companion's own
    // targetToLook.
    model.behavior->LookTo(other);
    for (const auto& eye : model.behavior->eyes) EXPECT_EQ(eye->target.get(), other);
    // The cast selects the overload taking a transform; null there clears the target of every eye.
    model.behavior->LookTo(static_cast<engine::Transform*>(nullptr));
    for (const auto& eye : model.behavior->eyes) EXPECT_FALSE(eye->target);
}

TEST_F(CompanionEyesTest, PupilRoutineEasesForAboutASecondAndTheLastStartedWins) {
    model.Activate();
    Frames(1, kDt);
    engine::MaterialPtr m = model.behavior->eyePupils[0];
    m->SetMainTextureScale({1, 1});
    model.behavior->StartCoroutine(model.behavior->ChangePupilSize(m, 2.0f));
    // First step at once: t = one frame.
    EXPECT_NEAR(m->mainTextureScale().y, 1.0f + kDt * 1.0f, 1e-5f);
    player->RunFor(0.5f, kDt);
    EXPECT_GT(m->mainTextureScale().y, 1.5f);
    EXPECT_LT(m->mainTextureScale().y, 2.0f);
    player->RunFor(0.75f, kDt);
    EXPECT_FLOAT_EQ(m->mainTextureScale().y, 2.0f);

    // Shaking, then idle within a second: normal pupils at the end.
    for (const auto& p : model.behavior->eyePupils) p->SetMainTextureScale({1, 1});
    model.behavior->SetShaking();
    player->RunFor(0.5f, kDt);
    // The shaking routines are still running here, so two sets write to the same pupils. The idle
    // set began half a second later, outlasts the other and leaves its size, 1.2.
    model.behavior->SetIdle();
    player->RunFor(1.5f, kDt);
    for (float p : model.pupils()) EXPECT_FLOAT_EQ(p, 1.2f);
}

TEST_F(CompanionEyesTest, BlinksFirstAtOnceThenEveryTwoToSevenSeconds) {
    auto controller = engine::AnimatorController::Load("Companion/Animator/CompanionController");
    ASSERT_TRUE(controller);
    GameObject* g = GameObject::Create("model");
    auto* animator = g->AddComponent<engine::Animator>();
    animator->SetController(controller);
    animator->SetEnabled(false);
    auto* blink = g->AddComponent<vandoria::CompanionEyesBlink>();

    // The intervals a seeded generator gives.
    engine::Random::InitState(7);
    // Drawing first and then seeding again makes the component receive these same numbers. Any
    // other draw from the generator in between would shift the sequence and break the comparison.
    std::vector<float> expected;
    for (int i = 0; i < 4; ++i) expected.push_back(engine::Random::Range(2.0f, 7.0f));
    engine::Random::InitState(7);

    // Reports whether a blink has just begun. The short step lets layer 2 react to the trigger,
    // and going back to "open" makes the next blink show up as a new one.
    auto blinked = [&] {
        animator->Advance(1e-3f);
        const bool b = animator->GetCurrentAnimatorStateInfo(2).name == "Eyes.blink";
        if (b) animator->Play("open", 2);
        return b;
    };
    Frames(1, kDt);
    EXPECT_TRUE(blinked()) << "first frame";
    EXPECT_FLOAT_EQ(blink->interval, expected[0]);
    std::vector<float> seen;
    float last = 0.0f;
    // The limit is 1280 frames, or 20 simulated seconds; without blinks the loop ends and the
    // count check fails.
    for (int frame = 1; frame < 64 * 20 && seen.size() < 3; ++frame) {
        Frames(1, kDt);
        if (blinked()) {
            seen.push_back(static_cast<float>(frame) * kDt - last);
            last = static_cast<float>(frame) * kDt;
        }
    }
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(seen[i], 2.0f);
        EXPECT_LE(seen[i], 7.0f + kDt);
        // A blink can only fall on a frame, so the gap may run up to one frame over: an interval
        // of 2.01 s ends at frame 129, or 2.0156 s. The extra one percent covers float rounding.
        EXPECT_NEAR(seen[i], expected[i], kDt * 1.01f) << "blink " << i;
    }
}

}  // namespace
