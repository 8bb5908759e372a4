// The passport in the game's executable, against the local back end: a family whose child
// finished a game twice in English starts the game, enters the world from the houses menu,
// taps the top bar's passport button and the game's played book; the stamped page shows the
// child's age line and goes after 5 s. Headless in English and Spanish, and on the X server
// for the shots of the games tab and the stamped page.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace {

constexpr const char* kPassportRoad = R"(timeout 90
expect scene MenuHouses
wait 2
tap ButtonPlay
expect scene World
expect log <worldmanager> - REFRESH WORLD
wait 2
tap ButtonPassport
expect log <analytics> = LogScreen() passport
wait 1
shot games.png
tap TabStories
wait 1
shot stories.png
tap TabGames
wait 1
tap PK3_LLV_DVU
wait 1.7
shot opening.png
wait 0.35
shot turning.png
expect log <analytics> = LogEvent() child open_passport PK3_LLV_DVU
expect log <passport> >> UIPassportConsumed - stamped
shot stamped.png
expect text AGE visible
expect log <passport> >> UIPassportConsumed - removed
quit
)";

class PassportRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
    }
    // The family on the back end, and two finished plays of PK3_LLV_DVU in English.
    void SeedFamily(const std::string& language) {
        const auto seeded = backend.Seed(nlohmann::json::parse(
            R"({"account": {"email": "ana@mail.com", "language": {"isoCode": "EN"},
                            "secondaryLanguage": {"isoCode": "ES"}},
                "password": "pw-secret-1",
                "children": [{"name": "Leo Martin", "age": 5, "colorAvatar": "FF8800"}]})"));
        ASSERT_EQ(seeded.status, 200) << seeded.body;
        const auto login =
            backend.Send("POST", "/parent/login", R"({"email":"ana@mail.com","password":"pw-secret-1"})");
        ASSERT_EQ(login.status, 200) << login.body;
        const nlohmann::json reply = login.Json();
        const std::string token = reply.value("accessToken", "");
        const long long child = reply["parent"]["children"][0].value("childId", 0LL);
        for (int i = 0; i < 2; ++i) {
            const nlohmann::json attempt = {{"child", {{"childId", child}}},
                                            {"languageIsoCode", "EN"},
                                            {"learningActivitySlug", "PK3_LLV_DVU"},
                                            {"completed", true},
                                            {"duration", 60}};
            ASSERT_EQ(backend.Send("PUT", "/attempt", attempt.dump(), token).status, 200);
        }
        seed = folder.path() + "/seed.json";
        engine::WriteFileAtomic(seed, R"({"account": "ana@mail.com", "password": "pw-secret-1", "language": ")" +
                                          language + R"(", "children": [{"childId": 1, "name": "Leo Martin",
                                          "age": 5, "colorAvatar": "FF8800"}]})");
    }
    static std::string Road(const std::string& ageLine) {
        std::string road = kPassportRoad;
        road.replace(road.find("AGE"), 3, ageLine);
        return road;
    }
    void ExpectRoad(const testsupport::GameRunResult& r) const {
        ASSERT_EQ(r.status, 0) << r.output;
        const auto at = [&](const char* line) { return r.output.find(line); };
        EXPECT_NE(at("logged in as the seed's account"), std::string::npos);
        EXPECT_NE(at("<passport> - Only Primary Language completeness: 100 // PK3_LLV_DVU"), std::string::npos)
            << "no progress in the grid";
        EXPECT_LT(at("<passport> = OpenPassportPortal() LIN PK3_LLV_DVU"), at("UIPassportConsumed - removed"));
    }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    testsupport::GameRun run;
    std::string seed;
};

TEST_F(PassportRoadTest, HeadlessInEnglishThePageSaysYrs) {
    SeedFamily("EN");
    ExpectRoad(run.Play(Road("5yrs."), {"--seed", seed}));
}

TEST_F(PassportRoadTest, HeadlessInSpanishThePageSaysAnos) {
    SeedFamily("ES");
    ExpectRoad(run.Play(Road("5 años"), {"--seed", seed}));
}

// Rows counted from the top of the picture.
engine::Color At(const engine::Texture2D& t, int x, int y) { return t.GetPixel(x, t.height() - 1 - y); }

TEST_F(PassportRoadTest, InAWindowTheGamesTabAndTheStampedPage) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    run.KeepShotsBeside("passport");
    SeedFamily("EN");
    ExpectRoad(run.Play(Road("5yrs."), {"--seed", seed, "--size", "1280x800"}));

    // The games tab: the linguistic cover of the played book, its gold stars.
    const engine::Texture2D games = run.Shot("games.png");
    ASSERT_GT(games.width(), 0);
    int cover = 0, gold = 0;
    std::set<int> colours;
    for (int py = 0; py < games.height(); py += 2)
        for (int px = 0; px < games.width(); px += 2) {
            const engine::Color c = At(games, px, py);
            cover += std::abs(c.r - 1.0f) < 0.06f && std::abs(c.g - 0.286f) < 0.06f && std::abs(c.b - 0.325f) < 0.06f;
            gold += c.r > 0.9f && std::abs(c.g - 0.88f) < 0.08f && c.b > 0.25f && c.b < 0.55f;
            colours.insert(static_cast<int>(c.r * 7) * 64 + static_cast<int>(c.g * 7) * 8 + static_cast<int>(c.b * 7));
        }
    EXPECT_GT(cover, 400) << "no linguistic cover";
    EXPECT_GT(gold, 100) << "no gold stars";
    EXPECT_GT(colours.size(), 8u);

    // The stamped page: paper, the green seal and the cover on a dark backdrop.
    const engine::Texture2D page = run.Shot("stamped.png");
    ASSERT_GT(page.width(), 0);
    int paper = 0, seal = 0;
    for (int py = 0; py < page.height(); py += 2)
        for (int px = 0; px < page.width(); px += 2) {
            const engine::Color c = At(page, px, py);
            paper += c.r > 0.95f && c.g > 0.93f && c.b > 0.85f;
            seal += c.r < 0.2f && c.g > 0.5f && c.g < 0.7f && c.b > 0.3f && c.b < 0.5f;
        }
    EXPECT_GT(paper, 5000) << "no page";
    EXPECT_GT(seal, 100) << "no seal";
}

}  // namespace
