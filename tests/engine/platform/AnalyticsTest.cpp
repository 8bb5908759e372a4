/*
 * Records analytics events and checks them in three places: the list in memory, the raw lines of
 * the JSON file and the records read back by ReadFile. The recorder is static, so its events, file
 * switch and limits are shared state that the tests change as they go. Later steps build on
 * earlier ones, and events are compared in the order they were recorded.
 */
#include "engine/platform/Analytics.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AnalyticsTest : public testsupport::EngineTest {
protected:
    // Reads the file as plain text without going through ReadFile, so the format on disk is
    // checked apart from the engine's own parser.
    std::vector<std::string> FileLines() {
        std::vector<std::string> lines;
        std::ifstream in(Analytics::FilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsTest, RecordsEventsAndScreensAndWritesOneJsonLineEach) {
    EXPECT_TRUE(Analytics::fileEnabled());
    EXPECT_EQ(Analytics::FilePath(), (std::filesystem::path(data.path()) / "analytics.jsonl").string());
    Analytics::CustomEvent("vandoria_event", {{"name_event", std::string("tile_used")},
                                              {"coins", int64_t{12}},
                                              {"ratio", 0.5},
                                              {"language_app", std::string("es")}});
    Analytics::ScreenView("menu_houses", {{"views_app", int64_t{1}}}, "sdk");

    const auto& events = Analytics::events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, AnalyticsKind::Event);
    EXPECT_EQ(events[0].service, "engine");
    EXPECT_EQ(events[0].Text("name_event"), "tile_used");
    // std::get throws if the variant holds another type, so this checks that 12 stayed an integer
    // as well as its value.
    EXPECT_EQ(std::get<int64_t>(*events[0].Find("coins")), 12);
    EXPECT_EQ(events[0].Find("missing"), nullptr);
    EXPECT_EQ(events[1].kind, AnalyticsKind::ScreenView);
    EXPECT_EQ(events[1].service, "sdk");

    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    // ordered_json keeps keys in file order, which the dump compared below depends on; plain json
    // would sort them and put coins first.
    auto first = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(first["type"], "event");
    EXPECT_EQ(first["name"], "vandoria_event");
    EXPECT_EQ(first["parameters"].dump(), R"({"name_event":"tile_used","coins":12,"ratio":0.5,"language_app":"es"})")
        << "parameters in their order, numbers as numbers";
    EXPECT_EQ(nlohmann::json::parse(lines[1])["type"], "screen_view");

    auto back = Analytics::ReadFile();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "vandoria_event");
    EXPECT_EQ(std::get<double>(*back[0].Find("ratio")), 0.5);
    EXPECT_EQ(back[1].name, "menu_houses");
    EXPECT_EQ(back[1].service, "sdk");
}

TEST_F(AnalyticsTest, FileCanBeSwitchedOffAndBrokenLinesAreSkipped) {
    Analytics::SetFileEnabled(false);
    Analytics::CustomEvent("quiet");
    // Switching the file off stops the writing alone; the event is still kept in memory.
    EXPECT_EQ(Analytics::events().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Analytics::FilePath()));
    Analytics::Clear();
    EXPECT_TRUE(Analytics::events().empty());

    Analytics::SetFileEnabled(true);
    // The quotes and the line break inside the value must be escaped in the file, or this one
    // record would spread over two lines and be lost when read back.
    Analytics::CustomEvent("kept", {{"label", std::string("line \"one\"\nand two")}});
    // An unclosed record that ends in its own line break, so the next event starts on a fresh
    // line. ReadFile drops this line and still returns the records on both sides of it.
    std::ofstream(Analytics::FilePath(), std::ios::app) << "{\"name\": \"cut off\n";
    Analytics::CustomEvent("after");
    auto back = Analytics::ReadFile();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Text("label"), "line \"one\"\nand two");
    EXPECT_EQ(back[1].name, "after");
}

TEST_F(AnalyticsTest, MemoryAndFileStayBoundedWithOneOldFileKept) {
    // At most 10 events in memory and 600 bytes per file; 200 events go well past both, so old
    // ones must be dropped and the file must be rolled over.
    Analytics::SetLimits(10, 600);
    for (int i = 0; i < 200; ++i) Analytics::CustomEvent("e" + std::to_string(i));
    const auto& events = Analytics::events();
    EXPECT_LE(events.size(), 10u);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "e199");
    // The small allowance lets neighbouring events carry the same time and still count as in
    // order.
    for (size_t i = 1; i < events.size(); ++i) EXPECT_LT(events[i - 1].time, events[i].time + 1e-3);

    namespace fs = std::filesystem;
    const std::string file = Analytics::FilePath();
    EXPECT_LE(fs::file_size(file), 600u);
    // file_size throws for a missing file, so this also proves that an old file was kept.
    EXPECT_LE(fs::file_size(file + ".1"), 600u);
    EXPECT_FALSE(fs::exists(file + ".2"));
    // The newest event must be in the current file, not in the one set aside.
    auto lines = FileLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(nlohmann::json::parse(lines.back())["name"], "e199");
}

}  // namespace
