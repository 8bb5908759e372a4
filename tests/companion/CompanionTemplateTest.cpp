#include "companion/CompanionTemplate.h"

#include <gtest/gtest.h>

#include "companion/CompanionBehavior.h"
#include "companion/CompanionTestModel.h"
#include "companion/eyes/CompanionEyesBlink.h"
#include "support/EngineFixture.h"

using namespace vandoria;

namespace {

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
    EXPECT_EQ(behavior->eyes.size(), 2u);
    EXPECT_EQ(behavior->eyePupils.size(), 2u);
    EXPECT_EQ(behavior->animator->GetCurrentAnimatorStateInfo(0).name, "Base Layer.idle");

    behavior->speak->blend = 1.0f;
    behavior->Say(companiontest::Clip(std::vector<float>(64, 0.5f), 1, 64));
    Frames(3, kDt);
    auto* body = root->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(behavior->speak->blend_shape_id), 100.0f);
    EXPECT_EQ(behavior->speak->blend_shape_id, 1);

    behavior->SetSad();
    player->RunFor(0.5f, kDt);
    EXPECT_EQ(behavior->animator->GetCurrentAnimatorStateInfo(0).name, "Base Layer.sad");
}

TEST_F(CompanionTemplateTest, MissingOrBadTemplateIsNone) {
    engine::Debug::Capture log;
    EXPECT_FALSE(CompanionTemplate::Load("Companion/Templates/Nobody"));
    EXPECT_TRUE(log.Contains("<companion> template 'Companion/Templates/Nobody' not readable"));
}

}  // namespace
