// The dot-to-dot from its portal to the finish screen on the desktop, drawn by finger drags:
// a wrong first sphere, a wrong target, a drag back onto its own sphere, a stroke held across
// three spheres, a break point, the joystick from the fifth figure, every figure named.
#include <set>

#include "games/logic/K6_MLV_MFG/DotsFixture.h"

#include "engine/ui/Button.h"

#include "companion/joystick/JoyStick.h"

namespace dotstest {
namespace {

using Dots = DotsTest;

TEST_F(Dots, NineFiguresFromThePortalToTheFinishWithTheirJoinsSentOnce) {
    SendAttemptsToServer();
    ASSERT_TRUE(Open());
    ASSERT_EQ(game->shapes.size(), 9u);
    EXPECT_EQ(game->levelGoal, 9);
    EXPECT_FALSE(game->arGroup->activeSelf());
    EXPECT_TRUE(game->numberSphere);
    std::set<std::string> hard;
    for (size_t i = 6; i < 9; ++i) hard.insert(game->shapes[i]->idShape);
    EXPECT_EQ(hard, (std::set<std::string>{"cube", "pyramid", "fish"}));

    std::vector<std::string> expected;  // "concept right|wrong"
    std::set<std::string> named;
    for (int figure = 1; figure <= 9; ++figure) {
        SCOPED_TRACE("figure " + std::to_string(figure));
        ASSERT_TRUE(StepUntil([&] { return game && !game->loading && game->level == figure; }, 64 * 10));
        MFG_Shape* shape = game->current();
        const std::string id = shape->idShape;
        // The bar rises as a figure is put up; the joystick only from the fifth.
        EXPECT_EQ(host->bar->winned, figure);
        EXPECT_EQ(game->arJoy->activeSelf(), figure >= 5);
        const size_t before = Attempts();
        if (figure == 1) {
            // A stroke that starts on sphere 2: the error look, 1 s locked, nothing recorded.
            Stroke({2, 3});
            EXPECT_TRUE(game->badConnected);
            EXPECT_EQ(Attempts(), before);
            Seconds(1.1f);
            EXPECT_FALSE(game->badConnected);
            // Held from 1 across 2 to 3: both links.
            Stroke({1, 2, 3});
            expected.insert(expected.end(), 2, id + " right");
        } else if (figure == 2) {
            Stroke({1, 2});
            // From 2 back onto 2: nothing.
            InputSimulator::PressFinger(0, At(2));
            Step();
            InputSimulator::MoveFinger(0, At(2) + Vector2(60, 0));
            Frames(3);
            InputSimulator::MoveFinger(0, At(2));
            Frames(3);
            InputSimulator::ReleaseFinger(0);
            Frames(2);
            EXPECT_EQ(Attempts(), before + 1);
            EXPECT_FALSE(game->badConnected);
            JoinFrom(2);
            expected.insert(expected.end(), 3, id + " right");
        } else if (figure == 3) {
            Stroke({1, 2});
            // 2 to 5: one wrong join of this figure's card and concept.
            Stroke({2, 5});
            ASSERT_EQ(Attempts(), before + 2);
            EXPECT_FALSE(host->attempts.back().success);
            EXPECT_EQ(host->attempts.back().conceptSlug, id);
            EXPECT_EQ(host->attempts.back().achievementCardSlug, shape->acCard);
            Seconds(1.1f);
            JoinFrom(2);
            expected.push_back(id + " right");
            expected.push_back(id + " wrong");
            expected.insert(expected.end(), 3, id + " right");
        } else if (figure == 4) {
            ASSERT_EQ(shape->dotBreakPoints, std::vector<int>{4});
            Stroke({1, 2});
            Stroke({2, 3});
            Stroke({3, 4});
            EXPECT_EQ(game->joinCount, 4) << "the break point counts the skipped link";
            EXPECT_TRUE(game->mfgList[3]->joined);
            // 4 again: silently ignored.
            Stroke({4, 5});
            EXPECT_FALSE(game->badConnected);
            EXPECT_EQ(Attempts(), before + 3);
            Stroke({5, 6});
            Stroke({6, 7});
            Stroke({7, 8});
            expected.insert(expected.end(), 6, id + " right");
        } else {
            if (figure == 5) {
                // The joystick turns the figure's container.
                const Quaternion was = shape->parentShapeContainer->transform()->localRotation;
                RectTransform* knob = JoyStick::instance->GetComponent<RectTransform>();
                const Vector2 c = knob->GetScreenRect().center();
                InputSimulator::PressFinger(0, c);
                Step();
                for (int i = 1; i <= 6; ++i) {
                    InputSimulator::MoveFinger(0, c + Vector2(20.0f * i, 0));
                    Step();
                }
                Seconds(0.5f);
                InputSimulator::ReleaseFinger(0);
                Frames(2);
                EXPECT_GT(shape->y, 20.0f) << "the joystick did not turn the figure";
                const Quaternion now = shape->parentShapeContainer->transform()->localRotation;
                EXPECT_GT(Quaternion::Angle(now, was), 20.0f);
                JoyStick::instance->EndDrag();
            }
            JoinFrom(1);
            expected.insert(expected.end(), static_cast<size_t>(game->joinTotal), id + " right");
        }
        ASSERT_TRUE(StepUntil([&] { return game && game->loading; }, 64)) << "the figure was not finished";
        // Named by its own clip, on the game's voice.
        ASSERT_TRUE(StepUntil(
            [&] {
                for (const auto& s : game->audioSource->oneShots())
                    if (s.clip && s.clip->name == id) return true;
                return false;
            },
            64 * 2))
            << id << " was not named";
        named.insert(id);
        EXPECT_TRUE(game->UIObjectName->activeSelf());
        EXPECT_EQ(game->UITextShapeName->text, DataManager::GetTextNameCharacter(shape->shapename));
        ASSERT_TRUE(StepUntil([&] { return game->nextButton->activeSelf(); }, 64 * 5));
        EXPECT_FALSE(game->arJoy->activeSelf()) << "the joystick stays out between figures";
        Next();
    }
    EXPECT_EQ(named.size(), 9u);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 10)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<nlohmann::json> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(nlohmann::json::parse(r.body));
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0]["learningActivitySlug"], "K6_MLV_MFG");
    ASSERT_EQ(puts[0]["conceptAttempts"].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& a = puts[0]["conceptAttempts"][i];
        EXPECT_EQ(a["conceptSlug"].get<std::string>() + (a["success"].get<bool>() ? " right" : " wrong"), expected[i])
            << i;
    }
}

}  // namespace
}  // namespace dotstest
