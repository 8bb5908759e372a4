// The plant life cycle's pieces on its real scene: what the option bar takes, the option's
// clip, a missing clip, the pot's soil, a tool dragged the wrong way, the sun and the night.
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "games/nature/K5_LNL_CVP/PlantFixture.h"
#include "games/nature/K5_LNL_CVP/Soil.h"

namespace planttest {
namespace {

// These tests drive the opened game through its fixture, stepping frames by count, by seconds or
// until a condition holds, and then read the game's own fields. Each opens a fresh scene and
// either plays from the option bar or calls one piece directly, such as the soil, the sun or the
// night. Many checks come in pairs around a moment, one just before and one just after, so
// changing a delay in the game means moving both. The 64 in the step limits stands for one second
// of frames.
TEST_F(PlantGameTest, TheBarTakesOneRightChoiceOfOneToFourOnlyWhileItIsUp) {
    Open();
    game->SelectOption(K5_LNL_CVP::SOIL);  // during the intro
    EXPECT_EQ(Attempts(), 0);
    UntilStep(1);
    UntilBarFree();
    // Valid options run from 1 to 4, so these lie just outside both ends; they must neither count
    // as attempts nor use up the bar.
    for (int id : {0, -1, 5}) game->SelectOption(id);
    EXPECT_EQ(Attempts(), 0);
    EXPECT_TRUE(BarFree());

    // The option's name 0.35 s after the tap.
    Tap(Option(K5_LNL_CVP::SOIL));
    EXPECT_EQ(Attempts(), 1);
    EXPECT_TRUE(host->attempts.back().success);
    EXPECT_EQ(host->bar->winned, 1);
    // The two waits bracket the 0.35 s delay: at 0.3 s the clip must not be set yet, at 0.4 s it
    // must be.
    Seconds(0.3f);
    EXPECT_NE(game->companionAudio->clip, game->optionsClips[1]);
    Seconds(0.1f);
    ASSERT_TRUE(game->optionsClips[1]);
    EXPECT_EQ(game->companionAudio->clip, game->optionsClips[1]) << "\"soil\"";
    // The first right choice has closed the bar, so this one adds neither an attempt nor a point.
    game->SelectOption(K5_LNL_CVP::SOIL);  // a second right choice
    EXPECT_EQ(Attempts(), 1);
    EXPECT_EQ(host->bar->winned, 1);

    // The shovel dragged the wrong way stays under the finger, within 5 of its start.
    UntilTool();
    SimpleDrag* shovel = Tool();
    const Vector3 start = shovel->transform()->position();
    InputSimulator::PressFinger(0, OnScreen(start));
    Step();
    for (int i = 1; i <= 20; ++i) {
        // The finger ends 1200 pixels left and 200 down, far beyond the leash, so the limit is
        // tested both on the way and while held at full stretch.
        InputSimulator::MoveFinger(0, OnScreen(start) + Vector2(-60.0f * i, -10.0f * i));
        Step();
        EXPECT_LE(Vector3::Distance(shovel->transform()->position(), start), 5.0f + 1e-3f);
    }
    // Without this lower bound a shovel that never moved would pass the check in the loop.
    EXPECT_GT(Vector3::Distance(shovel->transform()->position(), start), 4.9f) << "it followed to its leash";
    InputSimulator::ReleaseFinger(0);
    Seconds(2.0f);
    EXPECT_EQ(game->stepid, 2) << "the shovel waits to pass the pot";
    EXPECT_TRUE(Tool());
    // Chosen before the tap hint's second, the hint stays away.
    ASSERT_TRUE(game->handHint && game->handHint->handToMove && game->handHint->handImage);
    // The hint counts as showing only when it is active and its image is not transparent, so
    // either way of hiding it is accepted.
    EXPECT_FALSE(game->handHint->handToMove->gameObject()->activeInHierarchy() &&
                 game->handHint->handImage->color.a > 0.01f)
        << "the tap hint came up after the choice";
}

TEST_F(PlantGameTest, AMissingClipWaitsOneSecondAndSaysSo) {
    Open();
    Debug::Capture capture;
    EXPECT_FLOAT_EQ(game->PlayMessage("no_such_message", false), 1.0f);
    EXPECT_EQ(capture.Count("no_such_message - Clip not found"), 1u);
    bool called = false;
    game->PlayBlockingMessage(
        "", [&] { called = true; }, true);
    EXPECT_TRUE(called) << "an empty message calls back at once";
    called = false;
    game->PlayBlockingMessage(
        "no_such_message", [&] { called = true; }, true);
    // The callback must come between 2.25 s and 2.35 s: 1 s in place of the clip's length, the
    // rest being the wait that belongs to the message.
    Seconds(2.25f);
    EXPECT_FALSE(called);
    Seconds(0.1f);
    EXPECT_TRUE(called) << "1 s and the message wait";
}

TEST_F(PlantGameTest, SoilFillsByWhatLandsInThePot) {
    Open();
    K5_LNL_CVP::Soil* soil = game->soil.get();
    ASSERT_TRUE(soil && soil->skin);
    Transform* plane = soil->transform()->Find("plane");
    ASSERT_TRUE(plane);
    struct Case {
        float from, add, empty, mound, height;
    } cases[] = {
        {100, 14, 86, 28, 0.1162f},  // one soil bit
        {50, 100, 0, 0, 0.83f},      // the shovel's end fills it
        {10, 14, 0, 0, 0.83f},       // never below empty
        {100, 50, 50, 100, 0.415f},  // the mound peaks half full
    };
    // Shape 0 is how empty the pot is, 100 to 0. The surface rises 0.0083 per point filled, and
    // the mound is twice the distance to the nearer end: from 100, adding 14 leaves 86, a mound of
    // 2 * 14 = 28 and a height of 14 * 0.0083 = 0.1162.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        soil->skin->SetBlendShapeWeight(0, c.from);
        // An amount of 100 marks the row that goes through Fill instead of Add.
        if (c.add == 100)
            soil->Fill();
        else
            soil->Add(c.add);
        EXPECT_FLOAT_EQ(soil->skin->GetBlendShapeWeight(0), c.empty);
        EXPECT_FLOAT_EQ(soil->skin->GetBlendShapeWeight(1), c.mound);
        EXPECT_NEAR(plane->localPosition.y, c.height, 1e-5f);
    }

    // A body dropped on the soil goes into it.
    soil->skin->SetBlendShapeWeight(0, 100);
    // The pot was emptied again just above, so one bit must bring it from 100 to 86, the same 14
    // points as in the table's first row.
    GameObject* bit = GameObject::Create("bit");
    bit->transform()->SetPosition(soil->transform()->position() + Vector3(0, 1.4f, 0));
    bit->AddComponent<SphereCollider>()->radius = 0.05f;
    bit->AddComponent<Rigidbody>();
    // The soil destroys the bit, after which the raw pointer must not be used; the Ref turns null
    // and so tells when that has happened.
    Ref<GameObject> ref(bit);
    Debug::Capture capture;
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 64 * 3)) << "the bit was not taken";
    EXPECT_EQ(capture.Count("collision!"), 1u);
    EXPECT_FLOAT_EQ(soil->skin->GetBlendShapeWeight(0), 86.0f);
}

TEST_F(PlantGameTest, TheSunCrossesTheSkyAndTheNightDarkensItWhileThePlantGrows) {
    Open();
    const Vector3 s = game->sunStartPos;
    game->ShowSun();
    Step();
    Step();
    const Vector3 risen = game->sun->transform()->localPosition;
    // Two frames have already passed, so the sun has moved a little from its exact place at t 0;
    // hence the wide tolerance.
    EXPECT_NEAR(risen.x, -s.x, 0.2f) << "t 0: opposite its start";
    EXPECT_NEAR(risen.y, -s.y, 0.2f);
    EXPECT_FLOAT_EQ(risen.z, s.z);
    ASSERT_TRUE(StepUntil([&] { return game->sunParticles->isPlaying(); }, 64 * 3));
    EXPECT_LT(Vector3::Distance(game->sun->transform()->localPosition, s), 1e-3f) << "t 1: at its start";
    // Read while the sun is at its start position, so the next change of step marks the sunset.
    const int step = game->stepid;
    ASSERT_TRUE(StepUntil([&] { return game->stepid > step; }, 64 * 6));
    const Vector3 set = game->sun->transform()->localPosition;
    EXPECT_NEAR(set.x, -s.x, 1e-3f) << "t 2: set on the other side";
    EXPECT_NEAR(set.y, -s.y, 1e-3f);

    // The night: half-blended at t 0.5, the plant and roots grown by min(q / 2, 1) of g.
    const float plant0 = game->plant->growTime, roots0 = game->roots->growTime, g = 2.0f;
    game->ShowMoon(g);
    EXPECT_EQ(BackdropState(), 2);
    // 32 frames are half a second, which is half of the sky's blend.
    for (int i = 0; i < 32; ++i) Step();
    const Color half = Color::Lerp(game->daySkyColor, game->nightSkyColor, 0.5f);
    EXPECT_NEAR(game->bgCam->backgroundColor.g, half.g, 0.02f);
    EXPECT_NEAR(game->bgCam->backgroundColor.b, half.b, 0.02f);
    ASSERT_TRUE(
        StepUntil([&] { return std::fabs(game->bgCam->backgroundColor.b - game->nightSkyColor.b) < 1e-4f; }, 64 * 2));
    Step();
    // Growth begins only once the sky is dark. 64 frames then give q = 1, and min(1 / 2, 1) is
    // half of g, about 1 unit.
    for (int i = 0; i < 64; ++i) Step();
    const float k = (game->plant->growTime - plant0) / g;
    EXPECT_NEAR(k, 0.5f, 0.04f) << "half way through the night's growth";
    // Compared with the plant's measured share, not with 0.5, so a frame more or less does not
    // matter and the tolerance can be tight.
    EXPECT_NEAR(game->roots->growTime - roots0, k * g, 1e-4f) << "the roots with it";
    ASSERT_TRUE(StepUntil([&] { return BackdropState() == 0; }, 64 * 3));
    EXPECT_FLOAT_EQ(game->plant->growTime, plant0 + g);
    EXPECT_FLOAT_EQ(game->roots->growTime, roots0 + g);
    ASSERT_TRUE(
        StepUntil([&] { return std::fabs(game->bgCam->backgroundColor.b - game->daySkyColor.b) < 1e-4f; }, 64 * 3))
        << "the day back";
}

}  // namespace
}  // namespace planttest
