#include "util/layout/FillHorizontalWith3DObjects.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "util/layout/FillHorizontalChild.h"

namespace vandoria {
namespace {

using namespace engine;

// A main camera at the origin looking along +z with a 90° view, so the visible width one
// unit in front of it is twice its aspect ratio; the holder stands there.
class FillHorizontalTest : public testsupport::EngineTest {
protected:
    FillHorizontalWith3DObjects* Strip(float visibleWidth) {
        Random::InitState(7);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        auto* c = cam->AddComponent<Camera>();
        c->fieldOfView = 90;
        c->SetAspect(visibleWidth / 2.0f);
        GameObject* holder = GameObject::Create("Strip");
        holder->transform()->SetPosition(Vector3(3, 0.5f, 1));  // its own x is not added
        auto* strip = holder->AddComponent<FillHorizontalWith3DObjects>();
        Frames(1);  // loads the templates and fills when it starts
        return strip;
    }

    // Slot -> element, of the elements in the strip.
    static std::map<int, FillHorizontalChild*> Slots(const FillHorizontalWith3DObjects& s) {
        std::map<int, FillHorizontalChild*> out;
        for (const auto& r : s.fillHorizontalChildren)
            if (FillHorizontalChild* c = FillHorizontalChild::Present(r)) out[c->position] = c;
        return out;
    }
    static std::vector<int> Positions(const FillHorizontalWith3DObjects& s) {
        std::vector<int> out;
        for (auto& [slot, c] : Slots(s)) out.push_back(slot);
        return out;
    }
    // Each element stands at its slot and is linked to the neighbouring slots.
    static void ExpectPlacedAndLinked(const FillHorizontalWith3DObjects& s) {
        const auto slots = Slots(s);
        for (auto& [slot, c] : slots) {
            EXPECT_NEAR(c->transform()->position().x, 1.25f * static_cast<float>(slot), 1e-5f) << slot;
            EXPECT_FLOAT_EQ(c->transform()->position().z, 1.0f) << slot;
            if (slots.count(slot + 1)) {
                EXPECT_EQ(FillHorizontalChild::Present(c->siblingRight), slots.at(slot + 1)) << slot;
            }
            if (slots.count(slot - 1)) {
                EXPECT_EQ(FillHorizontalChild::Present(c->siblingLeft), slots.at(slot - 1)) << slot;
            }
        }
        EXPECT_EQ(s.leftExtremePosition(), slots.rbegin()->first);
        EXPECT_EQ(s.rightExtremePosition(), slots.begin()->first);
    }
};

TEST_F(FillHorizontalTest, TheStripFillsTheVisibleWidthInTheCentreOutOrder) {
    struct Case {
        float width;
        std::vector<int> slots;
    };
    // 5.5: n = 5, the sums 1, 2.25, 3.5, 5; 2.9 and 2: n = 1, nothing; 8: n = 7, and slot 3
    // would take the sum from 6.5 to 8.25, so it is skipped.
    for (const Case& c : {Case{5.5f, {-1, 0, 1, 2}}, Case{2.9f, {}}, Case{2.0f, {}}, Case{8.0f, {-2, -1, 0, 1, 2}}}) {
        FillHorizontalWith3DObjects* strip = Strip(c.width);
        EXPECT_EQ(strip->prefabs.size(), 3u) << "the strip's templates, not the letter game's";
        EXPECT_EQ(Positions(*strip), c.slots) << c.width;
        if (!c.slots.empty()) ExpectPlacedAndLinked(*strip);
        Restart();
    }
}

TEST_F(FillHorizontalTest, RemovingTheCentreMovesTheRightSideInAndRefillsTheShorterSide) {
    FillHorizontalWith3DObjects* strip = Strip(5.5f);
    auto slots = Slots(*strip);
    FillHorizontalChild* centre = slots.at(0);
    FillHorizontalChild* one = slots.at(1);
    FillHorizontalChild* two = slots.at(2);
    GameObject* centreObject = centre->gameObject();
    const Vector3 where = centreObject->transform()->position();

    centre->UnlinkOfParent();
    EXPECT_EQ(one->position, 0);
    EXPECT_EQ(two->position, 1);
    EXPECT_EQ(Positions(*strip), (std::vector<int>{-1, 0, 1, 2}));  // extremes 1 and -1 tie: a new one at 2
    ExpectPlacedAndLinked(*strip);
    Frames(1);
    // The component is gone; the object stays where it was, outside the strip.
    EXPECT_EQ(centreObject->GetComponent<FillHorizontalChild>(), nullptr);
    EXPECT_EQ(centreObject->transform()->position(), where);
    EXPECT_EQ(strip->fillHorizontalChildren.size(), 4u);
}

TEST_F(FillHorizontalTest, RemovingTheOuterNegativeElementMakesItsNeighbourTheRightExtreme) {
    FillHorizontalWith3DObjects* strip = Strip(5.5f);
    auto slots = Slots(*strip);
    FillHorizontalChild* minusOne = slots.at(-1);
    FillHorizontalChild* centre = slots.at(0);
    minusOne->UnlinkOfParent();
    // Extremes 2 and 0: the shorter side gets the new element at -1.
    EXPECT_EQ(Positions(*strip), (std::vector<int>{-1, 0, 1, 2}));
    EXPECT_NE(Slots(*strip).at(-1), minusOne);
    EXPECT_EQ(FillHorizontalChild::Present(Slots(*strip).at(-1)->siblingRight), centre);
    ExpectPlacedAndLinked(*strip);
    // Removing it twice changes nothing.
    minusOne->UnlinkOfParent();
    EXPECT_EQ(Positions(*strip), (std::vector<int>{-1, 0, 1, 2}));
}

// Removals in later frames, including the centre of a strip with no negative side, whose
// extreme then refers to the removed element and reads its slot as 0.
TEST_F(FillHorizontalTest, RepeatedRemovalsKeepTheCountAndTheLinks) {
    FillHorizontalWith3DObjects* strip = Strip(4.0f);  // n = 3: slots 0 and 1
    EXPECT_EQ(Positions(*strip), (std::vector<int>{0, 1}));
    Slots(*strip).at(0)->UnlinkOfParent();
    EXPECT_EQ(Positions(*strip), (std::vector<int>{0, 1}));
    EXPECT_EQ(FillHorizontalChild::Present(strip->rightExtreme), nullptr);
    EXPECT_EQ(strip->rightExtremePosition(), 0);
    for (int round = 0; round < 6; ++round) {
        Frames(1);
        const int slot = round % 2;
        Slots(*strip).at(slot)->UnlinkOfParent();
        EXPECT_EQ(Positions(*strip), (std::vector<int>{0, 1})) << round;
        const auto now = Slots(*strip);
        EXPECT_EQ(FillHorizontalChild::Present(now.at(1)->siblingLeft), now.at(0)) << round;
        EXPECT_EQ(FillHorizontalChild::Present(now.at(0)->siblingRight), now.at(1)) << round;
    }
}

// A lone centre is linked to itself; removed, the strip is empty and starts again at 0.
TEST_F(FillHorizontalTest, ALoneCentreRemovedIsReplacedAtTheCentre) {
    FillHorizontalWith3DObjects* strip = Strip(2.0f);
    strip->CreateNewChild(0);
    FillHorizontalChild* lone = Slots(*strip).at(0);
    EXPECT_EQ(lone->siblingLeft.get(), lone);
    const Vector3 where = lone->transform()->position();
    lone->UnlinkOfParent();
    // Its links to itself count as absent: nothing walks it, it keeps its slot and place.
    EXPECT_EQ(lone->position, 0);
    EXPECT_EQ(lone->transform()->position(), where);
    const auto slots = Slots(*strip);
    ASSERT_EQ(slots.size(), 1u);
    FillHorizontalChild* fresh = slots.at(0);
    EXPECT_NE(fresh, lone);
    EXPECT_EQ(strip->leftExtreme.get(), fresh);
    EXPECT_EQ(strip->rightExtreme.get(), fresh);
    Frames(1);
    EXPECT_EQ(strip->fillHorizontalChildren.size(), 1u);
}

// A centre with elements on the negative side only (which the fill never makes): removed,
// nothing is walked and the new centre is linked beside them instead of starting over.
TEST_F(FillHorizontalTest, ACentreWithOneSideRemovedIsReplacedBesideIt) {
    FillHorizontalWith3DObjects* strip = Strip(2.0f);
    FillHorizontalChild* centre = strip->CreateNewChild(0);
    FillHorizontalChild* minusOne = strip->CreateNewChild(-1);
    centre->UnlinkOfParent();
    EXPECT_EQ(Positions(*strip), (std::vector<int>{-1, 0}));
    EXPECT_EQ(minusOne->position, -1);
    ExpectPlacedAndLinked(*strip);
    EXPECT_EQ(strip->rightExtreme.get(), minusOne);
}

}  // namespace
}  // namespace vandoria
