// The parents' area in the running game, on an X server: a parent with three children opens
// the houses menu, taps the parents' button, holds the gate's answer and sees the profiles
// tab with the playing child's row framed in green.
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "parents/country/UIWindowsCountrySelector.h"
#include "parents/support/ParentsFixture.h"
#include "parents/widgets/UIChildProfileField.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

using namespace engine;
using namespace vandoria;

namespace {

#ifdef VANDORIA_EXECUTABLE

constexpr std::uint32_t kGateSeed = 20261228;
// The game's window.
constexpr int kWidth = 1280, kHeight = 720;

constexpr const char* kSeed = R"({"account": "ana@mail.com", "password": "pw-secret-1", "language": "EN",
  "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF4953"},
               {"childId": 2, "name": "Mia", "age": 7, "colorAvatar": "6C7EFF"},
               {"childId": 3, "name": "Noa", "age": 4, "colorAvatar": "F6C600"}]})";

// Where the game puts things, measured on the scenes its builders make in this process, at
// the window's size: the gate's option at `position` and the profile rows, as fractions of
// the screen (x from the left, y from the top).
class Layout : public parentstest::ParentsTest {
public:
    void TestBody() override {}
    static Vector2 Fraction(Vector2 pixels) {
        return {pixels.x / static_cast<float>(kWidth), 1.0f - pixels.y / static_cast<float>(kHeight)};
    }
    void Measure(int position) {
        Screen::SetResolution(kWidth, kHeight);
        ToMenu();
        OpenGate();
        option = Fraction(Centre(gate->uIParentAccessMatrix->options[static_cast<std::size_t>(position)].get()));
        Hold(Centre(Option(true)), 1.7f);
        RunSeconds(2.0f);
        for (auto& field : section->profiles) rows.push_back(Corners(field->transform()));
        Tap(menu->tabAccount.get());
        RunSeconds(0.3f);
        for (auto& field : section->accountFields) fields.push_back(Corners(field.get()));
        save = Corners(section->buttonSaveData.get());
        // The country window from the country line.
        Tap(section->nameCountry.get());
        RunSeconds(0.3f);
        auto* window = dynamic_cast<UIWindowsCountrySelector*>(ViewManager::instance->uIWindowsCountrySelector.get());
        countryWindow = Corners(window->rectWindows.get());
        countryContinue = Corners(window->button.get());
    }
    // Top-left and bottom-right.
    using Box = std::pair<Vector2, Vector2>;
    static Box Corners(Transform* t) {
        const Rect r = dynamic_cast<RectTransform*>(t)->GetScreenRect();
        return {Fraction({r.xMin(), r.yMax()}), Fraction({r.xMax(), r.yMin()})};
    }
    Vector2 option;
    std::vector<Box> rows, fields;
    Box save, countryWindow, countryContinue;
};

class ParentsRoadTest : public ::testing::Test {
protected:
    ParentsRoadTest() {
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        run.KeepShotsBeside(test->name());
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
        run.environment.emplace_back("VANDORIA_GATE_SEED", std::to_string(kGateSeed));
        seedFile = folder.path() + "/seed.json";
        ASSERT_TRUE(engine::WriteFileAtomic(seedFile, kSeed));
    }
    Texture2D Shot(const std::string& name) const { return run.Shot(name); }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    testsupport::GameRun run;
    std::string seedFile;
};

std::string Fixed(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

// Counts of the row's pixels by kind, inside the rectangle between two fractions.
struct Pixels {
    int green = 0, white = 0, ink = 0, face = 0;
};
Pixels Count(const Texture2D& t, Vector2 topLeft, Vector2 bottomRight) {
    Pixels p;
    for (int y = static_cast<int>(topLeft.y * t.height()); y < static_cast<int>(bottomRight.y * t.height()); ++y)
        for (int x = static_cast<int>(topLeft.x * t.width()); x < static_cast<int>(bottomRight.x * t.width()); ++x) {
            // The shot's rows run from the top.
            const Color c = t.GetPixel(x, t.height() - 1 - y);
            const float sum = c.r + c.g + c.b;
            if (c.g > 0.7f && c.r < 0.3f && c.b > 0.4f && c.b < 0.7f)
                ++p.green;
            else if (sum > 2.9f)
                ++p.white;
            else if (sum < 1.2f)
                ++p.ink;
            else
                ++p.face;
        }
    return p;
}

TEST_F(ParentsRoadTest, InAWindowTheGateOpensTheProfilesOfThreeChildrenThePlayingOneFramedGreen) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;

    std::mt19937 gen(kGateSeed);
    const UIParentAccessMatrix::Question question = UIParentAccessMatrix::Draw(gen);
    Layout layout;
    layout.Measure(question.position);
    ASSERT_EQ(layout.rows.size(), 2u) << "the fixture's account has two children";
    const std::string at = Fixed(layout.option.x) + " " + Fixed(layout.option.y);

    const std::string script =
        "timeout 30\n"
        "expect scene MenuHouses\n"
        "wait 2\n"
        "shot menu.png\n"
        "tap ButtonParentArea\n"
        "wait 1\n"
        "expect text " +
        question.text +
        " visible\n"
        "shot gate.png\n"
        "drag " +
        at + " " + at +
        // Held past the 1.5 s the gate asks, even when a slow machine's first frame of the
        // press is long.
        " 2.5\n"
        "wait 2.5\n"
        "shot held.png\n"
        "expect text Leo visible\n"
        "expect text Mia visible\n"
        "expect text Noa visible\n"
        "shot profiles.png\n"
        // The first touch after the held answer is lost in the running game (not in this
        // process): a second one takes the tab.
        "tap TabAccount\n"
        "wait 0.5\n"
        "tap TabAccount\n"
        "wait 1\n"
        "shot account.png\n"
        "expect text First name visible\n"
        "expect text ana@mail.com visible\n"
        // The country line opens the country window with the stored country chosen.
        "tap NameCountry\n"
        "wait 0.5\n"
        "expect text Where do you live? visible\n"
        "shot country.png\n"
        "tap CountryDropdown\n"
        "wait 0.5\n"
        "shot countrylist.png\n"
        "tap Option_2\n"
        "wait 0.3\n"
        "tap CountryContinue\n"
        "wait 2\n"
        "shot continued.png\n"
        "quit\n";
    const testsupport::GameRunResult r = run.Play(script, {"--seed", seedFile, "--scene", "MenuHouses"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("running headless"), std::string::npos) << "the game ran without its window";

    const Texture2D shot = Shot("profiles.png");
    ASSERT_EQ(shot.width(), kWidth);
    // The rows stand where the fixture's two stood, and a third one below at the same step.
    const float step = layout.rows[1].first.y - layout.rows[0].first.y;
    for (int i = 0; i < 3; ++i) {
        const Vector2 top = layout.rows[0].first + Vector2(0.0f, step * static_cast<float>(i));
        const Vector2 bottom = layout.rows[0].second + Vector2(0.0f, step * static_cast<float>(i));
        const Pixels p = Count(shot, top, bottom);
        EXPECT_GT(p.white, 0) << "row " << i << " has no white face";
        EXPECT_GT(p.ink, 0) << "row " << i << " has no name written";
        EXPECT_GT(p.face, 0) << "row " << i << " has no avatar or buttons";
        if (i == 0)
            EXPECT_GT(p.green, 50) << "the playing child's row is not framed green";
        else
            EXPECT_LT(p.green, 10) << "row " << i << " is framed like the playing child's";
    }

    // The account tab: five fields (three and two) with their grey frames, white faces and
    // writing, and the save button.
    const Texture2D account = Shot("account.png");
    ASSERT_EQ(layout.fields.size(), 5u);
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        const Pixels p = Count(account, layout.fields[i].first, layout.fields[i].second);
        EXPECT_GT(p.white, 0) << "field " << i << " has no face";
        EXPECT_GT(p.face + p.ink, 0) << "field " << i << " has no frame or writing";
    }
    EXPECT_LT(layout.fields[0].second.x, layout.fields[3].first.x) << "the columns overlap";
    const Pixels save = Count(account, layout.save.first, layout.save.second);
    EXPECT_GT(save.face, 0) << "the save button has no face";

    // The country window: a white panel with writing, and the continue button yellow.
    const Texture2D country = Shot("country.png");
    const Pixels panel = Count(country, layout.countryWindow.first, layout.countryWindow.second);
    EXPECT_GT(panel.white, 0) << "the country window has no face";
    EXPECT_GT(panel.ink, 0) << "the country window has no writing";
    int yellow = 0;
    const auto& [top, bottom] = layout.countryContinue;
    for (int y = static_cast<int>(top.y * country.height()); y < static_cast<int>(bottom.y * country.height()); ++y)
        for (int x = static_cast<int>(top.x * country.width()); x < static_cast<int>(bottom.x * country.width()); ++x) {
            const Color c = country.GetPixel(x, country.height() - 1 - y);
            if (c.r > 0.85f && c.g > 0.7f && c.b < 0.3f) ++yellow;
        }
    EXPECT_GT(yellow, 100) << "the continue button is not yellow for the stored country";
}

// A school's director logs in by typing, opens the teachers' area through the gate and sees
// the open course's students as cards, then taps another level and its course.
TEST_F(ParentsRoadTest, InAWindowADirectorSeesTheLevelsCoursesAndTheStudentsCards) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const nlohmann::json students = nlohmann::json::array({{{"name", "Ana Sol"}, {"age", 5}, {"colorAvatar", "FF4953"}},
                                                           {{"name", "Bruno"}, {"age", 6}, {"colorAvatar", "6C7EFF"}},
                                                           {{"name", "Ara"}, {"age", 5}, {"colorAvatar", "00D593"}},
                                                           {{"name", "Carla"}, {"age", 4}, {"colorAvatar", "F6C600"}}});
    const nlohmann::json school = {
        {"schoolId", 3},
        {"name", "Sunny"},
        {"levels",
         {{{"slug", "Kinder"},
           {"courses",
            {{{"slug", "Blue"}, {"children", students}}, {{"slug", "Red"}, {"children", nlohmann::json::array()}}}}},
          {{"slug", "First"}, {"courses", {{{"slug", "Green"}, {"children", {{{"name", "Dora"}, {"age", 7}}}}}}}}}}};
    const auto seeded = backend.Seed({{"account",
                                       {{"email", "director@school.example"},
                                        {"accessLevel", "DIRECTOR"},
                                        {"language", {{"isoCode", "EN"}}},
                                        {"school", school}}},
                                      {"password", "pw-school-1"}});
    ASSERT_EQ(seeded.status, 200) << seeded.body;

    std::mt19937 gen(kGateSeed);
    const UIParentAccessMatrix::Question question = UIParentAccessMatrix::Draw(gen);
    Layout layout;
    layout.Measure(question.position);
    const std::string at = Fixed(layout.option.x) + " " + Fixed(layout.option.y);
    const std::string script =
        "timeout 40\n"
        "tap SkipVideo\n"
        "expect scene LoginSignUpAccount\n"
        "tap ViewEntry/ButtonLogin\n"
        "tap ViewLoginForm/InputEmail\n"
        "type director@school.example\n"
        "tap ViewLoginForm/InputPassword\n"
        "type pw-school-1\n"
        "tap ViewLoginForm/ButtonLogIn\n"
        "expect scene MenuHouses\n"
        "wait 2\n"
        "tap ButtonParentArea\n"
        "wait 1\n"
        "drag " +
        at + " " + at +
        " 2.5\n"
        "wait 2.5\n"
        "shot teachers.png\n"
        "expect text Bruno visible\n"
        "expect text Kinder visible\n"
        "tap ButtonByAge\n"
        "tap ButtonByAge\n"
        "wait 0.5\n"
        "shot byage.png\n"
        "tap HeaderLevel\n"
        "wait 0.5\n"
        "shot folded.png\n"
        "quit\n";
    const testsupport::GameRunResult r = run.Play(script);
    ASSERT_EQ(r.status, 0) << r.output;
    const Texture2D shot = Shot("teachers.png");
    ASSERT_EQ(shot.width(), kWidth);
    // The cards' half of the screen holds white card faces, writing and the avatars' colours.
    const Pixels cards = Count(shot, {0.45f, 0.45f}, {0.95f, 0.95f});
    EXPECT_GT(cards.white, 1000) << "no card faces";
    EXPECT_GT(cards.ink + cards.face, 500) << "no writing or faces on the cards";
}

#endif

}  // namespace
