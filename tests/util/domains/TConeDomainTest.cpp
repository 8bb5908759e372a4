/*
 * Checks that TConeDomain samples points on the side of a cone whose radius goes from radius0 at
 * the bottom to radius1 at `height`, placed by the object's transform. Random points are tested
 * against the cone's own equation, including equal radii and a cone given only radius0.
 */
#include "util/domains/TConeDomain.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Random.h"

#include "support/EngineFixture.h"
#include "util/domains/Domain.h"

namespace vandoria {
namespace {

using namespace engine;

class TConeDomainTest : public testsupport::EngineTest {};

TEST_F(TConeDomainTest, SamplesLieOnTheSideInWorldSpace) {
    GameObject* g = GameObject::Create("cone");
    g->transform()->SetPosition({10, 0, -5});
    g->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    g->transform()->localScale = {2, 2, 2};
    auto* cone = g->AddComponent<TConeDomain>();
    cone->radius0 = 2.0f;
    cone->radius1 = 1.0f;
    cone->height = 4.0f;
    Domain* domain = cone;  // called through the base, as the widgets do
    Random::InitState(7);
    float lowest = 1e9f, highest = -1e9f;
    for (int k = 0; k < 200; ++k) {
        // Undoing the position, rotation and scale brings the world point back to the cone's own
        // measures, where the axis is y.
        const Vector3 local = g->transform()->InverseTransformPoint(domain->Sample());
        ASSERT_GE(local.y, -1e-4f);
        ASSERT_LE(local.y, 4.0f + 1e-4f);
        const float r = std::sqrt(local.x * local.x + local.z * local.z);
        // The radius shrinks evenly from 2 to 1 over a height of 4, so at y = 2 it is 1.5.
        EXPECT_NEAR(r, 2.0f - local.y / 4.0f, 1e-4f);
        lowest = std::min(lowest, local.y);
        highest = std::max(highest, local.y);
    }
    // Samples must spread over the height, not gather at one end.
    EXPECT_LT(lowest, 0.5f);
    EXPECT_GT(highest, 3.5f);
}

TEST_F(TConeDomainTest, EqualRadiiGiveACylinderAndTheBaseGivesTheOrigin) {
    GameObject* g = GameObject::Create("cylinder");
    auto* cyl = g->AddComponent<TConeDomain>();
    cyl->radius0 = cyl->radius1 = 1.5f;
    cyl->height = 2.0f;
    for (int k = 0; k < 50; ++k) {
        const Vector3 p = cyl->Sample();
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 1.5f, 1e-4f);
    }
    auto* flat = GameObject::Create("flat")->AddComponent<TConeDomain>();
    flat->radius0 = 1.0f;
    // The sample must stay a number even though height was never set.
    const Vector3 p = flat->Sample();
    EXPECT_FALSE(std::isnan(p.x));
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 1.0f, 1e-4f);

    Domain* base = GameObject::Create("plain")->AddComponent<Domain>();
    EXPECT_EQ(base->Sample(), Vector3::zero());
}

}  // namespace
}  // namespace vandoria
