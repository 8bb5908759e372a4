// The over-and-under game's rounds as a child plays them: wrong presses and drops, a held
// toy, the shelf's reference, where a dropped toy lands and what the voice says.
#include <cmath>

#include "activity/bar/ActivityBar.h"
#include "games/letters/PK3_LLK_DRP/OverUnderFixture.h"

namespace overundertest {
namespace {

// The clips the game's voice starts, in order, while `frames` frames run or until `done`.
class Listener {
public:
    // What plays already is not heard again.
    explicit Listener(AudioSource* source)
        : source_(source), wasPlaying_(source->isPlaying()), last_(source->clip.get()) {}
    void Frame() {
        const bool playing = source_->isPlaying();
        if (playing && (!wasPlaying_ || source_->clip.get() != last_)) heard.push_back(source_->clip->name);
        wasPlaying_ = playing;
        last_ = source_->clip.get();
    }
    std::vector<std::string> heard;

private:
    AudioSource* source_;
    bool wasPlaying_ = false;
    const AudioClip* last_ = nullptr;
};

// Where the toy's footing stands (its logical place: the drawn one still comes toward the
// camera while the approach falls back), in the box's space.
Vector3 LocalFooting(DragToArea* toy, const BoxCollider* box) {
    return box->transform()->InverseTransformPoint(toy->P + toy->downOffset);
}

TEST_F(OverUnderTest, AWrongPressSoundsFailsAndLeavesTheToyWhereItStands) {
    Open();
    UntilRound(1);  // a table or a bed: more than one toy
    DragToArea* wrong = AWrongToy();
    ASSERT_TRUE(wrong);
    const Vector3 at = wrong->transform()->position();
    const Vector2 press = OnToy(wrong), over = OnTarget();
    InputSimulator::PressFinger(0, press);
    Step();
    EXPECT_TRUE(game->grabSound->isPlaying());
    EXPECT_TRUE(game->wrongSound->isPlaying());
    for (int i = 1; i <= 8; ++i) {
        InputSimulator::MoveFinger(0, press + (over - press) * (i / 8.0f));
        Step();
    }
    InputSimulator::ReleaseFinger(0);
    Seconds(1.5f);
    EXPECT_LT(Vector3::Distance(wrong->transform()->position(), at), 1e-4f) << "a wrong toy stays put";
    ASSERT_EQ(host->attempts.size(), 1u);
    EXPECT_EQ(host->attempts[0].achievementCardSlug, "UAC_UOSP" + PK3_LLK_DRP::idCard);
    EXPECT_FALSE(host->attempts[0].success);

    // The right toy let go over the empty wall goes back where it was taken.
    DragToArea* right = Right();
    const Vector3 from = right->transform()->position();
    Drag(OnToy(right), Vector2(60, 760), 8);
    EXPECT_TRUE(game->wrongSound->isPlaying());
    Seconds(1.5f);
    EXPECT_LT(Vector3::Distance(right->transform()->position(), from), 1e-3f);
    ASSERT_EQ(host->attempts.size(), 2u);
    EXPECT_FALSE(host->attempts[1].success);
    EXPECT_EQ(host->bar->winned, 0);
}

TEST_F(OverUnderTest, HoldingAToyASecondSaysItsNameAndSilencesTheSentence) {
    Open();
    UntilRound(1);
    ASSERT_TRUE(StepUntil([&] { return game->runningCoroutinePlay; }));
    DragToArea* toy = AWrongToy();
    ASSERT_TRUE(toy);
    InputSimulator::PressFinger(0, OnToy(toy));
    Seconds(1.1f);
    const std::string name = "name_" + std::string(toy->gameObject()->name);
    EXPECT_EQ(game->audioSource->clip->name, name);
    EXPECT_FALSE(game->runningCoroutinePlay);
    Listener voice(game->audioSource.get());
    for (int i = 0; i < 64 * 3; ++i) {
        Step();
        voice.Frame();
    }
    InputSimulator::ReleaseFinger(0);
    Step();
    EXPECT_EQ(voice.heard, std::vector<std::string>{}) << "the sentence went on";

    // A tap on the empty wall plays the toys' highlight again.
    Seconds(2.0f);
    ASSERT_FALSE(game->highLightAnimator->GetCurrentAnimatorStateInfo(0).IsName("play"));
    Tap(Vector2(640, 780));
    EXPECT_TRUE(game->highLightAnimator->GetCurrentAnimatorStateInfo(0).IsName("play"));
}

TEST_F(OverUnderTest, FurnitureHoldsADropInItsMiddleHalfAndTheShelfTakesItOverOrUnderItsReference) {
    Random::InitState(12);  // a play with shelf rounds
    Open();
    bool shelf = false, aside = false;
    for (int round = 1; round <= 8; ++round) {
        UntilRound(round);
        const PK3_LLK_DRP::Option o = Current();
        if (o.place != &PK3_LLK_DRP::pShelf) {
            // Let go near the box's right end: the toy stands where the finger crossed into
            // the box, held within its middle half, on its bottom face.
            const BoxCollider* box = Right()->target.get();
            DragToArea* toy = Right();
            DropRight(0.9f);
            const Vector3 c = box->center, s = box->size;
            const Vector3 local = LocalFooting(toy, box);
            EXPECT_LE(std::abs(local.x - c.x), s.x * 0.25f + 0.001f) << o.place->view;
            EXPECT_LE(std::abs(local.z - c.z), s.z * 0.25f + 0.001f) << o.place->view;
            EXPECT_NEAR(local.y, c.y - s.y * 0.5f, 0.01f) << o.place->view << " on the bottom face";
            aside |= std::abs(local.x - c.x) > 0.02f;
            continue;
        }
        shelf = true;
        DragToArea* reference = game->Toy(game->currentObjectReference);
        ASSERT_TRUE(reference && !reference->rightOption);
        const BoxCollider* middle = game->GetObject("S_2")->GetComponent<BoxCollider>();
        const BoxCollider* zone = game->GetObject("S_TG")->GetComponent<BoxCollider>();
        ASSERT_EQ(Right()->target.get(), zone);
        // The reference on the middle shelf, the zone straight above or below it.
        const Vector3 ref = middle->transform()->InverseTransformPoint(reference->Footing());
        const Vector3 z = middle->transform()->InverseTransformPoint(Middle(zone));
        EXPECT_NEAR(ref.y, Vector3(middle->center).y - Vector3(middle->size).y * 0.5f, 0.01f);
        EXPECT_NEAR(ref.x, z.x, 0.01f) << "the same sideways offset";
        EXPECT_EQ(z.y > ref.y, o.desc == "over");
        EXPECT_EQ(o.originPlatform, o.desc == "over" ? "S_3" : "S_1");
        DragToArea* toy = Right();
        DropRight(0.5f);
        const Vector3 landed = LocalFooting(toy, zone);
        EXPECT_NEAR(landed.x, 0.0f, 0.01f) << "at the zone's middle";
        EXPECT_NEAR(landed.z, 0.0f, 0.01f);
        EXPECT_NEAR(landed.y, -Vector3(zone->size).y * 0.5f, 0.01f);
    }
    EXPECT_TRUE(shelf) << "this play had no shelf round: pick another seed";
    EXPECT_TRUE(aside) << "furniture drops land where the finger crossed, not in the middle";
}

TEST_F(OverUnderTest, AQuickDropLeavesOnlyTheNextRoundsSentenceSpeaking) {
    Language(LANGUAGE::ES);
    Open();
    UntilRound(1);
    ASSERT_TRUE(StepUntil([&] { return game->runningCoroutinePlay; }));
    Step();
    DropRight();
    // From the next round on, only its own sentence.
    ASSERT_TRUE(StepUntil([&] { return game->indexOpt == 2; }, 64 * 5));
    Listener voice(game->audioSource.get());
    ASSERT_TRUE(StepUntil(
        [&] {
            voice.Frame();
            return game->runningCoroutinePlay;
        },
        64 * 10));
    const std::string toy = game->currentObjectToMove, reference = game->currentObjectReference;
    for (int i = 0; i < 64 * 8; ++i) {
        Step();
        voice.Frame();
    }
    ASSERT_GE(voice.heard.size(), 5u);
    EXPECT_TRUE(voice.heard[0] == "companion_place" || voice.heard[0] == "companion_help_me_place")
        << "a word of the first sentence: " << voice.heard[0];
    EXPECT_EQ(voice.heard[2], "name_" + toy);
    EXPECT_EQ(voice.heard.back(), "name_" + reference);
    EXPECT_EQ(voice.heard.size(), 6u) << "one sentence, six words";
    // The position bar with the word of the round, written in capitals.
    EXPECT_EQ(game->textPosition->text, game->currentOption == "over" ? "ENCIMA" : "DEBAJO");
    EXPECT_GT(game->animBarPosition->CurrentScale(), 0.9f);
}

TEST_F(OverUnderTest, TheArabicBannerShowsTheRequestAloneWhileTheVoiceSaysItAll) {
    Language(LANGUAGE::AR);
    Open();
    Listener voice(game->audioSource.get());  // the intro plays already
    ASSERT_TRUE(StepUntil([&] {
        voice.Frame();
        return game->runningCoroutinePlay;
    }));
    const std::string shown = game->banner->textMessage->text;
    for (int i = 0; i < 64 * 8; ++i) {
        Step();
        voice.Frame();
    }
    game->banner->SetDobleLineSize(DataManager::GetTextActivities("companion_help_me_place"));
    const std::string alone = game->banner->textMessage->text;
    EXPECT_FALSE(alone.empty());
    EXPECT_EQ(shown, alone);
    const std::string position = game->currentOption;
    const std::vector<std::string> expected{game->result == 1 ? "companion_place" : "companion_help_me_place",
                                            "the",
                                            "name_" + game->currentObjectToMove,
                                            position,
                                            "the",
                                            "name_" + game->currentObjectReference};
    EXPECT_EQ(voice.heard, expected);
}

}  // namespace
}  // namespace overundertest
