// The houses menu and the World as a child first sees them, in the game's window on an X
// server: the menu's house models on their house's colour, turned by a tap; the companion in
// the middle of the World's frame in the child's colour (its limbs in their blue) showing its
// face, standing on green lands, with a portal in the world's colour and props around it.
// Driven by road scripts from the houses menu, as a seeded family.
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

constexpr const char* kSeed =
    R"({"account": "ana@mail.com", "password": "pw-secret-1", "language": "EN",
 "children": [{"childId": 1, "name": "Luis", "age": 5, "colorAvatar": "FF8800"}]})";

constexpr const char* kWorldRoad = R"(timeout 40
expect scene MenuHouses
wait 2
tap ButtonPlay
expect scene World
wait 10
shot world.png
quit
)";

// A share of a region's pixels and the number of distinct colours in it.
struct Region {
    float share = 0.0f;
    size_t colours = 0;
};

template <class Pred>
Region Measure(const engine::Texture2D& t, float x0, float y0, float x1, float y1, Pred pred) {
    Region r;
    std::set<int> colours;
    int hit = 0, total = 0;
    for (int y = static_cast<int>(t.height() * y0); y < static_cast<int>(t.height() * y1); y += 2)
        for (int x = static_cast<int>(t.width() * x0); x < static_cast<int>(t.width() * x1); x += 2) {
            const engine::Color c = t.GetPixel(x, y);
            colours.insert(static_cast<int>(c.r * 7) * 64 + static_cast<int>(c.g * 7) * 8 + static_cast<int>(c.b * 7));
            hit += pred(c);
            ++total;
        }
    r.share = total ? static_cast<float>(hit) / total : 0.0f;
    r.colours = colours.size();
    return r;
}

// The companion: its body in the child's orange (#FF8800), its limbs in their blue, lit from
// the upper left.
bool CompanionColour(const engine::Color& c) {
    const bool orange = c.r > 0.55f && c.r > c.g + 0.15f && c.g > c.b + 0.1f;
    const bool blue = c.b > 0.45f && c.b > c.r + 0.2f && c.b > c.g + 0.05f;
    return orange || blue;
}
constexpr const char* kHousesRoad = R"(timeout 40
expect scene MenuHouses
wait 3
shot houses-lin.png
tap House_MAT
wait 3
shot houses-mat.png
quit
)";

bool Grass(const engine::Color& c) { return c.g > 0.45f && c.g > c.r + 0.1f && c.g > c.b + 0.1f; }
// The companion's pupils and mouth, seen only from the front.
bool FaceDark(const engine::Color& c) { return c.r < 0.35f && c.g < 0.35f && c.b < 0.4f; }
// The linguistic world's red, as its portals wear it.
bool LinguisticRed(const engine::Color& c) { return c.r > 0.7f && c.g < 0.5f && c.b < 0.5f; }

float Hue(const engine::Color& c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    if (d < 1e-4f) return 0.0f;
    float h = hi == c.r ? std::fmod((c.g - c.b) / d, 6.0f) : hi == c.g ? (c.b - c.r) / d + 2.0f : (c.r - c.g) / d + 4.0f;
    h *= 60.0f;
    return h < 0.0f ? h + 360.0f : h;
}

TEST(WorldLookRoadTest, InAWindowTheWorldShowsTheCompanionOnItsLands) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    std::string error;
    ASSERT_TRUE(backend.Start(&error)) << error;
    // The back end knows the family too, so the coins the companion picks up are taken.
    const testsupport::BackendReply known = backend.Seed(nlohmann::json::parse(
        R"({"account": {"email": "ana@mail.com"}, "password": "pw-secret-1",
            "children": [{"name": "Luis", "age": 5, "colorAvatar": "FF8800"}]})"));
    ASSERT_EQ(known.status, 200) << known.body;
    testsupport::GameRun run;
    run.executable = VANDORIA_EXECUTABLE;
    run.dataFolder = folder.path() + "/data";
    run.display = x.display;
    run.KeepShotsBeside("WorldLookRoadTest");
    run.environment = backend.GameEnvironment();
    const std::string seed = folder.path() + "/seed.json";
    ASSERT_TRUE(engine::WriteFileAtomic(seed, kSeed));

    const testsupport::GameRunResult r = run.Play(kWorldRoad, {"--seed", seed, "--scene", "MenuHouses"});
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Texture2D shot = run.Shot("world.png");
    ASSERT_GT(shot.width(), 0) << "no world shot";

    // The follow camera keeps the companion in the middle: its colours fill much of that box
    // (a fifth or more while the zoom intro still glides in; nothing of it without a model).
    const Region middle = Measure(shot, 0.45f, 0.40f, 0.55f, 0.55f, CompanionColour);
    EXPECT_GT(middle.share, 0.2f) << "the companion is not drawn in the middle of the world";
    EXPECT_GE(middle.colours, 2u) << "the companion is one flat colour";
    // It shows its face: dark pupils and mouth on its head (from behind, a plain blue back).
    EXPECT_GT(Measure(shot, 0.46f, 0.44f, 0.54f, 0.54f, FaceDark).share, 0.015f) << "the companion shows its back";
    // The hourglass portal left of the start stands in the world's red.
    EXPECT_GT(Measure(shot, 0.03f, 0.4f, 0.22f, 0.75f, LinguisticRed).share, 0.15f) << "no portal in the world's colour";
    // Around it, green lands with other things on them (trees, portals, props, marks).
    const Region lands = Measure(shot, 0.05f, 0.15f, 0.95f, 0.9f, Grass);
    EXPECT_GT(lands.share, 0.3f) << "no grass around the companion";
    EXPECT_GT(lands.colours, 6u) << "the lands hold nothing but grass";
}

bool Near(const engine::Color& c, const engine::Color& to, float within) {
    return std::fabs(c.r - to.r) + std::fabs(c.g - to.g) + std::fabs(c.b - to.b) < within;
}

TEST(WorldLookRoadTest, InAWindowTheHousesMenuShowsItsHouseModelsOnTheirColours) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    testsupport::TempDir folder;
    testsupport::GameRun run;
    run.executable = VANDORIA_EXECUTABLE;
    run.dataFolder = folder.path() + "/data";
    run.display = x.display;
    run.KeepShotsBeside("WorldLookRoadTest");
    const std::string seed = folder.path() + "/seed.json";
    ASSERT_TRUE(engine::WriteFileAtomic(seed, kSeed));
    const testsupport::GameRunResult r = run.Play(kHousesRoad, {"--seed", seed, "--scene", "MenuHouses"});
    ASSERT_EQ(r.status, 0) << r.output;

    const struct {
        const char* shot;
        engine::Color house;
    } cases[] = {{"houses-lin.png", engine::Color::FromBytes(0xFF, 0x49, 0x53)},
                 {"houses-mat.png", engine::Color::FromBytes(0xF6, 0xC6, 0x00)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        engine::Texture2D shot = run.Shot(c.shot);
        ASSERT_GT(shot.width(), 0);
        const auto background = [&](const engine::Color& p) { return Near(p, c.house, 0.2f); };
        // The sky left of the swipe hint, under the houses, is the centre house's colour.
        EXPECT_GT(Measure(shot, 0.05f, 0.68f, 0.35f, 0.76f, background).share, 0.8f) << "not the house's colour";
        // The centre house: a model of several shades over a good part of its box, its light
        // walls a tint of the house's colour (none of the old flat white squares).
        const Region house = Measure(shot, 0.44f, 0.36f, 0.56f, 0.56f, [&](const engine::Color& p) {
            return !background(p);
        });
        EXPECT_GT(house.share, 0.4f) << "no house drawn in the middle";
        EXPECT_GE(house.colours, 4u) << "the house is flat";
        const float lightness = c.house.r + c.house.g + c.house.b;
        const Region walls = Measure(shot, 0.44f, 0.36f, 0.56f, 0.56f, [&](const engine::Color& p) {
            const float turn = std::fabs(Hue(p) - Hue(c.house));
            return p.r + p.g + p.b > lightness + 0.15f && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 0.1f &&
                   std::min(turn, 360.0f - turn) < 25.0f;
        });
        EXPECT_GT(walls.share, 0.1f) << "no light walls of the house's colour";
    }
}

#endif

}  // namespace
