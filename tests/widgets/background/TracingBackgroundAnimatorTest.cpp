/*
 * Follows a background through its life: Init builds the elements from templates, they drift round
 * the centre, GoBack pulls them in, and a burst is shown and hidden again. The two finishing
 * callbacks append to one list, so the tests check their order as well as their number. Time
 * passes only through Frames, 64 to the second.
 */
#include "widgets/background/TracingBackgroundAnimator.h"

#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"
#include "widgets/background/TracingBackgroundAnimatorElement.h"

namespace vandoria {
namespace {

using engine::GameObject;

class TracingBackgroundAnimatorTest : public testsupport::EngineTest {
protected:
    TracingBackgroundAnimatorTest() {
        GameObject* go = GameObject::Create("Background");
        animator = go->AddComponent<TracingBackgroundAnimator>();
        animator->circleTemplate = [](engine::Transform* parent) { return GameObject::Create("Circle", parent); };
        // The text sits on a child of the letter, and the font test reads it there as child 0.
        animator->letterTemplate = [](engine::Transform* parent) {
            GameObject* letter = GameObject::Create("Letter", parent);
            GameObject::Create("Text", letter)->AddComponent<engine::TextMesh>();
            return letter;
        };
        animator->explosion = GameObject::Create("Burst");
        animator->explosion->SetActive(false);
        animator->onGoBackFinishCallback = [this] { calls.push_back("pulled in"); };
        animator->onExplosionFinishCallback = [this] { calls.push_back("burst over"); };
    }
    TracingBackgroundAnimator* animator = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TracingBackgroundAnimatorTest, LettersTakeTheFontsRoundAndASecondInitReplacesThem) {
    animator->typeObject = TracingBackgroundAnimator::TYPE::Letters;
    animator->fonts = {"Round", "Script"};
    animator->SetLetter("a");
    // The type, fonts and letter are set first, because Init builds the elements from them.
    animator->Init(3);
    ASSERT_EQ(animator->instances.size(), 3u);
    std::vector<std::string> fonts;
    for (auto& e : animator->instances) {
        auto* text = e->transform()->GetChild(0)->gameObject()->GetComponent<engine::TextMesh>();
        fonts.push_back(text->fontName);
        EXPECT_EQ(text->text, "a");
        EXPECT_EQ(e->transform()->parent(), animator->transform());
    }
    // Three letters share two fonts, so the third starts over with the first font.
    EXPECT_EQ(fonts, (std::vector<std::string>{"Round", "Script", "Round"}));

    Frames(2);
    // Leaves a pull under way, so that the next Init has a goBack to clear.
    animator->GoBack();
    GameObject* old = animator->instances[0]->gameObject();
    engine::Ref<GameObject> oldRef = old;
    animator->Init(2);
    EXPECT_FALSE(animator->goBack);
    // Destroyed objects go at the end of a frame, so the reference and the child count are checked
    // after one.
    Frames(1);
    EXPECT_FALSE(oldRef) << "the previous elements are destroyed";
    EXPECT_EQ(animator->transform()->childCount(), 2);
}

TEST_F(TracingBackgroundAnimatorTest, ElementsDriftRoundTheCentreThenArePulledIn) {
    animator->Init(4);
    Frames(1);
    auto& e = *animator->instances[0];
    const float r0 = e.undampedPosition.magnitude();
    EXPECT_GE(r0, animator->minDistance);
    EXPECT_LE(r0, animator->range);
    const engine::Vector3 start = e.undampedPosition;
    Frames(64);
    EXPECT_NE(e.undampedPosition, start) << "the target turns";
    // The target moves on a circle: its place changes while its distance stays within 1 %.
    EXPECT_NEAR(e.undampedPosition.magnitude(), r0, r0 * 0.01f);

    animator->GoBack();
    Frames(32);  // half way
    // The pull lasts 1 s and shrinks the radius evenly, so 32 frames leave half of it.
    EXPECT_NEAR(e.undampedPosition.magnitude(), r0 * 0.5f, r0 * 0.05f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(animator->explosion->activeSelf());
    // 65 frames in all, one past the full second.
    Frames(33);
    EXPECT_EQ(calls, (std::vector<std::string>{"pulled in"}));
    EXPECT_TRUE(animator->explosion->activeSelf()) << "burst shown at 1 s";
    ASSERT_TRUE(animator->audioExplosion && animator->audioExplosion->clip) << "the burst sound is shipped";
    EXPECT_TRUE(animator->audioExplosion->isPlaying());
    EXPECT_EQ(e.transform()->localScale, engine::Vector3(0, 0, 0));
    Frames(190);  // 3.97 s in all
    EXPECT_TRUE(animator->explosion->activeSelf());
    // 259 frames since GoBack, about 4.05 s.
    Frames(4);
    EXPECT_FALSE(animator->explosion->activeSelf()) << "hidden at 4 s";
    EXPECT_EQ(calls, (std::vector<std::string>{"pulled in", "burst over"}));
}

TEST_F(TracingBackgroundAnimatorTest, ASecondGoBackEndsTheBurstTwice) {
    animator->Init(2);
    Frames(1);
    animator->GoBack();
    Frames(16);
    // Comes 0.25 s into the first pull. The elements still arrive once, but each call brings its
    // own end of the burst.
    animator->GoBack();
    Frames(64 * 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"pulled in", "burst over", "burst over"}));
}

}  // namespace
}  // namespace vandoria
