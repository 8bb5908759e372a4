/*
 * Checks that a bundle manager in the scene swaps a game's own folders for a language path and the
 * root, while the second list of folders stays at the end either way.
 */
#include "activity/rounds/RoundLocator.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class RoundLocatorTest : public testsupport::EngineTest {};

TEST_F(RoundLocatorTest, TheBundleManagerDecidesBetweenTheBundlesAndTheGamesOwnFolders) {
    struct Case {
        bool withManager;
        LANGUAGE lang;
        std::vector<std::string> domain;
    };
    const Case cases[] = {
        {false,
         LANGUAGE::ES,
         {"AssetBundle/PK3_MLN_SN10/", "AssetBundle/Numbers/Sounds/ES/", "AssetBundle/Experiences/Models/"}},
        {true, LANGUAGE::EN, {"/EN/", "/", "AssetBundle/Experiences/Models/"}},
        {true, LANGUAGE::AR, {"/AR/", "/", "AssetBundle/Experiences/Models/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.domain.front());
        // Set before Build, because Lang() reads it while the folder list is put together.
        DataManager::lang = c.lang;
        engine::GameObject* ab = nullptr;
        if (c.withManager) ab = engine::GameObject::Create("ABManager");
        if (ab) ab->AddComponent<ABManager>();
        // The earlier domain must vanish: Build replaces what the locator held.
        VFS vfs("left over");
        RoundLocator::Build(vfs,
                            {"AssetBundle/PK3_MLN_SN10/", "AssetBundle/Numbers/Sounds/" + RoundLocator::Lang() + "/"},
                            {"AssetBundle/Experiences/Models/"});
        EXPECT_EQ(vfs.useAB, c.withManager);
        EXPECT_EQ(vfs.domain, c.domain);
        // Destroyed at once, since no frame runs between cases and the old manager would still be
        // there for the next.
        if (ab) engine::DestroyImmediate(ab);
    }
}

}  // namespace
}  // namespace vandoria
