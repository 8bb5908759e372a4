// The suit choice game's rules on its real scene: what a press scores, the silence after a
// right answer, a level without the place of its option, the companion's animations by name,
// the suit change without the transformation, the sky's and the weather's timings.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"

#include "companion/CompanionBehavior.h"
#include "companion/avatar/AvatarProfileJSON.h"
#include "companion/world/AvatarAccessories.h"
#include "core/progress/ChildProgressFiles.h"
#include "games/letters/PK4_LLI_SCC/SuitChoiceFixture.h"

namespace suitchoicetest {
namespace {

// Checks the suit choice game's scoring, animation, clothing and sky rules by pressing its buttons
// or by driving the current place directly. A test opens the game and, where it needs a round,
// waits in UntilButtons, because the right and wrong buttons and the current place belong to the
// running round. Results are read from the host's attempts, the companion's animator and
// accessories, and the main camera's gradient. CardOf gives the card expected for an item:
// umbrella, coat and boots share one card and any other id gets the second. Timed rules are
// checked by stepping frames to just before and just after a limit.
std::string CardOf(const std::string& id) {
    return id == "umbrella" || id == "coat" || id == "boots" ? "UAC_RPCE" : "UAC_RPE";
}

TEST_F(SuitChoiceTest, TwoWrongPressesAndARightOneScoreTheRoundsItemAndSayThePressedName) {
    Open();
    UntilButtons();
    // Taken before the presses, so that the attempts are compared with the item this round asked
    // for.
    const std::string asked = Asked();
    const std::vector<NuvixUIButton*> wrong = Wrong();
    ASSERT_EQ(wrong.size(), 2u);
    Press(wrong[0]);
    Run(1.0f);
    Press(wrong[1]);
    Run(1.5f);
    // After the wrong sound the companion says the pressed button's name.
    AudioSource* voice = game->companion->GetComponent<AudioSource>();
    ASSERT_TRUE(voice && voice->clip);
    // The clip belongs to the second wrong button, so the voice has followed the latest press and
    // not stayed with the first.
    EXPECT_EQ(voice->clip->name, wrong[1]->id);
    EXPECT_TRUE(game->UIOptions->activeInHierarchy()) << "the buttons stay";
    Press(Right());
    const auto attempts = Attempts();
    ASSERT_EQ(attempts.size(), 3u);
    // Three presses give three attempts on the same item, with success false, false, true.
    for (size_t i = 0; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i].achievementCardSlug, CardOf(asked)) << i;
        EXPECT_EQ(attempts[i].conceptSlug, asked) << "the round's item, not the pressed one; " << i;
        EXPECT_EQ(attempts[i].success, i == 2) << i;
    }
}

TEST_F(SuitChoiceTest, PressesDuringTheCelebrationRecordNothing) {
    Open();
    UntilButtons();
    // The buttons are looked up before the right press, since Right and Wrong go by the current
    // option, which changes with the round.
    NuvixUIButton* right = Right();
    const std::vector<NuvixUIButton*> wrong = Wrong();
    Press(right);
    ASSERT_EQ(Attempts().size(), 1u);
    // Two passes of 0.6 s + 0.6 s spread four extra presses over 2.4 s, so both early and late
    // moments of the celebration are tried.
    for (int i = 0; i < 2; ++i) {
        Run(0.6f);
        Press(wrong[static_cast<size_t>(i)]);
        Run(0.6f);
        Press(right);
    }
    EXPECT_EQ(Attempts().size(), 1u) << "a solved round takes no more answers";
    ASSERT_TRUE(TickUntil([&] { return host->bar->winned == 1; }, 5.0f));
    // The next round's buttons answer again.
    UntilButtons();
    Press(Wrong().front());
    // One attempt from the solved round plus this wrong press makes 2, which shows that the block
    // ends with the round.
    EXPECT_EQ(Attempts().size(), 2u);
}

TEST_F(SuitChoiceTest, ALevelWithoutThePlaceOfItsOptionIsLoggedAndTheRoundWaitsForTheExit) {
    // The capture has to exist before Open, or a message logged while the game starts would be
    // missed.
    Debug::Capture log;
    // Level index 0 is emptied before the game starts; the message counts levels from 1, hence
    // "level 1" below.
    Open([](PK4_LLI_SCC& g) { g.environmentsLevels[0].environmentCorrectSuits.clear(); });
    ASSERT_TRUE(TickUntil([&] { return game->indexOpt == 1; }, 10.0f));
    // The extra 6 s leave time for buttons that would come late, so their absence means the round
    // is really waiting.
    Run(6.0f);
    EXPECT_TRUE(log.Contains("<PK4_LLI_SCC> no context for option " + Asked() + " in level 1"));
    EXPECT_FALSE(game->currentEnvironment);
    EXPECT_FALSE(game->UIOptions->activeInHierarchy()) << "no buttons";
    ASSERT_TRUE(ExitButton());
    Tap(ExitButton());
    ASSERT_TRUE(StepUntil([] { return !FindObjectOfType<PK4_LLI_SCC>(); })) << "scene " << Active();
}

TEST_F(SuitChoiceTest, TheCompanionPlaysTheAnimationsOfTheNameTableAndNoOther) {
    Open();
    UntilButtons();
    EnvironmentCorrectSuit* place = game->currentEnvironment.get();
    ASSERT_TRUE(place && place->companionBehavior);
    Animator* animator = place->companionBehavior->GetAnimator();
    ASSERT_TRUE(animator);
    // During a transition the current state is still the old one, so the state being entered is
    // the one to compare.
    auto state = [&] {
        const AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
        return animator->IsInTransition(0) ? next : animator->GetCurrentAnimatorStateInfo(0);
    };
    // The names passed in are not always the animator's state names: "with_umbrella" leads to
    // CompanionWithUmbrella and "sleep" to sleeping. Matching is by exact case, so "Shaking" does
    // nothing while "shaking" works.
    const struct {
        const char* name;
        const char* state;  // none: nothing changes
    } cases[] = {{"shaking", "shaking"},
                 {"with_umbrella", "CompanionWithUmbrella"},
                 {"transformation", "transform"},
                 {"sleep", "sleeping"},
                 {"sad", "sad"},
                 {"celebrate", "celebrate"},
                 {"idle", "idle"},
                 {"dance", nullptr},
                 {"Shaking", nullptr},
                 {"", nullptr}};
    // The idle case starts from sad, because starting from idle it would pass even if the call did
    // nothing. The other cases start from idle.
    for (const auto& c : cases) {
        // From a known state, and back to it between cases.
        animator->Play(c.state && std::string(c.state) == "idle" ? "sad" : "idle", 0);
        Tick();
        const std::string before = state().name;
        place->SetCompanionAnimation(c.name);
        Tick();
        Tick();
        if (c.state)
            EXPECT_TRUE(state().IsName(c.state)) << c.name;
        else
            EXPECT_EQ(state().name, before) << "\"" << c.name << "\" changes nothing";
    }
}

TEST_F(SuitChoiceTest, TheSuitChangesWithTheTransformationOnlyWhenAsked) {
    Open();
    UntilButtons();
    EnvironmentCorrectSuit* place = game->currentEnvironment.get();
    ASSERT_TRUE(place && place->avatarAccessories);
    Animator* animator = place->companionBehavior->GetAnimator();
    for (const bool transformation : {false, true}) {
        animator->Play("idle", 0);
        Tick();
        place->animateTransformation = transformation;
        place->SetCompanionSuit();
        bool transformed = false;
        // The transformation may show up as the current or the next state in any of the 8 frames,
        // so one sighting is remembered. Without the flag, none may occur in that time.
        for (int i = 0; i < 8; ++i) {
            Tick();
            transformed = transformed || animator->GetCurrentAnimatorStateInfo(0).IsName("transform") ||
                          (animator->IsInTransition(0) && animator->GetNextAnimatorStateInfo(0).IsName("transform"));
        }
        EXPECT_EQ(transformed, transformation);
        // The right answer's suit is worn, each of its ids among the accessories.
        const auto worn = place->avatarAccessories->getAccessoriesIds();
        for (const std::string& id : place->correctSuitItems)
            EXPECT_NE(std::find(worn.begin(), worn.end(), id), worn.end()) << id;
    }
}

TEST_F(SuitChoiceTest, TheCompanionStartsPlainAndWearsOnlyThePlacesSuitLeavingTheSavedLookAlone) {
    // The saved look carries one accessory, the beret, as a marker. It is stored before Open so
    // that a game reading the child's profile would show it.
    AvatarProfileJSON saved{"#123456", "#F1C300", "#F7602C", {"cc_accessory_body_beret"}};
    ASSERT_TRUE(ChildProgressFiles::SaveAvatarProfileData(std::to_string(CHILD), ToOrderedJson(saved)));
    Open();
    Run(0.5f);
    auto* accessories = game->companion->GetComponent<AvatarAccessories>();
    ASSERT_TRUE(accessories);
    EXPECT_TRUE(accessories->getAccessoriesIds().empty()) << "plain during the introduction";
    UntilButtons();
    EnvironmentCorrectSuit* place = game->currentEnvironment.get();
    ASSERT_TRUE(place && place->avatarAccessories);
    const auto worn = place->avatarAccessories->getAccessoriesIds();
    EXPECT_EQ(std::find(worn.begin(), worn.end(), "cc_accessory_body_beret"), worn.end()) << "not the child's look";
    // The equal count together with the search for each id rules out extra accessories as well as
    // missing ones.
    EXPECT_EQ(worn.size(), place->initSuitItems.size());
    for (const std::string& id : place->initSuitItems)
        EXPECT_NE(std::find(worn.begin(), worn.end(), id), worn.end()) << id;
    Press(Right());
    // The file is read back after the right press, once the game has had its occasion to change
    // the suit.
    AvatarProfileJSON file;
    const auto json = ChildProgressFiles::LoadAvatarProfileData(std::to_string(CHILD));
    ASSERT_TRUE(json && TryParseJson(json->dump(), file));
    EXPECT_EQ(file.accesoriesIds, saved.accesoriesIds) << "the game's suits are not saved";
}

TEST_F(SuitChoiceTest, TheSkyTakesFourSecondsOnePlaceAtATimeAndTheWeatherFiveToLeave) {
    Open();
    UntilButtons();
    Run(4.5f);  // the place's own sky has settled
    EnvironmentCorrectSuit* place = game->currentEnvironment.get();
    Camera* camera = Camera::main();
    ASSERT_TRUE(place && camera && camera->backgroundGradient);
    ColorGradient to;
    to.keys = {{0.0f, Color(1, 0, 0, 1)}, {1.0f, Color(0, 0, 1, 1)}};
    place->StartCoroutine(place->BackgroundGradientTransition(to));
    Run(0.25f);
    const Color early = camera->backgroundGradient->keys.front().color;
    EXPECT_TRUE(early.r > 0.0f && early.r < 1.0f && early.g > 0.0f) << "on its way: " << early.r << " " << early.g;
    // It keeps the sky until 4 s have passed, then leaves it to others.
    auto overwrite = [&] {
        ColorGradient green;
        green.keys = {{0.0f, Color(0, 1, 0, 1)}, {0.5f, Color(0, 1, 0, 1)}, {1.0f, Color(0, 1, 0, 1)}};
        camera->backgroundGradient = green;
        Tick();
    };
    // With the 0.25 s before, this makes about 3.85 s, still inside the 4 s. The next 0.25 s
    // brings it to about 4.1 s, past the end.
    Run(3.6f);
    overwrite();
    const ColorGradient kept = *camera->backgroundGradient;
    // The target has two keys and the camera three: red goes to the first, blue to the last, and
    // the key at 0.5 keeps the green from overwrite.
    ASSERT_EQ(kept.keys.size(), 3u) << "the camera's own keys";
    EXPECT_EQ(kept.keys[1].time, 0.5f);
    EXPECT_TRUE(kept.keys[0].color.r > 0.999f && kept.keys[0].color.g < 0.001f) << "first key to the first colour";
    EXPECT_TRUE(kept.keys[2].color.b > 0.999f && kept.keys[2].color.g < 0.001f) << "last key to the last colour";
    EXPECT_EQ(kept.keys[1].color.g, 1.0f) << "the keys between untouched";
    Run(0.25f);
    overwrite();
    EXPECT_EQ(camera->backgroundGradient->keys[0].color.g, 1.0f) << "still writing after 4 s";

    // The rain's particles stop at once, drift 4 units aside and go after 5 s.
    EnvironmentCorrectSuit* rain = Context(0, ButtonOptions::UMBRELLA_BUTTON_OPTION);
    ASSERT_TRUE(rain);
    if (!rain->gameObject()->activeSelf()) rain->gameObject()->SetActive(true);
    Tick();
    // A second place's sky takes the camera from the first: the first one stops writing.
    place->StartSkyTransition(to);
    rain->StartSkyTransition(to);
    Tick();
    // The places share one record of the running sky transition. Stopping the one rain started
    // leaves no writer, so the green survives only if the first place's transition was already
    // stopped by the second start.
    rain->StopCoroutine(EnvironmentCorrectSuit::state().skyTransition);
    overwrite();
    EXPECT_EQ(camera->backgroundGradient->keys[0].color.g, 1.0f) << "the first place still writes the sky";

    Ref<ParticleSystem> drops = rain->envParticleSystem;
    ASSERT_TRUE(drops && drops->isPlaying());
    const float x0 = drops->transform()->position().x;
    rain->CleanEnvironment();
    Tick();
    EXPECT_FALSE(drops->isEmitting());
    // At about 4.8 s the drift is complete but the particles still exist; 0.3 s later, at about
    // 5.1 s, the reference must be empty. The distance is taken as absolute, so either direction
    // will do.
    Run(4.8f);
    ASSERT_TRUE(drops) << "gone before 5 s";
    EXPECT_NEAR(std::abs(drops->transform()->position().x - x0), 4.0f, 0.05f);
    Run(0.3f);
    EXPECT_FALSE(drops) << "still there after 5 s";
}

}  // namespace
}  // namespace suitchoicetest
