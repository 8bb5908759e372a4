// The party's guests as the scene makes them: their bodies move with the state their
// animator plays, and their roots, which the game walks and turns, are left alone.
#include "games/social/K6_LIA_PEM/PartyGuest.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

#include "companion/movement/CharacterMovementSimple.h"
#include "support/EngineFixture.h"

namespace partytest {
namespace {

using namespace engine;
using namespace vandoria;

class PartyGuestsTest : public testsupport::EngineTest {
protected:
    PartyGuestsTest() {
        // A floor to walk on, its mesh baked with the guest left out.
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition(Vector3(0, -0.05f, 0));
        floor->AddComponent<BoxCollider>()->size = Vector3(20, 0.1f, 20);
        PartyGuest::Look look;
        look.height = 1.0f;
        look.walks = true;
        guest = PartyGuest::Make("Guest", nullptr, Vector3(2, 0, 3), 90, look);
        body = guest->transform()->Find("companion_container");
        rightHand = PartyGuest::HandsOf(guest).rightHand.get();
        leftHand = PartyGuest::HandsOf(guest).leftHand.get();
        animator = guest->GetComponent<Animator>();
        auto* surface = floor->AddComponent<NavMeshSurface>();
        surface->agentRadius = 0.2f;
        surface->agentHeight = 1.0f;
        surface->BuildNavMesh();
        Frames(2);
    }
    // The body's lowest and highest offsets and its widest turn, pitch and yaw, over `seconds`.
    struct Range {
        float low = 1e9f, high = -1e9f, pitch = 0, yaw = 0;
    };
    Range Watch(float seconds) {
        Range r;
        for (int i = 0; i < static_cast<int>(seconds * 64); ++i) {
            Frames(1);
            const Vector3 at = body->localPosition;
            r.low = std::min(r.low, at.y);
            r.high = std::max(r.high, at.y);
            Vector3 e = body->localRotation.value().eulerAngles();
            auto signedAngle = [](float a) { return a > 180 ? a - 360 : a; };
            r.pitch = std::max(r.pitch, signedAngle(e.x));
            r.yaw = std::max(r.yaw, std::abs(signedAngle(e.y)));
        }
        return r;
    }

    GameObject* guest = nullptr;
    Transform* body = nullptr;
    Transform* rightHand = nullptr;
    Transform* leftHand = nullptr;
    Animator* animator = nullptr;
};

TEST_F(PartyGuestsTest, DancingHopsAndSwaysGrabbingBendsToTheFloorAndARaisedHandGoesUpWhileTheRootStays) {
    ASSERT_TRUE(body && rightHand && leftHand && animator);
    ASSERT_GT(animator->layerCount(), 0) << "no controller";
    const Vector3 root = guest->transform()->position();
    const float rightRest = rightHand->localPosition.value().y, leftRest = leftHand->localPosition.value().y;

    // Standing: it only breathes.
    Range idle = Watch(2.0f);
    EXPECT_LT(idle.high - idle.low, 0.03f);
    EXPECT_LT(idle.pitch, 3.0f);

    animator->SetTrigger("dance");
    Range dance = Watch(2.0f);
    EXPECT_GT(dance.high - dance.low, 0.05f) << "no hop";
    EXPECT_GT(dance.yaw, 10.0f) << "no sway";
    EXPECT_EQ(guest->transform()->position(), root);

    animator->SetTrigger("grab_from_ground");
    Range grab = Watch(1.2f);
    EXPECT_GT(grab.pitch, 25.0f) << "no bend";
    EXPECT_LT(grab.low, -0.08f) << "not down to the floor";

    animator->SetBool("right_hand_up", true);
    Frames(4);
    EXPECT_GT(rightHand->localPosition.value().y, rightRest + 0.4f);
    EXPECT_LT(std::abs(leftHand->localPosition.value().y - leftRest), 0.2f);
    animator->SetBool("right_hand_up", false);
    Frames(4);
    EXPECT_LT(std::abs(rightHand->localPosition.value().y - rightRest), 0.2f);

    // Walking on the mesh, it bobs on its way; the root is the movement's.
    auto* walker = guest->GetComponent<CharacterMovementSimple>();
    ASSERT_TRUE(walker);
    walker->SetEnabled(true);
    walker->WalkTo(root + Vector3(4, 0, 0));
    Range walk = Watch(1.0f);
    EXPECT_GT(walk.high - walk.low, 0.02f) << "no step";
    EXPECT_GT(guest->transform()->position().x, root.x + 0.5f) << "it did not walk";
}

}  // namespace
}  // namespace partytest
