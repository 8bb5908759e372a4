// A round game whose options are rows of answer buttons, registered by its code in place of
// the test game and opened from its portal through the Loader's bundle road: three rounds
// answered by a finger (one wrong tap first), the finish scene, and the attempt sent to the
// loopback back end.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/rounds/RoundFlow.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/buttons/SimpleButton.h"
#include "ui/buttons/SimpleButtonTemplate.h"
#include "util/images/BuiltInSprite.h"

namespace activitysupport {
namespace {

// Plays one round per entry of concepts: the flow calls BuildOption with a round's index, and the
// row made there reports each tap back through RightAnswer or WrongAnswer. rightIndex and row are
// public so that the test knows where to tap.
class AnswerRowGame : public RoundFlow {
public:
    std::vector<std::string> concepts{"AB", "E", "AB"};
    Ref<RectTransform> optionsParent;
    Ref<RectTransform> option;
    std::vector<Ref<SimpleButton>> row;
    int rightIndex = 0;

protected:
    void PrepareOptions() override { timesToWin = static_cast<int>(concepts.size()); }
    void ClearOption() override {
        // The buttons live under option and go with it; row is emptied too so that no reference to
        // the old buttons remains, and the test reads the change as the sign of a new round.
        if (option) Destroy(option->gameObject());
        option = nullptr;
        row.clear();
    }
    void BuildOption(int index) override {
        option = RectTransform::CreateFilling("Option" + std::to_string(index), optionsParent.get(), Vector2(0, 0),
                                              Vector2(1, 1));
        const std::string slug = concepts.at(static_cast<size_t>(index));
        // One of the three places is drawn for each round. The value must lie in 0 to 2, or no
        // answer in the loop below would be marked right.
        rightIndex = Random::Range(0, 3);
        const char* names[] = {"apple", "sun", "star"};
        std::vector<SimpleButtonTemplate::Answer> answers;
        // The Ref turns empty when the game is destroyed, so a tap arriving after that does
        // nothing. slug is copied into the actions because it is local to this call.
        Ref<AnswerRowGame> self(this);
        for (int i = 0; i < 3; ++i) {
            SimpleButtonTemplate::Answer a;
            a.name = names[i];
            a.picture = BuiltInSprite::Load(std::string("UI/Buttons/sample_") + names[i]);
            a.clip = LoadAudioClip(std::string("UI/Buttons/Sounds/sample_") + names[i]);
            a.right = i == rightIndex;
            a.action = a.right ? std::function<void()>([self, slug] {
                if (self) self->RightAnswer(slug);
            })
                               : std::function<void()>([self, slug] {
                                     if (self) self->WrongAnswer(slug);
                                 });
            answers.push_back(a);
        }
        row = SimpleButtonTemplate::CreateRow(option.get(), answers, 0.3f, 0.6f);
    }
};

void BuildAnswerRowScene() {
    const ActivityScene parts = ActivitySceneBuilder::Build();
    GameObject* go = GameObject::Create(TEST_GAME);
    // The object stays off while its fields are filled, so the game's start-up code runs only
    // after SetActive(true), with its parts and codes in place.
    go->SetActive(false);
    auto* game = go->AddComponent<AnswerRowGame>();
    game->activityCode = TEST_GAME;
    game->cardSlug = "UAC_UOSP";
    game->builtInLocations = {""};
    game->instructionKeys = {"pop", "pop"};
    game->optionsParent = parts.canvasRect;
    game->Use(parts);
    go->SetActive(true);
}

class AnswerRowRoadTest : public ActivityRoadTest {
protected:
    AnswerRowRoadTest() {
        Random::InitState(11);
        SceneRegistry::Register(bundletest::ACTIVITY_SCENE_INDEX, TEST_GAME, [](Scene) { BuildAnswerRowScene(); });
    }
    Vector2 At(SimpleButton& b) const { return b.GetComponent<RectTransform>()->GetScreenRect().center(); }
};

TEST_F(AnswerRowRoadTest, ThreeRowsAnsweredByFingerOneWrongTapFirstThenTheFinishAndOneAttempt) {
    SendAttemptsToServer();
    AnswerRowGame* game = OpenGame<AnswerRowGame>(TEST_GAME);
    ASSERT_TRUE(game);
    game->afterCongratSeconds = 0.0f;
    // The game goes away with its scene, so the waits below test this Ref before using it.
    Ref<AnswerRowGame> g(game);
    for (int round = 0; round < 3; ++round) {
        // A tap counts only while the raycaster is on, so the wait needs both a full row and
        // touch. The limit is 30 s at 64 frames a second.
        ASSERT_TRUE(StepUntil([&] { return g && g->row.size() == 3 && g->canvasRaycaster->enabled(); }, 64 * 30))
            << "no row at round " << round;
        // A copy, because the next round clears the game's own row while the old first button is
        // still needed for comparison.
        std::vector<Ref<SimpleButton>> row = g->row;
        SimpleButton& right = *row[static_cast<size_t>(g->rightIndex)];
        if (round == 1) {
            // The neighbour, wrapping round: right at 2 gives wrong at 0.
            SimpleButton& wrong = *row[static_cast<size_t>((g->rightIndex + 1) % 3)];
            Tap(At(wrong));
            EXPECT_GT(wrong.roundedImage->color.r - wrong.roundedImage->color.g, 0.5f) << "no red flash";
            EXPECT_TRUE(right.roundedImage->raycastTarget) << "a wrong answer locked the row";
            Seconds(1.0f);
        }
        Tap(At(right));
        EXPECT_EQ(right.roundedImage->color, ViewManager::instance->greenTurquoiseStrong) << round;
        EXPECT_TRUE(right.checkmark->activeSelf()) << round;
        for (auto& b : row) EXPECT_FALSE(b->roundedImage->raycastTarget) << "row unlocked at round " << round;
        // Waiting for the old row to go keeps the next pass from taking it for the new one. The
        // last round has no successor.
        if (round < 2)
            ASSERT_TRUE(StepUntil([&] { return !g || g->row.empty() || g->row[0].get() != row[0].get(); }, 64 * 30))
                << "the next row never came";
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Seconds(1.0f);

    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], TEST_GAME);
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 4u);
    // Round 0 right, round 1 wrong then right, round 2 right: four attempts in one request body.
    const bool success[] = {true, false, true, true};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(attempts[i]["success"].get<bool>(), success[i]) << i;
}

}  // namespace
}  // namespace activitysupport
