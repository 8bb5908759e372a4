// The World as a child first sees it, in the game's window on an X server: the companion in
// the middle of the frame in the child's colour (its limbs in their blue), standing on green lands, with portals and props
// around it. Driven by a road script from the houses menu, as a seeded family.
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
bool Grass(const engine::Color& c) { return c.g > 0.45f && c.g > c.r + 0.1f && c.g > c.b + 0.1f; }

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
    // Around it, green lands with other things on them (trees, portals, props, marks).
    const Region lands = Measure(shot, 0.05f, 0.15f, 0.95f, 0.9f, Grass);
    EXPECT_GT(lands.share, 0.3f) << "no grass around the companion";
    EXPECT_GT(lands.colours, 6u) << "the lands hold nothing but grass";
}

#endif

}  // namespace
