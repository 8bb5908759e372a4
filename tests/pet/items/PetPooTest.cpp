// The droppings left while the child was away, counted when a pet scene opens on a set
// clock, and cleaned by dragging the shovel over them.
#include "pet/items/PetPoo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/PlayerPrefs.h"

#include "pet/items/PetObjectItem.h"
#include "pet/support/PetFixture.h"

namespace pettest {
namespace {

// The moment that the tests take as now. The stored times below are chosen by their distance from
// it, so changing it changes the expected counts.
const LocalDateTime kNow{2026, 12, 28, 10, 0, 0};

class PetPooTest : public PetTest {
protected:
    // The clock is set before a scene opens, since the droppings are counted at the opening. The
    // destructor gives the device's clock back, or later tests would stay on this date.
    PetPooTest() { LocalClock::Set(kNow); }
    ~PetPooTest() override { LocalClock::UseDevice(); }
    // Counts what the child can see: active children of the container with the dropping's name. A
    // cleaned one is switched off and drops out. The list is empty when the scene has no manager
    // or container.
    static std::vector<GameObject*> Lying() {
        std::vector<GameObject*> lying;
        if (!PetPoo::instance || !PetPoo::instance->pooContainer) return lying;
        for (Transform* t : PetPoo::instance->pooContainer->transform()->children())
            if (t->gameObject()->name == PetPoo::POO_NAME && t->gameObject()->activeSelf()) lying.push_back(t->gameObject());
        return lying;
    }
    static std::string Stored() { return PlayerPrefs::GetString(PetPoo::SAVED_TIME, ""); }
};

struct VisitCase {
    const char* name;
    const char* storedTime;  // null: none stored
    int storedAmount;
    // Two numbers, because what lies in the garden and what is kept in the preferences can differ:
    // a stored 20 shows 10 and remains 20.
    int shown, stored;
    bool timeRewritten;
    const char* log;
};

class PetPooVisit : public PetPooTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(PetPooVisit, TheDroppingsShownStoredAndThePlayLost) {
    const VisitCase c = GetParam();
    // The capture starts before the scene opens, since the messages are written while the
    // droppings are counted.
    Debug::Capture log;
    if (c.storedTime) PlayerPrefs::SetString(PetPoo::SAVED_TIME, c.storedTime);
    if (c.storedAmount) PlayerPrefs::SetInt(PetPoo::SAVED_AMOUNT, c.storedAmount);
    ZukaPet& dog = GivePets("pet_dog_1", 100, 80, 100);
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Frames(2);
    EXPECT_EQ(static_cast<int>(Lying().size()), c.shown);
    EXPECT_EQ(PlayerPrefs::GetInt(PetPoo::SAVED_AMOUNT, 0), c.stored);
    // The stored text equals the present time just when the visit has written it, as no case
    // stores the present time itself.
    EXPECT_EQ(Stored() == PetPoo::NowText(), c.timeRewritten) << Stored();
    // Each dropping shown costs one point of play: with 20 lying, 80 becomes 60.
    EXPECT_FLOAT_EQ(dog.play, std::max(0.0f, 80.0f - static_cast<float>(c.shown)));
    EXPECT_TRUE(log.Contains(c.log)) << c.log;
    for (GameObject* poo : Lying()) EXPECT_NEAR(poo->transform()->position().y, 0.0f, 0.05f) << "on the ground";
}

// Three hours give none and report one hour left, so the first come after four; four and a half
// give 2. A hundred hours add just ten to the ten lying. A time that cannot be read adds none,
// keeps the stored text and still shows the 3 already there, while a first visit, with no time at
// all, writes one.
INSTANTIATE_TEST_SUITE_P(
    Visits, PetPooVisit,
    ::testing::Values(VisitCase{"FirstVisit", nullptr, 0, 0, 0, true, "Fecha incorrecta para los Poo : "},
                      VisitCase{"FourAndAHalfHours", "2026-12-28 05:30:00", 0, 2, 2, true, ""},
                      VisitCase{"ThreeHours", "2026-12-28 07:00:00", 0, 0, 0, false,
                                "POO Spawn not required yet. 1 hours left."},
                      VisitCase{"HundredHoursWithTenLying", "2026-12-24 06:00:00", 10, 20, 20, true, ""},
                      VisitCase{"StoredCountReadBackCapped", "2026-12-28 09:00:00", 20, 10, 20, false, ""},
                      VisitCase{"AnotherTimeForm", "12/28/2026 05:30:00", 3, 3, 3, false,
                                "Fecha incorrecta para los Poo : "},
                      VisitCase{"AnImpossibleDate", "2026-02-30 05:30:00", 0, 0, 0, false,
                                "Fecha incorrecta para los Poo : "}),
    [](const auto& info) { return std::string(info.param.name); });

// The first visit must leave the stored time alone: from 07:00 to 11:30 is 4.5 hours, enough for
// two. Had it been rewritten at 10:00, the second visit would see 1.5 hours and show none.
TEST_F(PetPooTest, ThreeHoursAccumulateWithOneAndAHalfMoreIntoTwoDroppings) {
    PlayerPrefs::SetString(PetPoo::SAVED_TIME, "2026-12-28 07:00:00");
    GivePets("pet_dog_1");
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Frames(2);
    EXPECT_TRUE(Lying().empty());
    LocalClock::Advance(90 * 60);
    // Opened again because the count is made at the opening, not while the scene runs.
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Frames(2);
    EXPECT_EQ(Lying().size(), 2u);
    EXPECT_EQ(Stored(), "2026-12-28 11:30:00");
}

// The shovel, worn from the inventory, is dragged by the mouse over a dropping.
class PetPooCleaning : public PetPooTest {
protected:
    // Drags the shovel from its place to the dropping and lets go. A failed ASSERT leaves just
    // this helper, so the caller checks the result for itself.
    void SweepOver(GameObject* poo) {
        GameObject* shovel = ScreenTarget::Find("pet_all_shovel");
        ASSERT_NE(shovel, nullptr) << "the shovel stands in the garden";
        const auto from = ScreenTarget::RectOf(shovel);
        const Vector2 to = ScreenOf(poo->transform()->position());
        ASSERT_TRUE(from);
        InputSimulator::MoveMouse(from->center());
        Frames(1);
        InputSimulator::PressMouse(0);
        Frames(2);
        // Twenty steps of 5 percent each, the last exactly on the dropping. The shovel passes
        // through the points between, as under a real hand, instead of jumping.
        for (int i = 1; i <= 20; ++i) {
            InputSimulator::MoveMouse(from->center() + (to - from->center()) * (static_cast<float>(i) / 20.0f));
            Frames(1);
        }
        // Held still for some frames, so that the contact is noticed before the release ends the
        // drag.
        Frames(3);
        InputSimulator::ReleaseMouse(0);
        Frames(3);
    }
};

TEST_F(PetPooCleaning, CleaningThreeOfFiveLeavesTwoAndTheLastDeletesTheKey) {
    // An hour before the set time, too short for new droppings, so the five stored are the five
    // shown.
    PlayerPrefs::SetString(PetPoo::SAVED_TIME, "2026-12-28 09:00:00");
    PlayerPrefs::SetInt(PetPoo::SAVED_AMOUNT, 5);
    GivePets("pet_dog_1").activeItems = {"pet_all_shovel"};
    // Seeded right before the opening, so that no other random draw comes between the seed and the
    // places of the droppings.
    Random::InitState(2);  // three of the five fall in the camera's view
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Frames(5);
    std::vector<GameObject*> lying = Lying();
    ASSERT_EQ(lying.size(), 5u);
    // The nearest three, in the camera's view.
    std::sort(lying.begin(), lying.end(), [](GameObject* a, GameObject* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    int cleaned = 0;
    for (GameObject* poo : lying) {
        if (cleaned == 3) break;
        // A z of zero or less is behind the camera, and a point off the screen cannot be reached
        // by the mouse. Such droppings are passed over, so the three cleaned need not be the first
        // three.
        const Vector3 p = Camera::main()->WorldToScreenPoint(poo->transform()->position());
        if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > Screen::width() || p.y > Screen::height()) continue;
        SweepOver(poo);
        EXPECT_FALSE(poo->activeSelf()) << "cleaned";
        ++cleaned;
    }
    ASSERT_EQ(cleaned, 3) << "three droppings in view";
    // Each cleaning lowers the stored count at once: 5 - 3 = 2.
    EXPECT_EQ(PlayerPrefs::GetInt(PetPoo::SAVED_AMOUNT, 0), 2);
    EXPECT_EQ(ScreenTarget::Find("pet_all_shovel_drag"), nullptr) << "its name back after the drag";
    // The last two are cleaned by direct calls, since they may lie out of view: 2 to 1, then 1 to
    // none, where the key is removed instead of storing 0.
    PetPoo::instance->CleanPoo();
    PetPoo::instance->CleanPoo();
    EXPECT_FALSE(PlayerPrefs::HasKey(PetPoo::SAVED_AMOUNT)) << "the last one deletes the key";
}

}  // namespace
}  // namespace pettest
