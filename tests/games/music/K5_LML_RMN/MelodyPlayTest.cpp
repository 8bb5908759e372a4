// The melody game's track and judging on its real scene.
#include "games/music/K5_LML_RMN/MelodyFixture.h"

namespace melodytest {
namespace {

// Parses every melody of both sets and checks each by two totals, the number of notes and the
// length in beats, so a dropped pair or a misread length shows up without listing whole tracks.
TEST_F(MelodyTest, TheSixMelodyTextsMakeTheirNotesAndBeats) {
    Open();
    struct Case {
        K5_LML_RMN::idMelody id;
        size_t notes;
        float beats;
    };
    // A copy holding both sets, since the open scene offers only one of them. The pointer m below
    // points into it, so it must not grow inside the loop.
    std::vector<K5_LML_RMN::Melody> all = game->melodiesSplit1;
    all.insert(all.end(), game->melodiesSplit2.begin(), game->melodiesSplit2.end());
    using M = K5_LML_RMN::idMelody;
    for (const Case& c :
         {Case{M::little_star, 28, 32}, Case{M::happy_birthday, 25, 47}, Case{M::ode_to_joy, 28, 32},
          Case{M::white_christmas, 49, 62}, Case{M::aserrin_aserran, 28, 32}, Case{M::minuet_in_g_major, 32, 44}}) {
        const K5_LML_RMN::Melody* m = nullptr;
        for (const auto& x : all)
            if (x.name == c.id) m = &x;
        ASSERT_TRUE(m) << K5_LML_RMN::NameOf(c.id);
        ASSERT_TRUE(game->PrepareTrack(m->sequence)) << K5_LML_RMN::NameOf(c.id);
        ASSERT_EQ(game->track.size(), c.notes) << K5_LML_RMN::NameOf(c.id);
        // A keyframe stores only its start beat, so the last note's length has to come from the
        // parsed text, whose final word it is. Start plus length gives the melody's total.
        const float last = std::stof(game->commands.back());
        EXPECT_FLOAT_EQ(game->track.back().t + last, c.beats) << K5_LML_RMN::NameOf(c.id);
        EXPECT_EQ(game->track[0].t, 0.0f);
    }
    // "do" is the low C, "DO" the high one; texts that are not pairs of a name and a length fail.
    ASSERT_TRUE(game->PrepareTrack("do 1 DO 0.5 sol 2"));
    EXPECT_EQ(game->track[0].note, 0);
    EXPECT_EQ(game->track[1].note, 7);
    // Starts add up the lengths before them: 1 for "do" plus 0.5 for "DO" puts "sol" at 1.5.
    EXPECT_FLOAT_EQ(game->track[2].t, 1.5f);
    // In turn: a name without a length, a name in the wrong case, a length that is not a number,
    // and an unknown name after a good pair.
    for (const char* bad : {"do 1 re", "Do 1", "do one", "do 1 xx 2"}) EXPECT_FALSE(game->PrepareTrack(bad)) << bad;
}

TEST_F(MelodyTest, APlayWithoutPressesPassesEveryCircleUnrecordedAndStillCompletes) {
    Open();
    ChooseAndBegin(0);
    const float start = Time::time();
    ASSERT_TRUE(StepUntil([&] { return game->trackIndex >= 1; }, 64 * 5));
    // The slack is two frames of 1/64 s, because the index can only change on a frame.
    EXPECT_NEAR(Time::time() - start, 2.0f, 2.0f / 64) << "the first circle reaches the line 2 s after the start";
    ASSERT_TRUE(StepUntil([&] { return game->trackIndex >= 2; }, 64 * 5));
    EXPECT_NEAR(Time::time() - start, 2.25f, 2.0f / 64) << "one beat later";
    EXPECT_TRUE(Switched(0, "wrong")) << "a missed circle shows wrong";
    ASSERT_TRUE(StepUntil([&] { return game->buttonFinish->activeSelf(); }, 64 * 15));
    EXPECT_TRUE(host->attempts.empty()) << "a miss was recorded";
    EXPECT_TRUE(host->bar->Finish());
}

TEST_F(MelodyTest, EarlyPressesAreJudgedAtOnceAndTheTwoCsAreNotOneAnother) {
    Open();
    ChooseAndBegin(1);  // happy birthday: "do 2 do 1 re 2 ..."; circle 14 is the high "DO"
    // The first circle is due at track time 0, so a negative time proves that the presses below
    // come early.
    ASSERT_LT(game->trackTime, -4.0f);
    TapBar(7);  // the high C for the first, low "do"
    EXPECT_EQ(game->trackIndex, 1) << "the early press was not judged at once";
    EXPECT_TRUE(Switched(0, "wrong"));
    EXPECT_TRUE(Switched(1, "hl"));
    // A press is judged against the current circle, whichever that is, so the bars must be tapped
    // in track order.
    for (int i = 1; i < 14; ++i) TapBar(game->track[static_cast<size_t>(i)].note);
    ASSERT_EQ(game->keyNames[static_cast<size_t>(game->track[14].note)], "DO");
    TapBar(0);  // the low C for the high "DO"
    TapBar(game->track[15].note);
    // Sixteen presses, circles 0 to 15, give one attempt each; only 0 and 14, where the two Cs
    // were swapped, fail.
    ASSERT_EQ(host->attempts.size(), 16u);
    EXPECT_EQ(host->attempts[0].conceptSlug, "do");
    EXPECT_FALSE(host->attempts[0].success);
    for (size_t i = 1; i < 14; ++i) EXPECT_TRUE(host->attempts[i].success) << i;
    EXPECT_EQ(host->attempts[14].conceptSlug, "DO");
    EXPECT_FALSE(host->attempts[14].success);
    EXPECT_TRUE(host->attempts[15].success);
    for (const auto& a : host->attempts) EXPECT_EQ(a.achievementCardSlug, "UAC_RMHB");
}

TEST_F(MelodyTest, TheSecondSceneOffersTheSecondSetUnderTheSameCode) {
    Open("K5_LML_RMN2");
    EXPECT_EQ(game->splitSelected, K5_LML_RMN::SplitMelody::SPLIT_2);
    std::vector<std::string> ids;
    for (auto* o : Options()) ids.push_back(o->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"white_christmas", "aserrin_aserran", "minuet_in_g_major"}));
    EXPECT_EQ(ActivityManager::activityToPlay, "K5_LML_RMN");
    // The first touch wins: a second option touched while the name plays changes nothing.
    TapOption(2);
    const auto options = Options();
    // Tapped directly, because TapOption would first wait until the list takes touches.
    Tap(options[0]->GetComponent<RectTransform>()->GetScreenRect().center());
    EXPECT_EQ(UIMelodyOption::lastOptionSelected, "minuet_in_g_major");
    // The melody is set some time after the touch, so the optional must hold a value before its
    // name is read.
    ASSERT_TRUE(StepUntil([&] { return game->currentMelody.has_value(); }, 64 * 30));
    EXPECT_EQ(game->currentMelody->name, K5_LML_RMN::idMelody::minuet_in_g_major);
}

TEST_F(MelodyTest, TheAchievementHasTwoDecimalsOrIsZeroWithoutACard) {
    Open();
    std::shared_ptr<ACUnique> card;
    for (auto& c : host->cardsUnique)
        if (c && c->id == "UAC_RMOJ") card = c;
    ASSERT_TRUE(card) << "the activity's cards were not loaded";
    // The card is shared with the host's list, so this change is what AchievementText reads.
    card->achievementPercentage = 50.0f;
    EXPECT_EQ(K5_LML_RMN::AchievementText(K5_LML_RMN::cards::UAC_RMOJ), "50.00%");
    card->achievementPercentage = 100.0f / 3.0f;
    EXPECT_EQ(K5_LML_RMN::AchievementText(K5_LML_RMN::cards::UAC_RMOJ), "33.33%");
    host->cardsUnique.clear();
    // The missing card gives a bare "0%", unlike a card at zero, which shows "0.00%".
    EXPECT_EQ(K5_LML_RMN::AchievementText(K5_LML_RMN::cards::UAC_RMOJ), "0%");
}

TEST_F(MelodyTest, TheScreenLayoutMessagePlacesTheGoalTheMarkerAndTheXylophone) {
    Open();
    game->gameObject()->SendMessage("OnScreenResized", 1);
    EXPECT_TRUE(game->goalPortrait->activeSelf());
    EXPECT_FALSE(game->goalLandscape->activeSelf());
    EXPECT_EQ(game->center->transform()->localScale, Vector3(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(game->xiloParent->transform()->localPosition, Vector3(0.0f, -1.8f, 3.0f));
    // Both values must give the same layout, and the first pass also proves that the portrait
    // settings from value 1 are undone.
    for (int landscapeOrSquare : {0, 2}) {
        game->gameObject()->SendMessage("OnScreenResized", landscapeOrSquare);
        EXPECT_FALSE(game->goalPortrait->activeSelf());
        EXPECT_TRUE(game->goalLandscape->activeSelf());
        EXPECT_EQ(game->center->transform()->localScale, Vector3(0.2f, 0.2f, 0.0f));
        EXPECT_EQ(game->xiloParent->transform()->localPosition, Vector3(0.0f, -6.3f, 10.0f));
    }
    // The xylophone's scale follows the camera's aspect each frame.
    Step();
    EXPECT_NEAR(game->xiloParent->transform()->localScale.x, game->baseOrthoSize * game->camera->aspect(), 1e-5f);
}

}  // namespace
}  // namespace melodytest
