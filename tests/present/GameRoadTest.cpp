// The game's executable driven by a road script, as a person uses it: headless, and in a
// window on an X server with its shots checked by their pixels. The back end is the local
// back end (tools/backend) on a fresh store, named through the game's address variables.
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

// The intro skipped, the entry view's two buttons seen, the login form reached by a tap and a
// field filled by typing.
constexpr const char* kEntryRoad = R"(timeout 30
tap SkipVideo
expect scene LoginSignUpAccount
expect text Log in visible
expect text Sign up visible
wait 1
shot entry.png
tap ViewEntry/ButtonLogin
wait 2
tap ViewLoginForm/InputEmail
type ana@mail.com
expect text ana@mail.com visible
shot login.png
quit
)";

class GameRoadTest : public ::testing::Test {
protected:
    GameRoadTest() {
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
        // Kept beside the executable for whoever looks at a run: road-shots/<test>/.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        run.KeepShotsBeside(test->name());
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
    }
    // The shot as a picture, or an empty one.
    engine::Texture2D Shot(const std::string& name) const { return run.Shot(name); }
    // The entry view as a child sees it: more than one colour, and in the middle band the
    // white buttons with dark writing on them.
    static void ExpectEntryView(const engine::Texture2D& t) {
        ASSERT_GT(t.width(), 0);
        int white = 0, ink = 0, other = 0;
        for (int y = t.height() * 45 / 100; y < t.height() * 70 / 100; ++y)
            for (int x = t.width() * 40 / 100; x < t.width() * 60 / 100; ++x) {
                const engine::Color c = t.GetPixel(x, y);
                const float sum = c.r + c.g + c.b;
                if (sum > 2.9f)
                    ++white;
                else if (sum < 0.9f)
                    ++ink;
                else
                    ++other;
            }
        EXPECT_GT(white, 0) << "no button face";
        EXPECT_GT(ink, 0) << "no writing on the buttons";
        EXPECT_GT(other, 0) << "the frame is one colour";
    }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    testsupport::GameRun run;
};

TEST_F(GameRoadTest, HeadlessTheIntroIsSkippedAndTheLoginFormTakesTyping) {
    const testsupport::GameRunResult r = run.Play(kEntryRoad);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("scene: LoginSignUpAccount"), std::string::npos);
    ExpectEntryView(Shot("entry.png"));
    EXPECT_GT(Shot("login.png").width(), 0);
}

TEST_F(GameRoadTest, InAWindowTheSameRoadIsDrawn) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const testsupport::GameRunResult r = run.Play(kEntryRoad);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("running headless"), std::string::npos) << "the game ran without its window";
    ExpectEntryView(Shot("entry.png"));
}

// A new family signs up by taps and typing, opens the centre house and lands in its world;
// the first visit's tour walks the companion into a portal, whose game (vowel peeling)
// opens through the Loader; its exit button leads back to the World, then the top bar's back
// button to the menu.
constexpr const char* kSignUpRoad = R"(timeout 60
tap SkipVideo
expect scene LoginSignUpAccount
tap ViewEntry/ButtonCreateAccount
tap ViewSignUp1/InputEmail
type ana@mail.com
tap ViewSignUp1/InputEmailConfirm
type ana@mail.com
tap ViewSignUp1/InputPassword
type pw-secret-1
shot signup1.png
tap ButtonContinue
tap ViewSignUp2/InputFirstName
type Ana
tap ViewSignUp2/InputLastName
type Ruiz
tap ViewSignUp2/InputYear
type 1988
shot signup2.png
tap ButtonContinue
tap ViewSignUp3/PrimaryES
tap ViewSignUp3/SecondaryEN
shot signup3.png
tap ButtonContinue
tap ViewSignUp4/InputNameChild
type Leo
tap ViewSignUp4/AgeOptions/Age5
shot signup4.png
tap ButtonContinue
tap GoalLIN
shot signup5.png
tap ButtonContinue
tap ColorRed
shot signup6.png
tap ButtonContinue
wait 3
shot signup7.png
tap ButtonContinue
expect scene MenuHouses
wait 2
shot menu.png
tap ButtonPlay
expect scene World
expect log <world> = LoadWorldFile PK_LIN_World
wait 3
shot world.png
expect log tile_used tile_portal
expect scene PK3_LLV_DVU
wait 3
shot game.png
tap ButtonExit
expect scene World
wait 3
shot portal.png
tap UIMain/ContButtonsTopLeft/ButtonBack
expect scene MenuHouses
shot back.png
quit
)";

// The same family, back on a second start: the entry view's "Log in", the form filled by
// typing, the menu.
constexpr const char* kLogInRoad = R"(timeout 30
tap SkipVideo
expect scene LoginSignUpAccount
tap ViewEntry/ButtonLogin
tap ViewLoginForm/InputEmail
type ana@mail.com
tap ViewLoginForm/InputPassword
type pw-secret-1
expect text Log in visible
shot login.png
tap ViewLoginForm/ButtonLogIn
expect scene MenuHouses
wait 2
shot menu-again.png
quit
)";

class SignUpRoadTest : public GameRoadTest {
public:
    // The account the back end keeps after the first run: its login answers.
    bool AccountKept() const {
        const testsupport::BackendReply r =
            backend.Send("POST", "/parent/login", R"({"email":"ana@mail.com","password":"pw-secret-1"})");
        return r.status == 200;
    }
};

// The World from its follow camera: lands fill the middle of the frame, where the menu showed
// its plain background, and the view holds more than one colour.
void ExpectWorldView(const engine::Texture2D& world, const engine::Texture2D& menu) {
    ASSERT_GT(world.width(), 0);
    ASSERT_EQ(world.width(), menu.width());
    std::set<int> colours;
    int changed = 0, total = 0;
    for (int y = world.height() * 10 / 100; y < world.height() * 90 / 100; y += 4)
        for (int x = world.width() * 20 / 100; x < world.width() * 80 / 100; x += 4) {
            const engine::Color c = world.GetPixel(x, y), m = menu.GetPixel(x, y);
            colours.insert(static_cast<int>(c.r * 15) * 256 + static_cast<int>(c.g * 15) * 16 +
                           static_cast<int>(c.b * 15));
            const bool middle = y > world.height() * 35 / 100 && y < world.height() * 65 / 100 &&
                                x > world.width() * 35 / 100 && x < world.width() * 65 / 100;
            if (!middle) continue;
            changed += std::fabs(c.r - m.r) + std::fabs(c.g - m.g) + std::fabs(c.b - m.b) > 0.1f;
            ++total;
        }
    EXPECT_GT(colours.size(), 2u) << "the world is one or two colours";
    EXPECT_GT(changed, total * 9 / 10) << "the middle of the frame still shows the menu's background";
}

// The whole road: signed up, the world opened and left, then on a second device (a fresh data
// folder) the same account logged in by taps.
void PlayBothRuns(testsupport::GameRun& run, const SignUpRoadTest& test) {
    const testsupport::GameRunResult first = run.Play(kSignUpRoad);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* scene : {"scene: LoginSignUpAccount", "scene: MenuHouses", "scene: World"})
        EXPECT_NE(first.output.find(scene), std::string::npos) << scene;
    EXPECT_NE(first.output.rfind("scene: MenuHouses"), first.output.find("scene: MenuHouses")) << "back in the menu";
    EXPECT_NE(first.output.find("scene: Loader"), std::string::npos) << "the portal led nowhere";
    ASSERT_TRUE(test.AccountKept()) << "the back end does not know the new account";

    const std::string firstData = run.dataFolder;
    run.dataFolder = firstData + "-second";
    const testsupport::GameRunResult second = run.Play(kLogInRoad);
    run.dataFolder = firstData;
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("scene: MenuHouses"), std::string::npos);
}

TEST_F(SignUpRoadTest, HeadlessANewFamilyPlaysAWorldComesBackAndLogsInAgain) {
    PlayBothRuns(run, *this);
    ExpectWorldView(Shot("world.png"), Shot("menu.png"));
    EXPECT_GT(Shot("menu-again.png").width(), 0);
}

TEST_F(SignUpRoadTest, InAWindowANewFamilyPlaysAWorldComesBackAndLogsInAgain) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    PlayBothRuns(run, *this);
    ExpectWorldView(Shot("world.png"), Shot("menu.png"));
    EXPECT_GT(Shot("menu-again.png").width(), 0);
}

// A family already signed in opens the linguistic world, walks its companion by taps over the
// bridge to the second land and into the portal of the test game (a build of the game with
// the test games registered), answers both rounds by taps, sees the finish screen and leaves
// it for the World; the attempt reaches the local back end.
constexpr const char* kPortalGameRoad = R"(timeout 60
expect scene MenuHouses
wait 2
tap ButtonPlay
expect scene World
expect log <world> = LoadWorldFile PK_LIN_World
wait 3
shot world.png
tap L0/LTB9
expect centre L0/LTB9
tap L0/LTB10
expect centre L0/LTB10
tap L1/LTBR0
expect centre L1/LTBR0
tap L1/LTB4
expect centre L1/LTB4
tap L1/LTB5
expect centre L1/LTB5
shot portal.png
tap LTPO0
expect log tile_used tile_portal
expect scene PK3_LLK_DRP
expect text ¡Toca el cuadrado verde! visible
wait 2
shot game.png
tap Option0/Right
wait 3
tap Option1/Right
expect scene NewActivityCompleted
wait 14.5
shot stars.png
wait 2.5
shot finish.png
timeout 60
tap StatsPanel/ButtonExit
expect scene World
wait 3
shot back.png
quit
)";

class PortalGameRoadTest : public GameRoadTest {
protected:
    PortalGameRoadTest() {
        run.executable = VANDORIA_TEST_GAMES_EXECUTABLE;
        seed = folder.path() + "/seed.json";
        engine::WriteFileAtomic(seed, R"({"account": "ana@mail.com", "password": "pw-secret-1", "language": "ES",
            "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF8800"}]})");
    }
    // The back end knows the family too (its control path; the game logs in with the seed).
    void SetUp() override {
        GameRoadTest::SetUp();
        const testsupport::BackendReply r = backend.Seed(nlohmann::json::parse(
            R"({"account": {"email": "ana@mail.com"}, "password": "pw-secret-1",
                "children": [{"name": "Leo", "age": 5, "colorAvatar": "FF8800"}]})"));
        ASSERT_EQ(r.status, 200) << r.body;
    }
    // On a 1920 x 1080 screen of 160 dpi, the part of the world the walk's taps are made for.
    testsupport::GameRunResult Play(std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments = {"--seed", seed,        "--scene", "MenuHouses",
                                              "--size", "1920x1080", "--dpi",   "160"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return run.Play(kPortalGameRoad, arguments);
    }
    // The attempts the back end was sent, with the code of their activity.
    std::vector<std::string> Attempts() const {
        std::vector<std::string> codes;
        for (const auto& e : backend.Journal())
            if (e.value("method", "") == "PUT" && e.value("path", "") == "/attempt" && e.value("status", 0) == 200) {
                const auto body = nlohmann::json::parse(e.value("body", ""), nullptr, false);
                codes.push_back(body.is_object() ? body.value("learningActivitySlug", "") : "");
            }
        return codes;
    }
    void ExpectRoad(const testsupport::GameRunResult& r) const {
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("logged in as the seed's account"), std::string::npos);
        const auto at = [&](const char* line) { return r.output.find(line); };
        ASSERT_NE(at("scene: PK3_LLK_DRP"), std::string::npos);
        EXPECT_LT(at("scene: World"), at("scene: PK3_LLK_DRP"));
        EXPECT_LT(at("scene: PK3_LLK_DRP"), at("scene: NewActivityCompleted"));
        EXPECT_LT(at("scene: NewActivityCompleted"), r.output.rfind("scene: World")) << "back in the world";
        EXPECT_EQ(Attempts(), std::vector<std::string>{"PK3_LLK_DRP"}) << backend.Journal().dump();
    }

    std::string seed;
};

// The test game's canvas as drawn: its green "Right" button left of the middle and its orange
// "Wrong" one right of it, on the scene's background.
void ExpectGameCanvas(const engine::Texture2D& t) {
    ASSERT_GT(t.width(), 0);
    auto near = [](const engine::Color& c, float r, float g, float b) {
        return std::fabs(c.r - r) + std::fabs(c.g - g) + std::fabs(c.b - b) < 0.15f;
    };
    int right = 0, wrong = 0, other = 0;
    for (int y = t.height() / 4; y < t.height() * 3 / 4; y += 2)
        for (int x = 0; x < t.width(); x += 2) {
            const engine::Color c = t.GetPixel(x, y);
            if (near(c, 0.0f, 0.835f, 0.576f))
                right += x < t.width() / 2 ? 1 : -1000;
            else if (near(c, 1.0f, 0.294f, 0.0f))
                wrong += x > t.width() / 2 ? 1 : -1000;
            else
                ++other;
        }
    EXPECT_GT(right, 1000) << "no green button on the left";
    EXPECT_GT(wrong, 1000) << "no orange button on the right";
    EXPECT_GT(other, right + wrong) << "the buttons fill the frame";
}

bool Near(const engine::Color& c, float r, float g, float b, float tolerance = 0.2f) {
    return std::fabs(c.r - r) + std::fabs(c.g - g) + std::fabs(c.b - b) < tolerance;
}

// The finish screen while its passport shows: the companion stands in the middle (its pixels
// differ from the background at the same height either side of it) and the passport on the
// right holds three separate gold stars.
void ExpectFinishStars(const engine::Texture2D& t) {
    ASSERT_GT(t.width(), 0);
    const int w = t.width(), h = t.height();
    int differs = 0, total = 0;
    for (int y = h * 30 / 100; y < h * 48 / 100; y += 2) {  // rows from the bottom
        const engine::Color left = t.GetPixel(w * 38 / 100, y), right = t.GetPixel(w * 62 / 100, y);
        for (int x = w * 46 / 100; x < w * 54 / 100; x += 2, ++total) {
            const engine::Color c = t.GetPixel(x, y);
            differs += !Near(c, left.r, left.g, left.b, 0.3f) && !Near(c, right.r, right.g, right.b, 0.3f);
        }
    }
    EXPECT_GT(differs, total / 4) << "no companion in the middle: " << differs << " of " << total;
    int stars = 0;
    bool inStar = false;
    // Across the passport's row of stars, inside its card (the ground may be yellow too).
    for (int x = w * 69 / 100; x < w * 81 / 100; ++x) {
        bool gold = false;
        for (int y = h * 37 / 100; y < h * 45 / 100 && !gold; y += 2) gold = Near(t.GetPixel(x, y), 1.0f, 0.88f, 0.39f);
        stars += gold && !inStar;
        inStar = gold;
    }
    EXPECT_EQ(stars, 3) << "gold stars in the passport";
}

// The finish screen at its end: the stats panel's green "continue" and orange "exit" buttons
// side by side along the bottom, drawn with their pictures (not white boxes).
void ExpectFinishButtons(const engine::Texture2D& t) {
    ASSERT_GT(t.width(), 0);
    const int w = t.width(), h = t.height();
    int green = 0, orange = 0, white = 0, total = 0;
    for (int y = 0; y < h * 20 / 100; y += 2)
        for (int x = w * 30 / 100; x < w * 70 / 100; x += 2, ++total) {
            const engine::Color c = t.GetPixel(x, y);
            if (Near(c, 0.0f, 0.835f, 0.576f, 0.3f)) green += x < w / 2 ? 1 : -1000;
            if (Near(c, 1.0f, 0.294f, 0.0f, 0.3f)) orange += x > w / 2 ? 1 : -1000;
            white += Near(c, 1.0f, 1.0f, 1.0f, 0.1f);
        }
    EXPECT_GT(green, total / 20) << "no green continue button on the left";
    EXPECT_GT(orange, total / 20) << "no orange exit button on the right";
    EXPECT_LT(white, total * 3 / 4) << "the bottom is a white box";
}

// Each tile is tapped where it shows (a tree or a citizen may stand on its middle), and the
// next tap waits until the companion stands on it.
TEST_F(PortalGameRoadTest, HeadlessTapsWalkTheCompanionIntoAPortalAndThroughItsGame) {
    ExpectRoad(Play());
    ExpectGameCanvas(Shot("game.png"));
    ExpectFinishStars(Shot("stars.png"));
    ExpectFinishButtons(Shot("finish.png"));
}

// From the houses menu, a tap on the top bar's language button opens its pop-up of the
// child's two languages (its first choice is there to be tapped, and is), on a tablet's
// window and on a wide one.
constexpr const char* kLanguageRoad = R"(timeout 30
expect scene MenuHouses
wait 2
tap ButtonLanguage
wait 1
shot languages.png
timeout 5
tap WindowsLanguages/LangMain
quit
)";

TEST_F(PortalGameRoadTest, InAWindowTheLanguageButtonOpensItsPopUpOnATabletAndAWideScreen) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    for (const char* size : {"1280x800", "2560x1080"}) {
        SCOPED_TRACE(size);
        const testsupport::GameRunResult r =
            run.Play(kLanguageRoad, {"--seed", seed, "--scene", "MenuHouses", "--size", size});
        ASSERT_EQ(r.status, 0) << r.output;
        const engine::Texture2D shot = Shot("languages.png");
        EXPECT_EQ(std::to_string(shot.width()) + "x" + std::to_string(shot.height()), size);
    }
}

// The game time a step of the run started at ("step: line N (WHAT) at T s"); -1 when none.
float StepStart(const std::string& output, const std::string& what) {
    const size_t at = output.find("(" + what + ") at ");
    return at == std::string::npos ? -1.0f : std::stof(output.substr(at + what.size() + 6));
}

// A sound's loudness every 10 ms, its channels mixed.
std::vector<float> Loudness(const engine::AudioClip& clip) {
    std::vector<float> data(static_cast<size_t>(clip.samples) * clip.channels);
    clip.GetData(data, 0);
    const int block = clip.frequency / 100;
    std::vector<float> out;
    for (size_t start = 0; start + block * clip.channels <= data.size(); start += block * clip.channels) {
        double sum = 0.0;
        for (size_t i = start; i < start + block * clip.channels; ++i) sum += data[i] * data[i];
        out.push_back(static_cast<float>(std::sqrt(sum / (block * clip.channels))));
    }
    return out;
}

// How closely the loudness of `heard` from block `at` follows `clip`'s (1: the same shape).
float Likeness(const std::vector<float>& heard, size_t at, const std::vector<float>& clip) {
    if (at + clip.size() > heard.size() || clip.size() < 2) return 0.0f;
    double ma = 0, mb = 0;
    for (size_t i = 0; i < clip.size(); ++i) ma += heard[at + i], mb += clip[i];
    ma /= clip.size(), mb /= clip.size();
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < clip.size(); ++i) {
        const double a = heard[at + i] - ma, b = clip[i] - mb;
        ab += a * b, aa += a * a, bb += b * b;
    }
    return aa > 0 && bb > 0 ? static_cast<float>(ab / std::sqrt(aa * bb)) : 0.0f;
}

engine::AudioClipPtr ReadWav(const std::string& path) {
    const auto bytes = engine::ReadFile(path);
    return bytes ? engine::DecodeAudioClip(path, *bytes) : nullptr;
}

// The same walk in a window, its mixed sound written to a file: the game's canvas is drawn,
// and the right answer's clip is heard just after the right button is tapped.
TEST_F(PortalGameRoadTest, InAWindowTheWalkIsDrawnAndTheRightAnswerIsHeard) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const std::string wav = folder.path() + "/heard.wav";
    const testsupport::GameRunResult r = Play({"--sound-file", wav});
    ExpectRoad(r);
    EXPECT_EQ(r.output.find("running headless"), std::string::npos) << "the game ran without its window";
    ExpectGameCanvas(Shot("game.png"));
    ExpectFinishStars(Shot("stars.png"));
    ExpectFinishButtons(Shot("finish.png"));

    const float tapped = StepStart(r.output, "tap Option0/Right");
    ASSERT_GT(tapped, 0.0f) << r.output;
    const engine::AudioClipPtr heard = ReadWav(wav);
    const engine::AudioClipPtr right =
        ReadWav(std::string(VANDORIA_SOURCE_RESOURCES) + "/Companion/Sounds/Effects/success.wav");
    const engine::AudioClipPtr wrong =
        ReadWav(std::string(VANDORIA_SOURCE_RESOURCES) + "/Companion/Sounds/Effects/wrong.wav");
    ASSERT_TRUE(heard && right && wrong);
    const std::vector<float> loud = Loudness(*heard), rightShape = Loudness(*right), wrongShape = Loudness(*wrong);
    // Within the second after the tap (its press lasts a few frames), the clip's shape, loud.
    float best = 0.0f, bestWrong = 0.0f, peak = 0.0f;
    const size_t from = static_cast<size_t>(tapped * 100.0f);
    for (size_t at = from; at < from + 100 && at < loud.size(); ++at) {
        best = std::max(best, Likeness(loud, at, rightShape));
        bestWrong = std::max(bestWrong, Likeness(loud, at, wrongShape));
        peak = std::max(peak, loud[at]);
    }
    EXPECT_GT(peak, 0.02f) << "silence after the right answer at " << tapped << " s";
    EXPECT_GT(best, 0.8f) << "the right clip is not heard after " << tapped << " s";
    EXPECT_GT(best, bestWrong) << "it sounds more like the wrong clip";
}

TEST_F(GameRoadTest, AnUnmetExpectationFailsTheRunWithItsLine) {
    const testsupport::GameRunResult r = run.Play("timeout 3\nexpect scene World\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("script failed: line 2 (expect scene World): not met within 3 s"), std::string::npos)
        << r.output;
}

#endif

}  // namespace
