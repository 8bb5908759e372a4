// The lost-pet search's rules on its real scene: the thirteen pets, the clock, choosing by
// two touches, a question that pauses the clock and bars the stick and map, a pet too far,
// the rain of a rainy pet, and the time-up retry.
#include <set>

#include "games/pet/VIS_NAT_Home_Adopt_1/PetAdoptFixture.h"

namespace petadopttest {
namespace {

TEST_F(PetAdoptTest, TheThirteenPetsAndTheClock) {
    const std::vector<LostPet> pets = Search::LostPets();
    // The table is read without a scene. Its totals are fixed here, so adding a pet or a right
    // option means changing these numbers. With 28 right options over 13 pets, at least one pet
    // has three or more.
    ASSERT_EQ(pets.size(), 13u);
    int rainy = 0, right = 0;
    for (const auto& p : pets) {
        EXPECT_TRUE(p.name.rfind("cat_", 0) == 0 || p.name.rfind("dog_", 0) == 0) << p.name;
        rainy += p.weather == LostPetWeather::Rainy;
        for (const auto& q : p.questions) right += q.points != 0;
    }
    EXPECT_EQ(rainy, 5);
    EXPECT_EQ(right, 28);
    // These two look pets up by position, so reordering the table breaks them.
    EXPECT_EQ(pets[1].title, LostPet::DEFAULT_TITLE);
    EXPECT_EQ(pets[6].specialProp, "trash");

    Open();
    struct Clock {
        float t;
        const char* text;
        bool red;
    };
    // Seconds are rounded up, so 0.2 still shows 00:01 and 00:00 appears when the time is really
    // over. The colour follows the time itself, not the text: 59.5 reads 01:00 but is already red.
    for (const Clock c : {Clock{360, "06:00", false}, Clock{359.98f, "06:00", false}, Clock{61, "01:01", false},
                          Clock{59.5f, "01:00", true}, Clock{0.2f, "00:01", true}, Clock{0, "00:00", true}}) {
        game->DisplayCountDown(c.t);
        EXPECT_EQ(game->countDownText->text, c.text) << c.t;
        EXPECT_EQ(game->countDownText->color.g < 0.5f, c.red) << c.t;
    }
}

TEST_F(PetAdoptTest, AQuestionPausesTheClockAndNeedsTwoTouchesOnARightOption) {
    Open();
    UntilSearching();
    PetRealistic* pet = Nearest();
    ASSERT_TRUE(pet);
    // From the start the pets are too far to question.
    Tap(OnScreen(pet));
    EXPECT_FALSE(game->inQuestion) << "a far pet opens nothing";
    // The same tap now opens the question, so distance was what barred it before.
    WalkTo(pet->transform(), 4.0f);
    Tap(OnScreen(pet));
    ASSERT_TRUE(game->inQuestion);
    EXPECT_EQ(game->cgJoy->alpha, 0.0f) << "no stick during a question";
    EXPECT_FALSE(game->btnMap->gameObject()->activeSelf()) << "no map button during a question";
    EXPECT_FALSE(game->cgQuestions->interactable) << "the options wait for the question to be read";
    const float clock = game->timeRemaining;
    UntilOptions();
    EXPECT_FLOAT_EQ(game->timeRemaining, clock) << "the clock stands still";

    // May be null, since a pet's options can all be right; the wrong-option part is then skipped.
    auto* wrong = Option(false);
    auto* right = Option(true);
    ASSERT_TRUE(right);
    if (wrong) {
        // A wrong option is read each time and never taken.
        TapOption(wrong);
        UntilSilent();
        // The voice is silent again, so this is the touch that would choose a right option; here
        // it must leave the count at 0.
        TapOption(wrong);
        Seconds(0.5f);
        EXPECT_EQ(game->petsFound, 0);
    }
    // A touch reads; a second one while it is read does nothing; after it, it chooses.
    TapOption(right);
    EXPECT_TRUE(Voice()->isPlaying());
    EXPECT_EQ(Voice()->clip->name, "companion_home_adopt_" + right->lostPetQuestion.id);
    TapOption(right);
    EXPECT_EQ(game->petsFound, 0);
    // Needed before the choosing touch, because one made during the reading is ignored.
    UntilSilent();
    TapOption(right);
    EXPECT_EQ(game->petsFound, 1);
    EXPECT_TRUE(right->checkMark->activeSelf());
    // The find counts at once, but the question closes later, so the pet and the map button are
    // checked after this wait.
    ASSERT_TRUE(StepUntil([&] { return !game->inQuestion; }, 64 * 15));
    EXPECT_FALSE(pet->gameObject()->activeSelf()) << "the found pet goes";
    EXPECT_TRUE(game->btnMap->gameObject()->activeSelf());
    Seconds(1.0f);
    EXPECT_LT(game->timeRemaining, clock) << "the clock runs again";
}

TEST_F(PetAdoptTest, ARainyPetBringsRainAndTheRightAnswerClearsIt) {
    Open();
    UntilSearching();
    PetRealistic* pet = nullptr;
    // Records without a placed pet have no petRealistic and are passed over; of several rainy ones
    // the last is taken. The walk goes to this pet, which need not be the nearest.
    for (auto& record : game->lostPets)
        if (record.petRealistic && record.weather == LostPetWeather::Rainy) pet = record.petRealistic.get();
    if (!pet) GTEST_SKIP() << "no rainy pet in this seed's six";
    WalkTo(pet->transform(), 4.0f);
    Tap(OnScreen(pet));
    ASSERT_TRUE(game->inQuestion);
    auto* cam = game->camera3D->GetComponent<Camera>();
    EXPECT_EQ(cam->backgroundColor, game->skyRainy);
    EXPECT_TRUE(game->weatherRain->isPlaying());
    EXPECT_TRUE(game->sounds[2]->isPlaying()) << "the sad tune";
    UntilOptions();
    auto* right = Option(true);
    TapOption(right);
    UntilSilent();
    TapOption(right);
    // Checked straight after the choosing tap: the sky, rain and tune change back with the answer,
    // without waiting for the question to close.
    EXPECT_EQ(cam->backgroundColor, game->skyNormal);
    EXPECT_FALSE(game->weatherRain->isPlaying());
    EXPECT_FALSE(game->sounds[2]->isPlaying());
}

TEST_F(PetAdoptTest, TimeUpOffersARetryThatPlacesSixPetsAgain) {
    Open();
    UntilSearching();
    // Cuts the six minutes short; the next second runs the clock out.
    game->timeRemaining = 0.5f;
    Seconds(1.0f);
    EXPECT_FALSE(game->timerIsRunning);
    EXPECT_FALSE(game->cameraPet->canWalk);
    ASSERT_TRUE(game->btnTryAgain->gameObject()->activeSelf());
    Tap(game->btnTryAgain.get());
    Seconds(1.0f);
    EXPECT_FALSE(game->btnTryAgain->gameObject()->activeSelf());
    // Still the full six minutes a second after the retry, so the clock waits for the search to
    // start again. The six pets replace the earlier ones instead of adding to them.
    EXPECT_FLOAT_EQ(game->timeRemaining, 360.0f);
    EXPECT_EQ(game->PlacedPets().size(), 6u);
    UntilSearching();
    EXPECT_TRUE(game->cameraPet->canWalk);
}

}  // namespace
}  // namespace petadopttest
