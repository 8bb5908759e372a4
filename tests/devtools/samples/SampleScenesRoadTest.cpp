// Every sample scene in the running program: opened by `--scene NAME` headless for two
// seconds on the local back end, it logs its lines in order and no error, and where it has a
// control, a scripted tap on it answers.
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

struct SampleCase {
    std::string scene;
    std::string steps;               // the script after the two seconds
    std::vector<std::string> lines;  // log lines (a part of each), in this order
    std::vector<std::string> extra = {};
    bool stays = true;  // the scene is still open after the two seconds
};

// On 1280 x 800 an immediate-mode button at (x, y) from the top left is tapped at its middle.
std::string TapGui(float x, float y, float w, float h) {
    return "tap " + std::to_string((x + w / 2) / 1280) + " " + std::to_string((y + h / 2) / 800) + "\nwait 0.5\n";
}

const std::string kMic = std::string(VANDORIA_SOURCE_RESOURCES) + "/Sounds/Mic/";

const std::vector<SampleCase> kSamples = {
    {"Activity_Animals", "", {"scene: Activity_Animals", "[Activity_Animals] options: "}},
    {"Activity_TEST",
     TapGui(50, 10, 150, 50) + TapGui(50, 10, 150, 50) + TapGui(50, 60, 150, 50) + TapGui(50, 160, 150, 50) +
         "expect log in the camera\n",
     {"scene: Activity_TEST", "[Activity_TEST] bar 1/5", "[Activity_TEST] bar 2/5", "[Activity_TEST] bar reset",
      "[Activity_TEST] dancing_number_0 in the camera"}},
    {"TemplateActivity", TapGui(50, 200, 150, 30), {"scene: TemplateActivity", "CONTINUE"}},
    {"LearningActivityScriptSetup", "", {"scene: LearningActivityScriptSetup"}},
    {"TestCompression", "", {"scene: TestCompression"}},
    // Its card has three unique members of two questions: the composed card counts its members.
    {"TestAchievementCard", "", {"scene: TestAchievementCard", "num: 3"}},
    {"TestOpenActivity",
     "timeout 90\nexpect scene PK3_MKV_TN5\n",
     {"scene: TestOpenActivity", "scene: Loader", "Bundle OK PK3_MKV_TN5", "scene: PK3_MKV_TN5"},
     {},
     false},
    {"DomainSamplerTest", "", {"scene: DomainSamplerTest", "[DomainSamplerTest] 100 copies"}},
    {"SelectionTestOptions",
     "tap Yeti\nexpect log right option selected\n",
     {"scene: SelectionTestOptions", "option selected: Yeti", "right option selected"}},
    {"AnswerWidgetsSample",
     "tap Answer_star\nwait 1.2\ntap Answer_sun\nexpect log Answer right: sun\n",
     {"scene: AnswerWidgetsSample", "Answer wrong: star", "Answer right: sun"}},
    {"TestAudioDynamic",
     "expect log clap detected!\ntap ButtonListening\nexpect log listening off\n",
     {"scene: TestAudioDynamic", "clap detected!", "clap detected!", "[TestAudioDynamic] listening off"},
     {"--mic", kMic + "two_claps.wav"}},
    {"TestTracingDynmamic",
     "",
     {"scene: TestTracingDynmamic", "[TestTracingDynmamic] tracing Patterns/Letters/a_upper_cursive"}},
    {"TestFreeTracingDynmamic",
     "",
     {"scene: TestFreeTracingDynmamic", "[TestFreeTracingDynmamic] tracing Patterns/Letters/f_upper_cursive"}},
    {"TestScrappingDynamic",
     "drag 0.45 0.3 0.45 0.7 1\nwait 0.5\n",
     {"scene: TestScrappingDynamic", "[TestScrappingDynamic] scratching b"}},
    {"TestBezierPath", "wait 3\n", {"scene: TestBezierPath", "[TestBezierPath] 1 paths", "[TestBezierPath] path 1"}},
    {"GpuDrawing", "", {"scene: GpuDrawing", "[GpuDrawing] 100 lines into 256x256"}},
    {"TestAudioProperties",
     "expect log [TestAudioProperties] whistle\n",
     {"scene: TestAudioProperties", "[TestAudioProperties] listening to", "[TestAudioProperties] whistle"},
     {"--mic", kMic + "whistle.wav"}},
    {"SampleLayout", "", {"scene: SampleLayout"}},
    {"SampleMotion",
     "drag 0.7 0.7 0.85 0.75 1\nwait 0.5\n",
     {"scene: SampleMotion", "<mouse> - Touching the mouse button", "<mouse> = First Position: ",
      "<mouse> - Leave the mouse button. Lasr position: "}},
    {"SampleSensorsDrags", "", {"scene: SampleSensorsDrags", "[SampleSensorsDrags] ready"}},
    // A tap travels to the card, a second one chooses it; a tap on an option marks it.
    {"TestRoundOptions",
     "tap Card 2\nwait 2\ntap Card 2\nexpect log Card chosen 2\ntap Option_coat\nexpect log Option chosen coat\n",
     {"scene: TestRoundOptions", "Clicked item", "Clicked item", "Card chosen 2", "Option chosen coat"}},
    // A tap on the first portal of the sample world opens its game through the Loader.
    {"SamplePortals",
     "tap Portal_PK3_LLK_DRP\ntimeout 90\nexpect scene PK3_LLK_DRP\n",
     {"scene: SamplePortals", "[SamplePortal] opening PK3_LLK_DRP", "scene: Loader", "scene: PK3_LLK_DRP"}},
};

// The lines hold `expected` in order; the first missing one, else "".
std::string MissingInOrder(const std::string& output, const std::vector<std::string>& expected) {
    size_t at = 0;
    for (const std::string& line : expected) {
        const size_t found = output.find(line, at);
        if (found == std::string::npos) return line;
        at = found + line.size();
    }
    return "";
}

// The error lines once the scene opened (the start's own come before it).
std::vector<std::string> ErrorLines(const std::string& output, const std::string& scene) {
    std::vector<std::string> errors;
    size_t start = output.find("scene: " + scene + " (");
    if (start == std::string::npos) return {"the scene never opened"};
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        if (line.find("[error]") != std::string::npos) errors.push_back(line);
        start = end + 1;
    }
    return errors;
}

class SampleScenesRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        // A family with one child, as a developer's device has.
        engine::WriteFileAtomic(seed, R"({"account": "dev@mail.com", "password": "pw-secret-1", "language": "EN",
            "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF8800"}]})");
    }
    testsupport::GameRunResult Run(const SampleCase& c) const {
        testsupport::GameRun run;
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/" + c.scene;
        run.environment = backend.GameEnvironment();
        run.timeoutSeconds = 180;
        std::vector<std::string> arguments{"--seed", seed, "--scene", c.scene, "--size", "1280x800"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const std::string opened = c.stays ? "expect scene " + c.scene + "\nwait 2\n" : "";
        return run.Play("timeout 20\n" + opened + c.steps + "quit\n", arguments);
    }
    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    std::string seed = folder.path() + "/seed.json";
};

TEST_F(SampleScenesRoadTest, EachSceneLogsItsLinesInOrderNoErrorAndAnswersItsTap) {
    // Four runs at a time.
    for (size_t first = 0; first < kSamples.size(); first += 4) {
        std::vector<std::future<testsupport::GameRunResult>> runs;
        for (size_t i = first; i < std::min(kSamples.size(), first + 4); ++i)
            runs.push_back(std::async(std::launch::async, [this, i] { return Run(kSamples[i]); }));
        for (size_t k = 0; k < runs.size(); ++k) {
            const SampleCase& c = kSamples[first + k];
            const testsupport::GameRunResult r = runs[k].get();
            EXPECT_EQ(r.status, 0) << c.scene << "\n" << r.output;
            const std::string missing = MissingInOrder(r.output, c.lines);
            EXPECT_EQ(missing, "") << c.scene << " did not log it in order\n" << r.output;
            const auto errors = ErrorLines(r.output, c.scene);
            EXPECT_TRUE(errors.empty()) << c.scene << ": " << errors.front();
        }
    }
}

#endif

}  // namespace
