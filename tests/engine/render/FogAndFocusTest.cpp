// The camera's height fog and depth of field as the presenter reads them.
#include <gtest/gtest.h>

#include "engine/render/DepthOfField.h"
#include "engine/render/GlobalFog.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace {

using namespace engine;

class FogAndFocusTest : public testsupport::EngineTest {};

TEST_F(FogAndFocusTest, HeightFogThickensBelowItsTopAndWithDistance) {
    auto* fog = GameObject::Create("cam")->AddComponent<GlobalFog>();
    fog->height = 4.0f;
    fog->heightDensity = 3.5f;
    EXPECT_FLOAT_EQ(fog->Depth(4.0f), 0.0f);
    EXPECT_FLOAT_EQ(fog->Depth(2.0f), 0.5f);
    EXPECT_FLOAT_EQ(fog->Depth(-3.0f), 1.0f);
    const Vector3 eye(0, 1, 0);
    struct Case {
        Vector3 at;
        float low, high;
    };
    // Along the ground: more fog the farther; above the fog's top over the whole path: none.
    for (const Case& c : {Case{{0, 0, 2}, 0.15f, 0.35f}, Case{{0, 0, 10}, 0.7f, 0.85f}, Case{{0, 0, 40}, 0.99f, 1.0f}}) {
        const float a = fog->Amount(eye, c.at);
        EXPECT_GE(a, c.low) << c.at.z;
        EXPECT_LE(a, c.high) << c.at.z;
    }
    EXPECT_FLOAT_EQ(fog->Amount(Vector3(0, 5, 0), Vector3(0, 6, 30)), 0.0f);
    // Nothing while either number is not positive, as the game starts and ends it.
    fog->heightDensity = 0.0f;
    EXPECT_FLOAT_EQ(fog->Amount(eye, Vector3(0, 0, 40)), 0.0f);
    fog->heightDensity = 3.5f;
    fog->height = 0.0f;
    EXPECT_FLOAT_EQ(fog->Amount(eye, Vector3(0, 0, 40)), 0.0f);
}

TEST_F(FogAndFocusTest, DepthOfFieldBlursAwayFromItsFocusByItsAperture) {
    auto* dof = GameObject::Create("cam")->AddComponent<DepthOfField>();
    EXPECT_FALSE(dof->Active()) << "sharp by default";
    dof->focalDistance = 2.0f;
    dof->maxBlurPixels = 8.0f;
    dof->aperture = 0.5f;
    EXPECT_TRUE(dof->Active());
    EXPECT_FLOAT_EQ(dof->BlurRadius(2.0f), 0.0f);
    EXPECT_FLOAT_EQ(dof->BlurRadius(4.0f), 0.5f * 0.5f * 8.0f);
    EXPECT_FLOAT_EQ(dof->BlurRadius(1.0f), 4.0f);  // nearer, the circle grows faster
    EXPECT_GT(dof->BlurRadius(100.0f), dof->BlurRadius(10.0f));
    dof->aperture = 3.0f;  // taken as the widest
    EXPECT_FLOAT_EQ(dof->BlurRadius(4.0f), 4.0f);
    dof->SetEnabled(false);
    EXPECT_FALSE(dof->Active());
}

}  // namespace
