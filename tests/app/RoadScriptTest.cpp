// Road scripts: what a line means, and a script played against the game's own scenes, as the
// executable plays it (the runner's input goes through the input simulator).
#include "app/RoadScript.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include "app/BuildList.h"
#include "app/ScriptRunner.h"
#include "backend/API.h"
#include "backend/Endpoints.h"
#include "companion/camera/CharCamera.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/SyncRoad.h"
#include "core/offline/InternetCheck.h"
#include "startup/intro/VideoIntro.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "world/loading/World.h"

namespace vandoria {
namespace {

using K = RoadStep::Kind;

TEST(RoadScript, EachLineIsOneStep) {
    struct Row {
        const char* line;
        K kind;
        std::string text;
    };
    const Row rows[] = {
        {"wait 1.5", K::Wait, ""},
        {"tap 0.25 0.75", K::TapAt, ""},
        {"tap ViewEntry/Button Login", K::TapObject, "ViewEntry/Button Login"},
        {"drag 0.8 0.5 0.2 0.5", K::Drag, ""},
        {"type ana@mail.com", K::Type, "ana@mail.com"},
        {"key Return", K::Key, "Return"},
        {"shot menu.png", K::Shot, "menu.png"},
        {"expect scene MenuHouses", K::ExpectScene, "MenuHouses"},
        {"expect text Sign up visible", K::ExpectText, "Sign up"},
        {"expect log <world> - AWAKE", K::ExpectLog, "<world> - AWAKE"},
        {"expect centre L1/LTB4", K::ExpectCentre, "L1/LTB4"},
        {"release", K::Release, ""},
        {"quit", K::Quit, ""},
    };
    for (const Row& row : rows) {
        std::string error;
        const auto steps = RoadScript::Parse(std::string("# a comment\n\n") + row.line + "\n", &error);
        ASSERT_TRUE(steps) << row.line << ": " << error;
        ASSERT_EQ(steps->size(), 1u) << row.line;
        EXPECT_EQ((*steps)[0].kind, row.kind) << row.line;
        EXPECT_EQ((*steps)[0].text, row.text) << row.line;
        EXPECT_EQ((*steps)[0].line, 3) << row.line;
    }
    // Coordinates are fractions of the screen from 0 to 1, not pixels.
    const auto tap = RoadScript::Parse("tap 0.25 0.75");
    EXPECT_EQ((*tap)[0].from, engine::Vector2(0.25f, 0.75f));
}

// More pairs make a path, which the finger follows at an even speed; an odd last number is
// the seconds.
TEST(RoadScript, ADragFollowsItsPathAtAnEvenSpeed) {
    // The first drag has seven numbers: three pairs and 2 seconds. The second has six, so no
    // number is left over and it takes the default of 0.3 seconds.
    const auto steps = RoadScript::Parse("drag 0.1 0.5 0.3 0.5 0.3 0.9 2\ndrag 0.1 0.2 0.5 0.2 0.5 0.6");
    ASSERT_TRUE(steps);
    const RoadStep& a = (*steps)[0];
    EXPECT_EQ(a.points.size(), 3u);
    EXPECT_EQ(a.to, engine::Vector2(0.3f, 0.9f));
    EXPECT_FLOAT_EQ(a.seconds, 2.0f);
    EXPECT_FLOAT_EQ((*steps)[1].seconds, 0.3f);
    // The legs are 0.2 and 0.4 long, 0.6 in all, and t is the share of that length. At 1/6 the
    // finger has gone 0.1, to x 0.2; at 1/3 it is at the corner; at 2/3 it has gone 0.4, which is
    // 0.2 up the second leg, at y 0.7.
    const struct {
        float t;
        engine::Vector2 at;
    } table[] = {{0.0f, {0.1f, 0.5f}},
                 {1.0f / 6.0f, {0.2f, 0.5f}},
                 {1.0f / 3.0f, {0.3f, 0.5f}},
                 {2.0f / 3.0f, {0.3f, 0.7f}},
                 {1.0f, {0.3f, 0.9f}}};
    for (const auto& row : table) {
        const engine::Vector2 p = RoadScript::PointAlong(a, row.t);
        EXPECT_NEAR(p.x, row.at.x, 1e-5f) << row.t;
        EXPECT_NEAR(p.y, row.at.y, 1e-5f) << row.t;
    }
    // Every point of the path must lie on the screen, not just the first; here the third has x
    // 1.3.
    EXPECT_FALSE(RoadScript::Parse("drag 0.1 0.5 0.3 0.5 1.3 0.9"));
}

TEST(RoadScript, AWrongLineIsRefusedByItsNumber) {
    // One sample for each rule: an unknown word, a number that is absent, negative or not a
    // number, a point off the screen, a drag whose three numbers leave only one point, an unknown
    // key, a path that climbs out of the folder, a picture that is not a PNG, a text expectation
    // without its "visible", an unknown expectation and nothing to type.
    for (const char* line :
         {"jump 1", "wait", "wait -1", "wait soon", "tap 1.5 0.5", "drag 0 0 1", "key Hyper", "shot ../../etc/x.png",
          "shot picture.jpg", "expect text Hello", "expect weather sun", "type"}) {
        std::string error;
        EXPECT_FALSE(RoadScript::Parse(std::string("wait 1\n") + line, &error)) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << line << " -> " << error;
    }
}

// Runs scripts against the registered scenes, with a loopback server in place of the backend. A
// test adds the answers it needs to the server before it calls Play.
class RoadRunTest : public testsupport::EngineTest {
protected:
    RoadRunTest() {
        engine::Debug::SetLogEnabled(false);
        engine::Screen::SetResolution(1280, 800);
        engine::SceneRegistry::Clear();
        RegisterScenes();
        // All three addresses are turned to the loopback server before a scene is loaded, so no
        // request of these goes out to the network.
        API::urlServer = server.baseUrl();
        InternetCheck::probeUrl = server.baseUrl() + "/probe";
        SyncRoad::urlSeason = server.baseUrl() + "/season";
        server.On("GET", "/probe", {204, ""});
        server.On("GET", "/season", {404, ""});
    }
    // The scenes' objects go first, then the web requests. Members are destroyed after this body,
    // so the server is still there while both shut down.
    ~RoadRunTest() override {
        player.reset();
        engine::WebRequest::Shutdown();
        engine::SceneRegistry::Clear();
    }
    // Plays the script from MainApp, a frame of 1/64 s at a time, as the executable does.
    ScriptRunner& Play(const std::string& script, int maxFrames = 64 * 90) {
        std::string error;
        auto steps = RoadScript::Parse(script, &error);
        EXPECT_TRUE(steps) << error;
        // A script that does not parse has already failed the test; the empty step list only keeps
        // this from reading an empty optional. The runner is a member because the caller reads its
        // status after Play returns.
        runner = std::make_unique<ScriptRunner>(steps.value_or(std::vector<RoadStep>{}), data.path(),
                                                [this](const std::string& path) {
                                                    // Stands in for taking the picture: the path is
                                                    // noted and success reported, so no image is written
                                                    // here.
                                                    shots.push_back(path);
                                                    return true;
                                                });
        engine::SceneManager::LoadScene("MainApp");
        // The limit stops a script that never finishes; the default of 64 * 90 frames is 90
        // seconds of play.
        for (int i = 0; i < maxFrames && !runner->finished(); ++i) {
            // Before feeds the step's input in ahead of the frame, and After runs once the frame
            // has dealt with it. Polling each frame lets the server's answers reach the game.
            runner->Before(1.0f / 64.0f);
            player->Tick(1.0f / 64.0f);
            runner->After();
            engine::WebRequest::Poll(1);
        }
        return *runner;
    }
    testsupport::LoopbackServer server;
    std::unique_ptr<ScriptRunner> runner;
    std::vector<std::string> shots;
};

// A drag on frames slower than its tail (a loaded window) still lifts its finger.
TEST_F(RoadRunTest, ADragOnSlowFramesStillLiftsItsFinger) {
    // The whole drag takes 0.1 s and one frame 0.2 s, so its time is over within a single frame.
    auto steps = RoadScript::Parse("drag 0.2 0.5 0.8 0.5 0.1\nwait 0.5\n");
    ASSERT_TRUE(steps);
    ScriptRunner slow(*steps, data.path(), [](const std::string&) { return true; });
    for (int i = 0; i < 20 && !slow.finished(); ++i) {
        slow.Before(0.2f);
        player->Tick(0.2f);
        slow.After();
    }
    EXPECT_EQ(slow.status(), ScriptRunner::Status::Passed) << slow.message();
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

// On frames far longer than the engine's cap (a loaded window) a held finger and a wait last
// their seconds on the game's clock, which is what a held answer or an animation sees.
TEST_F(RoadRunTest, OnLongFramesAHoldAndAWaitLastTheGamesSeconds) {
    // A drag that ends where it began is a finger held still, here for one second.
    auto steps = RoadScript::Parse("drag 0.5 0.5 0.5 0.5 1\nwait 1\n");
    ASSERT_TRUE(steps);
    ScriptRunner slow(*steps, data.path(), [](const std::string&) { return true; });
    // Times are taken from the game's clock, which moves less than the 1 s handed to each Tick
    // because the engine caps a frame. A second of the script therefore takes more than one of
    // these frames.
    const float start = engine::Time::time();
    float heldFor = -1.0f;
    bool down = false;
    for (int i = 0; i < 30 && !slow.finished(); ++i) {
        slow.Before(1.0f);
        player->Tick(1.0f);
        // Notes the first frame without a touch after one was seen; the minus one keeps later
        // frames from overwriting it.
        if (engine::Input::touchCount() > 0)
            down = true;
        else if (down && heldFor < 0.0f)
            heldFor = engine::Time::time() - start;
        slow.After();
    }
    EXPECT_EQ(slow.status(), ScriptRunner::Status::Passed) << slow.message();
    EXPECT_GE(heldFor, 1.0f) << "the finger was let go early on the game's clock";
    // One second of hold and one of wait make the two seconds.
    EXPECT_GE(engine::Time::time() - start, 2.0f) << "the wait ended early on the game's clock";
}

// A held drag keeps its finger down through later steps until a release; a tap meanwhile
// fails the run rather than pressing a second time.
TEST_F(RoadRunTest, AHeldDragKeepsItsFingerDownUntilReleased) {
    auto steps = RoadScript::Parse("drag 0.2 0.5 0.4 0.5 0.25 hold\nwait 0.5\nrelease\nwait 0.1\n");
    ASSERT_TRUE(steps);
    EXPECT_TRUE((*steps)[0].hold);
    ScriptRunner run(*steps, data.path(), [](const std::string&) { return true; });
    bool downInWait = false;
    for (int i = 0; i < 200 && !run.finished(); ++i) {
        run.Before(1.0f / 64);
        player->Tick(1.0f / 64);
        // The drag itself is over after about 0.25 s and the wait after about 0.75 s. A touch seen
        // between 0.4 and 0.7 s therefore falls within the wait, past the drag's own end.
        if (engine::Time::time() > 0.4f && engine::Time::time() < 0.7f)
            downInWait = downInWait || engine::Input::touchCount() == 1;
        run.After();
    }
    EXPECT_EQ(run.status(), ScriptRunner::Status::Passed) << run.message();
    EXPECT_TRUE(downInWait) << "the finger was let go at the drag's end";
    EXPECT_EQ(engine::Input::touchCount(), 0);
    auto tapping = RoadScript::Parse("drag 0.2 0.5 0.4 0.5 0.25 hold\ntap 0.5 0.5\n");
    ScriptRunner early(*tapping, data.path(), [](const std::string&) { return true; });
    // 100 frames are about 1.5 s, well past the 0.25 s drag, so the tap is reached while the
    // finger is still held.
    for (int i = 0; i < 100 && !early.finished(); ++i) {
        early.Before(1.0f / 64);
        player->Tick(1.0f / 64);
        early.After();
    }
    EXPECT_EQ(early.status(), ScriptRunner::Status::Failed);
}

// Where a tap aimed at a 3D object lands: an invisible trigger zone in front is passed over,
// for a portal (triggers only) as for a solid tile; something drawn with a trigger in front
// takes the tap.
class RoadAimTest : public testsupport::EngineTest {
protected:
    struct Case {
        const char* what;
        bool targetIsTrigger;
        // Zone is a trigger with nothing drawn; Citizen is the same trigger with a renderer on it.
        enum { Nothing, Zone, Citizen } inFront;
        bool reached;
    };
    // Static because Build is registered as a plain function and cannot reach the fixture. It has
    // to be set before the scene is loaded.
    static inline Case current{};
    static void Build(engine::Scene) {
        using namespace engine;
        GameObject* view = GameObject::Create("Main Camera");
        view->tag = "MainCamera";
        // Camera at z -10, front box at -3 and target at 0 stand in one line, so a ray aimed at
        // the target meets the front box first.
        view->transform()->localPosition = Vector3(0, 0, -10);
        view->AddComponent<Camera>();
        auto* target = GameObject::Create("Target")->AddComponent<BoxCollider>();
        target->isTrigger = current.targetIsTrigger;
        if (current.inFront == Case::Nothing) return;
        GameObject* front = GameObject::Create("Front");
        front->transform()->localPosition = Vector3(0, 0, -3);
        auto* box = front->AddComponent<BoxCollider>();
        box->size = Vector3(4, 4, 0.5f);
        // A trigger in both cases, so the renderer alone decides whether the tap is taken.
        box->isTrigger = true;
        if (current.inFront == Case::Citizen) front->AddComponent<MeshRenderer>();
    }
    RoadAimTest() {
        engine::Debug::SetLogEnabled(false);
        engine::Screen::SetResolution(800, 600);
        engine::SceneRegistry::Clear();
        engine::SceneRegistry::Register("Aim", Build);
    }
    ~RoadAimTest() override { engine::SceneRegistry::Clear(); }
    // Loads the scene afresh for the current case and gives the status of a single tap. The tick
    // before the script lets the scene be built. The step may wait 0.5 s, or 32 frames, and the
    // loop allows 64, so a blocked tap ends as Failed and not as still running.
    ScriptRunner::Status TapTarget() {
        engine::SceneManager::LoadScene("Aim");
        player->Tick(1.0f / 64);
        auto steps = RoadScript::Parse("timeout 0.5\ntap Target\n");
        EXPECT_TRUE(steps);
        ScriptRunner run(steps.value_or(std::vector<RoadStep>{}), data.path(), [](const std::string&) { return true; });
        for (int i = 0; i < 64 && !run.finished(); ++i) {
            run.Before(1.0f / 64);
            player->Tick(1.0f / 64);
            run.After();
        }
        return run.status();
    }
};

TEST_F(RoadAimTest, InvisibleTriggersArePassedOverAndDrawnOnesTakeTheTap) {
    const Case cases[] = {
        {"a portal in the open", true, Case::Nothing, true},
        {"a portal behind an invisible zone", true, Case::Zone, true},
        {"a portal behind a citizen", true, Case::Citizen, false},
        {"a tile in the open", false, Case::Nothing, true},
        {"a tile behind an invisible zone", false, Case::Zone, true},
        {"a tile behind a citizen", false, Case::Citizen, false},
    };
    for (const Case& c : cases) {
        // Build reads this during the load inside TapTarget, so it must come first.
        current = c;
        EXPECT_EQ(TapTarget(), c.reached ? ScriptRunner::Status::Passed : ScriptRunner::Status::Failed) << c.what;
    }
}

TEST_F(RoadRunTest, FromTheIntroToTheLoginFormByTaps) {
    // The waits give the login form time to come in before it is tapped. Seeing the typed address
    // on screen proves that the tap gave the field the input.
    const ScriptRunner& run = Play(R"(timeout 20
tap SkipVideo
expect scene LoginSignUpAccount
expect text Log in visible
expect text Sign up visible
shot entry.png
tap ViewEntry/ButtonLogin
wait 2
tap ViewLoginForm/InputEmail
type ana@mail.com
expect text ana@mail.com visible
)");
    EXPECT_EQ(run.status(), ScriptRunner::Status::Passed) << run.message();
    ASSERT_EQ(shots.size(), 1u);
    // Only the file name is compared, as the folder in front of it is the test's temporary one.
    EXPECT_EQ(std::filesystem::path(shots[0]).filename(), "entry.png");
}

TEST_F(RoadRunTest, TheFirstUnmetExpectationEndsTheRunNamingItsLine) {
    VideoIntro::clipFolder = "Videos Missing/";
    const ScriptRunner& run = Play("timeout 2\nexpect scene LoginSignUpAccount\nexpect scene World\nwait 30\n");
    EXPECT_EQ(run.status(), ScriptRunner::Status::Failed);
    EXPECT_EQ(
        run.message().rfind("line 3 (expect scene World): not met within 2 s; the scene is LoginSignUpAccount", 0), 0u)
        << run.message();
}

// A new family on a fresh data folder: the intro skipped, the eight sign-up views filled by
// taps and typing, the houses menu, a house's play, the World of that house, the top bar's
// back to the menu.
TEST_F(RoadRunTest, ANewFamilySignsUpPlaysAWorldAndComesBackByTaps) {
    // The two codes match the PrimaryES and SecondaryEN buttons that the script taps. The answers
    // must all be in place before Play, which starts the game at once.
    const std::string languages = R"([{"languageId":11,"name":"Spanish","isoCode":"ES"},)"
                                  R"({"languageId":12,"name":"English","isoCode":"EN"}])";
    server.On("GET", Endpoints::LANGUAGE, {200, languages});
    // The slug is the one behind the GoalLIN tap and, later, the PK_LIN_World that the log must
    // name.
    server.On("GET", Endpoints::INTELLIGENCE, {200, R"([{"intelligenceId":21,"slug":"LIN"}])"});
    server.On("GET", Endpoints::ITEM_CATALOG, {200, "[]"});
    server.On("PUT", Endpoints::PARENT_SIGNUP_CREDENTIALS,
              {200, R"({"accessToken":"tok-new","tokenType":"Bearer","parent":{"parentId":7}})"});
    // The child's number 99 comes only from the server's answers, so finding it at the end shows
    // that the reply was taken into the game's own data.
    server.On("PUT", Endpoints::PARENT_SIGNUP_PERSONAL,
              {200, R"({"parentId":7,"email":"ana@mail.com","firstName":"Ana","lastName":"Ruiz","yearOfBirth":1988,)"
                    R"("children":[{"childId":99,"name":"Leo Ruiz"}]})"});
    // Empty progress in both chosen languages, as for a child who has not played yet.
    for (const char* iso : {"ES", "EN"})
        server.On("GET", std::string("/intelligence/") + iso + "/child/99/la",
                  {200, R"({"intelligences":[],"learningActivities":[]})"});
    // Fields are named with their view because InputEmail is in the login form as well as in the
    // first sign-up view. The waits after ButtonContinue let the next view come in before it is
    // tapped. The run may last 64 * 240 frames, 240 seconds of play, as the whole road needs more
    // room than the default.
    const ScriptRunner& run = Play(R"(timeout 30
tap SkipVideo
expect scene LoginSignUpAccount
tap ViewEntry/ButtonCreateAccount
tap ViewSignUp1/InputEmail
type ana@mail.com
tap ViewSignUp1/InputEmailConfirm
type ana@mail.com
tap ViewSignUp1/InputPassword
type pw-secret-1
tap ButtonContinue
wait 3
tap ViewSignUp2/InputFirstName
type Ana
tap ViewSignUp2/InputLastName
type Ruiz
tap ViewSignUp2/InputYear
type 1988
tap ButtonContinue
wait 2
tap ViewSignUp3/PrimaryES
tap ViewSignUp3/SecondaryEN
tap ButtonContinue
wait 2
tap ViewSignUp4/InputNameChild
type Leo
tap ViewSignUp4/AgeOptions/Age5
tap ButtonContinue
wait 2
tap GoalLIN
tap ButtonContinue
wait 2
tap ColorRed
tap ButtonContinue
wait 3
tap ButtonContinue
expect scene MenuHouses
wait 2
shot menu.png
tap ButtonPlay
expect scene World
expect log <world> = LoadWorldFile PK_LIN_World
wait 3
shot world.png
tap UIMain/ContButtonsTopLeft/ButtonBack
expect scene MenuHouses
)",
                                   64 * 240);
    // Stops the test here on a failed run, since the checks below only mean something once the
    // whole road was played.
    ASSERT_EQ(run.status(), ScriptRunner::Status::Passed) << run.message();
    EXPECT_TRUE(DataManager::UserLogged());
    ASSERT_NE(ChildrenManager::currentZukaChild(), nullptr);
    EXPECT_EQ(ChildrenManager::currentZukaChild()->childId, 99);
    EXPECT_EQ(shots.size(), 2u);
}

}  // namespace
}  // namespace vandoria
