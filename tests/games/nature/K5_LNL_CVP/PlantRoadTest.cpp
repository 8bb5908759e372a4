// The plant life cycle from its portal to the finish screen: every step in turn, each option
// first answered wrong and then right, the tools dragged onto the pot, three nights.
#include <map>
#include <set>

#include "backend/API.h"
#include "games/nature/K5_LNL_CVP/PlantFixture.h"
#include "games/nature/K5_LNL_CVP/Soil.h"
#include "support/LoopbackServer.h"

namespace planttest {
namespace {

// The 21 steps as the game plays them: action, message, card, concept.
struct Row {
    // One of the game's action constants. Values 1 to 4 are the options on the bar, and the other
    // actions run without a choice.
    int action;
    // Empty on two of the night steps, where the night must come without waiting for a message.
    const char* message;
    const char* card;
    const char* slug;
};
constexpr int ST = K5_LNL_CVP::STAGE, RE = K5_LNL_CVP::RESULT, WA = K5_LNL_CVP::WATER, SO = K5_LNL_CVP::SOIL,
              SE = K5_LNL_CVP::SEED, SU = K5_LNL_CVP::SUN, NI = K5_LNL_CVP::WAIT;
// Eight rows ask for an option, which is the bar's toWin; three are nights, and the other ten only
// show a message.
const Row kSteps[21] = {
    {ST, "companion_sprouting_stage", "", ""},
    {SO, "companion_cyle_plant_1_need_soil_grow", "UAC_IECVPT", "SOIL"},
    {SE, "companion_cyle_plant_2_seed_into_soil", "UAC_IECVPS", "SEED"},
    {WA, "companion_cyle_plant_3_need_water_to_grow", "UAC_IECVPA", "WATER"},
    {SU, "companion_cyle_plant_4_need_litter_hot", "UAC_IECVSO", "SUN"},
    {NI, "companion_cyle_plant_5_wait_and_see_what_happens", "", ""},
    {RE, "companion_cyle_plant_6_look_your_plant_has_sprouted", "", ""},
    {ST, "companion_seedling_stage", "", ""},
    {WA, "companion_cyle_plant_1_need_more_water_to_grow", "UAC_IECVPA", "WATER"},
    {RE, "companion_tips_cyle_plant_root_help_absorb", "", ""},
    {SU, "companion_cyle_plant_2_plant_needs_solar_energy", "UAC_IECVSO", "SUN"},
    {NI, "", "", ""},
    {RE, "companion_cyle_plant_4_look_your_plant_left_first_leaves", "", ""},
    {ST, "companion_adult_plant_stage", "", ""},
    {WA, "companion_cyle_plant_1_need_more_water_to_grow", "UAC_IECVPA", "WATER"},
    {SU, "companion_cyle_plant_2_plant_needs_solar_energy", "UAC_IECVSO", "SUN"},
    {RE, "companion_tips_cyle_plant_leaves_sunlight_photosynthesis", "", ""},
    {NI, "", "", ""},
    {RE, "companion_cyle_plant_1_look_your_plant_has_already_bloomed", "", ""},
    {ST, "companion_seed_stage_cycle_closure", "", ""},
    {RE, "companion_cyle_plant_1_your_plant_will_generate_seeds", "", ""},
};

// Checks the game's own step list against the table, then plays it row by row. A step's action
// decides how it ends: messages end by themselves, nights end with the day's return, and options
// need a right choice followed by the sun or a dragged tool. The totals at the end follow from one
// wrong and one right tap on each option step.
TEST_F(PlantGameTest, TheTwentyOneStepsFromThePortalToTheFinishWithOneWrongChoiceEach) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game);
    EXPECT_EQ(ActivityManager::activityIntelligence, "NAT");
    EXPECT_EQ(host->bar->toWin, 8);
    ASSERT_EQ(game->steps.size(), 21u);
    for (int s = 0; s < 21; ++s) {
        const K5_LNL_CVP::Step& step = game->steps[static_cast<size_t>(s)];
        EXPECT_EQ(step.action, kSteps[s].action) << s;
        EXPECT_EQ(step.messageId, kSteps[s].message) << s;
        EXPECT_EQ(step.displayBanner, step.action >= 1 && step.action <= 4) << s;
        EXPECT_EQ(step.achievementCardID, kSteps[s].card) << s;
        EXPECT_EQ(step.conceptID, kSteps[s].slug) << s;
    }
    // The bar takes no choice during the intro.
    Tap(Option(K5_LNL_CVP::SOIL));
    EXPECT_EQ(Attempts(), 0);

    int nights = 0;
    for (int s = 0; s < 21; ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        // stepid counts the steps begun, so while step s runs it is s + 1, and a value above s + 1
        // means the next one has started.
        UntilStep(s);
        const int action = kSteps[s].action;
        const float began = Time::time();
        if (action == ST || action == RE) {
            // A message: the next step comes alone, the clip's length and 1.3 s later.
            const int before = Attempts();
            // The last step has no next one to begin, so the wait also ends when the game is
            // finished or its object is gone.
            ASSERT_TRUE(StepUntil([&] { return !game || game->stepid > s + 1 || game->finished; }, 64 * 30));
            if (!game) break;
            EXPECT_GE(Time::time() - began, game->messageWaitTime);
            EXPECT_EQ(Attempts(), before);
        } else if (action == NI) {
            if (kSteps[s].message[0] == '\0') EXPECT_EQ(BackdropState(), 2) << "an empty message: night at once";
            ASSERT_TRUE(StepUntil([&] { return BackdropState() == 2; }, 64 * 30)) << "no night";
            const float grownBefore = game->plant->growTime;
            ASSERT_TRUE(StepUntil([&] { return BackdropState() == 0; }, 64 * 30));
            // The entries are the plant's total growth after each night, not the amount added by
            // it.
            EXPECT_NEAR(game->plant->growTime, game->growAmounts[static_cast<size_t>(nights)], 1e-3f);
            EXPECT_GT(game->plant->growTime, grownBefore);
            ++nights;
            ASSERT_TRUE(StepUntil([&] { return game->stepid > s + 1; }, 64 * 30));
            EXPECT_NEAR(game->bgCam->backgroundColor.b, game->daySkyColor.b, 1e-4f) << "the day sky back";
        } else {
            // An option: nothing moves on until the choice and its tool or sun.
            UntilBarFree();
            EXPECT_EQ(game->stepid, s + 1);
            // Takes the next option round the ring of four, which is never the right one: 1 gives
            // 2, and 4 gives 1.
            const int wrong = action % 4 + 1;
            // Read before any tap: the wrong one must add an attempt and leave the bar's count
            // alone, while the right one adds to both.
            const int before = Attempts(), won = host->bar->winned;
            Tap(Option(wrong));
            EXPECT_EQ(Attempts(), before + 1);
            EXPECT_TRUE(BarFree()) << "a wrong choice leaves the bar up";
            EXPECT_EQ(host->bar->winned, won);
            Tap(Option(action));
            EXPECT_EQ(Attempts(), before + 2);
            EXPECT_EQ(host->bar->winned, won + 1);
            Tap(Option(action));  // a second right choice is ignored
            EXPECT_EQ(Attempts(), before + 2);
            // The sun is the one option with no tool to drag; its particles start by themselves
            // after the choice.
            if (action == SU) {
                ASSERT_TRUE(StepUntil([&] { return game->sunParticles->isPlaying(); }, 64 * 5)) << "the sun";
            } else {
                UntilTool();
                // The seed has a target of its own, while the water and the soil share the other.
                const Vector3 target = (action == SE ? game->seedTarget : game->toolTarget)->position();
                // Leaves the tool untouched for a second, to show that the step does not end by
                // time alone.
                Seconds(1.0f);
                EXPECT_EQ(game->stepid, s + 1) << "the tool waits for the finger";
                DragTool(target);
                if (action == SO) {
                    // The shovel's soil falls into the pot, then its end fills it.
                    ASSERT_TRUE(StepUntil([&] { return game->soil->skin->GetBlendShapeWeight(0) < 100.0f; }, 64 * 5));
                }
            }
            // Shared by all four options: whatever the choice set going must play out before the
            // next step begins.
            ASSERT_TRUE(StepUntil([&] { return game->stepid > s + 1; }, 64 * 30)) << "the step never ended";
            // The weight runs backwards: it drops below 100 as the soil falls in and is 0 when the
            // pot is full.
            if (action == SO) EXPECT_EQ(game->soil->skin->GetBlendShapeWeight(0), 0.0f) << "the pot full";
        }
    }
    EXPECT_EQ(nights, 3);
    EXPECT_EQ(host->bar->winned, 8);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    // Exactly one request must have been sent, and puts[0] below needs it to be there.
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_LNL_CVP");
    // Eight option steps with two counted taps each; the tap during the intro and the repeated
    // right taps must not appear.
    ASSERT_EQ(body["conceptAttempts"].size(), 16u);
    std::map<std::string, int> right, wrong;
    for (const auto& a : body["conceptAttempts"]) {
        const std::string key = a["achievementCardSlug"].get<std::string>() + "/" + a["conceptSlug"].get<std::string>();
        // The conditional yields the map itself, not a copy, so the increment lands in right or
        // wrong. A key seen for the first time starts at 0.
        ++(a["success"].get<bool>() ? right : wrong)[key];
    }
    const std::map<std::string, int> expected = {
        {"UAC_IECVPT/SOIL", 1}, {"UAC_IECVPS/SEED", 1}, {"UAC_IECVPA/WATER", 3}, {"UAC_IECVSO/SUN", 3}};
    EXPECT_EQ(right, expected);
    // A wrong tap is filed under the concept the step asked for, not the option tapped. On the
    // soil step the seed is tapped, yet it counts as UAC_IECVPT/SOIL, and so both maps must be
    // equal.
    EXPECT_EQ(wrong, expected);
}

}  // namespace
}  // namespace planttest
