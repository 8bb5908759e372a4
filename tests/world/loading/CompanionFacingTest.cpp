// The companion shows the child its face: standing still in the World it turns toward the
// follow camera, after it arrives and again after a walk the child asked for by a tap.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/data/DataManager.h"
#include "world/support/WorldSceneFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class CompanionFacingTest : public worldtest::WorldSceneTest {
protected:
    // Degrees between the companion's heading and the way to the camera, on the ground.
    static float AwayFromCamera() {
        Transform* t = CompanionWorldCore::instance->transform();
        Vector3 toCamera = Camera::main()->transform()->position() - t->position();
        Vector3 forward = t->forward();
        toCamera.y = forward.y = 0.0f;
        return Vector3::Angle(forward, toCamera);
    }
    bool Standing() const {
        NavMeshAgent* agent = CompanionWorldCore::instance->m_companionWorldAgent->GetAgent();
        return agent && agent->velocity().magnitude() < 0.05f;
    }
};

TEST_F(CompanionFacingTest, StandingStillTheCompanionTurnsItsFaceToTheCamera) {
    DataManager::ONBOARDING_COMPLETED_APP = 1;
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    ASSERT_TRUE(StepUntil([] { return CompanionWorldCore::instance && CompanionWorldCore::instance->worldLoaded; }));
    RunFor(3.0f);
    EXPECT_LT(AwayFromCamera(), 10.0f) << "the companion shows its back after it arrives";

    // A tap on the grass above it: it walks away from the camera, then turns round again.
    const Vector2 at(Screen::width() * 0.5f, Screen::height() * 0.72f);
    InputSimulator::PressFinger(0, at);
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    ASSERT_TRUE(StepUntil([&] { return !Standing(); })) << "the tap started no walk";
    const Vector3 from = CompanionWorldCore::instance->transform()->position();
    ASSERT_TRUE(StepUntil([&] { return Standing(); })) << "the walk did not end";
    EXPECT_GT(CompanionWorldCore::instance->transform()->position().z - from.z, 0.5f) << "it did not walk away";
    RunFor(0.2f);
    const float justArrived = AwayFromCamera();
    RunFor(2.5f);
    EXPECT_LT(AwayFromCamera(), 10.0f) << "the companion shows its back after a walk";
    EXPECT_LE(AwayFromCamera(), justArrived);
}

}  // namespace
