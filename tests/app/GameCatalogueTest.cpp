// The activity catalogue and the game families' tables agree: every code has a registered
// builder and a bundle-set file, and every registered game is in the catalogue; the codes not
// built yet are on the allow-list beside this test, which may only shrink.
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "activity/host/ActivityManager.h"
#include "app/BuildList.h"
#include "support/EngineFixture.h"
#include "support/activity/TestGame.h"

namespace vandoria {
namespace {

// One code a line; empty lines and lines starting with '#' are skipped. A missing file is recorded
// as a failure but still gives an empty set, so the caller goes on and every unbuilt code is then
// reported as well.
std::set<std::string> AllowList() {
    std::set<std::string> out;
    std::ifstream in(std::string(VANDORIA_SOURCE_DIR) + "/tests/app/GameCatalogueAllowList.txt");
    EXPECT_TRUE(in) << "the allow-list file is missing";
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.insert(line);
    return out;
}

// The catalogue's activity codes: each intelligence's list without its story, then the pet
// challenges.
std::vector<std::string> CatalogueCodes() {
    // The lists are read from a live component, so this needs the engine fixture running.
    auto* host = engine::GameObject::Create("ActivityManager")->AddComponent<ActivityManager>();
    // All stories are gathered before any list is walked, so a code that is a story under one key
    // is left out under every key.
    std::set<std::string> stories;
    for (const auto& [key, list] : host->storiesIndex) stories.insert(list.begin(), list.end());
    std::vector<std::string> codes;
    for (const auto& [key, list] : host->pkActivities)
        for (const auto& code : list)
            if (!stories.count(code)) codes.push_back(code);
    codes.insert(codes.end(), host->petChallenges.begin(), host->petChallenges.end());
    return codes;
}

// Only whether the name resolves is asked; the content of the JSON is not looked at here.
bool HasBundleSet(const std::string& code) {
    return engine::Resources::Resolve("_AssetsBundlesIndex/" + code + ".json").has_value();
}

// Gives one message per disagreement, and an empty list when all agree. The order is fixed:
// catalogue codes in catalogue order, then games outside the catalogue, then allow-list entries
// outside it. The cases below compare the whole list, so both wording and order matter.
std::vector<std::string> Problems(const std::vector<std::string>& codes, const std::vector<std::string>& games,
                                  const std::set<std::string>& allowed) {
    std::vector<std::string> out;
    const std::set<std::string> registered(games.begin(), games.end());
    const std::set<std::string> catalogue(codes.begin(), codes.end());
    for (const auto& code : codes) {
        // An allowed code skips the builder and bundle-set checks, since its game is not built
        // yet; being registered is the one thing reported about it.
        if (allowed.count(code)) {
            if (registered.count(code)) out.push_back(code + " is registered: take it off the allow-list");
            continue;
        }
        if (!registered.count(code)) out.push_back(code + " has no registered builder");
        if (!HasBundleSet(code)) out.push_back(code + " has no bundle-set file");
    }
    for (const auto& game : games)
        if (!catalogue.count(game)) out.push_back(game + " is registered but not in the catalogue");
    // A code that has left the catalogue must leave the allow-list too, or the list would keep
    // entries that excuse nothing.
    for (const auto& code : allowed)
        if (!catalogue.count(code)) out.push_back(code + " is on the allow-list but not in the catalogue");
    return out;
}

std::vector<std::string> Names(const engine::SceneTable& table) {
    std::vector<std::string> out;
    for (const auto& scene : table) out.push_back(scene.name);
    return out;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

class GameCatalogueTest : public testsupport::EngineTest {};

TEST_F(GameCatalogueTest, TheFamilyTablesAgreeWithTheCatalogue) {
    // Fills the registry that the loop below asks; GameScenes gives the table to compare with it.
    RegisterScenes();
    const engine::SceneTable games = GameScenes();
    for (const auto& scene : games) EXPECT_TRUE(engine::SceneRegistry::Has(scene.name)) << scene.name;
    const auto problems = Problems(CatalogueCodes(), Names(games), AllowList());
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(GameCatalogueTest, ARegisteredTestGameTakesItsCodeOffTheList) {
    const std::vector<std::string> codes = CatalogueCodes();
    // The test game's code as if its game were not built yet.
    std::set<std::string> allowed = AllowList();
    allowed.insert(activitysupport::TEST_GAME);
    // The same list without the test game's code, so the two sets differ in that code alone.
    std::set<std::string> built = allowed;
    built.erase(activitysupport::TEST_GAME);
    // The catalogue with the test free game in it, registered but with no bundle set.
    std::vector<std::string> withFree = codes;
    withFree.push_back(activitysupport::TEST_FREE_GAME);
    struct Case {
        const char* what;
        std::vector<std::string> games;
        const std::set<std::string>* allowList;
        std::vector<std::string> problems;
        // Null means the real catalogue; only the free game's case brings its own.
        const std::vector<std::string>* catalogue = nullptr;
    };
    // In the third case PK3_LLK_DRP is in the catalogue but neither allowed nor registered, which
    // gives exactly one message. That also relies on its bundle-set file being there, as a missing
    // file would add a second.
    const Case cases[] = {
        {"registered and still allowed",
         {activitysupport::TEST_GAME},
         &allowed,
         {"PK3_LLK_DRP is registered: take it off the allow-list"}},
        {"registered and off the list", {activitysupport::TEST_GAME}, &built, {}},
        {"off the list without a builder", {}, &built, {"PK3_LLK_DRP has no registered builder"}},
        {"off the list without a bundle set",
         {activitysupport::TEST_FREE_GAME},
         &allowed,
         {"K5_GME_TST has no bundle-set file"},
         &withFree},
        {"a game outside the catalogue",
         {"XX_TEST_GAME"},
         &allowed,
         {"XX_TEST_GAME is registered but not in the catalogue"}},
    };
    // The games already built are registered in every case.
    std::vector<std::string> real;
    // Every code off the allow-list counts as built, except the two test games. With these
    // registered, the only problem left in a case is the one its own row brings in.
    for (const auto& code : codes)
        if (!allowed.count(code) && code != activitysupport::TEST_GAME && code != activitysupport::TEST_FREE_GAME)
            real.push_back(code);
    for (const Case& c : cases) {
        std::vector<std::string> games = real;
        games.insert(games.end(), c.games.begin(), c.games.end());
        EXPECT_EQ(Problems(c.catalogue ? *c.catalogue : codes, games, *c.allowList), c.problems) << c.what;
    }

    // The registered test game's scene opens by its code.
    activitysupport::RegisterTestGames();
    engine::SceneManager::LoadScene(activitysupport::TEST_GAME);
    Frames(2);
    EXPECT_TRUE(engine::FindObjectOfType<activitysupport::TestGame>());
}

}  // namespace
}  // namespace vandoria
