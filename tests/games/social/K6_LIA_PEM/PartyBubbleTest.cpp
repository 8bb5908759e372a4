// The party's drag buttons and the companion's speech bubble, dragged with a finger through
// the main camera: no drop in the first second, the preview pulled in and put back, a wrong
// drop that keeps the buttons, a right one that takes them away.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"

#include "games/social/K6_LIA_PEM/PartyAnswerUI.h"
#include "games/social/K6_LIA_PEM/PartyFixture.h"
#include "widgets/drag/Drag3DSimple.h"

namespace partytest {
namespace {

class PartyBubbleTest : public PartyAnswersTest {
protected:
    PartyBubbleTest()
        : PartyAnswersTest([](K6_LIA_PEM& g) {
              PartyAnswerUI::Build(g, nullptr);
              g.companionBubbleDialogue->transform()->SetPosition(Vector3(-1.39f, 1.5f, -1.5f));
              Camera* cam = Camera::main();
              cam->transform()->SetPosition(Vector3(0, 1.6f, -8));
              cam->transform()->SetRotation(Quaternion::identity());
          }) {}

    Vector2 OnScreen(const Vector3& world) const {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
    Vector2 Bubble() const { return OnScreen(Vector3(0, 2.82f, -1.5f)); }
    Drag3DSimple* ButtonOf(const std::string& id) const {
        for (const auto& b : game->currentBtns)
            if (b)
                if (auto* d = b->GetComponent<Drag3DSimple>(); d && d->id == id) return d;
        return nullptr;
    }
    // Presses the button and moves the finger to `to` in a few steps, keeping it down.
    void Hold(Drag3DSimple* button, Vector2 to) {
        const Vector2 from = OnScreen(button->transform()->position());
        InputSimulator::PressFinger(0, from);
        Step();
        for (int i = 1; i <= 6; ++i) {
            InputSimulator::MoveFinger(0, from + (to - from) * (i / 6.0f));
            Step();
        }
    }
    void MoveTo(Vector2 to) {
        InputSimulator::MoveFinger(0, to);
        Step();
        Step();
    }
    void Release() {
        InputSimulator::ReleaseFinger(0);
        Step();
    }
    bool IconInBubble(Drag3DSimple* b) const {
        return b && game->btnInPreviewIconTransform &&
               game->btnInPreviewIconTransform->parent() == game->bubbleDialogueIconContainer->transform();
    }
};

TEST_F(PartyBubbleTest, TheBubbleTakesDropsOnlyAfterASecondPreviewsOnAndOffAndAWrongDropKeepsTheButtons) {
    game->currentQuestionsIndex = 2;
    game->StartCoroutine(
        game->CreateDraggableButtons(game->draggableButtonModel, K6_LIA_PEM::threeButtonPositions[0], 2));
    Step();
    ASSERT_EQ(game->currentBtns.size(), 3u);
    Drag3DSimple* wrong = ButtonOf("new_friends_do_nothing");
    Drag3DSimple* right = ButtonOf("new_friends_do_greet");
    ASSERT_TRUE(wrong && right);
    const Vector3 home = wrong->transform()->position();

    // In the first second: held over the bubble, no preview; dropped there, nothing.
    Hold(wrong, Bubble());
    EXPECT_FALSE(game->alreadyInPreview);
    Release();
    Seconds(0.5f);
    EXPECT_TRUE(host->attempts.empty());
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(game->bubbleDialogueCollider); }, 64 * 2));
    Seconds(0.3f);

    // On and off twice: the icon comes in and goes back to its button each time.
    Hold(wrong, Bubble());
    for (int pass = 0; pass < 2; ++pass) {
        Seconds(0.3f);
        EXPECT_TRUE(game->alreadyInPreview) << "pass " << pass;
        EXPECT_TRUE(IconInBubble(wrong)) << "pass " << pass;
        MoveTo(Bubble() + Vector2(0, -300));
        EXPECT_FALSE(game->alreadyInPreview) << "pass " << pass;
        EXPECT_EQ(game->btnInPreviewIconTransform->parent()->gameObject()->name, "Wrapper") << "pass " << pass;
        if (pass == 0) MoveTo(Bubble());
    }
    // A wrong drop: a failed attempt on each card, the buttons stay and it flies home.
    MoveTo(Bubble());
    Release();
    EXPECT_EQ(AttemptsOf(0), (std::vector<std::string>{"UAC_TDASE -", "UAC_ASEE -"}));
    Seconds(2.5f);
    EXPECT_EQ(game->currentBtns.size(), 3u);
    EXPECT_LT(Vector3::Distance(wrong->transform()->position(), home), 0.01f);
    EXPECT_FALSE(game->alreadyInPreview);

    // The right drop: two successes, and the buttons go 2 s later.
    Hold(right, Bubble());
    Seconds(0.3f);
    Release();
    EXPECT_EQ(AttemptsOf(2), (std::vector<std::string>{"UAC_TDASE +", "UAC_ASEE +"}));
    Seconds(2.1f);
    EXPECT_TRUE(game->currentBtns.empty());
}

}  // namespace
}  // namespace partytest
