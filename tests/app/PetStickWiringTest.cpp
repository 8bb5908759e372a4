// The pet view's stick as the application wires it: the companion's joystick on the knob the
// pet scene builds, dragged by a finger, walks the rig on its leash.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/Wiring.h"
#include "companion/joystick/JoyStick.h"
#include "pet/cameras/PetCameraWalker.h"
#include "pet/support/PetFixture.h"

namespace pettest {
namespace {

class PetStickWiringTest : public PetTest {
protected:
    PetStickWiringTest() { WireSources(); }
    bool OpenScene(const std::string& name) {
        SceneManager::LoadScene(name);
        Frames(1);
        return StepUntil([&] { return Active() == name && PetsManager::instance; }, 200);
    }
};

TEST_F(PetStickWiringTest, TheDraggedStickWalksTheRigEightUnitsAtMostAndItComesBack) {
    GivePets("pet_dog_1");
    ASSERT_TRUE(OpenScene("PetViewVR"));
    Seconds(0.3f);
    ASSERT_NE(JoyStick::GetInstance(), nullptr) << "the companion's stick on the pet's knob";
    Transform* rig = PetsManager::instance->gyroTransform.get();
    const Vector3 start = rig->position();
    const auto knob = ScreenTarget::CentreOf("Joystick/Knob");
    ASSERT_TRUE(knob);

    // The finger pushes the knob up to its rim and stays there.
    Vector2 p = *knob;
    InputSimulator::PressFinger(0, p);
    Frames(2);
    for (int i = 0; i < 10; ++i) {
        p = p + Vector2(0.0f, 10.0f);
        InputSimulator::MoveFinger(0, p);
        Frames(1);
    }
    Seconds(3.0f);
    EXPECT_NEAR(Vector3::Distance(rig->position(), start), 6.0f, 0.5f) << "2 units a second";
    float farthest = 0.0f;
    for (int i = 0; i < 4 * 64; ++i) {
        Frames(1);
        farthest = std::max(farthest, Vector3::Distance(rig->position(), start));
    }
    EXPECT_LT(farthest, 8.1f) << "the leash";
    EXPECT_GT(farthest, 7.9f);

    // Let go: the knob springs back, the rig stops inside the leash.
    InputSimulator::ReleaseFinger(0, p);
    Seconds(0.5f);
    const Vector3 rest = rig->position();
    EXPECT_LT(Vector3::Distance(rest, start), 8.0f) << "pulled back inside";
    EXPECT_EQ(JoyStick::GetInstance()->GetVector(), Vector3::zero());
    Seconds(0.5f);
    EXPECT_LT(Vector3::Distance(rig->position(), rest), 0.01f) << "still once the finger is off";
}

}  // namespace
}  // namespace pettest
