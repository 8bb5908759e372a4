/*
 * Checks how clicks and touches become movement, running, water interactions, hint tours and boat
 * landings. SetUp hangs a camera straight above the ground, so a tap is aimed by moving the camera
 * while the cursor stays at the screen centre. Tap and Wait share one clock: a tap uses one frame,
 * and Wait leaves that frame out of the gap. The results are read from the input component, the
 * agent's destination and speed, the probes and the log.
 */
#include "companion/world/CompanionWorldInput.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "companion/world/CompanionWorldFixture.h"
#include "companion/world/GroundMovementIndicator.h"

using engine::InputSimulator;
using engine::Vector3;
using vandoria::CompanionWorldAgent;
using vandoria::CompanionWorldInput;
using vandoria::DataManager;

namespace companiontest {
namespace {

// Counts "Interaction" messages.
class WaterProbe : public engine::Behaviour {
public:
    int interactions = 0;
    void OnMessage(const std::string& name, const std::any&) override {
        if (name == "Interaction") ++interactions;
    }
};

// Lets a test switch the active hint on and off and counts the tours that taps on the balloon
// start.
struct FakeHints : vandoria::HintSystemLink {
    bool active = false;
    int tours = 0;
    bool HasActiveHint() const override { return active; }
    void ShowHintLocation() override { ++tours; }
};

// A camera straight above the ground, a water tile at x 16..18, the companion at (3, 0, 3).
class CompanionInputTest : public CompanionWorldTest {
protected:
    void SetUp() override {
        // Set here because with onboarding at 0 a tap does not send the companion anywhere.
        DataManager::ONBOARDING_COMPLETED_APP = 1;
        // A static pointer to a member of this fixture, so TearDown has to clear it before the
        // fixture goes away.
        vandoria::CompanionWorldLinks::hints = &hints;
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<engine::Camera>();
        // With an orthographic camera turned 90 degrees about x, the ray through the screen centre
        // goes straight down and hits the same x and z whatever the camera's height.
        camera->orthographic = true;
        cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
        engine::GameObject* water = engine::GameObject::Create("water");
        water->tag = "TileWater";
        // The top of the water is at 0.15, above the ground at 0, so a ray from above meets the
        // water first.
        water->transform()->SetPosition({17, 0.05f, 17});
        water->AddComponent<engine::BoxCollider>()->size = {2, 0.2f, 2};
        waterProbe = water->AddComponent<WaterProbe>();
        Companion({3, 0, 3}, true);
        input = core->m_companionWorldInput.get();
    }
    void TearDown() override { vandoria::CompanionWorldLinks::hints = nullptr; }

    // A click at the screen centre with the camera above `at`.
    void Tap(const Vector3& at) {
        camera->transform()->SetPosition({at.x, 30, at.z});
        InputSimulator::MoveMouse({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
        // The button is down for exactly one frame and the release shows in the next, so another
        // frame must pass before the next tap can count as a new press. Wait provides it.
        InputSimulator::PressMouse(0);
        player->Tick(kDt);
        InputSimulator::ReleaseMouse(0);
    }
    // Taps `gap` seconds apart (the tap frame counts toward the gap).
    void Wait(float seconds) { player->RunFor(seconds - kDt, kDt); }
    float speed() const { return agent->GetAgent()->speed; }

    FakeHints hints;
    engine::Camera* camera = nullptr;
    WaterProbe* waterProbe = nullptr;
    CompanionWorldInput* input = nullptr;
};

TEST_F(CompanionInputTest, QuickTapSeries) {
    const Vector3 ground(8, 0, 3), water(17, 0, 17);
    struct Case {
        const char* name;
        std::vector<std::pair<float, Vector3>> taps;  // gap before the tap, where
        std::vector<float> speeds;                    // agent speed after each tap
    };
    // Gaps of 0.2 s continue a series and 0.3 s already breaks it. The third quick ground tap
    // doubles the speed from 3.5 to 7, and a later slow tap brings it back to 3.5. In the last row
    // the water tap leaves the speed alone, and the ground tap 0.2 s after it starts the run.
    const Case cases[] = {
        {"three quick taps run, a fourth keeps running",
         {{1, ground}, {0.2f, ground}, {0.2f, ground}, {0.2f, ground}},
         {3.5f, 3.5f, 7.0f, 7.0f}},
        {"a 0.3 s gap resets", {{1, ground}, {0.2f, ground}, {0.3f, ground}, {0.2f, ground}}, {3.5f, 3.5f, 3.5f, 3.5f}},
        {"a slow tap after running walks",
         {{1, ground}, {0.2f, ground}, {0.2f, ground}, {0.5f, ground}},
         {3.5f, 3.5f, 7.0f, 3.5f}},
        {"a water tap restarts the count but times",
         {{1, ground}, {0.2f, ground}, {0.2f, water}, {0.2f, ground}},
         {3.5f, 3.5f, 3.5f, 7.0f}},
    };
    // The rows share one companion and nothing is reset between them. Each row opens with a gap of
    // 1 s, which ends the series of the row before; that is why every first tap expects 3.5, even
    // after a row that ended in a run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.taps.size(); ++i) {
            Wait(c.taps[i].first);
            Tap(c.taps[i].second);
            EXPECT_TRUE(input->touched);
            EXPECT_FLOAT_EQ(speed(), c.speeds[i]) << "tap " << i;
        }
    }
}

TEST_F(CompanionInputTest, TapsDispatchByTag) {
    engine::Debug::Capture log;
    Tap({8, 0, 3});
    EXPECT_LT(Flat(input->touchPosition, {8, 0, 3}), 1e-3f);
    EXPECT_TRUE(agent->GetAgent()->hasPath());
    EXPECT_LT(Flat(agent->GetAgent()->destination(), {8, 0, 3}), 0.05f);
    ASSERT_TRUE(input->groundIconIndicator);
    EXPECT_TRUE(input->groundIconIndicator->isPlaying());
    EXPECT_NEAR(input->groundIconIndicator->transform()->position().y, 0.15f, 1e-3f);

    auto* marker = input->groundIconIndicator->GetComponent<vandoria::GroundMovementIndicator>();
    ASSERT_NE(marker, nullptr);
    // Called directly to show its effect: the marker is raised by 0.1, from 1 to 1.1, and the last
    // argument being false turns it red.
    marker->ShowGroundIndicator(5, 1, 6, false);
    EXPECT_EQ(marker->transform()->position(), Vector3(5, 1.1f, 6));
    EXPECT_EQ(input->groundIconIndicator->main.startColor, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(input->groundIconIndicator->isPlaying());

    Wait(1);
    Tap({17, 0, 17});
    EXPECT_EQ(waterProbe->interactions, 1);
    EXPECT_LT(Flat(input->touchPositionWater, {17, 0, 17}), 1e-3f);
    EXPECT_LT(Flat(agent->GetAgent()->destination(), {8, 0, 3}), 0.05f);  // water is not walked to

    Wait(1);
    engine::GameObject* balloon = engine::GameObject::Create("balloon");
    balloon->tag = "HintBaloon";
    // The balloon's box reaches up to 1.5 and so catches the ray before the ground beneath it
    // does.
    balloon->transform()->SetPosition({12, 1, 12});
    balloon->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    Tap({12, 0, 12});
    // A balloon without an active hint does nothing. With one, the same tap starts a tour, and in
    // neither case does the companion set off for it.
    EXPECT_EQ(hints.tours, 0);
    hints.active = true;
    Wait(1);
    Tap({12, 0, 12});
    EXPECT_EQ(hints.tours, 1);
    EXPECT_LT(Flat(agent->GetAgent()->destination(), {8, 0, 3}), 0.05f);

    Wait(1);
    // Emptied first, so the message found below can only come from the tap that misses. The land
    // ends at 20, so at 60 the ray hits nothing.
    log.Clear();
    Tap({60, 0, 60});  // off the ground
    EXPECT_TRUE(log.Contains("<companion> - Touch OK but no Raycast to be used."));
}

TEST_F(CompanionInputTest, TapsMoveNothingWhileATileDrivesOrBeforeTheTutorialEnds) {
    DoneProbe* tile = engine::GameObject::Create("tile")->AddComponent<DoneProbe>();
    // The tile is the one to be told of the arrival, and until then the destination is the tile's:
    // a tap may show the marker but not replace the target.
    agent->SetAgentDestination({3, 0, 12}, tile->gameObject(), 0);
    Frames(2, kDt);
    Tap({12, 0, 3});
    EXPECT_TRUE(input->groundIconIndicator->isPlaying());  // the marker still shows
    EXPECT_LT(Flat(agent->GetAgent()->destination(), {3, 0, 12}), 0.05f);
    player->RunUntil([&] { return tile->done > 0; }, 10, kDt);

    DataManager::ONBOARDING_COMPLETED_APP = 0;
    Wait(1);
    Tap({12, 0, 3});
    // A destination only means something while there is a path, so having no path, or one that
    // leads elsewhere, both pass.
    EXPECT_FALSE(agent->GetAgent()->hasPath() && Flat(agent->GetAgent()->destination(), {12, 0, 3}) < 0.1f);
    DataManager::ONBOARDING_COMPLETED_APP = 1;
    // This goes further than pending onboarding: with input off the tap is not even registered as
    // touched.
    input->DisableInput();
    Wait(1);
    Tap({12, 0, 3});
    EXPECT_FALSE(input->touched);
    EXPECT_FALSE(agent->GetAgent()->hasPath() && Flat(agent->GetAgent()->destination(), {12, 0, 3}) < 0.1f);
}

TEST_F(CompanionInputTest, PhonesTakeOneNewTouchOnly) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    camera->transform()->SetPosition({8, 30, 3});
    const engine::Vector2 centre(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f);
    Tap({12, 0, 12});  // a click is not a touch
    EXPECT_FALSE(input->touched);
    // Tap moved the camera above (12, 0, 12), so it is put back for the touches, which should lead
    // to (8, 0, 3).
    camera->transform()->SetPosition({8, 30, 3});
    InputSimulator::PressFinger(0, centre);
    InputSimulator::PressFinger(1, centre + engine::Vector2(50, 0));
    Frames(1, kDt);
    EXPECT_FALSE(input->touched);  // two fingers
    InputSimulator::ReleaseFinger(0);
    InputSimulator::ReleaseFinger(1);
    // A frame with no finger down separates the two-finger touch from the next one, which then
    // counts as new.
    Frames(1, kDt);
    InputSimulator::PressFinger(0, centre);
    Frames(1, kDt);
    EXPECT_TRUE(input->touched);
    EXPECT_LT(Flat(agent->GetAgent()->destination(), {8, 0, 3}), 0.05f);
    Frames(1, kDt);
    EXPECT_FALSE(input->touched);  // held, not new
    InputSimulator::ReleaseFinger(0);
}

TEST_F(CompanionInputTest, TheBoatLetsOffOnlyNearTheShoreOnTheGroundPlane) {
    struct Case {
        Vector3 companion;
        Vector3 tap;
        bool landed;
    };
    // The second case stands 3 above the ground: height does not count, depth does.
    const Case cases[] = {{{8, 0, 8}, {9, 0, 8}, true}, {{8, 3, 8}, {9, 0, 8}, true}, {{8, 0, 8}, {8, 0, 11}, false}};
    for (const Case& c : cases) {
        // With the agent off the companion can be put at any height, and the floor is set to Boat
        // again because a landing row changes it to Land.
        agent->DisableAgent();
        core->transform()->SetPosition(c.companion);
        agent->agentFloor = CompanionWorldAgent::AGENT_FLOOR::Boat;
        engine::Debug::Capture log;
        Wait(1);
        Tap(c.tap);
        EXPECT_EQ(agent->agentFloor == CompanionWorldAgent::AGENT_FLOOR::Land, c.landed);
        EXPECT_EQ(log.Contains("MoveAgentByTouch() Boat: Player is too far of the shore."), !c.landed);
    }
}

}  // namespace
}  // namespace companiontest
