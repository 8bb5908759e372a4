// The child's dressed companion in the game's window on an X server: the World's companion
// in the child's colour wears what its avatar profile holds (a white chef's hat on its head,
// a red lifesaver round its waist), seen from behind by the follow camera. Driven by a road
// script from the houses menu, as a seeded family.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

// The seeded look follows the child to the id the back end gives it at login.
constexpr const char* kSeed =
    R"({"account": "ana@mail.com", "password": "pw-secret-1", "language": "EN",
 "children": [{"childId": 1, "name": "Luis", "age": 5, "colorAvatar": "FF8800"}],
 "avatar": ["cc_accessory_body_hat_chef", "cc_accessory_body_lifesaver"]})";

constexpr const char* kRoad = R"(timeout 40
expect scene MenuHouses
wait 2
tap ButtonPlay
expect scene World
wait 10
shot dressed.png
quit
)";

// The child's orange (#FF8800) lit and shaded; the hat's white; the lifesaver's red (#FF4953).
bool Orange(const engine::Color& c) { return c.r > 0.55f && c.g > 0.3f * c.r && c.g < 0.75f * c.r && c.b < 0.25f; }
bool White(const engine::Color& c) { return std::min({c.r, c.g, c.b}) > 0.72f && c.r - c.b < 0.12f; }
bool Red(const engine::Color& c) { return c.r > 0.5f && c.r > c.g + 0.3f && c.b > c.g - 0.05f && c.b > 0.12f; }

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
};

template <class Pred>
Box Find(const engine::Texture2D& t, int x0, int y0, int x1, int y1, Pred pred) {
    Box b;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pred(t.GetPixel(x, y))) {
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
                ++b.count;
            }
    return b;
}

// Of a search's rows, the run around its fullest row that holds the colour on every row, found
// again in that band: something of a like colour beyond a gap (a coin's shaded rim on the
// platform below the companion) does not stretch the box.
template <class Pred>
Box FindBand(const engine::Texture2D& t, int x0, int y0, int x1, int y1, Pred pred) {
    std::vector<int> rows(static_cast<size_t>(std::max(0, y1 - y0)), 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) rows[static_cast<size_t>(y - y0)] += pred(t.GetPixel(x, y)) ? 1 : 0;
    if (rows.empty()) return {};
    const int fullest = static_cast<int>(std::max_element(rows.begin(), rows.end()) - rows.begin());
    int lo = fullest, hi = fullest;
    while (lo > 0 && rows[static_cast<size_t>(lo - 1)] > 0) --lo;
    while (hi + 1 < static_cast<int>(rows.size()) && rows[static_cast<size_t>(hi + 1)] > 0) ++hi;
    return Find(t, x0, y0 + lo, x1, y0 + hi + 1, pred);
}

TEST(DressedCompanionRoadTest, InAWindowTheWorldsCompanionWearsTheChildsSavedLook) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    std::string error;
    ASSERT_TRUE(backend.Start(&error)) << error;
    const testsupport::BackendReply known = backend.Seed(nlohmann::json::parse(
        R"({"account": {"email": "ana@mail.com"}, "password": "pw-secret-1",
            "children": [{"name": "Luis", "age": 5, "colorAvatar": "FF8800"}]})"));
    ASSERT_EQ(known.status, 200) << known.body;
    testsupport::GameRun run;
    run.executable = VANDORIA_EXECUTABLE;
    run.dataFolder = folder.path() + "/data";
    run.display = x.display;
    run.KeepShotsBeside("DressedCompanionRoadTest");
    run.environment = backend.GameEnvironment();
    const std::string seed = folder.path() + "/seed.json";
    ASSERT_TRUE(engine::WriteFileAtomic(seed, kSeed));

    const testsupport::GameRunResult r = run.Play(kRoad, {"--seed", seed, "--scene", "MenuHouses"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("unknown accessory"), std::string::npos) << "every saved accessory is worn";
    engine::Texture2D shot = run.Shot("dressed.png");
    ASSERT_GT(shot.width(), 0) << "no world shot";
    const int w = shot.width(), h = shot.height();

    // The follow camera keeps the companion in the middle: its body in the child's orange.
    const Box body = FindBand(shot, w * 35 / 100, h * 25 / 100, w * 65 / 100, h * 75 / 100, Orange);
    // (It faces the camera: its eyes and mouth take part of its front.)
    ASSERT_GT(body.count, w * h / 500) << "no orange companion in the middle of the world";
    const int tall = body.y1 - body.y0;
    const int wide = body.x1 - body.x0;
    // The hat: white right above the body's top (rows count from the bottom), over its width;
    // the bare companion shows a few white pixels there, the hat fills a quarter of the box.
    const Box hat = Find(shot, body.x0, body.y1 - tall / 8, body.x1 + 1, std::min(h, body.y1 + tall), White);
    EXPECT_GT(hat.count, wide * tall / 4) << "no white hat on the companion's head";
    EXPECT_GT(hat.y1, body.y1 + tall / 3) << "the hat does not rise above the head";
    // The lifesaver: red across the lower half of the body, wider than the body's middle.
    const Box ring = Find(shot, body.x0 - tall / 4, body.y0 - tall / 8, body.x1 + tall / 4, body.y0 + tall / 2, Red);
    EXPECT_GT(ring.count, wide * tall / 8) << "no lifesaver round the companion";
    EXPECT_GT(ring.x1 - ring.x0, wide) << "the lifesaver is not round the body";
}

#endif

}  // namespace
