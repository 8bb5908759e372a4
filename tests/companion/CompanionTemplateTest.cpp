/*
 * Runs the companion template through the engine frame by frame and checks what becomes visible.
 * Each scene test loads the template, instantiates it, advances time in fixed steps and then reads
 * animator states, blend shape weights and local transforms. Commands go in through the behaviour
 * or straight to its animator, and the results are read on the renderer and the model below the
 * same root. The last test takes the other path, where loading yields nothing and leaves a
 * message.
 */
#include "companion/CompanionTemplate.h"

#include <gtest/gtest.h>

#include "companion/CompanionBehavior.h"
#include "companion/CompanionTestModel.h"
#include "companion/eyes/CompanionEyesBlink.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace vandoria;

namespace {

// A power of two is exact in binary, so half a second is 32 whole steps and no rounding builds up.
constexpr float kDt = 1.0f / 64.0f;

class CompanionTemplateTest : public testsupport::EngineTest {};

// The built-in companion comes out wired: it talks with its mouth, looks and emotes.
TEST_F(CompanionTemplateTest, BuiltInCompanionTalksLooksAndEmotes) {
    auto t = CompanionTemplate::Load("Companion/Templates/Companion");
    ASSERT_TRUE(t);
    engine::GameObject* root = t->Instantiate();
    auto* behavior = root->GetComponent<CompanionBehavior>();
    ASSERT_TRUE(behavior);
    ASSERT_TRUE(behavior->animator);
    ASSERT_TRUE(behavior->speak);
    EXPECT_TRUE(root->GetComponent<CompanionEyesBlink>());
    Frames(1, kDt);
    // Checked only after a frame has run, because the behaviour may fill these lists while
    // starting up.
    EXPECT_EQ(behavior->eyes.size(), 2u);
    EXPECT_EQ(behavior->eyePupils.size(), 2u);
    EXPECT_EQ(behavior->animator->GetCurrentAnimatorStateInfo(0).name, "Base Layer.idle");

    behavior->speak->blend = 1.0f;
    // 64 mono values at 64 Hz last one second, so the voice is still sounding after the three
    // frames below.
    behavior->Say(companiontest::Clip(std::vector<float>(64, 0.5f), 1, 64));
    Frames(3, kDt);
    auto* body = root->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(behavior->speak->blend_shape_id), 100.0f);
    EXPECT_EQ(behavior->speak->blend_shape_id, 1);

    behavior->SetSad();
    player->RunFor(0.5f, kDt);
    EXPECT_EQ(behavior->animator->GetCurrentAnimatorStateInfo(0).name, "Base Layer.sad");
}

// Its expressions move it: the model hops and leans about its feet with its eyes on its face,
// the smile and the blink show on the body's shapes.
TEST_F(CompanionTemplateTest, ExpressionsMoveTheModelWithItsEyesAndShapes) {
    auto t = CompanionTemplate::Load("Companion/Templates/Companion");
    ASSERT_TRUE(t);
    engine::GameObject* root = t->Instantiate();
    auto* behavior = root->GetComponent<CompanionBehavior>();
    engine::Transform* model = root->transform()->Find("Companion/Companion");
    engine::Transform* eye = root->transform()->Find("cc_eye_L");
    ASSERT_TRUE(behavior && model && eye);
    auto* body = model->Find("body")->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    const int smile = body->sharedMesh->GetBlendShapeIndex("smile");
    const int closed = body->sharedMesh->GetBlendShapeIndex("eyes_closed");
    Frames(1, kDt);
    auto lift = [&] { return static_cast<engine::Vector3>(model->localPosition).y; };
    // 0.9 is the eye's resting height. Taking it off leaves only the movement, which can be
    // compared with lift().
    auto eyeLift = [&] { return static_cast<engine::Vector3>(eye->localPosition).y - 0.9f; };

    behavior->Celebrate();
    player->RunFor(0.45f, kDt);
    EXPECT_GT(lift(), 0.1f) << "no hop";
    EXPECT_NEAR(eyeLift(), lift(), 0.05f) << "the eyes left the face";
    EXPECT_GT(body->GetBlendShapeWeight(smile), 20.0f);

    behavior->SetSad();
    player->RunFor(1.0f, kDt);
    // Turning the up vector shows the lean: its z is the sine of the pitch, so 0.1 asks for about
    // 6 degrees.
    const engine::Vector3 forward = model->localRotation * engine::Vector3(0, 1, 0);
    EXPECT_GT(forward.z, 0.1f) << "the sad companion does not lean forward";
    EXPECT_NEAR(body->GetBlendShapeWeight(smile), 0.0f, 5.0f);

    behavior->animator->SetTrigger("blink_eyes");
    player->RunFor(0.1f, kDt);
    EXPECT_GT(body->GetBlendShapeWeight(closed), 50.0f) << "the blink does not close the eyes";
    // Half a second after the trigger the shape must be back near 0, so a blink that holds its
    // last pose fails here.
    player->RunFor(0.4f, kDt);
    EXPECT_LT(body->GetBlendShapeWeight(closed), 1.0f) << "the eyes stay closed";
}

TEST_F(CompanionTemplateTest, MissingOrBadTemplateIsNone) {
    // Opened before the load, so that the message falls within the capture's lifetime.
    engine::Debug::Capture log;
    EXPECT_FALSE(CompanionTemplate::Load("Companion/Templates/Nobody"));
    EXPECT_TRUE(log.Contains("<companion> template 'Companion/Templates/Nobody' not readable"));
}

}  // namespace
