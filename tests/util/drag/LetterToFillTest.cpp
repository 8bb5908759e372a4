/*
 * Checks how a letter turns its difficulty into point counts and when it reports that it is
 * filled. The helper builds a letter over a row of points one unit apart, sets its level fields
 * and runs one frame, after which the tests read what the letter made of them. Filling goes
 * through AddFilledPoint, and the callback, the children and the collider list show the outcome.
 */
#include "util/drag/LetterToFill.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using engine::GameObject;
using engine::Vector3;

class LetterToFillTest : public testsupport::EngineTest {
protected:
    LetterToFill* Letter(int points, int difficult) {
        GameObject* go = GameObject::Create("Letter");
        go->AddComponent<engine::SpriteRenderer>();
        for (int i = 0; i < points; ++i) {
            GameObject* p = GameObject::Create("P" + std::to_string(i), go->transform());
            p->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
            p->AddComponent<engine::CircleCollider2D>();
            p->AddComponent<LetterDraggingPoint>();
        }
        auto* letter = go->AddComponent<LetterToFill>();
        letter->difficult = difficult;
        // One percentage a level, picked by difficult - 1. Both fields are set after AddComponent,
        // so the letter has to read them no earlier than the frame below.
        letter->percetageToFillByLevel = {50, 75};
        Frames(1);
        return letter;
    }
};

TEST_F(LetterToFillTest, TheShareOfPointsCompletesTheLetterOnce) {
    struct Case {
        int difficult, maxPoints, needed;
    };
    // Half of 7 is 3.5 and needs 3. Level 2 doubles the points to 14, and 75% of 14 is 10.5 and
    // needs 10: the share rounds down.
    for (const Case c : {Case{1, 7, 3}, Case{2, 14, 10}}) {
        LetterToFill* letter = Letter(7, c.difficult);
        EXPECT_EQ(letter->maxPoints, c.maxPoints);
        EXPECT_EQ(letter->minPointsToComplete, c.needed);
        int ended = 0;
        letter->onEndFilling = [&] { ++ended; };
        // Fills on past the needed count, so a repeated callback would raise ended above 1.
        for (int i = 0; i < c.maxPoints; ++i) letter->AddFilledPoint();
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(letter->transform()->Find("Filled BG"));
        engine::Destroy(letter->gameObject());
        Frames(1);
    }
}

TEST_F(LetterToFillTest, DifficultyTwoSplitsEachPointInTwoHalves) {
    LetterToFill* letter = Letter(1, 2);
    ASSERT_EQ(letter->transform()->childCount(), 2);
    engine::Transform* a = letter->transform()->GetChild(0);
    engine::Transform* b = letter->transform()->GetChild(1);
    EXPECT_NEAR(a->position().x, -0.5f, 1e-5f);
    EXPECT_NEAR(b->position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(b->localScale.x, 0.5f, 1e-5f);
    // The list leaves out points in use, so marking each one empties it.
    for (auto* p : letter->GetPointsColliders()) p->inUse = true;
    EXPECT_TRUE(letter->GetPointsColliders().empty());
}

}  // namespace
}  // namespace vandoria
