// The project's includes follow the layer table: lower layers never include higher ones.
#include "layering/Layering.h"

#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

// Runs on the real source tree as it is on disk when the test runs, while the other tests in this
// file build small trees of their own.
TEST(Layering, TheTreeHasNoEdgeAgainstTheTable) {
    const auto violations = layering::Check(VANDORIA_SOURCE_DIR);
    std::string all;
    // Joins every violation into one message, so a single failing run lists all the edges to mend
    // and not just the first.
    for (const auto& v : violations) all += layering::Describe(v) + "\n";
    EXPECT_TRUE(violations.empty()) << all;
}

// Engine sources name their private headers from engine/src/; nothing else may.
TEST(Layering, PrivateEngineHeadersAreForTheEngineAlone) {
    testsupport::TempDir root;
    auto write = [&](const std::string& file, const std::string& include) {
        const fs::path path = fs::path(root.path()) / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "#pragma once\n#include \"" << include << "\"\n";
    };
    // The included header is never created in this tree, and the size check at the end expects no
    // report for it, so an edge is judged by its path alone.
    write("engine/src/scene/PlayerCore.h", "engine/scene/Player.h");
    write("engine/src/scene/Player.cpp", "scene/PlayerCore.h");
    write("engine/src/ui/A.cpp", "scene/PlayerCore.h");
    // The same private include as in ui, but core lies below scene, so this one fails on module
    // order. The two files outside engine/src/ fail on the way the path is written.
    write("engine/src/core/A.cpp", "scene/PlayerCore.h");
    write("src/core/A.cpp", "scene/PlayerCore.h");
    write("tests/engine/scene/ATest.cpp", "scene/PlayerCore.h");
    std::map<std::string, std::string> reasons;
    // Keyed by file, so a file with two violations would keep just the last reason, and the map's
    // size counts files rather than violations.
    for (const auto& v : layering::Check(root.path())) reasons[v.file] = v.reason;
    // Asks with count because operator[] would insert an empty entry for an allowed file and push
    // the size checked at the end past 3.
    EXPECT_EQ(reasons.count("engine/src/scene/Player.cpp"), 0u);
    EXPECT_EQ(reasons.count("engine/src/ui/A.cpp"), 0u) << "a higher module may use a lower one's internals";
    // If the file went unreported, operator[] yields an empty string here, find returns npos and
    // the expectation fails, so no separate presence check is needed.
    EXPECT_NE(reasons["engine/src/core/A.cpp"].find("core may not include the higher module scene"), std::string::npos);
    EXPECT_NE(reasons["src/core/A.cpp"].find("root-relative"), std::string::npos);
    EXPECT_NE(reasons["tests/engine/scene/ATest.cpp"].find("root-relative"), std::string::npos);
    // Three files were reported and no others, which also clears PlayerCore.h, a file not named in
    // the expectations above.
    EXPECT_EQ(reasons.size(), 3u);
}

// One row of the table: a single file with a single project include, and the verdict expected for
// it.
struct Edge {
    const char* file;     // below the fixture root
    const char* include;  // what it includes
    const char* reason;   // "" when allowed, else part of the reason given
    // Stays last with a default, so that rows for quoted includes can leave it out.
    bool angle = false;   // written as #include <...>
};

// Adds nothing to the base; it gives the parameterized test and the table below a common suite
// name and GetParam its Edge type.
class LayeringFixture : public ::testing::TestWithParam<Edge> {};

TEST_P(LayeringFixture, ReportsExactlyTheEdgesTheTableForbids) {
    const Edge e = GetParam();
    testsupport::TempDir root;
    const fs::path file = fs::path(root.path()) / e.file;
    fs::create_directories(file.parent_path());
    // The std::string wrapper is needed because two character pointers can't be joined with +.
    const std::string include = e.angle ? "<" + std::string(e.include) + ">" : "\"" + std::string(e.include) + "\"";
    std::ofstream(file) << "#pragma once\n#include <vector>\n# include " << include << "\n";
    const auto violations = layering::Check(root.path());
    if (std::string(e.reason).empty()) {
        // The message is evaluated only when the expectation fails, so front() is never called on
        // an empty vector.
        EXPECT_TRUE(violations.empty()) << layering::Describe(violations.front());
        return;
    }
    // Must be an ASSERT: it leaves the test before violations[0] is read from an empty vector.
    // Exactly one also means that an edge breaking the table is reported once, with one reason.
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].file, e.file);
    EXPECT_EQ(violations[0].line, 3);
    EXPECT_NE(violations[0].reason.find(e.reason), std::string::npos) << violations[0].reason;
}

// Each row runs as its own test in a fresh root, numbered by its position, so a row inserted in
// the middle renumbers those after it. Rows under tests/ show that a test is held to the rules of
// the folder it mirrors: tests/core/data/ATest.cpp including activity/host/ActivityManager.h must
// give "core may not use activity", just as src/core/view/A.cpp does.
INSTANTIATE_TEST_SUITE_P(
    Table, LayeringFixture,
    ::testing::Values(
        Edge{"src/core/data/A.h", "backend/API.h", ""}, Edge{"src/core/data/A.h", "util/text/UnicodeText.h", ""},
        Edge{"src/core/data/A.h", "engine/ui/Button.h", ""},
        Edge{"src/util/text/A.h", "core/data/DataManager.h", "util may not use core"},
        Edge{"src/backend/records/A.h", "backend/API.h", "records may not use backend"},
        Edge{"src/core/view/A.cpp", "activity/host/ActivityManager.h", "core may not use activity"},
        Edge{"src/world/A.h", "companion/C.h", ""}, Edge{"src/startup/A.h", "world/W.h", "startup may not use world"},
        Edge{"src/parents/gate/A.h", "ui/houses/UIMenuHouses.h", ""},
        Edge{"src/parents/A.cpp", "activity/host/ActivityManager.h", "parents may not use activity"},
        Edge{"src/ui/houses/A.cpp", "parents/gate/UIParentsAccess.h", "ui may not use parents"},
        Edge{"src/games/llk/PK3_A/A.h", "games/llk/common/C.h", ""},
        Edge{"src/games/llk/PK3_A/A.h", "games/llk/PK3_B/B.h", "another game's folder"},
        Edge{"src/games/llk/PK3_A/A.h", "games/mat/common/C.h", "another family"},
        Edge{"src/games/llk/PK3_A/A.h", "world/W.h", "games may not use world"}, Edge{"src/pet/A.h", "widgets/W.h", ""},
        Edge{"src/app/BuildList.cpp", "games/llk/LlkGames.h", ""},
        Edge{"src/core/A.h", "app/Wiring.h", "only the executable"},
        Edge{"src/core/A.h", "engine/present/Window.h", "presenter"},
        Edge{"src/app/main.cpp", "engine/present/Window.h", ""}, Edge{"src/core/A.h", "DataManager.h", "root-relative"},
        Edge{"src/core/A.h", "support/EngineFixture.h", "for tests"},
        Edge{"engine/src/scene/Player.cpp", "engine/net/WebRequest.h", "scene may not include the higher module net"},
        Edge{"engine/include/engine/ui/A.h", "engine/render/Camera.h", ""},
        Edge{"engine/include/engine/audio/A.h", "engine/input/Input.h", ""},
        Edge{"engine/src/core/A.cpp", "core/data/DataManager.h", "only the engine"},
        Edge{"engine/src/ui/A.cpp", "engine/Engine.h", "umbrella"},
        Edge{"tests/engine/ui/ATest.cpp", "support/EngineFixture.h", ""},
        Edge{"tests/engine/ui/ATest.cpp", "core/data/DataManager.h", "only the engine"},
        Edge{"tests/core/data/ATest.cpp", "activity/host/ActivityManager.h", "core may not use activity"},
        Edge{"tests/support/activity/A.h", "activity/rounds/RoundFlow.h", ""},
        Edge{"tests/support/activity/A.h", "core/support/DataStoreFixture.h", ""},
        Edge{"tests/support/activity/A.h", "world/W.h", "activity may not use world"},
        Edge{"tests/support/A.h", "activity/rounds/RoundFlow.h", "may use only the engine"},
        Edge{"tests/games/letters/ATest.cpp", "support/activity/TestGame.h", ""},
        Edge{"tests/games/letters/ATest.cpp", "games/letters/LettersGames.h", ""},
        Edge{"tests/games/letters/ATest.cpp", "games/logic/LogicGames.h", "another family"},
        Edge{"tools/pack/main.cpp", "util/text/TextUtils.h", "only the engine"},
        Edge{"tools/pack/main.cpp", "tools/pack/Packer.h", ""},
        Edge{"tools/pack/main.cpp", "tools/other/Other.h", "a tool's headers are for that tool"},
        Edge{"src/core/A.h", "tools/pack/Packer.h", "a tool's headers are for that tool"},
        Edge{"tests/present/ATest.cpp", "engine/present/Presenter.h", ""},
        Edge{"tests/present/ATest.cpp", "present/PresentScene.h", ""},
        Edge{"tests/present/ATest.cpp", "core/data/DataManager.h", "only the engine"},
        Edge{"tests/engine/ui/ATest.cpp", "engine/present/Presenter.h", "presenter"},
        Edge{"bench/PresentBench.cpp", "engine/present/Presenter.h", ""},
        Edge{"engine/src/ui/A.cpp", "engine/present/Presenter.h", "presenter"},
        // Every C and C++ extension, and angle includes that name a folder of the tree.
        Edge{"src/core/A.hpp", "activity/host/ActivityManager.h", "core may not use activity"},
        Edge{"src/core/A.cc", "activity/host/ActivityManager.h", "core may not use activity"},
        Edge{"src/core/A.inl", "activity/host/ActivityManager.h", "core may not use activity"},
        Edge{"src/util/A.c", "core/data/DataManager.h", "util may not use core"},
        Edge{"src/core/A.cpp", "activity/host/ActivityManager.h", "core may not use activity", true},
        Edge{"engine/src/scene/A.cpp", "engine/net/WebRequest.h", "higher module net", true},
        Edge{"src/core/A.cpp", "gtest/gtest.h", "", true}, Edge{"src/core/A.cpp", "nlohmann/json.hpp", "", true}));

// The CMake targets' declared dependencies follow the same table, and a library declares what
// its files include.
TEST(Layering, TargetDependenciesFollowTheTable) {
    testsupport::TempDir root;
    auto write = [&](const std::string& file, const std::string& text) {
        const fs::path path = fs::path(root.path()) / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    write("src/CMakeLists.txt",
          "vandoria_library(vandoria_util util DEPS engine PRIVATE_DEPS PkgConfig::ICU)\n"
          "vandoria_library(vandoria_records backend/records DEPS vandoria_util)\n"
          "vandoria_library(vandoria_core core DEPS vandoria_records # the records are enough?\n"
          "  PRIVATE_DEPS vandoria_activity)\n"
          "vandoria_library(vandoria_ui ui DEPS vandoria_util)\n"
          "vandoria_library(vandoria_activity activity DEPS vandoria_ui)\n"
          "target_link_libraries(vandoria_ui PUBLIC engine_present)\n"
          "add_executable(vandoria main.cpp)\n"
          "target_link_libraries(vandoria PRIVATE vandoria_activity engine_present)\n");
    // A test target is judged by the folder it names, so test_ui may link vandoria_ui but not
    // vandoria_activity.
    write("tests/CMakeLists.txt",
          "vandoria_test(test_util util LINKS vandoria_util)\n"
          "vandoria_test(test_ui ui LINKS vandoria_ui vandoria_activity)\n");
    // vandoria_ui declares vandoria_util but not vandoria_core, so the second include is the one
    // reported as an undeclared dependency.
    write("src/ui/A.cpp", "#include \"util/U.h\"\n#include \"core/data/D.h\"\n");
    // An angle include that names a folder of the tree counts as well; vandoria_activity declares
    // vandoria_ui, so nothing is expected here.
    write("src/activity/A.cpp", "#include <ui/U.h>\n");
    std::map<std::string, std::string> found;  // "target -> dependency" -> described
    // Plain include violations have an empty target and are dropped, leaving those that concern
    // targets.
    for (const auto& v : layering::Check(root.path()))
        if (!v.target.empty()) found[v.target + " -> " + v.include] = layering::Describe(v);
    // The values are parts of the full description. The last one names the including source file,
    // because an undeclared dependency has no CMake line to point to.
    const std::map<std::string, std::string> expected = {
        {"vandoria_core -> vandoria_activity",
         "src/CMakeLists.txt:3: target vandoria_core depends on "
         "\"vandoria_activity\": core may not use activity"},
        {"vandoria_ui -> engine_present", "src/CMakeLists.txt:7: target vandoria_ui depends on \"engine_present\""},
        {"test_ui -> vandoria_activity",
         "tests/CMakeLists.txt:2: target test_ui depends on \"vandoria_activity\": ui "
         "may not use activity"},
        {"vandoria_ui -> vandoria_core", "src/ui/A.cpp includes \"core/data/D.h\""},
    };
    for (const auto& [edge, text] : expected) {
        // Stops at the first missing edge, which also keeps found[edge] below from inserting an
        // empty entry and upsetting the final count.
        ASSERT_TRUE(found.count(edge)) << edge;
        EXPECT_NE(found[edge].find(text), std::string::npos) << found[edge];
    }
    // With every expected edge already found, equal sizes mean that no allowed dependency was
    // reported, such as vandoria on engine_present.
    EXPECT_EQ(found.size(), expected.size());
}

}  // namespace
