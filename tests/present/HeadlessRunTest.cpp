// A headless run of the game's executable loads nothing of the presenter: no SDL, no GL.
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"

extern char** environ;

namespace {

using namespace engine;

#ifdef VANDORIA_EXECUTABLE
// What the running game has mapped once it says it runs headless.
std::string MapsOfHeadlessRun(const std::string& dataDir, const std::string& screenshot = "") {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string exe = VANDORIA_EXECUTABLE;
    std::vector<std::string> args = {exe, "--headless", "--seconds", "1", "--data", dataDir};
    if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The home folder holds the data folder: the game refuses to take a home folder itself.
    std::vector<std::string> env = {"ASAN_OPTIONS=detect_leaks=0",
                                    "HOME=" + std::filesystem::path(dataDir).parent_path().string()};
    if (const char* d = std::getenv("DISPLAY")) env.push_back(std::string("DISPLAY=") + d);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) return {};
    // Read its output until it says how it runs: by then every library it links is mapped.
    std::string seen, maps;
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        seen.append(buf, static_cast<size_t>(n));
        if (maps.empty() && seen.find("running headless") != std::string::npos) {
            std::ifstream f("/proc/" + std::to_string(pid) + "/maps");
            maps.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? maps : std::string();
}

class HeadlessRunTest : public testsupport::EngineTest {};

TEST_F(HeadlessRunTest, MapsNoSdlOrGl) {
    const std::string maps = MapsOfHeadlessRun(data.path() + "/game");
    ASSERT_FALSE(maps.empty()) << "the run said it runs headless and ended well";
    EXPECT_NE(maps.find("vandoria"), std::string::npos);
    for (const char* lib : {"libSDL2", "libGL", "libEGL", "libepoxy", "libvandoria_present"})
        EXPECT_EQ(maps.find(lib), std::string::npos) << lib << " is mapped";
}

TEST_F(HeadlessRunTest, ScreenshotOfAHeadlessRunIsDrawnOffscreen) {
    const std::string shot = data.path() + "/shot.png";
    ASSERT_FALSE(MapsOfHeadlessRun(data.path() + "/game", shot).empty());
    Texture2D t;
    auto bytes = ReadFile(shot);
    ASSERT_TRUE(bytes && t.LoadImage(*bytes));
    EXPECT_GT(t.width(), 0);
}
#endif

}  // namespace
