// Items of the pet scene grabbed, dragged and let go by the mouse: the throw's direction,
// the use settled on the first throw only, and the pet's mouth keeping the child's hands off.
#include <gtest/gtest.h>

#include "pet/items/PetObjectItem.h"
#include "pet/store/PetStoreFixture.h"

namespace pettest {
namespace {

class PetObjectItemTest : public PetStoreTest {
protected:
    // The ball put before the camera from the play bar.
    PetObjectItem* Ball() {
        Open(40);
        PetInventory::AddItemInventory("pet_all_ball", 3);
        LetThePetStroll();
        if (!Tap("BarPlay") || !Tap("ListPetItemOptions/pet_all_ball")) return nullptr;
        Seconds(0.2f);
        GameObject* g = ItemInScene("pet_all_ball");
        return g ? g->GetComponent<PetObjectItem>() : nullptr;
    }
    // Grabbed where it is seen, moved by `step` for `frames` frames, held `still` frames, let go.
    void Drag(PetObjectItem* item, Vector2 step, int frames, int still) {
        const auto at = ScreenTarget::RectOf(item->gameObject());
        ASSERT_TRUE(at);
        Vector2 p = at->center();
        InputSimulator::MoveMouse(p);
        Frames(1);
        InputSimulator::PressMouse(0);
        Frames(2);
        for (int i = 0; i < frames; ++i) {
            p = p + step;
            InputSimulator::MoveMouse(p);
            Frames(1);
        }
        Frames(still);
        InputSimulator::ReleaseMouse(0);
        Frames(1);
    }
};

TEST_F(PetObjectItemTest, AMovedReleaseThrowsAlongTheDragAndAStillOneFromTheOriginThroughIt) {
    PetObjectItem* ball = Ball();
    ASSERT_NE(ball, nullptr);
    Drag(ball, Vector2(10.0f, 0.0f), 6, 0);
    EXPECT_TRUE(ball->launched);
    const Vector3 sideways = ball->rb->velocity();
    EXPECT_GT(sideways.x, 1.0f) << "thrown to the right, as dragged";
    Seconds(2.0f);
    Drag(ball, Vector2(0.0f, 0.0f), 0, 20);  // held still past the 0.1 s sample
    const Vector3 position = ball->transform()->position();
    const Vector3 v = ball->rb->velocity();
    const Vector3 expected = Vector3(position.x, 0.0f, position.z).normalized();
    EXPECT_GT(Vector3::Dot(Vector3(v.x, 0.0f, v.z).normalized(), expected), 0.9f)
        << "along the line from the scene's origin";
}

TEST_F(PetObjectItemTest, ASecondThrowIsChasedAgainButItsUseIsSettledOnce) {
    PetObjectItem* ball = Ball();
    ASSERT_NE(ball, nullptr);
    const float play = PetNeeds::currentZukaPet()->play;
    Drag(ball, Vector2(0.0f, 12.0f), 8, 0);
    Seconds(0.5f);
    EXPECT_EQ(Sent("DELETE", "/child/items"), 1u);
    EXPECT_EQ(Owned("pet_all_ball"), 2);
    EXPECT_FLOAT_EQ(PetNeeds::currentZukaPet()->play, std::min(100.0f, play + 10.0f));
    Seconds(1.5f);
    ASSERT_TRUE(ball->interaction);
    Drag(ball, Vector2(0.0f, 12.0f), 8, 0);
    Seconds(0.5f);
    EXPECT_EQ(Sent("DELETE", "/child/items"), 1u) << "not settled again";
    EXPECT_EQ(Owned("pet_all_ball"), 2);
}

TEST_F(PetObjectItemTest, InThePetsMouthTheItemIgnoresTheChildUntilFiveSecondsAfterTheRelease) {
    PetObjectItem* ball = Ball();
    ASSERT_NE(ball, nullptr);
    ball->PutInMouth(Pet()->mouthPoint.get());  // the pet catches it
    EXPECT_FALSE(ball->interaction);
    EXPECT_EQ(ball->transform()->parent(), Pet()->mouthPoint.get());
    Drag(ball, Vector2(15.0f, 0.0f), 4, 0);  // the child tries to take it
    EXPECT_EQ(ball->transform()->parent(), Pet()->mouthPoint.get());
    EXPECT_FALSE(ball->selectedItem);
    Seconds(4.3f);
    EXPECT_FALSE(ball->interaction) << "still held";
    Seconds(0.7f);
    EXPECT_TRUE(ball->interaction);
    EXPECT_EQ(ball->transform()->parent(), nullptr) << "dropped where it is";
}

}  // namespace
}  // namespace pettest
